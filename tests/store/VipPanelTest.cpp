// The VIP screen: the daily reward and its video extra by the calendar, the
// watched-ad tiers with the reset after the third, and the experience packs.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "game/core/boot/GameConst.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/records/RecordClock.h"
#include "game/store/StorePanel_Vip.h"
#include "tests/store/StoreTestSupport.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;

namespace {

// Fixture of the VIP screen tests. A test puts the save into the state it wants and then calls
// Open, so the panel is filled from that state; after that it works the panel through its buttons
// alone.
class VipPanelTest : public korvel::test::StoreTest {
 protected:
  VipPanelTest() {
    // The texts and the store sheet are written before NewGame, so the game starts with them. The
    // effect sounds come after it, because they need a save whose effects switch is on.
    Texts({{{2, 3}, "Not enough gems"}, {{2, 9}, "No video"}, {{48, 27}, "Tomorrow"}, {{48, 48}, "Watch for more"},
           {{48, 67}, "Bonus"}});
    WriteSheet("StoreConfig", R"([{"ID": 1, "VipDailyGemReward": 20}])");
    NewGame();
    korvel::test::HearEffectSounds();
    Frames(8, 0.25f);  // past the ad manager's one-second gap
  }
  StorePanel_Vip& Open() {
    // Hiding first makes the panel show anew even when it is already open, as in a loop that
    // changes the save between two calls.
    FunctionMerge::HideUI<StorePanel_Vip>();
    return *FunctionMerge::ShowUI<StorePanel_Vip>();
  }
  static int64_t Gems() { return PlayerDataMgr::Ins()->GetJewel(); }
  PlayerData& Data() { return *PlayerDataMgr::Ins()->data; }
  // Past the floating tips' spacing and the ad gap.
  void Later() { Frames(8, 0.25f); }
};

TEST_F(VipPanelTest, ANewSaveTakesThePlainRewardThenTheVideoExtraThenNothing) {
  StorePanel_Vip& vip = Open();
  // The 20 is VipDailyGemReward from the sheet the fixture wrote.
  EXPECT_EQ(vip.dailyCount_Text->text, "20") << "the date starts one day back";
  EXPECT_EQ(vip.dailyDesc_Text->text, "Watch for more");
  EXPECT_TRUE(vip.dailyTip_obj->activeSelf());
  EXPECT_FALSE(vip.dailyAdIcon_obj->activeSelf());
  EXPECT_EQ(vip.daily_btn->imgState, ImgState::green);

  const int64_t gems = Gems();
  vip.daily_btn->onClick().Invoke();
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_FALSE(Save().DailyGiftPack_playAds);
  // Taking the reward stamps the save with the current time; one second of slack covers the clock
  // moving on between the click and this check.
  EXPECT_LE(TimeHelp::TimeDuration(TimeHelp::Now(), Save().DailyGiftPack.ToTimePoint()), 1);
  EXPECT_EQ(vip.dailyCount_Text->text, "50");
  EXPECT_TRUE(vip.dailyAdIcon_obj->activeSelf());
  EXPECT_EQ(vip.daily_btn->imgState, ImgState::green);

  // The stand-in has no video: the tip, and nothing changes.
  vip.daily_btn->onClick().Invoke();
  EXPECT_EQ(Tips("No video"), 1);
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_FALSE(Save().DailyGiftPack_playAds);

  // Without this wait the ad gap and the tip spacing from the click before would still be running.
  Later();
  auto& ads = Ads(EADShowResult::Success);
  vip.daily_btn->onClick().Invoke();
  // An ASSERT, since the next line reads the first element and must not run on an empty list.
  ASSERT_EQ(ads.asked.size(), 1u);
  EXPECT_EQ(ads.asked[0], AdPlacement::ad_VipDailyReward);
  // The plain 20 and the video's 50 make 70.
  EXPECT_EQ(Gems(), gems + 70);
  EXPECT_TRUE(Save().DailyGiftPack_playAds);
  EXPECT_EQ(vip.dailyDesc_Text->text, "Tomorrow");
  EXPECT_FALSE(vip.dailyTip_obj->activeSelf());
  EXPECT_FALSE(vip.dailyAdIcon_obj->activeSelf());
  EXPECT_EQ(vip.daily_btn->imgState, ImgState::gray);
  EXPECT_EQ(Data().watchADCountArray[0], 1) << "the watched ad counts toward the tiers";

  Later();
  vip.daily_btn->onClick().Invoke();
  EXPECT_EQ(ads.asked.size(), 1u) << "nothing more today";
  EXPECT_EQ(Gems(), gems + 70);
  Open();
  // The reference from the first Open is used again, so this also counts on the panel object being
  // kept through hiding and showing.
  EXPECT_EQ(vip.daily_btn->imgState, ImgState::gray) << "still grey when opened again";
}

TEST_F(VipPanelTest, TheSameDayComparesDayAndMonthOnly) {
  // Moves today's local date by calendar fields. mktime brings a field that leaves its range back
  // into the calendar: on the 1st, yesterday is day 0 and becomes the last day of the month
  // before.
  auto shifted = [](int years, int months, int days) {
    std::time_t t = std::chrono::system_clock::to_time_t(TimeHelp::Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_year += years;
    tm.tm_mon += months;
    tm.tm_mday += days;
    // A negative value lets mktime work out daylight saving for the shifted date instead of
    // reusing today's.
    tm.tm_isdst = -1;
    return NetDateTime::FromTimePoint(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
  };
  struct Case {
    const char* name;
    NetDateTime taken;
    bool sameDay;
  } cases[] = {
      {"a year back, same date", shifted(-1, 0, 0), true},
      {"yesterday", shifted(0, 0, -1), false},
      {"a month back, same day of month", shifted(0, -1, 0), false},
  };
  for (const Case& c : cases) {
    Save().DailyGiftPack = c.taken;
    // Set in each case. On the same day it means both rewards are gone and the button is grey; on
    // another day the old flag must not keep the plain 20 from being offered.
    Save().DailyGiftPack_playAds = true;
    StorePanel_Vip& vip = Open();
    EXPECT_EQ(vip.TakenToday(), c.sameDay) << c.name;
    EXPECT_EQ(vip.dailyCount_Text->text, c.sameDay ? "50" : "20") << c.name;
    EXPECT_EQ(vip.daily_btn->imgState, c.sameDay ? ImgState::gray : ImgState::green) << c.name;
    const int64_t gems = Gems();
    vip.daily_btn->onClick().Invoke();
    EXPECT_EQ(Gems(), gems + (c.sameDay ? 0 : 20)) << c.name;
  }
}

TEST_F(VipPanelTest, TiersClaimOnceAndTheThirdResetsAllThree) {
  // Three ads are short of the first tier's 5, while 10 and 15 are just enough for the second and
  // third.
  Data().watchADCountArray[0] = 3;
  Data().watchADCountArray[1] = 10;
  Data().watchADCountArray[2] = 15;
  StorePanel_Vip& vip = Open();
  StorePanel_Vip_GemItem& t1 = *vip.GemItemArray[0];
  StorePanel_Vip_GemItem& t2 = *vip.GemItemArray[1];
  StorePanel_Vip_GemItem& t3 = *vip.GemItemArray[2];
  EXPECT_EQ(t1.amount_Text->text, "200");
  EXPECT_EQ(t1.progress_Text->text, "<color=red>3</color>/5");
  EXPECT_TRUE(t1.progress_obj->activeSelf());
  EXPECT_FALSE(t1.claim_obj->activeSelf()) << "the claim part, with its button, waits for the count";
  EXPECT_TRUE(t2.claim_obj->activeSelf());
  EXPECT_EQ(t2.claimLabel_Text->text, "领取");
  EXPECT_EQ(t2.claim_btn->imgState, ImgState::green);

  const int64_t gems = Gems();
  t2.claim_btn->onClick().Invoke();
  EXPECT_EQ(Gems(), gems + 500);
  EXPECT_TRUE(Data().isTakeWatchAD_Reward[1]);
  EXPECT_EQ(t2.claimLabel_Text->text, "已领取");
  EXPECT_EQ(t2.claim_btn->imgState, ImgState::gray);
  // The count runs from the fixture's HearEffectSounds, so 1 means that opening the panel made no
  // click sound and the claim made one.
  const int clicks = korvel::test::TimesHeard(MusicEffType::M_Click);
  EXPECT_EQ(clicks, 1);
  t2.claim_btn->onClick().Invoke();
  EXPECT_EQ(Gems(), gems + 500) << "a taken tier gives nothing";
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click), clicks) << "and plays no sound";

  t3.claim_btn->onClick().Invoke();
  // 500 from the second tier and 1000 from the third.
  EXPECT_EQ(Gems(), gems + 1500);
  EXPECT_EQ(log_.Count("重置所有广告"), 1);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Data().watchADCountArray[k], 0) << k << ": tier 1 was never taken and is reset too";
    EXPECT_FALSE(Data().isTakeWatchAD_Reward[k]) << k;
    EXPECT_FALSE(vip.GemItemArray[k]->claim_obj->activeSelf()) << k;
  }
  EXPECT_EQ(t3.progress_Text->text, "<color=red>0</color>/15");
}

TEST_F(VipPanelTest, ExperiencePacksTakeTheirGemsAndCreditExpWithoutTheBonus) {
  StorePanel_Vip& vip = Open();
  StorePanel_Vip_ExpItem& pack = *vip.ExpItemArray[1];
  EXPECT_EQ(pack.amount_Text->text, GlobalFunction::NumberExtension(5000));
  EXPECT_EQ(pack.extra_Text->text, "Bonus+800");
  EXPECT_EQ(pack.price_Text->text, "150");

  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // SetJewel adds to what is there, so this difference leaves exactly 149 gems, one short of the
  // price of 150.
  mgr.SetJewel(149 - mgr.GetJewel(), false);
  const int exp = mgr.GetResNum(4);
  pack.buy_btn->onClick.Invoke();
  EXPECT_EQ(Tips("Not enough gems"), 1);
  EXPECT_EQ(Gems(), 149) << "nothing taken";
  EXPECT_EQ(mgr.GetResNum(4), exp);

  // One more gem makes 150, so the purchase is checked on both sides of its limit and ends at 0.
  mgr.SetJewel(1, false);
  pack.buy_btn->onClick.Invoke();
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(mgr.GetResNum(4), exp + 5000) << "Exp, not Exp + FreeExp";
}

}  // namespace
