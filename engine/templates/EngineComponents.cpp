#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

void RegisterUiComponents();
void RegisterPhysicsComponents();
void RegisterAnimComponents();
void RegisterWorldComponents();
void RegisterRenderComponents();

// Each module registers its components beside its own sources.
void RegisterEngineComponents() {
  RegisterUiComponents();
  RegisterPhysicsComponents();
  RegisterAnimComponents();
  RegisterWorldComponents();
  RegisterRenderComponents();
}

}  // namespace engine::detail
