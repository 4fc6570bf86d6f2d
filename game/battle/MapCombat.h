#pragma once
// One of the nine combat points of room combat: its two monster places and
// the two rings of attack positions around them (near for melee warriors,
// far for ranged ones), the mobs that follow one another there, and the boss
// challenge with its countdown and settlement.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/battle/Ai_Enemy.h"
#include "game/tables/sheets/Monster.h"
#include "game/tables/sheets/MonsterGroup.h"

namespace Korvel {

class AiMove_Base;
class Ai_WarriorBase;
class Area_Store;
class BattlePanel_PVP_Tips;
struct BattlePanel_Scene_OverData;
class HomeScreenPanel;

// One ring: each position anchor with the warrior holding it, in anchor order.
struct MonsterPos_AtkPos {
  std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<Ai_WarriorBase>>> AtkPos;
  std::vector<engine::Ref<AiMove_Base>> aiList;  // holders, in order of arrival

  MonsterPos_AtkPos() = default;
  // Every active child of pos up to the first inactive one is a position.
  explicit MonsterPos_AtkPos(engine::Transform* pos);
  void SetAiCombat(size_t entry, AiMove_Base* ai);
  // Frees the warrior's position; false (nothing changed) when it holds none.
  bool WarriorDie(AiMove_Base* ai);
  int32_t Capacity() const { return static_cast<int32_t>(AtkPos.size()); }
  int32_t Occupancy() const { return static_cast<int32_t>(aiList.size()); }
  engine::Transform* GetAiCombatNullPos() const;
  // The anchor held by ai (ai2 = ai); else the first free one (ai2 none); else none.
  engine::Transform* GetAiCombatNullPos(AiMove_Base* ai, AiMove_Base*& ai2) const;
  Ai_WarriorBase* GetCombatAi() const;
};

// The places of one point, built from its room position (the point's first child).
struct MonsterPos {
  engine::Vector3 mobsPos, bossPos;
  engine::Ref<Ai_Enemy> monster;              // the point's monster object, none until the first mob
  engine::Ref<engine::Transform> mobsParent;  // child 0
  engine::Ref<engine::Transform> bossParent;  // child 1
  MonsterPos_AtkPos AtkPos_near;
  MonsterPos_AtkPos AtkPos_far;
  std::vector<engine::Ref<AiMove_Base>> Ai_WarriorList;

  MonsterPos() = default;
  explicit MonsterPos(engine::Transform* roomPos);
  void AddWarrior(AiMove_Base* ai);
  void RemoveWarrior(AiMove_Base* ai);
  // Frees every position of both rings.
  void InitMobe();
};

class MapCombat : public engine::Component {
 public:
  std::string TypeName() const override { return "MapCombat"; }

  // The final arena's entry (melee, ranged) and exit (melee, ranged) points.
  std::vector<engine::Ref<engine::Transform>> in_pos, out_pos;
  MonsterPos monsterPosPath;
  std::vector<engine::Ref<AiMove_Base>> allWarrior_MeleeClass, allWarrior_RangedClass;
  engine::Ref<Area_Store> shopRoom;  // none for the final arena
  int32_t roomIndex = 0;
  float atkBossDownTime = 0;
  bool beginAtkBoss = false;
  // Mob rows, then last the boss row.
  std::vector<MonsterGroup_PropertyBase> MonsterRoomProper;
  int32_t curMonsterIndex = 0;
  int32_t maxMonsterNum = 0;  // the kill goal
  std::shared_ptr<BattlePanel_Scene_OverData> atkBossPanelData;
  bool showUi = false;

  Ai_Enemy* curMonster() const { return monsterPosPath.monster.get(); }
  // The row standing now (an empty row when the point has none).
  const MonsterGroup_PropertyBase& CurMonsterRoomProper() const;

  void Init(int32_t index);
  // Makes this point the current one with a random first mob.
  void OnInit();
  // Gives the warrior a free position of its ring; false when the ring is full.
  bool CheckCombat(AiMove_Base* ai);
  // Sends the warrior to its position, where it starts to fight.
  void ToCombat(AiMove_Base* ai);
  void _ToCombat(AiMove_Base* ai) { ToCombat(ai); }
  void WarriorDie(AiMove_Base* ai);
  void ChallengeBoss();
  void ChallengeBossOver(bool isSucc);
  void CreateMonster(MonsterType _type, int32_t id);
  // Moves to the next mob row and gives its body model; the row's Monster row
  // comes back through monster_proper.
  engine::Transform* ChangeMobsModel(Monster_PropertyBase& monster_proper);

  // The challenge countdown, in engine frame time.
  void Update() override;

 private:
  int32_t RandomMobRow() const;
  int32_t BossRow() const { return static_cast<int32_t>(MonsterRoomProper.size()) - 1; }
  void SendMonsterLevel(int32_t level);
  HomeScreenPanel* homeScreenPanel();
  engine::Routine OverPanelRoutine();
  engine::Routine CleanUpRoutine(bool won);

  engine::Ref<HomeScreenPanel> homeScreenPanel_;
  engine::Ref<BattlePanel_PVP_Tips> arenaUnlockTipsPanel;
};

}  // namespace Korvel
