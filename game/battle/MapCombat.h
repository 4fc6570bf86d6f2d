#pragma once
// One of the nine combat points of room combat: its two monster places and
// the two rings of attack positions around them (near for melee warriors,
// far for ranged ones). Here: the rings, taking a position and walking to
// it; the monsters, the fight and the boss challenge come with room combat.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/tables/sheets/Monster.h"
#include "game/tables/sheets/MonsterGroup.h"

namespace Korvel {

class AiMove_Base;
class Ai_WarriorBase;
class Ai_Enemy;

// One ring: each position anchor with the warrior holding it, in anchor order.
struct MonsterPos_AtkPos {
  std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<Ai_WarriorBase>>> AtkPos;
  std::vector<engine::Ref<AiMove_Base>> aiList;  // holders, in order of arrival

  MonsterPos_AtkPos() = default;
  // Every active child of pos up to the first inactive one is a position.
  explicit MonsterPos_AtkPos(engine::Transform* pos);
  void SetAiCombat(size_t entry, AiMove_Base* ai);
  // Frees the warrior's position; false when the entry is not its own.
  bool WarriorDie(AiMove_Base* ai);
  int32_t Capacity() const { return static_cast<int32_t>(AtkPos.size()); }
  int32_t Occupancy() const { return static_cast<int32_t>(aiList.size()); }
};

// The places of one point, built from its room position (the point's first child).
struct MonsterPos {
  engine::Vector3 mobsPos, bossPos;
  engine::Ref<Ai_Enemy> monster;  // the point's monster object; none until the first mob
  engine::Ref<engine::Transform> mobsParent;  // child 0
  engine::Ref<engine::Transform> bossParent;  // child 1
  MonsterPos_AtkPos AtkPos_near;
  MonsterPos_AtkPos AtkPos_far;
  std::vector<engine::Ref<AiMove_Base>> Ai_WarriorList;

  MonsterPos() = default;
  explicit MonsterPos(engine::Transform* roomPos);
  void AddWarrior(AiMove_Base* ai);
  void RemoveWarrior(AiMove_Base* ai);
};

class MapCombat : public engine::Component {
 public:
  MapCombat() { DisableFrameCalls(); }
  std::string TypeName() const override { return "MapCombat"; }

  int32_t roomIndex = 0;
  bool beginAtkBoss = false;
  // The point's MonsterGroup rows in sheet order (the last is the boss) and the one standing now.
  std::vector<MonsterGroup_PropertyBase> MonsterRoomProper;
  int32_t curMonsterIndex = 0;
  float atkBossDownTime = 0;
  // The final arena's entry (melee, ranged) and exit (melee, ranged) points.
  std::vector<engine::Ref<engine::Transform>> in_pos, out_pos;
  MonsterPos monsterPosPath;
  std::vector<engine::Ref<AiMove_Base>> allWarrior_MeleeClass, allWarrior_RangedClass;

  void Init(int32_t index);
  // Makes this point the current one.
  void OnInit();
  // Gives the warrior a free position of its ring; false when the ring is full.
  bool CheckCombat(AiMove_Base* ai);
  // Sends the warrior to its position; on arrival it begins combat.
  void ToCombat(AiMove_Base* ai);
  // Frees the dead warrior's position; "错误" when it did not hold it.
  void WarriorDie(AiMove_Base* ai);
  // Settles the boss challenge.
  void ChallengeBossOver(bool isSucc);
  // The next mob row: its Monster row goes back through monster_proper, its
  // model from the pool is returned.
  engine::Transform* ChangeMobsModel(Monster_PropertyBase& monster_proper);
  // The row standing now (an empty row when the point has none).
  const MonsterGroup_PropertyBase& CurMonsterRoomProper() const;
};

}  // namespace Korvel
