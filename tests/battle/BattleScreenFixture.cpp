/*
 * Opens the hero battle screen over a prepared scene and takes it as far as the running fight. The
 * scene and the screens come first, then a record built from a monster or from the bare battle
 * type is handed to the panel. The monster points at the fixture's own award data, so that data
 * outlives the opening call.
 */
#include "tests/battle/BattleScreenFixture.h"

#include "game/core/facade/FunctionMerge.h"
#include "tests/support/ScreenSupport.h"

namespace korvel::test {

using namespace Korvel;

BattlePanel_PVP_Battle* BattleScreenFixture::Open(const std::vector<int>& owned, BattleType kind) {
  Scene(owned, kind);
  StartScreens();
  data_.id = 28;
  data_.combatTower = 1000;
  data_.awardList = NetArray<int32_t>(2);
  data_.awardList[0] = 2;  // gems
  data_.awardList[1] = 1;  // gold
  data_.RewardNum = NetArray<BigInt>(2);
  data_.RewardNum[0] = BigInt(30);
  data_.RewardNum[1] = BigInt(500);
  SceneMonster prey;
  prey.sceneMonster_Data = &data_;
  prey.sceneMonsterGroup_Proper.monsterID = 28;
  prey.sceneMonsterGroup_Proper.MonsterID = 34;
  prey.sceneMonsterGroup_Proper.MonsterNum = 1;
  prey.sceneMonsterGroup_Proper.MonsterCombat = 0.5f;
  // The pair is seconds and percent: the victory text and the granted buff show 60 and 20.
  prey.sceneMonsterGroup_Proper.RewrtBuffProb = {60, 20};
  auto record = kind == BattleType::B_Monster5v5 ? std::make_shared<BattlePanel_PVP_BattleData>(prey)
                                                 : std::make_shared<BattlePanel_PVP_BattleData>(kind);
  return FunctionMerge::ShowUI<BattlePanel_PVP_Battle>(record);
}

bool BattleScreenFixture::StartFight(BattlePanel_PVP_Battle* panel) {
  Press(panel->onclickChose_btn.get());
  Press(panel->fight_btn.get());
  // The press starts just the splash, so frames must run before the fight reports itself begun.
  return RunUntil([] { return HeroicBattleMgr::BeginSceneBattle(); }, 2);
}

BattleCommonData& BattleScreenFixture::Common() { return *PlayerDataMgr::Ins()->data->battleComData; }

std::vector<int32_t> BattleScreenFixture::Saved(const NetArray<int32_t>& a) {
  std::vector<int32_t> v;
  for (int i = 0; i < a.Length(); ++i) v.push_back(a[static_cast<size_t>(i)]);
  return v;
}

}  // namespace korvel::test
