#include "game/battle/MapCombat.h"

#include <algorithm>

#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleSystem.h"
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
}

void MapCombat::OnInit() { BattleSystem::Ins()->battleTab = this; }

bool MapCombat::CheckCombat(AiMove_Base* ai) {
  MonsterPos_AtkPos& ring = ai->MeleeWarr ? monsterPosPath.AtkPos_near : monsterPosPath.AtkPos_far;
  auto free = std::find_if(ring.AtkPos.begin(), ring.AtkPos.end(), [](const auto& e) { return !e.second; });
  if (free == ring.AtkPos.end()) return false;
  ring.SetAiCombat(static_cast<size_t>(free - ring.AtkPos.begin()), ai);
  monsterPosPath.AddWarrior(ai);
  RoomMgrController::Ins()->SetFlagText_left();
  RoomMgrController::Ins()->SetFlagText_Right();
  (ai->MeleeWarr ? allWarrior_MeleeClass : allWarrior_RangedClass).push_back(ai);
  return true;
}

void MapCombat::ToCombat(AiMove_Base* ai) {
  // The warrior takes its place; the fight on arrival comes with room combat.
  if (engine::Transform* pos = ai->combatPos.get()) ai->SetAiTarget(pos, [](AiMove_Base*) {});
}

}  // namespace Korvel
