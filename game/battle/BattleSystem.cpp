/*
 * Ties the saved scene level to the combat points on the map. OnInit collects the points, then
 * either sets up the gate when all levels are beaten, or prepares the current point, the progress
 * bar and the unopened boxes of beaten rooms. Mob deaths raise the saved progress until the boss
 * button appears; ChallengeBoss and BattleOver then pass the fight on to the point in battleTab.
 * Levels count from 1, while points and rooms count from 0.
 */
#include "game/battle/BattleSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/BossBox.h"
#include "game/battle/BossProgre_UI.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/guide/GuideMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"

namespace Korvel {

namespace {

int32_t SceneLevel() { return PlayerDataMgr::Ins()->GetGameSceneLevel(-1); }

}  // namespace

HomeScreenPanel* BattleSystem::homeScreenPanel() {
  // Looked up again whenever the reference is empty, so a home screen that opens later is still
  // found.
  if (!_homeScreenPanel) _homeScreenPanel = FunctionMerge::GetUI<HomeScreenPanel>();
  return _homeScreenPanel.get();
}

void BattleSystem::OnInit() {
  stopAtk = beginAtkBoss = false;
  engine::Transform* t = transform();
  // The order of the children is the order of the levels: child 0 serves level 1. A missing child,
  // or one without a MapCombat, leaves a null entry, so users of RoomCombats must test for it.
  for (int i = 0; i < maxGameLevel; ++i) {
    MapCombat* point = i < t->childCount() ? t->GetChild(i)->GetComponent<MapCombat>() : nullptr;
    RoomCombats[static_cast<size_t>(i)] = point;
    if (point) point->Init(i);
  }
  // Past the last level there is nothing left to fight, so no point, bar or box is set up.
  if (SceneLevel() > maxGameLevel) {
    SceneBossOver();
    return;
  }
  // Loaded only when there is none yet; a later OnInit reuses the bar.
  if (!monsterProgress)
    if (engine::GameObject* bar = FunctionMerge::LoadGameobj("MonsterProgress"))
      monsterProgress = bar->GetComponent<BossProgre_UI>();
  SetCurBattlePos();
  bossBox.clear();
  const GameSceneLevel* save = PlayerDataMgr::Ins()->GetGameSceneLevelSave(-1);
  // The current level is not beaten yet, so its room is left out: at level 4 this checks rooms 0,
  // 1 and 2. A box appears where the saved flag is still false.
  for (int32_t r = 0; save && r <= SceneLevel() - 2; ++r)
    if (r < save->bossBox.Length() && !save->bossBox[static_cast<size_t>(r)]) SetBossBox(r);
}

void BattleSystem::SetCurBattlePos() {
  TipsMgr::Ins()->ChangeNextRoom();
  RoomMgrController::Ins()->ChangAiPath();
  const int32_t level = SceneLevel();
  // Both ends are checked because level - 1 is used as an index into RoomCombats.
  if (level > maxGameLevel || level < 1) return;
  MapCombat* point = RoomCombats[static_cast<size_t>(level - 1)].get();
  if (level == maxGameLevel) {
    if (point) point->OnInit();
    if (BossProgre_UI* bar = monsterProgress.get()) bar->OnInit();
    RoomMgrController::Ins()->SetFlagPos();
    return;
  }
  RoomMgrController::Ins()->SetFlagPos();
  Area_Store_Mgr::Ins()->SetWaitUnlockRoom();
  RoomMgrController::Ins()->SetFlagPos();
  battleTab = point;
  if (point) point->OnInit();
  if (BossProgre_UI* bar = monsterProgress.get()) bar->OnInit();
}

// Spawns and lists the reward box of a room, or returns null when no BossBox can be had. Without a
// waitopen anchor in the room, the box stays where it was spawned.
BossBox* BattleSystem::SetBossBox(int32_t roomIndex) {
  engine::GameObject* go = FunctionMerge::Spawn("BossBox", transform());
  BossBox* box = go ? go->GetComponent<BossBox>() : nullptr;
  if (!box) return nullptr;
  bossBox.emplace_back(box);
  if (Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex))
    if (Area_Store_Path* path = room->shopRoomPath(); path && path->waitopen)
      go->transform()->setPosition(path->waitopen->position());
  box->Init(roomIndex);
  return box;
}

void BattleSystem::ReceiveAward(BossBox* box) {
  if (!box) return;
  // Only the list entry goes here. The object is kept until Despawn below, so its roomIndex can
  // still be read.
  auto it = std::find_if(bossBox.begin(), bossBox.end(), [box](const auto& b) { return b.get() == box; });
  if (it != bossBox.end()) bossBox.erase(it);
  const int32_t index = box->roomIndex;
  const auto& anchors = Area_Store_LvMgr::Ins()->room_pos;
  // An index without an anchor costs only the effect; the box is still removed and the bar
  // refreshed.
  if (index >= 0 && index < static_cast<int32_t>(anchors.size()))
    if (engine::Transform* anchor = anchors[static_cast<size_t>(index)].get()) {
      // Odd and even rooms are offset to opposite sides along z: room 1 by 1.07, room 2 by -0.72.
      const engine::Vector3 at = index % 2 == 1 ? engine::Vector3{0, 0.82f, 1.07f} : engine::Vector3{0, 0.82f, -0.72f};
      if (engine::GameObject* fx = FunctionMerge::Spawn("ChangeWaitOpenEff", anchor, at, nullptr))
        fx->transform()->setLocalEulerAngles({0, 90, 0});
    }
  FunctionMerge::Despawn(box->gameObject());
  if (BossProgre_UI* bar = monsterProgress.get()) bar->SetMonsterProgress();
}

void BattleSystem::ChallengeBoss() {
  MapCombat* point = battleTab.get();
  if (!point) return;
  // Set before the fight starts, so mobs that die from here on no longer count in MonsterDeath.
  beginAtkBoss = true;
  point->ChallengeBoss();
}

void BattleSystem::MonsterDeath(Ai_Enemy* monster) {
  if (beginAtkBoss || !monster || monster->m_monsterType() != MonsterType::M_Mobs) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Saved before battleTab is looked at, so a kill counts even without a current point.
  mgr.SetGameSceneLevelProgress(1);
  if (BossProgre_UI* bar = monsterProgress.get()) bar->SetMonsterProgress();
  const MapCombat* point = battleTab.get();
  // With a maxMonsterNum of 20, a progress of 19 returns here and 20 goes on to offer the boss.
  if (!point || mgr.GetGameSceneLevelProgress(-1) < point->maxMonsterNum) return;
  if (HomeScreenPanel* home = homeScreenPanel()) {
    home->SetBossComSprite(0);
    home->SetBossBtn(true);
  }
  if (!mgr.CheckGuideRate(GuideStep::BattleBoss)) GuideMgr::CheckTriggerGuide(GuideStep::BattleBoss);
}

void BattleSystem::BattleOver(bool win) {
  if (MapCombat* point = battleTab.get()) point->ChallengeBossOver(win);
}

void BattleSystem::SceneBossOver() {
  // overEff is filled in the callback, so until the gate has loaded TransferAiToNextScene does
  // nothing.
  FunctionMerge::LoadGameobj("chuansong", [this](engine::GameObject* g) {
    overEff = g;
    g->transform()->setPosition({16.52f, 3.8f, -137.35f});
    g->transform()->setLocalScale({2, 2, 2});
  });
  if (BossProgre_UI* bar = monsterProgress.get()) bar->SetBarShown(false);
}

void BattleSystem::TransferAiToNextScene(AiMove_Base* ai) {
  engine::GameObject* gate = overEff.get();
  if (!gate) return;
  // The walker is destroyed through the callback, which receives it as an argument and so captures
  // nothing.
  ai->SetAiTarget(gate->transform(), [](AiMove_Base* a) { AIEngine::Ins()->DestroyAi(a); });
}

void BattleSystem::SetExpEff(int32_t exp, engine::Transform* pos) {
  // Booked before anything visual, so a missing position or a failed spawn costs only the effect,
  // not the experience.
  PlayerDataMgr::Ins()->SetHeroExpGold(exp, false);
  if (!pos) return;
  engine::GameObject* fx = FunctionMerge::Spawn("MoneyPool_EffExp", pos->position(), WordUIMgr::Ins()->transform(),
                                                engine::Vector3::one(), nullptr);
  if (!fx) return;
  // Set in world space, so the effect does not take on a rotation from its parent.
  fx->transform()->setRotation(engine::Quaternion::identity());
  if (EffectPrefab* eff = fx->GetComponent<EffectPrefab>()) eff->PlayEff(BigInt(exp), nullptr);
}

}  // namespace Korvel
