#pragma once
// Pooled objects that return themselves to the pool: AutoDespawn each time it
// is enabled, after DespawnTime; AutoDespawn_Action once armed, running its
// action first (a pooled timer with a callback).
#include <functional>

#include "engine/core/GameObject.h"

namespace Korvel {

class AutoDespawn : public engine::Component {
 public:
  AutoDespawn() { DisableFrameCalls(); }
  float DespawnTime = 10;
  void OnEnable() override;
};

class AutoDespawn_Action : public engine::Component {
 public:
  float DespawnTime = 10;
  bool begin = false;
  std::function<void()> despawnAction;

  // Arms the countdown; the time is consumed, so each use arms it again.
  void SetAutoDespawn(float time, std::function<void()> action);
  void OnEnable() override;
  void Update() override;
};

}  // namespace Korvel
