/*
 * Holds the named cheat actions and hands them out as a list or one by one by name. Each access
 * goes through developBtnDic, which copies the built-in table into the running game's registry the
 * first time. The actions look up the managers when clicked, not when registered, so the table
 * itself needs no running game.
 */
#include "game/core/develop/DevelopBtnResgiter.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/QualitySettings.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/format/Saturate.h"
#include "game/core/ui/UIMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/HeroicRoleSave.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

namespace {

// The saved counters the cheats raise directly are 32-bit: they stop at the
// top of the range rather than wrap to a negative amount.
void AddTo(int32_t& counter, int64_t amount) { counter = SaturateToInt(static_cast<double>(counter) + static_cast<double>(amount)); }

PlayerDataMgr* Mgr() { return PlayerDataMgr::Ins(); }

void AddHero() {
  // Adds one hero per click: the first in table order that the save does not hold yet. When all
  // are held, nothing happens.
  for (const StoreManager_PropertyBase& row : StoreManager_DataGetter::GetArray())
    if (!Mgr()->GetHeroicRoleSave(row.HeroID)) {
      Mgr()->AddHeroicRoleSave(row.HeroID, 1);
      return;
    }
}

void ClearCurrencies() {
  PlayerDataMgr* mgr = Mgr();
  if (ChapterData* c = mgr->curPlayerData()) c->gold = BigInt(c->goldKey);  // the masked form of 0
  // Jewel gets its own key as its value, widened to 64 bits, just as gold does above.
  if (mgr->data) mgr->data->Jewel = int64_t{mgr->data->jewelKey};
}

// The order here is the order of the buttons, and names must differ: a repeated one is refused
// when the registry is filled.
const DevelopBtnResgiter::BtnList kCheats = {
    {"加金币", [] { Mgr()->SetGold(Mgr()->GetGold() * 10, false, -1); }},
    {"加星",
     [] {
       // The home screen may not be there; the stars are then added with a null transform.
       UIBase* home = UIMgr::Ins()->GetUIByAllUIDic(UIMgr::Key("HomeScreenPanel"));
       Mgr()->SetBuildingValue(2500, home ? home->transform() : nullptr);
     }},
    {"加钻石", [] { Mgr()->SetJewel(100000, true); }},
    {"加速", [] { engine::Time::setTimeScale(engine::Time::timeScale() + 1); }},
    {"正常速度", [] { engine::Time::setTimeScale(1); }},
    {"加英雄", [] { AddHero(); }},
    {"加英雄碎片",
     [] {
       Mgr()->GetAllHeroicRoleSave().ForEach([](int32_t, Box<HeroicRoleSave>& hero) {
         if (hero) AddTo(hero->Pieces, 1000);
       });
     }},
    {"加技能点",
     [] {
       if (Mgr()->data) AddTo(Mgr()->data->HeroSkillPos, 1000);
     }},
    {"加英雄升级货币",
     [] {
       if (Mgr()->data) AddTo(Mgr()->data->heroExpGold, 1000000);
     }},
    {"加一个强化石", [] { Mgr()->SetWeapStone(1000, false); }},
    {"加科技点", [] { Mgr()->SetTechSkillPoint(10000, false); }},
    {"加关卡进度",
     [] {
       // Adds the progress to itself, so each click doubles it: 40 becomes 80, and 0 stays 0. At
       // 1500000000 the sum stops at 2147483647.
       if (GameSceneLevel* level = Mgr()->GetGameSceneLevelSave(-1)) AddTo(level->progress, level->progress);
     }},
    {"货币清空", [] { ClearCurrencies(); }},
    {"游戏质量：高", [] { engine::QualitySettings::SetQualityLevel(2); }},
    {"游戏质量：中", [] { engine::QualitySettings::SetQualityLevel(1); }},
    {"游戏质量：低", [] { engine::QualitySettings::SetQualityLevel(0); }},
    {"钥匙1", [] { Mgr()->SetResNum(10, 1, false); }},
    {"钥匙2", [] { Mgr()->SetResNum(11, 1, false); }},
    {"钥匙3", [] { Mgr()->SetResNum(12, 1, false); }},
};

}  // namespace

DevelopBtnResgiter::BtnList& DevelopBtnResgiter::developBtnDic() {
  // One registry per running game, filled when first used.
  struct State {
    BtnList list;
    bool filled = false;
  };
  State& s = engine::Runtime::Get().Extension<State>();
  if (!s.filled) {
    // Set before the loop, because ResgiterBtn calls back into this function; with the flag still
    // false the two would call each other without end.
    s.filled = true;
    for (const auto& [name, action] : kCheats) ResgiterBtn(name, action);
  }
  return s.list;
}

void DevelopBtnResgiter::ResgiterBtn(const std::string& btnName, std::function<void()> clickAction) {
  // Fetching the list first puts the built-in cheats in before the caller's, so on a name clash
  // with one of them the caller's is refused.
  BtnList& list = developBtnDic();
  if (std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.first == btnName; })) {
    engine::Log::Error("按钮名字重复:" + btnName);
    return;
  }
  list.emplace_back(btnName, std::move(clickAction));
}

// This is the live list: registering a cheat while walking it can move its elements and invalidate
// the walk.
const DevelopBtnResgiter::BtnList& DevelopBtnResgiter::GetDevelopResgiterBtnDic() { return developBtnDic(); }

// Returns a copy of the action, which stays usable when the registry grows later.
std::function<void()> DevelopBtnResgiter::Find(const std::string& btnName) {
  for (const auto& [name, action] : developBtnDic())
    if (name == btnName) return action;
  return nullptr;
}

}  // namespace Korvel
