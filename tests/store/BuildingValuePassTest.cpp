// The building-value pass (levels reached by building value, claim-all per
// track, premium claims after the purchase, the preview's totals and its
// once-a-day opening, the activation overlay) and the building-value screen
// with its debug-only test taps.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/core/boot/GameConfig.h"
#include "game/core/global/GlobalFunction.h"
#include "game/store/BuildingValuePanel.h"
#include "game/store/BuildingValuePassPanel.h"
#include "tests/store/RewardTestSupport.h"

using namespace Korvel;
using std::chrono::hours;

namespace {

// Drives the pass panel through its buttons and compares the save, the balances and the visible
// widgets after each press. The building value sets the level reached, a claim pays the rewards up
// to that level on one track, and the premium track opens once a purchase has passed through the
// store service. Expected gold rests on the one earning room made here, so changing that room
// changes the amounts in the tests. The screen fixture further down builds on this one.
class BuildingValuePassTest : public korvel::test::RewardTest {
 protected:
  BuildingValuePassTest() {
    NewGame();
    EarningRoom(1, 10);  // 300 gold a minute
  }
  // Building value raised to `value` through the save's own setter.
  void BuildTo(int32_t value) { PlayerDataMgr::Ins()->SetBuildingValue(value - Chapter().BuildingValue); }
  BuildingValuePassPanel& Open() { return *FunctionMerge::ShowUI<BuildingValuePassPanel>(); }
  static bool Shown(const engine::Ref<engine::GameObject>& g) { return g->activeSelf(); }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
  // Levels count from 1 and the list from 0, so level 2 is entry 1.
  PassAwardItem& Row(BuildingValuePassPanel& p, size_t lv) { return *p.PassAwardItemList.at(lv - 1); }
};

TEST_F(BuildingValuePassTest, OneFreeClaimTakesEveryReachedRewardAndPremiumWaitsForThePurchase) {
  BuildTo(20);  // exactly level 2's NeedVal
  EXPECT_EQ(Save().PassLv, 2);
  BuildingValuePassPanel& p = Open();
  ASSERT_EQ(p.PassAwardItemList.size(), 4u);
  EXPECT_EQ(p.PassLv_Text->text, "2");
  EXPECT_EQ(Row(p, 1).award1Num_text->text, GlobalFunction::NumberExtension(BigInt(900))) << "3 minutes of revenue";
  EXPECT_EQ(Row(p, 2).lv_text->text, "20");
  EXPECT_TRUE(Shown(Row(p, 1).CanReceive1_obj));
  EXPECT_TRUE(Shown(Row(p, 2).CanReceive1_obj));
  EXPECT_FALSE(Shown(Row(p, 3).CanReceive1_obj));
  EXPECT_TRUE(Shown(Row(p, 3).curCanUnlockIcon_obj)) << "the next level";
  EXPECT_FALSE(Shown(Row(p, 4).curCanUnlockIcon_obj));
  EXPECT_TRUE(Shown(Row(p, 1).award2lockIcon_obj));

  // Balances are read before the first claim, and later checks add to these same figures: 900 gold
  // is 3 minutes at 300, and 5 gems come with level 2.
  const BigInt gold = PlayerDataMgr::Ins()->GetGold(-1);
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  Row(p, 2).Receive1_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + 900) << "level 1's gold came with level 2's claim";
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 5);
  EXPECT_TRUE(Save().PassReceiveLv[0].Item1);
  EXPECT_TRUE(Save().PassReceiveLv[1].Item1);
  EXPECT_FALSE(Save().PassReceiveLv[2].Item1) << "not reached";
  EXPECT_TRUE(Shown(Row(p, 1).receive1_Obj));
  // Level 1 was already paid by the press on level 2, so its own button must not pay a second
  // time.
  Row(p, 1).Receive1_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 5) << "claimed: nothing more";

  // Premium without the pass opens the preview and grants nothing.
  p.GatePassAllAwardPanel_obj->SetActive(false);
  Row(p, 1).Receive2_btn->onClick.Invoke();
  EXPECT_TRUE(Shown(p.GatePassAllAwardPanel_obj));
  EXPECT_FALSE(Save().PassReceiveLv[0].Item2);

  // Bought through the gateway from the preview.
  auto service = std::make_unique<LocalPurchaseService>();
  // The delay is set before the service is handed over; after the move this pointer is empty, and
  // the service is reached through the manager.
  service->delaySeconds = 0;
  StoreIAPSDkMgr::Ins()->UseService(std::move(service));
  p.buyPass2_btn->onClick.Invoke();
  // The purchase is completed by the service's tick, not by the press itself.
  StoreIAPSDkMgr::Ins()->service()->Tick(1.0f);
  EXPECT_TRUE(Save().buyPass);
  EXPECT_TRUE(Shown(p.ActivationPass_obj));
  EXPECT_FALSE(p.ActivationPassBg_btn->interactable);
  EXPECT_FALSE(p.ClickContunue_Text->enabled());
  // With game time stopped, 70 frames of 1/60 s give about 1.17 s of real time, enough for the
  // one-second wait. The scale is global, so it is set back right after.
  engine::Time::setTimeScale(0);  // the wait counts real time
  Frames(70, 1.0f / 60);
  engine::Time::setTimeScale(1);
  EXPECT_TRUE(p.ActivationPassBg_btn->interactable) << "usable after a second of real time";
  EXPECT_TRUE(p.ClickContunue_Text->enabled());
  // One tap closes the overlay and the preview under it, and the buy button is gone since the pass
  // is owned.
  p.ActivationPassBg_btn->onClick.Invoke();
  EXPECT_FALSE(Shown(p.ActivationPass_obj));
  EXPECT_FALSE(Shown(p.GatePassAllAwardPanel_obj));
  EXPECT_FALSE(Shown(p.buyPass_btn));
  EXPECT_TRUE(Shown(Row(p, 2).CanReceive2_obj));

  // Claim-all works on the premium track too: level 1's button brings its 50 gems and also level
  // 2's gold, 10 minutes at 300 = 3000. Level 3 is not reached and stays unclaimed.
  Row(p, 1).Receive2_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 5 + 50);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + 900 + 3000) << "level 2's premium: 10 minutes";
  EXPECT_TRUE(Save().PassReceiveLv[1].Item2);
  EXPECT_FALSE(Save().PassReceiveLv[2].Item2);
}

TEST_F(BuildingValuePassTest, ThePreviewTotalsPremiumRewardsByResourceAndOpensOnceADayNotAYearLater) {
  // Dated yesterday, so that the preview is due at this opening.
  Save().OpenPassAward_EveyDay = NetDateTime::FromTimePoint(TimeHelp::Now()).AddDays(-1);
  BuildingValuePassPanel& p = Open();
  EXPECT_TRUE(Shown(p.GatePassAllAwardPanel_obj)) << "the first opening of the day";
  // The premium rewards of four levels merge into three entries, one for each resource id. They
  // count whether or not a level is reached; this test never raises the building value.
  ASSERT_EQ(p.passAllAwardItemList.size(), 3u);
  const auto& l = p.passAllAwardItemList;
  EXPECT_EQ(l[0]->id, 2);
  EXPECT_EQ(l[0]->num_text->text, GlobalFunction::NumberExtension(BigInt(120)));
  EXPECT_EQ(l[1]->id, 1);
  EXPECT_EQ(l[1]->num_text->text, GlobalFunction::NumberExtension(BigInt(3000)));
  EXPECT_EQ(l[2]->id, 4);
  for (const auto& e : l) EXPECT_EQ(e->transform()->parent(), p.passAllAwardItemParent2_trans.get());
  p.ClosePanel();

  // The panel is reused when shown again, so p still names the open one and can close it.
  EXPECT_FALSE(Shown(Open().GatePassAllAwardPanel_obj)) << "twice the same day";
  p.ClosePanel();
  DateTime yearAgo = TimeHelp::LocalMidnight(TimeHelp::Now()) - hours{24 * 365};
  // If a 29 February lies between, 365 days back misses the date by one: from 1 March 2024 it
  // lands on 2 March 2023, and one more day gives 1 March. The preview stays shut because the
  // check looks at day and month without the year.
  if (!TimeHelp::IsSameDayAndMonth(yearAgo)) yearAgo -= hours{24};
  Save().OpenPassAward_EveyDay = NetDateTime::FromTimePoint(yearAgo);
  EXPECT_FALSE(Shown(Open().GatePassAllAwardPanel_obj)) << "same month and day a year later";
}

// Adds the building-value screen to the pass fixture. The label gets a known text so that the line
// with the percentage can be compared whole.
class BuildingValueScreenTest : public BuildingValuePassTest {
 protected:
  BuildingValueScreenTest() { Texts({{{45, 12}, "Chapter: "}}); }
  BuildingValuePanel& Screen() { return *FunctionMerge::ShowUI<BuildingValuePanel>(); }
  // Taps test1 a times, test2 b times, test1 c times.
  static void Sequence(BuildingValuePanel& s, int a, int b, int c) {
    for (int i = 0; i < a; ++i) s.test1_btn->onClick.Invoke();
    for (int i = 0; i < b; ++i) s.test2_btn->onClick.Invoke();
    for (int i = 0; i < c; ++i) s.test1_btn->onClick.Invoke();
  }
};

TEST_F(BuildingValueScreenTest, TheValueTextsAndTheTestTapsThatGrantGoldOnlyInTheDebugModel) {
  BuildTo(100);
  BuildingValuePanel& s = Screen();
  EXPECT_EQ(s.curNum_Text->text, "<color=#FFDF30>" + GlobalFunction::NumberExtension(100) + "</color>/" +
                                     GlobalFunction::NumberExtension(400));
  // 100 of the 400 needed is 25%.
  EXPECT_EQ(s.Desc2_Text->text, "Chapter: <color=#57E82B>25%</color>");

  const BigInt gold = PlayerDataMgr::Ins()->GetGold(-1);
  const BigInt grant(static_cast<long>(BuildingValuePanel::kTestGold));
  // The full sequence is tapped in release first. It must neither pay nor leave anything behind
  // that spoils the same sequence in debug.
  GameConfig::GameSetting()->gameModel = GameModel::Release;
  Sequence(s, s.testCount1, s.testCount2, s.testCount3);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold) << "release: nothing";

  GameConfig::GameSetting()->gameModel = GameModel::Debug;
  Sequence(s, s.testCount1, s.testCount2, s.testCount3);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + grant);
  EXPECT_EQ(s.test1, 0);
  EXPECT_EQ(s.test2, 0);
  // The grant has set both counts back to 0, so one more tap is merely the start of a new
  // sequence.
  s.test1_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + grant) << "once";

  // Sequences that miss, as runs of taps on test1 (1) or test2 (2); the counts are 5, 3 and 7.
  ASSERT_EQ(s.testCount1, 5);
  ASSERT_EQ(s.testCount2, 3);
  ASSERT_EQ(s.testCount3, 7);
  struct Case {
    const char* name;
    // Each pair is a button and its number of taps. In the last case the final test1 taps do add
    // up to 7 (5 + 2), but the test2 tap between them breaks the run.
    std::vector<std::pair<int, int>> runs;
  } wrong[] = {{"one tap short on test1 first", {{1, 4}, {2, 3}, {1, 7}}},
               {"one tap over on test1 first", {{1, 6}, {2, 3}, {1, 7}}},
               {"test2 again at the first count of the third run", {{1, 5}, {2, 3}, {1, 5}, {2, 1}, {1, 2}}}};
  for (const Case& w : wrong) {
    SCOPED_TRACE(w.name);
    // Closed and shown again before each case, to begin a new round of taps.
    s.ClosePanel();
    BuildingValuePanel& again = Screen();
    for (const auto& [button, taps] : w.runs)
      for (int i = 0; i < taps; ++i) (button == 1 ? again.test1_btn : again.test2_btn)->onClick.Invoke();
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + grant);
  }
  s.ClosePanel();
  BuildingValuePanel& fresh = Screen();
  // Six taps, one more than the first count, so the test2 tap finds test1 off its count and clears
  // both.
  for (int i = 0; i < fresh.testCount1 + 1; ++i) fresh.test1_btn->onClick.Invoke();
  fresh.test2_btn->onClick.Invoke();
  EXPECT_EQ(fresh.test1, 0) << "test2 while test1 is off the count starts over";
  EXPECT_EQ(fresh.test2, 0);
}

}  // namespace
