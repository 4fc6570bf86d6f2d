#pragma once
// A monster's projectile or expanding blast, of a room monster or of a
// hero-battle monster: it flies to where the monster's target stood at
// launch and deals the monster's damage on arrival, or (kind 1105) once its
// growth ends.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/tables/sheets/Monster.h"

namespace Korvel {

class Ai_Enemy;
class AiBattle_Base;
class AiBattle_Enemy;

class EnemyBullet : public engine::Component {
 public:
  std::string TypeName() const override { return "EnemyBullet"; }

  bool begin = false;
  engine::Ref<Ai_Enemy> monster;
  engine::Ref<AiBattle_Enemy> monster_battle;
  Monster_PropertyBase monster_Proper;
  engine::Ref<AiBattle_Base> pvp_Target;
  int32_t id = 0;
  int32_t hit = 0;
  bool skill = false;
  engine::Vector3 targetPos;

  // Units per second of engine frame time, by kind.
  float angleSpeed() const { return id == 1105 ? 30.0f : id == 1305 ? 20.0f : 50.0f; }

  // Launches the projectile of a room monster at its current target.
  void OnInit(int32_t _id, Ai_Enemy* _monster, bool _skill);
  // Launches the projectile of a hero-battle monster at its current target.
  void OnInit(int32_t _id, AiBattle_Enemy* _monster, bool _skill);
  // A hero-battle shot leaves the fight's list and goes back to the pool, its growth stopped.
  void Destory();

  void Update() override;

 private:
  void Arrive();
  void ArriveInHeroBattle();
  // Kind 1105 grows to four times its size over 1.5 s, then hits.
  void Grow();
};

}  // namespace Korvel
