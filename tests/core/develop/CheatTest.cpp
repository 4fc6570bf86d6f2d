// The cheat buttons' effects on a new game.
#include <limits>
#include <string>

#include "engine/platform/QualitySettings.h"
#include "engine/time/Time.h"
#include "game/core/develop/DevelopBtnResgiter.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/records/HeroicRoleSave.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Each test starts from a new game and presses cheats by button text, then reads the effect back
// from the player data or the engine setting.
class CheatTest : public korvel::test::SaveAccessorTest {
 protected:
  CheatTest() {
    // Written before NewGame(), so the game is made with the store table in place; its heroes 1
    // and 2 are the ones granted below.
    WriteSheet("StoreManager", R"([{"HeroID":1,"ShopID1":0,"ShopID2":0},{"HeroID":2,"ShopID1":0,"ShopID2":0}])");
    NewGame();
  }
  // ASSERT needs a void function and leaves only this helper, so after an unknown name the calling
  // test runs on with a recorded failure.
  static void Press(const std::string& name, int times = 1) {
    auto action = DevelopBtnResgiter::Find(name);
    ASSERT_TRUE(action) << name;
    for (int i = 0; i < times; ++i) action();
  }
  static PlayerDataMgr& Mgr() { return *PlayerDataMgr::Ins(); }
};

TEST_F(CheatTest, GoldGrowsElevenfoldPerPressAndZeroStaysZero) {
  Press("加金币");
  EXPECT_EQ(Mgr().GetGold(), 0);
  // A press adds ten times the gold held: 100 + 1000 = 1100, then 1100 + 11000 = 12100, while 0
  // stays 0.
  Mgr().SetGold(100);
  Press("加金币");
  EXPECT_EQ(Mgr().GetGold(), 1100);
  Press("加金币");
  EXPECT_EQ(Mgr().GetGold(), 12100);
}

TEST_F(CheatTest, SpeedRisesByOneWithoutLimitAndNormalSpeedReturnsToOne) {
  Press("加速", 3);
  EXPECT_EQ(engine::Time::timeScale(), 4.0f);
  Press("正常速度");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CheatTest, EachPressGrantsTheFirstHeroNotOwnedAndNothingOnceAllAre) {
  Press("加英雄");
  EXPECT_NE(Mgr().GetHeroicRoleSave(1), nullptr);
  EXPECT_EQ(Mgr().GetHeroicRoleSave(2), nullptr);
  Press("加英雄");
  ASSERT_NE(Mgr().GetHeroicRoleSave(2), nullptr);
  // Taken once both heroes are owned, to show that a further press adds no hero and gives no
  // pieces instead.
  const int owned = Mgr().GetAllHeroicRoleSave().Count();
  const int pieces = Mgr().GetHeroicRoleSave(1)->Pieces;
  Press("加英雄");
  EXPECT_EQ(Mgr().GetAllHeroicRoleSave().Count(), owned);
  EXPECT_EQ(Mgr().GetHeroicRoleSave(1)->Pieces, pieces);

  Press("加英雄碎片");
  EXPECT_EQ(Mgr().GetHeroicRoleSave(1)->Pieces, pieces + 1000);
  EXPECT_EQ(Mgr().GetHeroicRoleSave(2)->Pieces, pieces + 1000);
}

TEST_F(CheatTest, DirectCountersRiseAndStopAtTheTopOfTheirRange) {
  PlayerData& d = *Mgr().data;
  Press("加技能点");
  Press("加英雄升级货币");
  EXPECT_EQ(d.HeroSkillPos, 1000);
  EXPECT_EQ(d.heroExpGold, 1000000);
  // A grant of 1000000 from 10 below the maximum must stop at the maximum.
  d.heroExpGold = std::numeric_limits<int32_t>::max() - 10;
  Press("加英雄升级货币");
  EXPECT_EQ(d.heroExpGold, std::numeric_limits<int32_t>::max()) << "not wrapped to a negative amount";

  GameSceneLevel& level = *Mgr().GetGameSceneLevelSave(-1);
  level.progress = 0;
  Press("加关卡进度");
  EXPECT_EQ(level.progress, 0);
  level.progress = 7;
  Press("加关卡进度");
  EXPECT_EQ(level.progress, 14);
}

TEST_F(CheatTest, SettersGrantStonesPointsKeysAndGems) {
  Press("加一个强化石");
  Press("加科技点");
  // One, two and three presses give each key kind its own count, so a mix-up between them would
  // show.
  Press("钥匙1");
  Press("钥匙2", 2);
  Press("钥匙3", 3);
  Press("加钻石");
  Press("加星");
  EXPECT_EQ(Mgr().GetWeapStone(), 1000);
  EXPECT_EQ(Mgr().GetTechSkillPoint(), 10000);
  EXPECT_EQ(GlobalFunction::Ins()->GetBronzeKeyCount(), 1);
  EXPECT_EQ(GlobalFunction::Ins()->GetSilverKeyCount(), 2);
  EXPECT_EQ(GlobalFunction::Ins()->GetGoldKeyCount(), 3);
  EXPECT_EQ(Mgr().GetJewel(), 100000);
  EXPECT_EQ(Mgr().GetBuildingVlue(), 2500);
}

TEST_F(CheatTest, ClearingCurrenciesReadsZeroForGoldAndGems) {
  // Gold is 0 in a new game, so without this amount the check for gold would pass even if the
  // press did nothing.
  Mgr().SetGold(5000);
  Mgr().SetJewel(300);
  Press("货币清空");
  EXPECT_EQ(Mgr().GetGold(), 0);
  EXPECT_EQ(Mgr().GetJewel(), 0);
}

TEST_F(CheatTest, QualityButtonsSetTheLevel) {
  struct Case {
    const char* button;
    int level;
  };
  for (const Case& c : {Case{"游戏质量：低", 0}, Case{"游戏质量：中", 1}, Case{"游戏质量：高", 2}}) {
    Press(c.button);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level) << c.button;
  }
}

TEST_F(CheatTest, TheRegistryHoldsNineteenButtonsAndRefusesADuplicateName) {
  // A reference to the registry itself, so the size read after the refused registration is the
  // current one.
  const auto& list = DevelopBtnResgiter::GetDevelopResgiterBtnDic();
  ASSERT_EQ(list.size(), 19u);
  EXPECT_EQ(list.front().first, "加金币");
  EXPECT_EQ(list.back().first, "钥匙3");
  bool ran = false;
  DevelopBtnResgiter::ResgiterBtn("加金币", [&] { ran = true; });
  EXPECT_TRUE(log_.Contains("按钮名字重复:加金币"));
  EXPECT_EQ(list.size(), 19u);
  // 1 gold turning into 11 shows that the first action is still the one behind the name.
  Mgr().SetGold(1);
  Press("加金币");
  EXPECT_FALSE(ran);
  EXPECT_EQ(Mgr().GetGold(), 11);
}

}  // namespace
