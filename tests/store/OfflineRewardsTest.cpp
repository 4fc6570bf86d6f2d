// The offline earnings (the table over the minutes away, the payments and
// their multipliers, the texts, the stamp that stops a second payment) and
// the idle screen that leads to them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/platform/Input.h"

#include "engine/time/Time.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/save/SaveMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/screens/CoverPanel.h"
#include "game/store/AFKModePanel.h"
#include "game/store/OfflineRewardsPanel.h"
#include "game/store/StorePanel_Vip.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
namespace fs = std::filesystem;

namespace {

// Two times run side by side in these tests: the wall clock, moved by Advance, measures the time
// away, while Frames moves the game time by which the idle watch counts.
class OfflineRewardsTest : public korvel::test::StoreTest {
 protected:
  OfflineRewardsTest() {
    // A clock that moves only when the test says so.
    engine::WallClock::UseFixed(std::chrono::floor<seconds>(engine::WallClock::Clock::now()));
    // OfflineDuration is in minutes, AFKDuration and NoOperation in seconds. The rates apply in
    // turn: the first hour pays the bonus rate of 1.0, the next hour 0.8, then 120 minutes each
    // pay 0.6, 0.5, 0.4 and 0.3. The last rate, 0.2, is reached through bonus minutes.
    WriteSheet("AppConst", R"({"OfflineDuration": 120, "OfflineRewards": [0.8, 0.6, 0.5, 0.4, 0.3, 0.2],
      "OfflineRewardsBonus": 1.0, "AFKDuration": 300, "OfflineGemBonus": 50, "OfflineGemMultiplier": 3,
      "OfflineShopIncome": 1.5, "OfflinePlayAdMultiplier": 2.0, "NoOperation": 60})");
    Texts({{{1, 1}, "h"}, {{1, 2}, "min"}, {{2, 9}, "No video"}, {{38, 4}, "Away {0}"},
           {{38, 5}, "Counted {0} of {1}"}, {{38, 7}, "Longest: "}});
    NewGame().data->CurGameGuide = 6;
    Frames(8, 0.25f);  // past the ad manager's one-second gap
  }
  // The fixed clock is static state, so later tests would inherit it if it stayed.
  ~OfflineRewardsTest() override { engine::WallClock::UseSystem(); }
  void AwaySince(std::chrono::seconds ago) {
    // The chapter may have no offline record yet, and the stamp needs one to be written to.
    if (!Chapter().OfflineSave) Chapter().OfflineSave = Box<OfflineRevenueSave>::Make();
    Chapter().OfflineSave->LastOfflineTime = GameNow().AddSeconds(-static_cast<double>(ago.count()));
  }
  static DateTime Stamp() { return PlayerDataMgr::Ins()->GetOfflineTime(-1); }
  OfflineRewardsPanel& Open() { return *FunctionMerge::ShowUI<OfflineRewardsPanel>(); }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
  // The idle watch running over this save; the game idles after NoOperation (60 s).
  void Idle() {
    GlobalFunction::Ins()->Init();
    // 61 seconds at 60 frames a second, one past the limit. The wall clock stands still meanwhile.
    Frames(60 * 61);
    ASSERT_TRUE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  }
};

TEST_F(OfflineRewardsTest, TheEarningsTable) {
  // At 1000 a minute each amount is minutes x rate x 1000, so the second hour at 0.8 gives 48,000.
  const BigInt r = 1000;
  struct Case {
    const char* name;
    int32_t minutes;
    bool card;
    float bonus;
    int64_t paid;
  } cases[] = {
      {"3 h, no card: 60 at the bonus rate, 60 at rate 0", 180, false, 0, 60'000 + 48'000},
      {"half an hour", 30, false, 0, 30'000},
      {"the card, 11 h: all six segments x 1.5", 660, true, 0,
       (60'000 + 48'000 + 72'000 + 60'000 + 48'000 + 36'000) * 3 / 2},
      {"the card and 60 bonus minutes: 700 count as 660, the last 60 at rate 5", 700, true, 60,
       (60'000 + 48'000 + 72'000 + 60'000 + 48'000 + 36'000 + 12'000) * 3 / 2},
      {"60 bonus minutes without the card: 180 count", 300, false, 60, 60'000 + 48'000 + 36'000},
      {"nothing earned: one minute of revenue", 0, false, 0, 1000},
  };
  // The card raises the cap from 120 to 600 minutes: 60 + 60 + 4 x 120. Bonus minutes extend
  // either cap, so 700 minutes with 60 bonus minutes count as 660, and the last hour at 0.2 gives
  // 12,000. The card's factor of 1.5 applies to the whole sum.
  for (const Case& c : cases)
    EXPECT_EQ(OfflineRewardsPanel::OfflineEarnings(c.minutes, r, c.card, c.bonus), BigInt(c.paid)) << c.name;
  // The least payment is a minute of actual revenue, so zero revenue stays zero.
  EXPECT_EQ(OfflineRewardsPanel::OfflineEarnings(0, 0, false, 0), BigInt(0)) << "no revenue, nothing";
}

TEST_F(OfflineRewardsTest, ThreeHoursAwayShowTheCappedTimeAndContinuePaysOnceAndStamps) {
  AwaySince(hours{3});
  OfflineRewardsPanel& p = Open();
  const BigInt revenue = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
  // The field keeps the whole absence; the cap of 120 minutes enters in the earnings and in the
  // counted text.
  EXPECT_EQ(p.offlineTime, 180);
  EXPECT_EQ(p.goldRevenue, OfflineRewardsPanel::OfflineEarnings(180, revenue, false, 0));
  EXPECT_EQ(p.curOfflineTime_Text->text, "Away 3h0min");
  EXPECT_EQ(p.Tips_Text->text, "Counted 2h0min of 2h0min");
  EXPECT_EQ(p.MaxTime_Text->text, "Longest: 2h0min");
  EXPECT_FLOAT_EQ(p.TimeFill_img->fillAmount(), 1.0f);
  // The two caps: 120 minutes without the card and, in colour, 600 with it.
  EXPECT_EQ(p.Desc_Text->text, "<size=24>02:00:00</size>\r\n<color=#05A339>10:00:00</color>");
  EXPECT_EQ(p.Revenue_Text->text, GlobalFunction::NumberExtension(p.goldRevenue));
  EXPECT_TRUE(Shown(p.Ad_Btn));
  EXPECT_TRUE(p.AdIcon_obj->activeSelf());
  EXPECT_FALSE(Shown(p.Jewel_Nbtn));

  // The stand-in has no video: the tip, and the screen stays.
  p.Ad_Btn->onClick.Invoke();
  EXPECT_EQ(Tips("No video"), 1);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());

  // The button pays from this field at the tap, so a set amount makes the sum exact whatever the
  // rooms earn.
  p.goldRevenue = 1234;
  const BigInt gold = PlayerDataMgr::Ins()->GetGold();
  p.Continue_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + 1234);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());
  EXPECT_LE(TimeHelp::TimeDuration(TimeHelp::Now(), Stamp()), 1) << "paying stamps the time";
  SaveMgr::Ins()->ShowOfflinePanel();
  // 15 frames are 0.25 s, longer than the cover's 0.2 s, so a screen on its way would have
  // appeared.
  Frames(15);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>()) << "the same absence is not paid twice";
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + 1234);
}

TEST_F(OfflineRewardsTest, TheVideoDoublesAndAnAdFreeOwnerTakesTheGemMultiplierWithoutSpending) {
  AwaySince(hours{1});
  // The ad reports success within the tap's own call, so the gold can be compared with no frame in
  // between.
  auto& ads = Ads(EADShowResult::Success);
  OfflineRewardsPanel& p = Open();
  p.goldRevenue = 1000;
  const BigInt gold = PlayerDataMgr::Ins()->GetGold();
  p.Ad_Btn->onClick.Invoke();
  ASSERT_EQ(ads.asked.size(), 1u);
  EXPECT_EQ(ads.asked[0], AdPlacement::ad_offline);
  // 1000 x OfflinePlayAdMultiplier, 2.0.
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + 2000);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());

  // Ownership is set before the screen opens, because the opening chooses the buttons. The absence
  // is set anew because the first one has been paid.
  Save().freeAds = true;
  AwaySince(hours{1});
  OfflineRewardsPanel& again = Open();
  EXPECT_FLOAT_EQ(again.revenueMuil, 1.0f) << "reset at each opening";
  EXPECT_TRUE(Shown(again.Ad_Btn)) << "both buttons for an owner";
  EXPECT_FALSE(again.AdIcon_obj->activeSelf()) << "the video button without its icon";
  EXPECT_TRUE(Shown(again.Jewel_Nbtn));
  again.goldRevenue = 1000;
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  again.Jewel_Nbtn->onClick.Invoke();
  // 1000 x OfflineGemMultiplier, 3, on top of the 2000 from the video.
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + 2000 + 3000);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems);
}

TEST_F(OfflineRewardsTest, TheCardCountsTenHoursAndTheBuyButtonLiftsTheVipScreenOntoThisLayer) {
  Save().monthlyCard = true;
  AwaySince(hours{11});
  // 11 hours are 660 minutes, of which the card counts 600. The test sets no purchase date: the
  // flag alone raises the cap.
  OfflineRewardsPanel& p = Open();
  EXPECT_EQ(p.MaxTime_Text->text, "Longest: 10h0min");
  EXPECT_EQ(p.Tips_Text->text, "Counted 10h0min of 10h0min");
  EXPECT_FALSE(p.NotBuyBG_obj->activeSelf()) << "no card offer to an owner";
  // Invoke runs the handlers directly, so the button can be tried for an owner although the offer
  // is hidden.
  p.Buy_Nbtn->onClick().Invoke();
  auto* vip = FunctionMerge::GetShowingUI<StorePanel_Vip>();
  ASSERT_NE(vip, nullptr);
  // Sibling order tells what is in front only among children of one parent, so the two checks
  // belong together.
  EXPECT_EQ(vip->transform()->parent(), p.transform()->parent());
  EXPECT_GT(vip->transform()->GetSiblingIndex(), p.transform()->GetSiblingIndex()) << "in front";
}

TEST_F(OfflineRewardsTest, IdlingHoldsTheSpeedStampsAtOnceAndAShortIdleOffersNothing) {
  AwaySince(seconds{0});
  // A file left by the setup goes first, so the one found below was written by going idle. remove
  // does nothing when there is no file.
  fs::remove(PlayerDataPath::PlayerDataSavePath());
  Idle();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
  EXPECT_LE(TimeHelp::TimeDuration(TimeHelp::Now(), Stamp()), 1) << "the idle time counts as time away";
  // Saves are written through a queue, so the file is looked for after the queue has been emptied.
  FileWriteQueue::Flush();
  EXPECT_TRUE(fs::exists(PlayerDataPath::PlayerDataSavePath())) << "saved at once";
  // Plays the part of other code that sets the speed; the idle screen has to put 0.01 back on the
  // next frame.
  engine::Time::setTimeScale(1);
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f) << "a speed change lasts at most one frame";

  // One second short of AFKDuration's 300.
  engine::WallClock::Advance(seconds{299});
  FunctionMerge::GetShowingUI<AFKModePanel>()->CloseBtn_Btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  EXPECT_FALSE(GlobalFunction::isOpenHangPanel());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  Frames(15);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>()) << "sooner than AFKDuration: nothing offered";
}

TEST_F(OfflineRewardsTest, ALongIdleOffersTheEarningsAndTheirScreenLetsTheIdleWatchRunAgain) {
  AwaySince(seconds{0});
  Idle();
  // 600 s, above AFKDuration. Going idle stamped the time, so the earnings below count 10 minutes.
  engine::WallClock::Advance(minutes{10});
  // The earnings offered while idle (a return to the game) hide the idle screen.
  SaveMgr::Ins()->ShowOfflinePanel();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<CoverPanel>());
  // 1500 frames are 25 s, but at a time scale of 0.01 only 0.25 s of game time, just over what the
  // cover needs.
  Frames(60 * 25);  // the cover's 0.2 s at 1 % speed
  ASSERT_TRUE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());
  EXPECT_EQ(FunctionMerge::GetShowingUI<OfflineRewardsPanel>()->offlineTime, 10);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  EXPECT_FALSE(GlobalFunction::isOpenHangPanel());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // 60 frames must add about one second, whatever the timer already holds.
  const float before = GlobalFunction::Ins()->HangUpTime;
  Frames(60);
  EXPECT_NEAR(GlobalFunction::Ins()->HangUpTime, before + 1.0f, 0.05f) << "the idle timer counts again";

  // Paid and closed; the next idle ends by the back key, after AFKDuration.
  FunctionMerge::GetShowingUI<OfflineRewardsPanel>()->CloseBtn_Btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());
  // No second Init: the watch started in Idle() is still running and reaches its 60 s again.
  Frames(60 * 61);
  ASSERT_TRUE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  // One second over AFKDuration. This time closing the idle screen leads to the earnings by
  // itself, with no call to ShowOfflinePanel.
  engine::WallClock::Advance(seconds{301});
  engine::Input::PressKey(engine::KeyCode::Escape);
  // The key press is handled during a frame, so one has to pass before the check.
  Frames(1);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<AFKModePanel>()) << "the back key closes it";
  Frames(15);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<OfflineRewardsPanel>());
}

}  // namespace
