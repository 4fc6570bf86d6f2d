/*
 * Hands pooled objects back through FunctionMerge::Despawn, either with a delay passed on enabling
 * or after a countdown run in Update.
 */
#include "game/core/effects/AutoDespawn.h"

#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void AutoDespawn::OnEnable() { FunctionMerge::Despawn(transform(), DespawnTime); }

void AutoDespawn_Action::SetAutoDespawn(float time, std::function<void()> action) {
  despawnAction = std::move(action);
  DespawnTime = time;
  begin = true;
}

// Enabling disarms the timer, so a reused object drops its former callback; call SetAutoDespawn
// after enabling.
void AutoDespawn_Action::OnEnable() {
  despawnAction = nullptr;
  begin = false;
}

void AutoDespawn_Action::Update() {
  if (!begin) return;
  DespawnTime -= engine::Time::deltaTime();
  if (DespawnTime >= 0) return;
  auto action = std::move(despawnAction);
  despawnAction = nullptr;
  begin = false;
  if (action) action();
  FunctionMerge::Despawn(transform());
}

}  // namespace Korvel
