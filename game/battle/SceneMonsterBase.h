#pragma once
// The tappable base of a wandering scene monster: it stands at the monster's
// spawn point carrying the body, and a tap opens the monster's offer.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/battle/SceneMonster.h"

namespace Korvel {

class SceneMonsterBase : public engine::Component {
 public:
  SceneMonsterBase() { DisableFrameCalls(); }
  std::string TypeName() const override { return "SceneMonsterBase"; }

  Monster_PropertyBase Monster_proper;
  SceneMonster* sceneMonster = nullptr;  // the runtime record it shows
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> model;  // the body

  // Places the base at the monster's spawn point with the body idling under it.
  void OnInit(const Monster_PropertyBase& _proper, SceneMonster* _monster, engine::Transform* _model);
  // Opens the offer screen with this monster.
  void ClickEvent();
};

}  // namespace Korvel
