// Double income: the free first extension, the one-hour cap, the gem reward
// after six counted extensions, the ad-free owner's free and gem-paid
// extensions, the stand-in ad service, and the shop's bonus while time runs.
#include <gtest/gtest.h>

#include "game/save/records/ShopRoomSave.h"
#include "game/shop/TechSkillManage.h"
#include "game/store/DoubleRewardPanel.h"
#include "tests/store/RewardTestSupport.h"

using namespace Korvel;

namespace {

// Each test starts from a new game with fixed texts, drives the panel through its own button, and
// then compares what the panel shows with what the save holds. The save is also written directly
// to put the game into a state, such as a count from yesterday, that presses alone would not
// reach.
class DoubleRewardTest : public korvel::test::RewardTest {
 protected:
  DoubleRewardTest() {
    Texts({{{1, 11}, "Free"}, {{1, 46}, "Extend"}, {{1, 47}, "OK"}, {{2, 3}, "Not enough gems"}, {{2, 9}, "No video"},
           {{54, 4}, "At most {0} minutes"}, {{54, 3}, "Income {0}"}});
    NewGame();
    Frames(8, 0.25f);  // past the ad manager's one-second gap
  }
  DoubleRewardPanel& Open() { return *FunctionMerge::ShowUI<DoubleRewardPanel>(); }
  // Eight frames of 0.25 s make two seconds, so the next press never falls inside the ad manager's
  // one-second gap.
  void Press(DoubleRewardPanel& p) {
    p.Ad_Nbtn->onClick.Invoke();
    Frames(8, 0.25f);
  }
  static int Markers(const DoubleRewardPanel& p) {
    int n = 0;
    for (const auto& m : p.tabCount) n += m->activeSelf();
    return n;
  }
};

TEST_F(DoubleRewardTest, TheFirstPressIsFreeAndCountsThenSixVideosPayTheGemsAndEmptyTheMarkers) {
  // The reference is kept because asked records the placement of each video request, which tells a
  // free press from a paid one.
  auto& ads = Ads(EADShowResult::Success);
  DoubleRewardPanel& p = Open();
  EXPECT_EQ(p.AdBtn_Text->text, "Free");
  EXPECT_EQ(p.Time_Text->text, "00:00");
  EXPECT_EQ(p.MaxTimeFill_Text->text, "At most 60 minutes");
  EXPECT_EQ(p.Profit_Text->text, "+100%");
  Press(p);
  EXPECT_TRUE(ads.asked.empty()) << "the first press asks for no video";
  EXPECT_TRUE(Save().DoubleIncome_frist);
  EXPECT_GT(Save().DoubleIncome_DownTime, 1790.0f);
  EXPECT_EQ(Save().DoubleIncome_playAdsCount, 1) << "the free one counts";
  EXPECT_EQ(Markers(p), 1);
  EXPECT_EQ(p.AdBtn_Text->text, "Extend");

  // The next extension would pass the hour: it stops at 3600 exactly.
  Press(p);
  EXPECT_EQ(Save().DoubleIncome_DownTime, 3600.0f);
  EXPECT_EQ(Save().DoubleIncome_maxTime, 3600);
  // Presses at the cap still count: one free, one capped and these four make 6, of which five
  // asked for a video.
  for (int i = 0; i < 4; ++i) Press(p);
  EXPECT_EQ(ads.asked.size(), 5u);
  EXPECT_EQ(ads.asked[0], AdPlacement::ad_doubleProfit);
  EXPECT_LE(Save().DoubleIncome_DownTime, 3600.0f);
  EXPECT_EQ(Save().DoubleIncome_playAdsCount, 6);
  EXPECT_EQ(Markers(p), 6);
  EXPECT_EQ(p.AdBtn_Text->text, "OK") << "the gem reward waits";
  EXPECT_FALSE(p.AdIcon_Nimg->gameObject()->activeSelf());

  // With the balance at zero first, the gems read afterwards are the reward itself.
  SetGems(0);
  Press(p);
  EXPECT_EQ(ads.asked.size(), 5u) << "the reward asks for no video";
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 20);
  EXPECT_EQ(Save().DoubleIncome_playAdsCount, 0);
  EXPECT_EQ(Markers(p), 0);
}

TEST_F(DoubleRewardTest, AnAdFreeOwnerExtendsFreeWithNoTimeLeftAndForGemsOnceWithTimeLeft) {
  auto& ads = Ads(EADShowResult::Success);
  Save().freeAds = true;
  // Marks the free first extension as used, so that "Free" below can only come from the ad-free
  // ownership.
  Save().DoubleIncome_frist = true;
  DoubleRewardPanel& p = Open();
  EXPECT_FALSE(p.AdGemGroup_obj->activeSelf());
  EXPECT_FLOAT_EQ(p.MidPanel_rect->sizeDelta().y, 370);
  EXPECT_EQ(p.AdBtn_Text->text, "Free");
  // The 30 gems cover one paid extension but not two: 30 stays 30 on the free press, falls to 10
  // on the paid one, and 10 is too little for the third.
  SetGems(30);
  Press(p);
  EXPECT_GT(Save().DoubleIncome_DownTime, 1790.0f);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 30) << "no time left: free";
  EXPECT_EQ(Save().DoubleIncome_playAdsCount, 0) << "the counter does not move";
  Press(p);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 10) << "time left: FreeAdGemUsage, once";
  EXPECT_EQ(Save().DoubleIncome_DownTime, 3600.0f);
  const float left = Save().DoubleIncome_DownTime;
  Press(p);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 10) << "too few gems: nothing taken";
  EXPECT_EQ(Tips("Not enough gems"), 1);
  EXPECT_EQ(Save().DoubleIncome_DownTime, left);
  EXPECT_TRUE(ads.asked.empty());
}

// No scripted ad service is installed here, so the second press meets the default one, which has
// no video. The remaining time may run down meanwhile but must not grow, hence the upper bound on
// it.
TEST_F(DoubleRewardTest, WithTheStandInAdServiceOnlyTheFirstExtensionWorks) {
  DoubleRewardPanel& p = Open();
  EXPECT_FLOAT_EQ(p.MidPanel_rect->sizeDelta().y, 612);
  Press(p);
  const float after = Save().DoubleIncome_DownTime;
  EXPECT_GT(after, 1790.0f);
  Press(p);
  EXPECT_EQ(Tips("No video"), 1);
  EXPECT_LE(Save().DoubleIncome_DownTime, after);
  EXPECT_EQ(Save().DoubleIncome_playAdsCount, 1);
}

TEST_F(DoubleRewardTest, ANewDayRestartsTheCountAndTheShopCarriesTheBonusWhileTimeRuns) {
  ShopRoomSave& room = EarningRoom(1, 10);
  // Read before the panel opens, as the baseline: the running bonus of 100 % adds exactly 1.0 to
  // it.
  const float plain = TechSkillManage::FullRevenueMultiplier(1, room);
  DoubleRewardPanel& p = Open();
  Press(p);
  EXPECT_FLOAT_EQ(TechSkillManage::FullRevenueMultiplier(1, room), plain + 1.0f) << "DoubleIncomeBonus 100 %";
  Save().DoubleIncome_DownTime = 0.5f;
  Frames(60);  // the screen's countdown view follows the saved time
  p.ClosePanel();
  // Set to zero by hand, so the last multiplier check does not depend on how far the frames above
  // counted down.
  Save().DoubleIncome_DownTime = 0;
  EXPECT_FLOAT_EQ(TechSkillManage::FullRevenueMultiplier(1, room), plain);

  Save().DoubleIncome_playAdsCount = 4;
  // Yesterday is reckoned from the game's present time, so the stored 4 belongs to an earlier day
  // whenever the test runs. Opening the panel is what clears it.
  Save().DoubleIncomeTime = NetDateTime::FromTimePoint(TimeHelp::Now()).AddDays(-1);
  DoubleRewardPanel& again = Open();
  EXPECT_EQ(Save().DoubleIncome_playAdsCount, 0);
  EXPECT_EQ(Markers(again), 0);
  EXPECT_EQ(again.Time_Text->text, "00:00");
}

}  // namespace
