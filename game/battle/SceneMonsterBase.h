#pragma once
// The tappable base of a wandering scene monster. Here: the tap, which opens
// the monster's offer; spawning, placing and the body come with the scene
// monsters' own work.
#include "engine/core/Component.h"
#include "game/battle/SceneMonster.h"

namespace Korvel {

class SceneMonsterBase : public engine::Component {
 public:
  SceneMonsterBase() { DisableFrameCalls(); }
  std::string TypeName() const override { return "SceneMonsterBase"; }

  SceneMonster* sceneMonster = nullptr;  // the runtime record it shows

  // Opens the offer screen with this monster.
  void ClickEvent();
};

}  // namespace Korvel
