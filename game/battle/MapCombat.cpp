#include "game/battle/MapCombat.h"

#include <algorithm>

#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleSystem.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/ctrl/RoomMgrController.h"

namespace Korvel {

MonsterPos_AtkPos::MonsterPos_AtkPos(engine::Transform* pos) {
  if (!pos) return;
  for (int i = 0; i < pos->childCount(); ++i) {
    engine::Transform* anchor = pos->GetChild(i);
    if (!anchor->gameObject()->activeInHierarchy()) break;
    AtkPos.emplace_back(anchor, nullptr);
  }
}

void MonsterPos_AtkPos::SetAiCombat(size_t entry, AiMove_Base* ai) {
  AtkPos[entry].second = ai->ai_Battle;
  ai->combatPos = AtkPos[entry].first;
  aiList.push_back(ai);
}

MonsterPos::MonsterPos(engine::Transform* roomPos) {
  if (!roomPos) return;
  mobsParent = roomPos->childCount() > 0 ? roomPos->GetChild(0) : nullptr;
  bossParent = roomPos->childCount() > 1 ? roomPos->GetChild(1) : nullptr;
  if (mobsParent) mobsPos = mobsParent->position();
  if (bossParent) bossPos = bossParent->position();
  AtkPos_near = MonsterPos_AtkPos(mobsParent.get());
  AtkPos_far = MonsterPos_AtkPos(bossParent.get());
}

bool MonsterPos_AtkPos::WarriorDie(AiMove_Base* ai) {
  std::erase_if(aiList, [ai](const engine::Ref<AiMove_Base>& r) { return r.get() == ai; });
  for (auto& [anchor, holder] : AtkPos)
    if (anchor.get() == ai->combatPos.get()) {
      if (!holder || holder.get() != ai->ai_Battle.get()) return false;
      holder = nullptr;
      return true;
    }
  return false;
}

void MonsterPos::RemoveWarrior(AiMove_Base* ai) {
  std::erase_if(Ai_WarriorList, [ai](const engine::Ref<AiMove_Base>& r) { return r.get() == ai; });
}

void MonsterPos::AddWarrior(AiMove_Base* ai) {
  for (const auto& w : Ai_WarriorList)
    if (w.get() == ai) return;
  Ai_WarriorList.push_back(ai);
}

void MapCombat::Init(int32_t index) {
  beginAtkBoss = false;
  roomIndex = index;
  in_pos.clear();
  out_pos.clear();
  engine::Transform* t = transform();
  if (index + 1 == BattleSystem::maxGameLevel && t->childCount() > 1) {
    engine::Transform* gate = t->GetChild(1);
    for (int i = 0; i < gate->childCount() && i < 4; ++i) (i < 2 ? in_pos : out_pos).push_back(gate->GetChild(i));
  }
  monsterPosPath = MonsterPos(t->childCount() > 0 ? t->GetChild(0) : nullptr);
  MonsterRoomProper.clear();
  for (const auto& row : MonsterGroup_DataGetter::GetArray())
    if (row.id == index + 1) MonsterRoomProper.push_back(row);
  curMonsterIndex = 0;
}

const MonsterGroup_PropertyBase& MapCombat::CurMonsterRoomProper() const {
  static const MonsterGroup_PropertyBase kNone{};
  if (curMonsterIndex < 0 || curMonsterIndex >= static_cast<int32_t>(MonsterRoomProper.size())) return kNone;
  return MonsterRoomProper[static_cast<size_t>(curMonsterIndex)];
}

engine::Transform* MapCombat::ChangeMobsModel(Monster_PropertyBase& monster_proper) {
  const int32_t rows = static_cast<int32_t>(MonsterRoomProper.size());
  if (rows == 0) return nullptr;
  ++curMonsterIndex;
  if (curMonsterIndex >= rows - 1) curMonsterIndex = 0;
  const MonsterGroup_PropertyBase& row = CurMonsterRoomProper();
  monster_proper = Monster_DataGetter::GetDataByID(row.monsterId);
  engine::GameObject* model = FunctionMerge::Spawn(monster_proper.prefab);
  if (Ai_Enemy* holder = monsterPosPath.monster.get())
    holder->transform()->setLocalScale({row.mobssize, row.mobssize, row.mobssize});
  return model ? model->transform() : nullptr;
}

void MapCombat::WarriorDie(AiMove_Base* ai) {
  auto& list = ai->MeleeWarr ? allWarrior_MeleeClass : allWarrior_RangedClass;
  const auto before = list.size();
  std::erase_if(list, [ai](const engine::Ref<AiMove_Base>& r) { return r.get() == ai; });
  if (list.size() == before) engine::Log::Error("错误");
  MonsterPos_AtkPos& ring = ai->MeleeWarr ? monsterPosPath.AtkPos_near : monsterPosPath.AtkPos_far;
  monsterPosPath.RemoveWarrior(ai);
  if (!ring.WarriorDie(ai)) {
    engine::Log::Error("错误");
    return;
  }
  RoomMgrController::Ins()->SetFlagText_left();
  RoomMgrController::Ins()->SetFlagText_Right();
}

void MapCombat::ChallengeBossOver(bool isSucc) {
  // The settlement's panels, sounds and clean-up come with the challenge's own work.
  BattleSystem* director = BattleSystem::Ins();
  const bool running = director->beginAtkBoss;
  director->beginAtkBoss = beginAtkBoss = false;
  if (running && isSucc) PlayerDataMgr::Ins()->SetNewGameSceneLevel(-1);
}

void MapCombat::OnInit() { BattleSystem::Ins()->battleTab = this; }

bool MapCombat::CheckCombat(AiMove_Base* ai) {
  MonsterPos_AtkPos& ring = ai->MeleeWarr ? monsterPosPath.AtkPos_near : monsterPosPath.AtkPos_far;
  auto free = std::find_if(ring.AtkPos.begin(), ring.AtkPos.end(), [](const auto& e) { return !e.second; });
  if (free == ring.AtkPos.end()) return false;
  ai->ai_Monster = monsterPosPath.monster;
  ring.SetAiCombat(static_cast<size_t>(free - ring.AtkPos.begin()), ai);
  monsterPosPath.AddWarrior(ai);
  RoomMgrController::Ins()->SetFlagText_left();
  RoomMgrController::Ins()->SetFlagText_Right();
  (ai->MeleeWarr ? allWarrior_MeleeClass : allWarrior_RangedClass).push_back(ai);
  return true;
}

void MapCombat::ToCombat(AiMove_Base* ai) {
  if (engine::Transform* pos = ai->combatPos.get())
    ai->SetAiTarget(pos, [](AiMove_Base* a) {
      if (Ai_WarriorBase* battle = a->ai_Battle.get()) battle->BeginCombat();
    });
}

}  // namespace Korvel
