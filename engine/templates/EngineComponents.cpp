#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

void RegisterUiComponents();
void RegisterPhysicsComponents();

// Each module registers its components beside its own sources.
void RegisterEngineComponents() {
  RegisterUiComponents();
  RegisterPhysicsComponents();
}

}  // namespace engine::detail
