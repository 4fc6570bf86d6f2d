// The hero-battle monster's charge effects on their bones, its special
// effects and the projectiles of its specials, by model.
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "game/battle/AiBattle_Enemy.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/MonsterBones.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"

namespace Korvel {

namespace {

using engine::Vector3;

// An effect of one model: its template, where it hangs (a bone path, or
// empty for the attack-effect point) and how it is placed; no value keeps
// the template's own.
struct MonsterEffect {
  // Four-digit id that ModelIs looks for in the model's name; the switch in PlayAct2Eff also
  // branches on it.
  int model;
  const char* name;
  std::string bone;
  // Has no "keep" form: a row that leaves it at {} puts the effect exactly on its parent's origin
  // when Place runs.
  Vector3 local{};
  // Zero angles and no value differ: {0, 0, 0} turns the effect to its parent's axes, while
  // nullopt leaves the template's rotation alone.
  std::optional<Vector3> euler;
  // One factor for the three axes, so 2.5 becomes a local scale of (2.5, 2.5, 2.5).
  std::optional<float> scale;
};

const std::vector<MonsterEffect>& ChargeEffects() {
  using namespace MonsterBones;
  // Built on the first call and kept until the program ends, so the row pointers that FirstOf
  // returns stay valid. The 1100 row has no bone because Act2_Start handles that model before it
  // looks for one.
  static const std::vector<MonsterEffect> table = {
      {1100, "Monster_1100_skill2", "", {}, std::nullopt, std::nullopt},
      {1103, "Monster_1103_skill", "Bone001", {-0.267f, 0.241f, 0.006f}, Vector3{0, 0, 0}, std::nullopt},
      {1104, "Monster_1104_skill1", kRightHand, {-0.267f, 0.241f, 0.006f}, Vector3{0, 0, 0}, std::nullopt},
      {1202, "Monster_1202_skill", "Bone001", {-5.18f, -0.17f, -0.08f}, Vector3{107.0f, 42.23f, 44.79f}, std::nullopt},
      {1205, "Monster_1205_skill", "Bone001", {-0.69f, 0, 5.4f}, Vector3{0, 0, 0}, 1},
      {1301, "Monster_1301_skill", kRightFingerTip, {0, 0, 0}, Vector3{0, 0, 0}, 1},
      {1401, "Monster_1401_skill", kRightHandBone019, {-3.697f, -0.021f, -0.009f}, Vector3{0, 0, 0}, 1},
      {1403, "Monster_1403_skill", kRightHand, {-1.07f, -0.06f, 0.52f}, Vector3{-1.948f, -1.278f, -56.138f}, 2.5f},
      {1502, "Monster_1502_skill", kLeftHand, {0, 0, 0}, Vector3{0, 0, 0}, 1},
      {1505, "Monster_1505_skill", kRightHand, {-0.346f, -0.185f, -0.025f}, Vector3{94.1f, 81.6f, -2.744f}, 2},
  };
  return table;
}

// In the order they are tested; 1302 hangs on its bone, 1305 under the hit point.
const std::vector<MonsterEffect>& SpecialEffects() {
  // PlayAct2Eff reads the bone column for 1302 only; a bone written in another row would have no
  // effect without a change there.
  static const std::vector<MonsterEffect> table = {
      {1000, "Monster_1000_skill", "", {0.99f, -0.48f, 7.39f}, Vector3{0, 0, 0}, 1},
      {1001, "Monster_1001_skill", "", {0, 0, 0}, Vector3{0, 0, 0}, 1},
      {1002, "Monster_1002_skill2", "", {-3.7f, -0.63f, 5.09f}, Vector3{0, 0, 0}, 1},
      {1003, "Monster_1003_skill", "", {0, 0, 0}, Vector3{0, 180, 0}, 1},
      {1004, "Monster_1004_skill", "", {0.6f, -2.44f, 7.13f}, Vector3{0, 0, 0}, 1},
      {1005, "Monster_1005_skill", "", {-0.59f, -2.07f, 7.58f}, Vector3{0, 0, 0}, 1},
      {1006, "Monster_1006_skill", "", {0, -1.93f, 4.16f}, Vector3{90, 0, 0}, 2},
      {1100, "Monster_1100_skill1", "", {0, 0, 0}, std::nullopt, 1},
      {1102, "Monster_1102_skill", "", {0.28f, -2.65f, 7.75f}, Vector3{0, -90, 0}, 1},
      {1105, "Monster_1105_skill1", "", {0, 0, 0}, std::nullopt, 1},
      {1106, "Monster_1106_skill", "", {1.96f, 1.03f, 5.5f}, Vector3{0, -245.38f, 0}, 1},
      {1200, "Monster_1200_skill", "", {0, 0, 1.32f}, Vector3{0, 50, 0}, 1},
      {1201, "Monster_1201_skill", "", {-0.16f, -2.65f, 3.62f}, Vector3{0, -90, 0}, 1},
      {1203, "Monster_1203_skill", "", {0, -0.81f, 4.58f}, Vector3{0, 0, -90}, 1},
      {1204, "Monster_1204_skill", "", {0, 0, 0}, Vector3{60, 90, 90}, 2},
      {1206, "Monster_1206_skill", "", {-0.15f, 0, 4.1f}, Vector3{0, -90, 0}, 1},
      {1302, "Monster_1302_skill", "Bone001", {-8.16f, 0.04f, 0.07f}, Vector3{115.272f, 15.183f, 12.626f}, 1.8f},
      {1303, "Monster_1303_skill", "", {0, -1.17f, 7.04f}, std::nullopt, 2.5f},
      {1304, "Monster_1304_skill", "", {8.1f, -0.99f, -6.571f}, Vector3{0, 180, 0}, 4},
      {1305, "Monster_1305_skill", "", {0.39f, 1.06f, 3.62f}, Vector3{25, -90, 0}, 1.5f},
      {1306, "Monster_1306_skill", "", {0, 0, 2.26f}, Vector3{90, 0, 0}, 2.5f},
      {1402, "Monster_1402_skill", "", {1.19f, -1.11f, 1.65f}, Vector3{0, 90, 0}, 1},
      {1406, "Monster_1406_skill", "", {-1.77f, -1.43f, 7.18f}, Vector3{0, -90, 0}, 1},
      {1504, "Monster_1504_skill", "", {0, 0, 0}, Vector3{62.7f, -64.7f, -61.9f}, 2},
  };
  return table;
}

// The values are relative to the current parent, so this has to run while the effect still hangs
// on its bone or point, before ToPoolRoot.
void Place(engine::Transform* t, const MonsterEffect& e) {
  if (e.euler) t->setLocalEulerAngles(*e.euler);
  t->setLocalPosition(e.local);
  if (e.scale) t->setLocalScale(Vector3::one() * *e.scale);
}

void ToPoolRoot(engine::Transform* t) { t->SetParent(PoolMgr::Ins()->transform(), true); }

// The first entry whose id the model's name holds.
const MonsterEffect* FirstOf(const std::vector<MonsterEffect>& table, const AiBattle_Enemy& m) {
  // A name that held two listed ids would get the earlier row, so the row order decides. Null
  // means that the model has no effect in this table.
  for (const MonsterEffect& c : table)
    if (m.ModelIs(c.model)) return &c;
  return nullptr;
}

}  // namespace

// The sound comes first and does not depend on the table, so a model without a charge effect is
// still heard.
void AiBattle_Enemy::Act2_Start() {
  PlaySkillAtkSound();
  const MonsterEffect* e = FirstOf(ChargeEffects(), *this);
  if (!e) return;
  if (e->model == 1100) {
    engine::GameObject* g = FunctionMerge::Spawn(e->name, atkEffPos.get());
    // World position, half a unit under the attack point: a point at height 1.5 gives 1.0.
    if (g && atkEffPos) g->transform()->setPosition(atkEffPos->position() - Vector3{0, 0.5f, 0});
    skillEff = g ? g->transform() : nullptr;
    return;
  }
  // The bone is looked up once and kept in skillEffParent, so later charges skip the search.
  if (!skillEffParent && m_modelTrans) skillEffParent = m_modelTrans->Find(e->bone);
  engine::Transform* bone = skillEffParent.get();
  if (!bone) return;
  engine::GameObject* g = FunctionMerge::Spawn(e->name, bone);
  if (!g) return;
  Place(g->transform(), *e);
  skillEff = g->transform();
}

void AiBattle_Enemy::PlayAct2Eff() {
  const MonsterEffect* e = FirstOf(SpecialEffects(), *this);
  if (!e) return;
  // This effect stays a child of the bone and follows the animation, and skillEff is left
  // untouched.
  if (e->model == 1302) {
    engine::Transform* bone = m_modelTrans ? m_modelTrans->Find(e->bone) : nullptr;
    if (engine::GameObject* g = bone ? FunctionMerge::Spawn(e->name, bone) : nullptr) Place(g->transform(), *e);
    return;
  }
  engine::GameObject* g = FunctionMerge::Spawn(e->name, e->model == 1305 ? hitEFFPos.get() : atkEffPos.get());
  if (!g) return;
  engine::Transform* t = g->transform();
  skillEff = t;
  Place(t, *e);
  ToPoolRoot(t);  // it stays where it was placed
  // Called after the effect has its final position, so the bullet starts from there. A template
  // without an EnemyBullet simply stays a plain effect.
  auto launch = [&](int id) {
    if (auto* bullet = g->GetComponent<EnemyBullet>()) bullet->OnInit(id, this, false);
  };
  switch (e->model) {
    case 1100:
      // Replaces the position that Place gave from the attack point; without a hit point that
      // earlier position remains.
      if (hitEFFPos) t->setPosition(hitEFFPos->position());
      launch(1100);
      break;
    case 1105:
      if (hitEFFPos) t->setPosition(hitEFFPos->position());
      t->setEulerAngles({-90, 0, 0});
      launch(1105);
      // A second effect beside the projectile. skillEff moves on to it, so from here the field no
      // longer refers to the projectile.
      if (engine::GameObject* ring = FunctionMerge::Spawn("Monster_1105_skill2", atkEffPos.get())) {
        ring->transform()->setLocalPosition({-0.17f, -1.14f, 2.01f});
        ToPoolRoot(ring->transform());
        skillEff = ring->transform();
      }
      break;
    // Needs no move, since it was spawned under the hit point and its row already placed it.
    case 1305: launch(1305); break;
    default: break;
  }
}

}  // namespace Korvel
