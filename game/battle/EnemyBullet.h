#pragma once
// A room monster's projectile or expanding blast: it flies to where the
// monster's target stood at launch and deals the monster's damage on
// arrival, or (kind 1105) once its growth ends.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Korvel {

class Ai_Enemy;

class EnemyBullet : public engine::Component {
 public:
  std::string TypeName() const override { return "EnemyBullet"; }

  bool begin = false;
  engine::Ref<Ai_Enemy> monster;
  int32_t id = 0;
  int32_t hit = 0;
  bool skill = false;
  engine::Vector3 targetPos;

  // Units per second of engine frame time, by kind.
  float angleSpeed() const { return id == 1105 ? 30.0f : id == 1305 ? 20.0f : 50.0f; }

  // Launches the projectile of a room monster at its current target.
  void OnInit(int32_t _id, Ai_Enemy* _monster, bool _skill);

  void Update() override;

 private:
  void Arrive();
};

}  // namespace Korvel
