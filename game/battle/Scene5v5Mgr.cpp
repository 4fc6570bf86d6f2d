/*
 * Spawns wandering monsters on a timer with a growing chance, removes beaten ones and runs the
 * buff they leave. OnInit must come first: it picks the event row, sets the spawn point, hands
 * saved records to CreateNewMonster and starts the buff countdown, and Update does nothing until
 * it has set begin. MonsterDeath undoes a spawn, resets the timer and calls AddRewrtBuff, whose
 * buff ICheckMonsterBuff then shortens. Timer, chance, records and buff live in the chapter's
 * save, which is fetched anew at each use.
 */
#include "game/battle/Scene5v5Mgr.h"

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/SceneMonsterBase.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/pool/PoolMgr.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/tables/rules/SceneMonsterRules.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
constexpr const char* kBaseTemplate = "SceneMonsterBase";

NetArray<int32_t> Copy(const IntArray& a) {
  NetArray<int32_t> out(a.size());
  for (size_t i = 0; i < a.size(); ++i) out[i] = a[i];
  return out;
}

// Rewards of each appearance, from the event row in force now: gold as that
// many minutes of the shop's revenue, the rest as they stand. A position the
// row has no amount for keeps the amount saved there (0 without one).
NetArray<BigInt> Rewards(const SceneMonster_Data& data, const SceneMonsterEvent_PropertyBase& event) {
  const size_t count = data.awardList.size();
  NetArray<BigInt> out(count);
  for (size_t i = 0; i < count; ++i) {
    // A saved award list can be longer than the amounts of the row now in force. With awards [1,
    // 2, 3] and amounts [30, 5], positions 0 and 1 are worked out anew, while position 2 keeps
    // data.RewardNum[2] if there is one.
    if (i >= event.RewardNum.size()) {
      engine::Log::Error(fmt::format("场景怪物{}的第{}个奖励在事件表中没有数量，保留存档的数量", data.id, i));
      if (i < data.RewardNum.size()) out[i] = data.RewardNum[i];
      continue;
    }
    const int32_t amount = event.RewardNum[i];
    out[i] = data.awardList[i] == 1
                 ? GlobalFunction::Multiplication(PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1), static_cast<float>(amount))
                 : BigInt(amount);
  }
  return out;
}
}  // namespace

SceneMonsterSave* Scene5v5Mgr::Save() {
  // Taken again at each call: the chapter's records are made anew when an
  // unfinished first-run tutorial starts the game over after this start.
  sceneMonsterSave = PlayerDataMgr::Ins()->GetSceneMonsterSave(-1);
  return sceneMonsterSave;
}

void Scene5v5Mgr::OnInit() {
  ClearMonsters();
  SceneMonsterSave* save = Save();
  RefreshPropertyBase();
  // A refreshCD of -1 or lower counts as not started and takes the event row's first values. A
  // spent timer such as -0.02 lies above that and is kept, so the next counted frame rolls at
  // once.
  if (save && save->refreshCD <= -1) {
    save->refreshCD = static_cast<float>(EventRow().RefreshCD);
    save->curRefreshProb = static_cast<float>(EventRow().InitialRefreshProb);
  }
  monsterPos.clear();
  // Only the first child becomes a spawn point, so at most one monster stands at a time, whatever
  // MaxMonsterNum allows.
  if (transform()->childCount() > 0) monsterPos.emplace_back(transform()->GetChild(0), false);
  begin = true;
  if (save && !save->sceneMonster_Data.IsNull()) {
    std::vector<SceneMonster_Data*> saved;
    for (const auto& box : save->sceneMonster_Data)
      if (box) saved.push_back(box.get());
    for (SceneMonster_Data* data : saved) CreateNewMonster(data);
  }
  // Without this stop a second OnInit would leave two countdowns running, and the buff would lose
  // two seconds each second.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(ICheckMonsterBuff());
}

void Scene5v5Mgr::RefreshPropertyBase() {
  const auto& rows = SceneMonsterEvent_DataGetter::GetArray();
  const SceneMonsterEvent_PropertyBase& row = TableRules::CurrentSceneMonsterEvent(PlayerDataMgr::Ins()->GetBuildingVlue(-1));
  // The row is a reference into the table, so its distance from the first element is its index; a
  // distance outside the table falls back to row 0.
  const auto at = static_cast<size_t>(&row - rows.data());
  sceneMonsterEvent_proper = at < rows.size() ? static_cast<int32_t>(at) : 0;
}

const SceneMonsterEvent_PropertyBase& Scene5v5Mgr::EventRow() const {
  return SceneMonsterEvent_DataGetter::GetDataByIndex(sceneMonsterEvent_proper);
}

void Scene5v5Mgr::Update() {
  if (!begin) return;
  SceneMonsterSave* save = Save();
  // With no hero, or with the map full, the method returns before the subtraction, so the
  // countdown stands still.
  if (!save || PlayerDataMgr::Ins()->GetAllHeroicRoleSave().Count() == 0) return;
  if (static_cast<int64_t>(sceneMonsters.size()) >= EventRow().MaxMonsterNum) return;
  save->refreshCD -= HeroicBattleMgr::deltaTime();
  if (save->refreshCD > 0) return;
  // A success leaves the countdown spent, so the next frame rolls again
  // while there is room for another monster.
  if (!CreateNewMonster()) {
    // Any false lands here, a lost roll as well as the lack of a free spot. With a chance of 20
    // and ProbIncreases of 5, the next try has 25.
    save->refreshCD = Const_DataGetter::Data().RefreshTime5v5;
    save->curRefreshProb += static_cast<float>(EventRow().ProbIncreases);
  }
}

bool Scene5v5Mgr::CreateNewMonster(SceneMonster_Data* _data) {
  SceneMonsterSave* save = Save();
  if (!save) return false;
  const int roll = engine::Random::Global().IntHalfOpen(0, 100);
  // The roll is 0 to 99, so a chance of 30 wins on 0 to 29, a chance of 0 never wins and 100 wins
  // every time.
  if (!(save->curRefreshProb > static_cast<float>(roll))) return false;
  const SceneMonsterEvent_PropertyBase& event = EventRow();
  const std::vector<SceneMonsterGroup_PropertyBase*> candidates = TableRules::SceneMonsterVariants(event.monsterId);
  if (candidates.empty()) {
    engine::Log::Error(fmt::format("场景怪物组{}没有配置怪物", event.monsterId));
    return false;
  }
  const SceneMonsterGroup_PropertyBase& group =
      *candidates[static_cast<size_t>(engine::Random::Global().IntHalfOpen(0, static_cast<int>(candidates.size())))];
  const Monster_PropertyBase& monsterRow = Monster_DataGetter::GetDataByID(group.monsterID);
  std::vector<size_t> free;
  for (size_t i = 0; i < monsterPos.size(); ++i)
    if (!monsterPos[i].second && monsterPos[i].first) free.push_back(i);
  if (free.empty()) return false;

  engine::GameObject* baseObj = FunctionMerge::Spawn(kBaseTemplate);
  SceneMonsterBase* base = baseObj ? baseObj->GetComponent<SceneMonsterBase>() : nullptr;
  if (!base) {
    engine::Log::Error("没有场景怪物模板SceneMonsterBase");
    if (baseObj) FunctionMerge::Despawn(baseObj);
    return false;
  }
  engine::GameObject* body = FunctionMerge::Spawn(monsterRow.prefab, base->transform());
  const size_t spot = free[static_cast<size_t>(engine::Random::Global().IntHalfOpen(0, static_cast<int>(free.size())))];
  monsterPos[spot].second = true;

  auto monster = std::make_unique<SceneMonster>();
  if (!_data) {
    auto made = Box<SceneMonster_Data>::Make();
    made->id = group.monsterID;
    made->combatTower = TableRules::SceneMonsterPower(event, PlayerDataMgr::Ins()->GetBuildingVlue(-1),
                                                      PlayerDataMgr::Ins()->GetTotalFightPower());
    made->awardList = Copy(event.RewardType);
    // The raw pointer is taken before the move empties made. From then on the save owns the record
    // and the runtime monster only points to it.
    _data = made.get();
    save->sceneMonster_Data.Add(std::move(made));
  }
  monster->sceneMonster_Data = _data;
  monster->sceneMonsterModel = base;
  monster->sceneMonsterGroup_Proper = group;
  monster->sceneMonsterEvent_Proper = event;
  monster->pos = monsterPos[spot].first;
  // The cap applies to saved records too. Rewards reads the old RewardNum as its fallback, so the
  // new list is built in full before it replaces the old one.
  if (_data->combatTower > event.MaxPower) _data->combatTower = event.MaxPower;
  _data->RewardNum = Rewards(*_data, event);
  // The base reads monster->pos here, so it must be set by now. The base also keeps the raw
  // pointer, which outlasts the push_back because only the unique_ptr moves, not the monster.
  base->OnInit(monsterRow, monster.get(), body ? body->transform() : nullptr);
  sceneMonsters.push_back(std::move(monster));
  return true;
}

// Frees the spawn point and gives back the objects, but leaves the save record alone. The base's
// pointer is cleared because both callers destroy the runtime record right afterwards.
void Scene5v5Mgr::Despawn(SceneMonster& monster) {
  for (auto& [point, taken] : monsterPos)
    if (point == monster.pos.get()) taken = false;
  if (SceneMonsterBase* base = monster.sceneMonsterModel.get()) {
    if (engine::Transform* body = base->model.get()) FunctionMerge::Despawn(body);
    base->model = nullptr;
    base->sceneMonster = nullptr;
    FunctionMerge::Despawn(base->gameObject());
  }
  monster.sceneMonsterModel = nullptr;
}

void Scene5v5Mgr::ClearMonsters() {
  for (auto& monster : sceneMonsters) Despawn(*monster);
  sceneMonsters.clear();
}

// The bases lie under the pool's object, which outlives the scene.
void Scene5v5Mgr::OnDestroy() {
  if (PoolMgr::HasInstance()) ClearMonsters();
}

void Scene5v5Mgr::MonsterDeath(const SceneMonster& beaten) {
  // A copy: the argument may be the runtime record removed below.
  const SceneMonster sceneMonster = beaten;
  // The row is chosen anew before the timer reset below, which reads its values through EventRow.
  RefreshPropertyBase();
  SceneMonsterSave* save = Save();
  for (auto it = sceneMonsters.begin(); it != sceneMonsters.end(); ++it) {
    if ((*it)->sceneMonster_Data != sceneMonster.sceneMonster_Data) continue;
    Despawn(**it);
    sceneMonsters.erase(it);
    break;
  }
  if (save && !save->sceneMonster_Data.IsNull()) {
    for (int i = 0; i < save->sceneMonster_Data.Count(); ++i) {
      Box<SceneMonster_Data>& entry = save->sceneMonster_Data[static_cast<size_t>(i)];
      if (entry.get() != sceneMonster.sceneMonster_Data) continue;
      // Moved out first, since RemoveAt would otherwise destroy the record with its entry. The
      // move also drops the previously beaten record, so a pointer to a beaten monster's data
      // holds only until the next one falls.
      lastBeaten_ = std::move(entry);
      save->sceneMonster_Data.RemoveAt(i);
      break;
    }
  }
  if (save) {
    save->refreshCD = static_cast<float>(EventRow().RefreshCD);
    save->curRefreshProb = static_cast<float>(EventRow().InitialRefreshProb);
  }
  AddRewrtBuff(sceneMonster.sceneMonsterGroup_Proper, 1);
  PlayerData& player = *PlayerDataMgr::Ins()->data;
  ++player.monster5v5DeathNum;
  AnalyticsEvents::Send(AnalyticsEvents::SceneMonster(player.monster5v5DeathNum));
}

// RewrtBuffProb holds the seconds at 0 and the percent at 1. With [60, 20] and mul 2 a new buff
// runs 120 seconds at 20 percent; one already running with 25 seconds left goes to 145 and keeps
// its own kind and percent.
void Scene5v5Mgr::AddRewrtBuff(const SceneMonsterGroup_PropertyBase& _sceneMonsterGroup_Proper, int32_t mul) {
  SceneMonsterSave* save = Save();
  const IntArray& buff = _sceneMonsterGroup_Proper.RewrtBuffProb;
  if (!save || buff.size() < 2) {
    engine::Log::Error("场景怪物的增益配置不足两项");
    return;
  }
  const float seconds = static_cast<float>(mul) * static_cast<float>(buff[0]);
  if (sceneMonsterStatBuff* running = save->sceneMonsterStatBuff.get()) {
    running->downTime += seconds;
    return;
  }
  save->sceneMonsterStatBuff = Box<sceneMonsterStatBuff>::Make();
  save->sceneMonsterStatBuff->sMBuff_State = _sceneMonsterGroup_Proper.RewrtBuffID;
  save->sceneMonsterStatBuff->downTime = seconds;
  save->sceneMonsterStatBuff->probat = static_cast<float>(buff[1]);
}

int32_t Scene5v5Mgr::CheckMonsterBuff(SMBuff_State buff) const {
  if (buff != SMBuff_State::Buff_ShopRevenue) return 0;
  const SceneMonsterSave* monsters = PlayerDataMgr::Ins()->GetSceneMonsterSave(-1);
  const sceneMonsterStatBuff* running = monsters ? monsters->sceneMonsterStatBuff.get() : nullptr;
  return running ? static_cast<int32_t>(running->probat) : 0;
}

// A buff of 3 seconds shows 2, then 1, and on the third pass reaches 0, is hidden and deleted. The
// time runs down even while no home screen is found, and the lookup is repeated on each pass until
// it succeeds.
engine::Routine Scene5v5Mgr::ICheckMonsterBuff() {
  while (true) {
    SceneMonsterSave* save = Save();
    if (sceneMonsterStatBuff* buff = save ? save->sceneMonsterStatBuff.get() : nullptr) {
      if (!homeScreenPanel) homeScreenPanel = FunctionMerge::GetUI<HomeScreenPanel>();
      HomeScreenPanel* home = homeScreenPanel.get();
      buff->downTime -= 1;
      if (buff->downTime <= 0) {
        if (home) home->HideMonsterBuff();
        save->sceneMonsterStatBuff = nullptr;
      } else if (home) {
        home->SetMonsterBuff(buff->downTime);
      }
    }
    co_await engine::WaitForSeconds{1};
  }
}

}  // namespace Korvel
