#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

void RegisterUiComponents();
void RegisterPhysicsComponents();
void RegisterAnimComponents();

// Each module registers its components beside its own sources.
void RegisterEngineComponents() {
  RegisterUiComponents();
  RegisterPhysicsComponents();
  RegisterAnimComponents();
}

}  // namespace engine::detail
