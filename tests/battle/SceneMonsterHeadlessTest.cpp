// A scene monster in the headless game, through the game's own taps: the
// saved monster shows on the town map, its offer opens the hero battle, the
// one-click lineup fights it, and the result screen's return pays the rewards
// (a win) or leaves the monster standing (a loss).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/rules/SceneMonsterRules.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class SceneMonsterHeadlessTest : public korvel::test::TownTest {
 protected:
  // Past the tutorial with a selling room 1, five heroes of the shipped
  // managers, the review prompt answered (it would cover the screen), and one
  // saved monster of the given power whose roll cannot fail.
  void WriteSave(int combatTower, NetArray<int32_t> awards = NetArray<int32_t>{2, 4}) {
    PlayerDataMgr& mgr = NewGame(1, 2);
    Selling(*mgr.GetShopRoom_ID(1, -1));
    for (int id = 1; id <= 5; ++id) mgr.AddHeroicRoleSave(id, 1);
    if (!mgr.data->playerInappReviewData) mgr.data->playerInappReviewData = Box<PlayerInappReviewData>::Make();
    mgr.data->playerInappReviewData->isReviewed = true;
    SceneMonsterSave& monsters = *mgr.GetSceneMonsterSave(-1);
    monsters.curRefreshProb = 100;
    monsters.refreshCD = 5;
    auto monster = Box<SceneMonster_Data>::Make();
    monster->id = 28;
    monster->combatTower = combatTower;
    monster->awardList = awards;  // by default gems and hero experience
    monster->RewardNum = NetArray<BigInt>(awards.size());
    monsters.sceneMonster_Data.Add(std::move(monster));
    gems_ = mgr.GetJewel();
    exp_ = mgr.GetResNum(4);
    const SceneMonsterEvent_PropertyBase& event = TableRules::CurrentSceneMonsterEvent(mgr.GetBuildingVlue(-1));
    rewardGems_ = event.RewardNum[0];
    rewardExp_ = event.RewardNum[1];
    ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  }
  // The ground every 90 s keeps idle mode away; the monster, its offer's
  // battle button, the one-click lineup, the fight and, after it, the return.
  // Lines 1 to 5 of the script; the result's lines follow.
  static constexpr const char* kToTheFight =
      "at 0 every 90 tap point 2 2\n"
      "at 1 tap object SceneMonsterBase(Clone) when shown after 0.5 within 30\n"
      "at 1 tap object BeginBattle_btn when shown after 0.5 within 40\n"
      "at 1 tap object onclickChose_btn when shown after 0.5 within 40\n"
      "at 1 tap object fight_btn when shown after 1 within 40\n";
  std::string Run(const std::string& result = "at 1 tap object OverReturn_btn when shown after 0.5 within 85\n") {
    const std::string script = (data_.path() / "script.txt").string();
    std::ofstream(script) << kToTheFight << result
                          << "at 100 print text MonsterUpSpeed_obj\n"
                             "at 100 print object SceneMonsterBase(Clone)\n";
    const korvel::test::HeadlessRun r =
        korvel::test::RunHeadless("--minutes 2 --data-dir " + data_.path().string() + " --script " + script);
    EXPECT_EQ(r.exitCode, 0) << Tail(r.output);
    return r.output;
  }
  std::unique_ptr<PlayerData> Saved() {
    bool ok = false;
    auto saved = BinarySerializ::DeserializeObj<PlayerData>((data_.path() / "PlayerData.data").string(), ok);
    EXPECT_TRUE(ok && saved);
    return saved;
  }
  static std::string Tail(const std::string& out) { return out.substr(out.size() > 3000 ? out.size() - 3000 : 0); }

  korvel::test::TempDir data_;
  int64_t gems_ = 0;
  int32_t exp_ = 0, rewardGems_ = 0, rewardExp_ = 0;
};

TEST_F(SceneMonsterHeadlessTest, AWonBattlePaysOnceTakesTheMonsterAndStartsTheBuff) {
  WriteSave(10);
  const std::string out = Run();
  const std::unique_ptr<PlayerData> saved = Saved();
  ASSERT_TRUE(saved);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::make_unique<PlayerData>(*saved);
  EXPECT_EQ(mgr.GetJewel(), gems_ + rewardGems_) << Tail(out);
  EXPECT_EQ(mgr.GetResNum(4), exp_ + rewardExp_);
  EXPECT_EQ(saved->monster5v5DeathNum, 1);
  const SceneMonsterSave& monsters = *mgr.GetSceneMonsterSave(-1);
  EXPECT_EQ(monsters.sceneMonster_Data.Count(), 0) << "the monster left the save";
  ASSERT_TRUE(monsters.sceneMonsterStatBuff) << "the buff runs";
  EXPECT_GT(monsters.sceneMonsterStatBuff->probat, 0);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(text MonsterUpSpeed_obj at [\d.]+s: (.*))"))) << Tail(out);
  EXPECT_TRUE(std::regex_search(m[1].str(), std::regex(R"("\d+:\d\d")"))) << m[1];
  EXPECT_NE(out.find("analytics event_monster level_lv=monster_1"), std::string::npos);
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object SceneMonsterBase\(Clone\) at [\d.]+s: inactive )")))
      << "the body went back to the pool";
}

TEST_F(SceneMonsterHeadlessTest, ALostBattleLeavesTheMonsterOnTheMapAndInTheSave) {
  WriteSave(2000000000);
  const std::string out = Run();
  const std::unique_ptr<PlayerData> saved = Saved();
  ASSERT_TRUE(saved);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::make_unique<PlayerData>(*saved);
  EXPECT_EQ(mgr.GetJewel(), gems_) << Tail(out);
  EXPECT_EQ(mgr.GetResNum(4), exp_);
  EXPECT_EQ(saved->monster5v5DeathNum, 0);
  const SceneMonsterSave& monsters = *mgr.GetSceneMonsterSave(-1);
  ASSERT_EQ(monsters.sceneMonster_Data.Count(), 1);
  EXPECT_FALSE(monsters.sceneMonsterStatBuff);
  EXPECT_NE(out.find("object SceneMonsterBase(Clone) at 100"), std::string::npos);
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object SceneMonsterBase\(Clone\) at [\d.]+s: active )"))) << Tail(out);
}

// The result as a player meets it: the close button is not there to tap
// past the claim, the overlay lists the offer's three awards in its order,
// and the claim pays them all.
TEST_F(SceneMonsterHeadlessTest, TheVictoryShowsEveryAwardAndOnlyItsClaimLeavesIt) {
  WriteSave(10, NetArray<int32_t>{2, 4, 1});
  const std::string out = Run(
      "at 1 tap object Close_btn when OverReturn_btn shown after 0.5 within 85\n"
      "at 1 tap object OverReturn_btn when shown after 3 within 85\n"
      "at 1 every 1 print text VictoryAward_obj\n");
  EXPECT_NE(out.find("script line 6: nothing to tap named Close_btn"), std::string::npos) << Tail(out);
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(out, shown, std::regex(R"re(text VictoryAward_obj at [\d.]+s: "([^"]*)" "([^"]*)" "([^"]*)"\n)re")))
      << Tail(out);
  EXPECT_EQ(shown[1], GlobalFunction::NumberExtension(rewardGems_));
  EXPECT_EQ(shown[2], GlobalFunction::NumberExtension(rewardExp_));
  EXPECT_NE(shown[3], "0") << "the gold of some minutes of income";

  const std::unique_ptr<PlayerData> saved = Saved();
  ASSERT_TRUE(saved);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::make_unique<PlayerData>(*saved);
  EXPECT_EQ(mgr.GetJewel(), gems_ + rewardGems_);
  EXPECT_EQ(mgr.GetResNum(4), exp_ + rewardExp_);
  EXPECT_EQ(saved->monster5v5DeathNum, 1);
}

}  // namespace
