#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

void RegisterUiComponents();
void RegisterPhysicsComponents();
void RegisterAnimComponents();
void RegisterWorldComponents();

// Each module registers its components beside its own sources.
void RegisterEngineComponents() {
  RegisterUiComponents();
  RegisterPhysicsComponents();
  RegisterAnimComponents();
  RegisterWorldComponents();
}

}  // namespace engine::detail
