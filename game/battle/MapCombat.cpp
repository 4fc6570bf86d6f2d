/*
 * Runs one battle point: its monster, the warriors' places around it and the timed boss challenge.
 * Init loads the point's rows and places, OnInit makes it the current point and spawns a mob, and
 * CheckCombat, ToCombat and WarriorDie take a warrior in, send it off and release it.
 * ChallengeBoss swaps in the boss until ChallengeBossOver ends the fight and starts two
 * coroutines, for the result panel and the clean-up. curMonsterIndex ties these together: it
 * selects the row that CreateMonster reads, so it must be set before that call.
 */
#include "game/battle/MapCombat.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattlePanel_PVP_Tips.h"
#include "game/battle/BattlePanel_Scene_Over.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossBox.h"
#include "game/battle/BossProgre_UI.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/UIMgr.h"
#include "game/platform/AnalyticsCounters.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

namespace {

// Removes the first entry that points at the given warrior and tells whether there was one, which
// lets callers notice lists that disagree.
template <class List>
bool Erase(List& list, const AiMove_Base* ai) {
  auto it = std::find_if(list.begin(), list.end(), [ai](const auto& r) { return r.get() == ai; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void RefreshFlag() {
  RoomMgrController::Ins()->SetFlagText_left();
  RoomMgrController::Ins()->SetFlagText_Right();
}

void RefreshBar() {
  if (BossProgre_UI* bar = BattleSystem::Ins()->monsterProgress.get()) bar->SetMonsterProgress();
}

}  // namespace

// ---- Rings ----

MonsterPos_AtkPos::MonsterPos_AtkPos(engine::Transform* pos) {
  if (!pos) return;
  for (int i = 0; i < pos->childCount(); ++i) {
    engine::Transform* anchor = pos->GetChild(i);
    // The first inactive child ends the ring: with children on, on, off, on, only two places
    // exist. Disabling one in the middle also drops those after it.
    if (!anchor->gameObject()->activeInHierarchy()) break;
    AtkPos.emplace_back(anchor, nullptr);
  }
}

// Links a warrior and a place in both directions: the place records the fighter, the warrior
// records the anchor. The entry is not checked here; CheckCombat passes the index of a free one.
void MonsterPos_AtkPos::SetAiCombat(size_t entry, AiMove_Base* ai) {
  AtkPos[entry].second = ai->ai_Battle;
  ai->combatPos = AtkPos[entry].first;
  aiList.push_back(ai);
}

// Succeeds only when the warrior's anchor belongs to this ring and its own fighter holds it. A
// place held by someone else stays taken. The warrior leaves aiList in either case.
bool MonsterPos_AtkPos::WarriorDie(AiMove_Base* ai) {
  Erase(aiList, ai);
  for (auto& [anchor, holder] : AtkPos)
    if (anchor.get() == ai->combatPos.get()) {
      if (!holder || holder.get() != ai->ai_Battle.get()) return false;
      holder = nullptr;
      return true;
    }
  return false;
}

engine::Transform* MonsterPos_AtkPos::GetAiCombatNullPos() const {
  for (const auto& [anchor, holder] : AtkPos)
    if (!holder) return anchor.get();
  return nullptr;
}

// A warrior that already holds a place gets that one back, with ai2 set to it. Otherwise ai2 is
// null and the result is the first free anchor, or null when the ring is full.
engine::Transform* MonsterPos_AtkPos::GetAiCombatNullPos(AiMove_Base* ai, AiMove_Base*& ai2) const {
  for (const auto& [anchor, holder] : AtkPos)
    if (holder && holder.get() == ai->ai_Battle.get()) {
      ai2 = ai;
      return anchor.get();
    }
  ai2 = nullptr;
  return GetAiCombatNullPos();
}

// Gives the first fighter in anchor order, not the one who joined first; null when no place is
// held.
Ai_WarriorBase* MonsterPos_AtkPos::GetCombatAi() const {
  for (const auto& entry : AtkPos)
    if (entry.second) return entry.second.get();
  return nullptr;
}

// Child 0 serves the mobs and the near ring, child 1 the boss and the far ring. Their world
// positions are stored once here, so moving the parents later does not change mobsPos or bossPos.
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

void MonsterPos::RemoveWarrior(AiMove_Base* ai) { Erase(Ai_WarriorList, ai); }

// Empties the holders but keeps the anchors, so the places can be taken again. The warriors' own
// combatPos is not cleared.
void MonsterPos::InitMobe() {
  for (MonsterPos_AtkPos* ring : {&AtkPos_near, &AtkPos_far}) {
    for (auto& entry : ring->AtkPos) entry.second = nullptr;
    ring->aiList.clear();
  }
  Ai_WarriorList.clear();
  RefreshFlag();
}

// ---- The point ----

const MonsterGroup_PropertyBase& MapCombat::CurMonsterRoomProper() const {
  // A shared empty row stands in for an index out of range, so callers always get a valid
  // reference.
  static const MonsterGroup_PropertyBase kNone{};
  if (curMonsterIndex < 0 || curMonsterIndex >= static_cast<int32_t>(MonsterRoomProper.size())) return kNone;
  return MonsterRoomProper[static_cast<size_t>(curMonsterIndex)];
}

// Prepares the point without spawning anything. The index counts from 0 and table ids from 1, so
// index 2 collects the rows with id 3. Row order matters: the last row collected is the boss.
void MapCombat::Init(int32_t index) {
  beginAtkBoss = false;
  roomIndex = index;
  MonsterRoomProper.clear();
  const bool finalArena = index + 1 == BattleSystem::maxGameLevel;
  shopRoom = finalArena ? nullptr : Area_Store_Mgr::Ins()->RoomAt(index);
  for (const MonsterGroup_PropertyBase& row : MonsterGroup_DataGetter::GetArray())
    if (row.id == index + 1) MonsterRoomProper.push_back(row);
  in_pos.clear();
  out_pos.clear();
  engine::Transform* t = transform();
  if (finalArena && t->childCount() > 1) {
    engine::Transform* gate = t->GetChild(1);
    // The gate's first two children are the ways in, the next two the ways out; further children
    // are ignored.
    for (int i = 0; i < gate->childCount() && i < 4; ++i) (i < 2 ? in_pos : out_pos).push_back(gate->GetChild(i));
  }
  maxMonsterNum = MonsterRoomProper.empty() ? 0 : MonsterRoomProper.back().monsterNum;
  showUi = false;
  monsterPosPath = MonsterPos(t->childCount() > 0 ? t->GetChild(0) : nullptr);
}

int32_t MapCombat::RandomMobRow() const {
  // Every row but the last (the boss row); a single row is both.
  return engine::Random::Global().IntHalfOpen(0, BossRow());
}

void MapCombat::OnInit() {
  // Set before the row check, so a point without rows still becomes the current one.
  BattleSystem::Ins()->battleTab = this;
  if (MonsterRoomProper.empty()) {
    engine::Log::Error(fmt::format("战斗点{}没有怪物配置", roomIndex));
    return;
  }
  curMonsterIndex = RandomMobRow();
  CreateMonster(MonsterType::M_Mobs, CurMonsterRoomProper().monsterId);
}

// Puts a new model on the point's single monster object, which is spawned on first use and then
// reused for mobs and boss alike. The id picks the model, while size and battle values come from
// the row at curMonsterIndex, so both must describe the same monster.
void MapCombat::CreateMonster(MonsterType _type, int32_t id) {
  if (MonsterRoomProper.empty()) return;
  const MonsterGroup_PropertyBase& row = CurMonsterRoomProper();
  engine::GameObject* model = FunctionMerge::Spawn(Monster_DataGetter::GetDataByID(id).prefab);
  Ai_Enemy* monster = monsterPosPath.monster.get();
  if (!monster) {
    engine::GameObject* go = FunctionMerge::Spawn("AI_Basic_Monster", BattleSystem::Ins()->modelParent.get());
    monster = go ? go->GetComponent<Ai_Enemy>() : nullptr;
    monsterPosPath.monster = monster;
  } else {
    // The reused object still carries the last monster's effect and model; both are despawned and
    // their refs cleared before the new model is attached.
    if (engine::Transform* stun = monster->vertiEff.get()) FunctionMerge::Despawn(stun);
    monster->vertiEff = nullptr;
    if (engine::Transform* old = monster->model_trans.get()) FunctionMerge::Despawn(old);
    monster->model_trans = nullptr;
    monster->gameObject()->SetActive(true);
  }
  if (!monster) {
    engine::Log::Error("没有怪物模板AI_Basic_Monster");
    // The model was spawned before the monster object was known to exist, so it is given back here
    // or it would stay in the scene without an owner.
    if (model) FunctionMerge::Despawn(model);
    return;
  }
  if (model) model->transform()->SetParent(monster->transform(), false);
  monster->transform()->setLocalScale(engine::Vector3::one() * row.mobssize);
  monster->Init(_type, model ? model->transform() : nullptr, id, row);
  monster->BeginBattle(row);
}

engine::Transform* MapCombat::ChangeMobsModel(Monster_PropertyBase& monster_proper) {
  if (MonsterRoomProper.empty()) return nullptr;
  // Steps through the mob rows and skips the boss: with four rows the index runs 0, 1, 2, 0.
  // Coming from the boss row, 3, it also returns to 0.
  if (++curMonsterIndex >= BossRow()) curMonsterIndex = 0;
  const MonsterGroup_PropertyBase& row = MonsterRoomProper[static_cast<size_t>(curMonsterIndex)];
  monster_proper = Monster_DataGetter::GetDataByID(row.monsterId);
  engine::GameObject* model = FunctionMerge::Spawn(monster_proper.prefab);
  if (Ai_Enemy* monster = curMonster()) monster->transform()->setLocalScale(engine::Vector3::one() * row.mobssize);
  SendMonsterLevel(row.level);
  return model ? model->transform() : nullptr;
}

void MapCombat::SendMonsterLevel(int32_t level) {
  GameSceneLevel* save = PlayerDataMgr::Ins()->GetGameSceneLevelSave(-1);
  if (save) AnalyticsCounters::CountRoomMonsterLevel(*save, level);
}

// Reserves a place in the ring for the warrior's class and enters it in the lists; walking there
// is left to ToCombat. A full ring returns false before anything is changed.
bool MapCombat::CheckCombat(AiMove_Base* ai) {
  MonsterPos_AtkPos& ring = ai->MeleeWarr ? monsterPosPath.AtkPos_near : monsterPosPath.AtkPos_far;
  auto free = std::find_if(ring.AtkPos.begin(), ring.AtkPos.end(), [](const auto& e) { return !e.second; });
  if (free == ring.AtkPos.end()) return false;
  ai->ai_Monster = curMonster();
  ring.SetAiCombat(static_cast<size_t>(free - ring.AtkPos.begin()), ai);
  // The warrior list belongs to the current battle point, which need not be this one. WarriorDie
  // removes it through the same lookup.
  if (MapCombat* current = BattleSystem::Ins()->battleTab.get()) current->monsterPosPath.AddWarrior(ai);
  RefreshFlag();
  (ai->MeleeWarr ? allWarrior_MeleeClass : allWarrior_RangedClass).push_back(ai);
  return true;
}

void MapCombat::ToCombat(AiMove_Base* ai) {
  engine::Transform* pos = ai->combatPos.get();
  if (!pos) return;
  // The callback looks up the fighter when it runs, so a warrior whose fighter is gone by then
  // starts no fight.
  ai->SetAiTarget(pos, [](AiMove_Base* a) {
    if (Ai_WarriorBase* fighter = a->ai_Battle.get()) fighter->BeginCombat();
  });
}

// Undoes CheckCombat. MeleeWarr must not have changed in between, since it picks both the class
// list and the ring. A mismatch is logged and the remaining steps still run.
void MapCombat::WarriorDie(AiMove_Base* ai) {
  if (!Erase(ai->MeleeWarr ? allWarrior_MeleeClass : allWarrior_RangedClass, ai)) engine::Log::Error("错误");
  MonsterPos_AtkPos& ring = ai->MeleeWarr ? monsterPosPath.AtkPos_near : monsterPosPath.AtkPos_far;
  if (MapCombat* current = BattleSystem::Ins()->battleTab.get()) current->monsterPosPath.RemoveWarrior(ai);
  if (ring.WarriorDie(ai))
    RefreshFlag();
  else
    engine::Log::Error("错误");
}

// ---- The boss challenge ----

HomeScreenPanel* MapCombat::homeScreenPanel() {
  // Looked up on first use and again whenever the ref is empty; the result can still be null, so
  // callers check it.
  if (!homeScreenPanel_) homeScreenPanel_ = UIMgr::Ins()->GetUIByAllUIDic<HomeScreenPanel>();
  return homeScreenPanel_.get();
}

void MapCombat::ChallengeBoss() {
  if (MonsterRoomProper.empty()) return;
  MusicMgr::Ins()->PlayMusicBG(MusicEffType::M_SceneBattleBG);
  // Comes before CreateMonster, which takes the boss's size and battle values from this row.
  curMonsterIndex = BossRow();
  const MonsterGroup_PropertyBase& boss = MonsterRoomProper.back();
  atkBossDownTime = static_cast<float>(boss.atkBossTime);
  beginAtkBoss = true;
  CreateMonster(MonsterType::M_Boss, boss.monsterId);
  if (engine::GameObject* smoke = FunctionMerge::Spawn("smoke1Eff", monsterPosPath.bossPos)) {
    smoke->transform()->setEulerAngles({-90, 0, 0});
    smoke->transform()->setLocalScale(engine::Vector3::one() * 4.0f);
  }
  if (HomeScreenPanel* home = homeScreenPanel()) home->AtkBossDowntim_SetActive(true);
}

void MapCombat::Update() {
  if (!beginAtkBoss) return;
  atkBossDownTime -= engine::Time::deltaTime();
  // The time limit counts as a defeat. ChallengeBossOver clears beginAtkBoss, so this fires once
  // per challenge.
  if (atkBossDownTime < 0) ChallengeBossOver(false);
}

void MapCombat::ChallengeBossOver(bool isSucc) {
  BattleSystem& director = *BattleSystem::Ins();
  if (!atkBossPanelData) atkBossPanelData = std::make_shared<BattlePanel_Scene_OverData>(false);
  MusicMgr::Ins()->PauseBG();
  // The director's flag decides whether a result panel and its sound are due, so it is read before
  // being cleared below.
  if (director.beginAtkBoss) {
    showUi = true;
    atkBossPanelData->isWin = isSucc;
    MusicMgr::Ins()->PlayMusicEff(isSucc ? MusicEffType::M_BattleVictory_boss : MusicEffType::M_BattleFaill_boss);
  }
  director.beginAtkBoss = beginAtkBoss = false;
  if (isSucc) {
    // The level moves on before CleanUpRoutine starts, and that routine picks the next position
    // from the new level.
    PlayerDataMgr::Ins()->SetNewGameSceneLevel();
    if (!MonsterRoomProper.empty()) SendMonsterLevel(MonsterRoomProper.back().level);
  } else if (!MonsterRoomProper.empty()) {
    // After a defeat the point returns to mobs at once: a row is drawn, the boss is despawned, and
    // CreateMonster reuses the same monster object.
    curMonsterIndex = RandomMobRow();
    if (Ai_Enemy* boss = curMonster()) boss->Despawn();
    CreateMonster(MonsterType::M_Mobs, CurMonsterRoomProper().monsterId);
    RefreshBar();
  }
  StartCoroutine(OverPanelRoutine());
  StartCoroutine(CleanUpRoutine(isSucc));
}

engine::Routine MapCombat::OverPanelRoutine() {
  if (!arenaUnlockTipsPanel) arenaUnlockTipsPanel = UIMgr::Ins()->GetUIByAllUIDic<BattlePanel_PVP_Tips>();
  // Checks once a second until no other counted screen is open and the tips panel is hidden.
  // Clearing showUi before the panel opens makes the loop show it just once; if showUi was never
  // set, nothing is shown.
  while (showUi) {
    const BattlePanel_PVP_Tips* tips = arenaUnlockTipsPanel.get();
    if (UIMgr::Ins()->GetShowUICount_NotUp() == 0 && (!tips || !tips->isShow())) {
      showUi = false;
      UIMgr::Ins()->ShowUI<BattlePanel_Scene_Over>(atkBossPanelData);
    }
    co_await engine::WaitForSeconds{1};
  }
}

engine::Routine MapCombat::CleanUpRoutine(bool won) {
  co_await engine::WaitForSeconds{1};
  BattleSystem& director = *BattleSystem::Ins();
  if (!MonsterRoomProper.empty()) curMonsterIndex = RandomMobRow();
  director.beginAtkBoss = beginAtkBoss = false;
  // A defeat needs no more, as ChallengeBossOver has already brought the mobs back.
  if (!won) co_return;

  // The warriors are gathered into a list of their own, without duplicates, so destroying them
  // later does not rely on the rings staying unchanged.
  std::vector<AiMove_Base*> warriors;
  for (const MonsterPos_AtkPos* ring : {&monsterPosPath.AtkPos_near, &monsterPosPath.AtkPos_far})
    for (const auto& entry : ring->AtkPos) {
      Ai_WarriorBase* fighter = entry.second.get();
      AiMove_Base* mover = fighter ? fighter->aiBase_Move.get() : nullptr;
      if (mover && std::find(warriors.begin(), warriors.end(), mover) == warriors.end()) warriors.push_back(mover);
    }
  if (Ai_Enemy* boss = curMonster()) {
    boss->Despawn();
    FunctionMerge::Despawn(boss->gameObject());
  }
  // Dropping the ref makes the next CreateMonster spawn a new monster object instead of reusing
  // the despawned one.
  monsterPosPath.monster = nullptr;
  for (AiMove_Base* w : warriors) AIEngine::Ins()->DestroyAi(w);

  const int32_t level = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  // One past the highest level means the last boss is beaten, so there is no next position to set.
  if (level == BattleSystem::maxGameLevel + 1) {
    director.SceneBossOver();
  } else {
    director.SetCurBattlePos();
    // The level counts from 1 and has already moved on, so level 3 gives box 1. That index is odd
    // and takes the second of the two effect offsets below.
    if (BossBox* box = director.SetBossBox(level - 2)) {
      if (engine::Transform* model = box->curBoxModel.get()) {
        // The box starts at zero size so that, after 0.3 seconds, it can grow to full size within
        // one second.
        model->setLocalScale(engine::Vector3::zero());
        engine::DOScale(model, 1.0f, 1.0f).SetDelay(0.3f).SetEase(engine::Ease::OutBack);
      }
      const bool even = (level - 2) % 2 == 0;
      const engine::Vector3 at = (transform()->childCount() > 0 ? transform()->GetChild(0)->localPosition()
                                                                : engine::Vector3::zero()) +
                                 (even ? engine::Vector3{1.33f, 2.62f, -1.13f} : engine::Vector3{-1.03f, 2.62f, 0.91f});
      if (engine::GameObject* fx = FunctionMerge::Spawn("Boss_Enter", transform(), at, engine::Vector3::one() * 3.0f,
                                                        nullptr))
        fx->transform()->setLocalEulerAngles({90, 0, 0});
    }
    if (HomeScreenPanel* home = homeScreenPanel()) home->PlayBossIconEff2();
  }
  RefreshBar();
}

}  // namespace Korvel
