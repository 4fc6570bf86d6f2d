#include "game/battle/BattleSystem.h"

#include "engine/core/Transform.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"

namespace Korvel {

void BattleSystem::OnInit() {
  stopAtk = beginAtkBoss = false;
  engine::Transform* t = transform();
  for (int i = 0; i < maxGameLevel; ++i) {
    MapCombat* point = i < t->childCount() ? t->GetChild(i)->GetComponent<MapCombat>() : nullptr;
    RoomCombats[static_cast<size_t>(i)] = point;
    if (point) point->Init(i);
  }
  if (PlayerDataMgr::Ins()->GetGameSceneLevel(-1) > maxGameLevel) {
    SceneBossOver();
    return;
  }
  SetCurBattlePos();
}

void BattleSystem::SetCurBattlePos() {
  RoomMgrController::Ins()->ChangAiPath();
  const int32_t level = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  if (level > maxGameLevel || level < 1) return;
  RoomMgrController::Ins()->SetFlagPos();
  if (MapCombat* point = RoomCombats[static_cast<size_t>(level - 1)].get()) point->OnInit();
}

void BattleSystem::MonsterDeath(Ai_Enemy* monster) {
  // The boss button and the progress bar follow the count with the director's own work.
  if (beginAtkBoss || !monster || monster->m_monsterType() != MonsterType::M_Mobs) return;
  PlayerDataMgr::Ins()->SetGameSceneLevelProgress(1);
}

void BattleSystem::SceneBossOver() {
  FunctionMerge::LoadGameobj("chuansong", [this](engine::GameObject* g) {
    overEff = g;
    g->transform()->setPosition({16.52f, 3.8f, -137.35f});
    g->transform()->setLocalScale({2, 2, 2});
  });
}

void BattleSystem::TransferAiToNextScene(AiMove_Base* ai) {
  engine::GameObject* gate = overEff.get();
  if (!gate) return;
  ai->SetAiTarget(gate->transform(), [](AiMove_Base* a) { AIEngine::Ins()->DestroyAi(a); });
}

}  // namespace Korvel
