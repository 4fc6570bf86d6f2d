#pragma once
// The arrow a ranged warrior shoots at its monster: a pooled projectile that
// flies straight to a point fixed at launch and delivers its hit there, with
// the visible arrow model of the warrior's helmet as a pooled child. A
// homing flight to a point serves a hero skill.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Korvel {

class AiMove_Warrior;
class Ai_Enemy;
class AiBattle_Base;
class AiBattle_ShopManager;
class AiBattle_Soldier;

class ArrowParent : public engine::Component {
 public:
  std::string TypeName() const override { return "ArrowParent"; }

  bool begin = false;
  float angleSpeed = 40;
  float speed = 0;
  int32_t atkHit = 0;
  engine::Ref<engine::Transform> arrow;
  engine::Vector3 monsterPos;
  engine::Ref<AiMove_Warrior> ai;
  bool skill1 = false;
  engine::Ref<AiBattle_ShopManager> thisHeroic;
  engine::Ref<AiBattle_Base> target_pvp;
  engine::Ref<AiBattle_Soldier> thisSoldier;
  bool Skill_1005 = false;
  std::function<void(engine::Vector3)> actionSkill_1005;

  // The shooting warrior's target monster.
  Ai_Enemy* target() const;

  // Launches a warrior arrow carrying hit from the warrior's arrow anchor.
  void OnInit(AiMove_Warrior* _ai, int32_t hit, bool _skill1);
  // Launches a hero's or a battle soldier's arrow at a battle unit's hit point.
  void OnInit(AiBattle_ShopManager* _ai, AiBattle_Base* _target);
  void OnInit(AiBattle_Soldier* _ai, AiBattle_Base* _target);
  // Starts a homing flight to pos; action gets pos on arrival.
  void OnInit_1005Skill(engine::Vector3 pos, std::function<void(engine::Vector3)> action);
  // The arrow model and the projectile go back to the pool.
  void Destory();

  void Update() override;

 private:
  void WarriorImpact();
  void HeroImpact();
  void SoldierImpact();
  // Position, model and target point of a battle unit's arrow.
  void LaunchAt(engine::Transform* from, const std::string& model, AiBattle_Base* _target);
  void LeaveFlightList();
  void UpdateHoming();
};

}  // namespace Korvel
