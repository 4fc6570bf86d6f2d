// The two home-page event screens: the left event's range, result and
// reward; the right offers' cash, customer count and accepting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "game/core/global/GlobalFunction.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/platform/AdsEventMgr_Right.h"
#include "game/save/records/EventAdSave_Lift.h"
#include "game/store/HomePageEventPanel_LeftAds.h"
#include "game/store/HomePageEventPanel_RightAds.h"
#include "tests/support/AdEventFixture.h"

using namespace Korvel;

namespace {

// Earlier tips can still be in the list, so callers compare with a count taken before the press.
int NoVideoTips() {
  const auto tips = korvel::test::FloatingTips();
  return static_cast<int>(std::count(tips.begin(), tips.end(), "No video"));
}
// Uses the game's own number format, so that the expected text matches the panel's for large
// amounts too.
std::string Shown(const BigInt& n) { return GlobalFunction::NumberExtension(n); }

// Puts the left event into a chosen state by writing its save record, opens the screen through the
// event manager, and compares the text, the saved reward and the gold paid.
class LeftEventPanelTest : public korvel::test::AdEventTest {
 protected:
  LeftEventPanelTest() {
    NewGame();
    Rooms(2);
    Home();
    AdsEventMgr_Left::Ins()->Init();
    Seconds(1.5f);  // past the ad gateway's guard after the start
  }
  // A reference to the live record: writes through it are what the manager and the panel see.
  EventAdSave_Lift& Event() { return *PlayerDataMgr::Ins()->GetSpecialEventSave(-1); }
  HomePageEventPanel_LeftAds& Open() {
    AdsEventMgr_Left::Ins()->OpenUIPanel();
    HomePageEventPanel_LeftAds* panel = FunctionMerge::GetShowingUI<HomePageEventPanel_LeftAds>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // A settled event 1 of upper bound U at building value E, its screen open
  // as the settlement leaves it (lower bound −1).
  HomePageEventPanel_LeftAds& Settled1(int32_t E, int32_t U) {
    // All fields are set before Open(), because the tests read the reward and the percentage as
    // soon as the screen is up.
    Chapter().BuildingValue = E;
    Event().eventType = AdsEventType_Left::ST_Event1;
    Event().eventState = AdsEventState_Left::ES_SettlementOver;
    Event().lowerlimit = -1;
    Event().uplimit = U;
    return Open();
  }
  BigInt Revenue() { return PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1); }
};

TEST_F(LeftEventPanelTest, ClosingAndReopeningBeforeTheSettlementEndsDrawsANewRange) {
  // Drawn around a building value of 1000, the range must stay within 501 to 1499. That is a
  // distance of at most 499, so the sheet's upper entry of 500 is itself not drawn.
  WriteSheet("adEvent1", R"([{"ID": 1, "RebuildTime": 60, "LeastStar": [1, 500], "MaxStar": [1, 500], "Reward": 2}])");
  // The constructor has already built a game on the former sheet, so the world, the rooms and the
  // manager are set up again after the sheet is written.
  NextWorld();
  NewGame();
  Rooms(1);
  Home();
  AdsEventMgr_Left::Ins()->Init();
  Chapter().BuildingValue = 1000;
  Event().eventType = AdsEventType_Left::ST_Event1;
  Event().eventState = AdsEventState_Left::ES_Start;
  // Ranges are random and may repeat; the test fails only if all four openings give the same pair.
  std::set<std::pair<long, long>> ranges;
  for (int i = 0; i < 4; ++i) {
    HomePageEventPanel_LeftAds& panel = Open();
    EXPECT_EQ(panel.Range_Text->text, Shown(Event().lowerlimit) + " ~ " + Shown(Event().uplimit));
    EXPECT_GE(Event().lowerlimit, 501);
    EXPECT_LE(Event().uplimit, 1499);
    ranges.insert({Event().lowerlimit.get_si(), Event().uplimit.get_si()});
    FunctionMerge::HideUI<HomePageEventPanel_LeftAds>();
    // Hiding the screen puts the lower bound back to -1, and the following opening finds a new
    // range.
    EXPECT_EQ(Event().lowerlimit, -1);
    // The first two openings run in the start state and the last two during the settlement, so
    // both states are covered.
    if (i == 1) Event().eventState = AdsEventState_Left::ES_SettlementIng;
  }
  EXPECT_GT(ranges.size(), 1u);
}

TEST_F(LeftEventPanelTest, EventOnePaysHalfUntilTheUpperBoundIsReachedAndLater2PaysWhatIsShown) {
  // The percentage is (E + 1) ÷ (U + 1), held to 100: 51 ÷ 100 gives 51 %, and 401 ÷ 100 gives 100
  // %. With U at 199, a value of 0 gives 0.5 %, which shows as 1 %, the same as the exact 1 % of
  // value 1. The full share is paid once E reaches U, otherwise half.
  struct Case {
    int32_t E, U;
    bool freeAds;
    float share;  // of revenue × Reward, without the pass
    int percent;
  } cases[] = {{50, 99, false, 0.5f, 51}, {99, 99, false, 1.0f, 100}, {400, 99, false, 1.0f, 100},
               {50, 99, true, 0.6f, 51}, {0, 199, false, 0.5f, 1}, {1, 199, false, 0.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.E << "/" << c.U << " free " << c.freeAds);
    FreeAds(c.freeAds);
    // The best percentage is kept between events. Without this reset the 51 % cases that follow a
    // 100 % case would show 100 %.
    Event().curRandingPer = 0;
    HomePageEventPanel_LeftAds& panel = Settled1(c.E, c.U);
    // Opening the settled event has already worked out the reward, so it can be read here before
    // any button is pressed.
    const BigInt reward = Event().RewardRand;
    // With the pass the base (0.3 of the full amount) is doubled, inside least .. most.
    const BigInt expected = c.freeAds ? GlobalFunction::Multiplication(GlobalFunction::Multiplication(Revenue(), 2 * 0.3f), 2)
                                      : GlobalFunction::Multiplication(Revenue(), 2 * c.share);
    EXPECT_EQ(reward, expected);
    EXPECT_EQ(panel.RewardNum_Text->text, Shown(reward));
    EXPECT_EQ(panel.CurRanking_Text->text, std::to_string(c.percent) + "%");
    EXPECT_EQ(panel.AdIcon_obj->activeSelf(), !c.freeAds);
    // Measured after opening and just before the press, so the difference is the payment alone.
    const BigInt before = Gold();
    panel.later2_btn->onClick.Invoke();
    EXPECT_EQ(Gold() - before, reward) << "untripled";
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<HomePageEventPanel_LeftAds>());
    EXPECT_EQ(Event().eventState, AdsEventState_Left::ES_Over);
    // The percentage is stored with the event, as the best so far for the next one.
    EXPECT_EQ(Event().curRandingPer, c.percent);
  }
}

TEST_F(LeftEventPanelTest, TheStarsFillToThePercentageAndTheBestEarlierOneIsKept) {
  // At 50 % the first two stars are full, the third shows 50 of its 60, about 0.83, and the two
  // after it stay empty.
  HomePageEventPanel_LeftAds& panel = Settled1(99, 199);  // (99 + 1) ÷ (199 + 1): 50%
  const float fills[] = {1, 1, 50.0f / 60, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(panel.star[i]->fillAmount(), fills[i]) << i;
  EXPECT_FALSE(panel.LastRanking_obj->activeSelf());
  panel.later2_btn->onClick.Invoke();
  // Later and lower: the best is shown and kept, with no gain.
  Event().eventType = AdsEventType_Left::ST_Event1;
  // This event reaches only (9 + 1) ÷ (199 + 1) = 5 %, below the stored 50 %, so the screen keeps
  // 50 % as the current value and shows a change of +0 %.
  HomePageEventPanel_LeftAds& again = Settled1(9, 199);
  EXPECT_EQ(again.CurRanking_Text->text, "50%");
  EXPECT_TRUE(again.LastRanking_obj->activeSelf());
  EXPECT_EQ(again.LastRanking_Text->text, "50%");
  EXPECT_EQ(again.Change_Text->text, "50%<color=#32FF2B>+0%</color>");
}

TEST_F(LeftEventPanelTest, WithTheStandInAdServiceTheRewardButtonOnlyTipsAndAWatchedVideoTriples) {
  HomePageEventPanel_LeftAds& panel = Settled1(50, 99);
  const BigInt reward = Event().RewardRand;
  const BigInt before = Gold();
  // Taken just before the press, so exactly one new tip is expected from it.
  const int tips = NoVideoTips();
  panel.Reward_btn->onClick.Invoke();
  EXPECT_EQ(NoVideoTips(), tips + 1);
  EXPECT_EQ(Gold(), before);
  // A failed video must leave the screen open, so the player can still take the plain reward with
  // the other button.
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<HomePageEventPanel_LeftAds>());
  panel.later2_btn->onClick.Invoke();
  EXPECT_EQ(Gold() - before, reward);

  // From here on every video succeeds. The wait after it carries the next request past the
  // gateway's gap, since the failed press above was a request as well.
  korvel::test::ScriptedAdNetwork& net = Videos(EADShowResult::Success);
  Seconds(1.5f);
  HomePageEventPanel_LeftAds& second = Settled1(50, 99);
  const BigInt shown = Event().RewardRand;
  const BigInt from = Gold();
  second.Reward_btn->onClick.Invoke();
  ASSERT_EQ(net.asked.size(), 1u);
  EXPECT_EQ(net.asked[0], AdPlacement::ad_spectEvent1);
  // The video pays three times the amount on screen, where the other button pays it once.
  EXPECT_EQ(Gold() - from, shown * 3);
}

TEST_F(LeftEventPanelTest, AnEventOneRewardBeyondThirtyTwoBitsIsPaidWhole) {
  // With a Reward of 4000000, a revenue of about 537 is enough to pass 2147483648, the first value
  // a signed 32-bit number cannot hold. Value and bound are both 99, so the full share is paid.
  WriteSheet("adEvent1", R"([{"ID": 1, "RebuildTime": 60, "LeastStar": [10, 11], "MaxStar": [20, 21], "Reward": 4000000}])");
  NextWorld();
  NewGame();
  Rooms(4);
  Home();
  AdsEventMgr_Left::Ins()->Init();
  HomePageEventPanel_LeftAds& panel = Settled1(99, 99);
  const BigInt reward = Event().RewardRand;
  // Guards the premise: if the rooms earned too little, the payment check below would prove
  // nothing about large amounts. The shift is done on a BigInt, since an int could not hold the
  // result.
  EXPECT_GT(reward, BigInt(1) << 31);
  const BigInt before = Gold();
  panel.later2_btn->onClick.Invoke();
  EXPECT_EQ(Gold() - before, reward);
}

TEST_F(LeftEventPanelTest, EventTwoOfAZeroWidthRangePaysTheBaseOnceTheRangeIsReachedElseTheRevenue) {
  // Equal bounds make a range of width zero, where dividing by the width would give no number. A
  // bound of 0 is reached and pays three times the revenue; 2000000000, still within 32 bits, is
  // out of reach and pays the revenue once.
  struct Case {
    int32_t bound;
    bool reached;
  } cases[] = {{0, true}, {2000000000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bound);
    Event().eventType = AdsEventType_Left::ST_Event2;
    Event().eventState = AdsEventState_Left::ES_SettlementOver;
    Event().lowerlimit = c.bound;
    Event().uplimit = c.bound;
    HomePageEventPanel_LeftAds& panel = Open();
    const BigInt base = GlobalFunction::Multiplication(Revenue(), 3);
    EXPECT_EQ(Event().RewardRand, c.reached ? base : Revenue());
    EXPECT_EQ(panel.RewardNum_Text->text, Shown(Event().RewardRand));
    panel.later2_btn->onClick.Invoke();
  }
  // The log must hold no complaint about a value that is not a number, which an unguarded division
  // by the zero width could cause.
  EXPECT_EQ(log_.Count("数值不是数字"), 0);
}

// Writes its own offer sheet, starts an offer through the right-hand manager and opens that
// offer's screen, then follows the saved record through accepting, stopping or hiding.
class RightOfferPanelTest : public korvel::test::AdEventTest {
 protected:
  RightOfferPanelTest() {
    // Written before NewGame() so that the game starts with these rows. The three rows serve the
    // cash, customer and speed-up offers in turn.
    WriteSheet("AdsBubble", R"([
      {"ID": 1, "Duration": 60, "RweardValue": [0.5], "GuaranteedGold": "100", "intervals": 2},
      {"ID": 2, "Duration": 60, "RweardValue": [2, 1], "intervals": 2},
      {"ID": 3, "Duration": 60, "RweardValue": [90], "intervals": 2}])");
    NewGame();
    Rooms(2);
    // Puts the save past the tutorial before the home page opens and the event manager starts.
    PlayerDataMgr::Ins()->data->CurGameGuide = 6;
    Home();
    AdsEventMgr_Right::Ins()->Init();
    Seconds(1.5f);
  }
  // Gives the live record of one offer, which must be in the list, since the result of Find is
  // used unchecked.
  static AdsSave_Right& Record(AdsEventType_Right t) { return **PlayerDataMgr::Ins()->GetAllTouchAdSaveList(-1)->Find(t); }
  // The event is started before its screen is shown, so the panel opens on an offer in its start
  // state.
  HomePageEventPanel_RightAds& Offer(AdsEventType_Right t) {
    AdsEventMgr_Right::Ins()->StartEvent(t);
    return *FunctionMerge::ShowUI<HomePageEventPanel_RightAds>(std::make_shared<HomePageEventPanel_RightAdsData>(t));
  }
};

TEST_F(RightOfferPanelTest, TheFirstCashOfferIsFreeAndPaysWhatItShowsLaterOnesNeedAVideo) {
  HomePageEventPanel_RightAds& panel = Offer(AdsEventType_Right::T_Reward);
  EXPECT_FALSE(panel.AdIcon_obj->activeSelf()) << "free";
  const BigInt before = Gold();
  // The amount and its text are read before the press, because accepting closes the screen and
  // puts RevenuePer back to -1.
  const BigInt cash = panel.CashWithBonus();
  const std::string shown = panel.Dec_Text->text;
  panel.Ad_btn->onClick.Invoke();
  EXPECT_EQ(Gold() - before, cash);
  EXPECT_EQ(shown, "<color=#2DFF2D>+" + Shown(Gold() - before) + "</color>");
  EXPECT_GT(cash, 0);
  // The flag falls with the first acceptance, and that is why the next cash offer shows the ad
  // icon.
  EXPECT_FALSE(Record(AdsEventType_Right::T_Reward).frist_use);
  EXPECT_EQ(Record(AdsEventType_Right::T_Reward).touchAdState, AdState_Right::Over);
  EXPECT_EQ(Record(AdsEventType_Right::T_Reward).RevenuePer, -1);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<HomePageEventPanel_RightAds>());

  Seconds(1.5f);
  HomePageEventPanel_RightAds& next = Offer(AdsEventType_Right::T_Reward);
  EXPECT_TRUE(next.AdIcon_obj->activeSelf());
  const BigInt gold = Gold();
  const int tips = NoVideoTips();
  next.Ad_btn->onClick.Invoke();
  EXPECT_EQ(NoVideoTips(), tips + 1);
  EXPECT_EQ(Gold(), gold);
  // Without a video the offer is neither paid nor ended: it stays in its start state.
  EXPECT_EQ(Record(AdsEventType_Right::T_Reward).touchAdState, AdState_Right::Start);
}

TEST_F(RightOfferPanelTest, TheCashIsNeverBelowTheGuaranteedGold) {
  // With no rooms, half the revenue is below 100 and the guaranteed 100 is offered. With two
  // rooms, half the revenue is at least 100 and is offered as it is.
  struct Case {
    int rooms;
    bool guaranteed;
  } cases[] = {{0, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rooms);
    // Hides the offer screen of the round before, since this test never presses its button.
    FunctionMerge::HideUI<HomePageEventPanel_RightAds>();
    Rooms(c.rooms);
    Offer(AdsEventType_Right::T_Reward);
    const BigInt revenue = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
    const BigInt product = GlobalFunction::Multiplication(revenue, 0.5f);
    // Checks that each case really falls on its side of 100; otherwise both rounds could exercise
    // the same branch.
    ASSERT_EQ(product < 100, c.guaranteed) << "the fixture's rooms earn enough";
    EXPECT_EQ(Record(AdsEventType_Right::T_Reward).RevenuePer, c.guaranteed ? BigInt(100) : product);
  }
}

TEST_F(RightOfferPanelTest, TheCustomerCountIsHeldToTheLimitsAndThatManyAreSent) {
  // The count is base + perRoom × rooms, held to 3 to 20: 2 + 24 × 2 = 50 becomes 20, and 1 + 0 ×
  // 2 = 1 becomes 3.
  struct Case {
    int base, perRoom, shown;
  } cases[] = {{2, 24, 20}, {1, 0, 3}};  // with two rooms: 50 and 1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    WriteSheet("AdsBubble", R"([{"ID": 1}, {"ID": 2, "Duration": 60, "RweardValue": [)" + std::to_string(c.base) + ", " +
                                std::to_string(c.perRoom) + R"(], "intervals": 2}, {"ID": 3}])");
    // Each case has its own sheet, so the world and the whole setup of the constructor are built
    // anew in every round.
    NextWorld();
    NewGame();
    Rooms(2);
    PlayerDataMgr::Ins()->data->CurGameGuide = 6;
    Home();
    TownCamera();
    Videos(EADShowResult::Success);
    AdsEventMgr_Right::Ins()->Init();
    Seconds(1.5f);
    HomePageEventPanel_RightAds& panel = Offer(AdsEventType_Right::T_AddCustomer);
    EXPECT_EQ(panel.Dec_Text->text, "Customers " + std::to_string(c.shown));
    panel.Ad_btn->onClick.Invoke();
    EXPECT_EQ(Record(AdsEventType_Right::T_AddCustomer).touchAdState, AdState_Right::inProgress);
    // The record starts with the number that was shown and falls as customers are sent: after half
    // a second 20 has become 19, and 3 has become 2.
    EXPECT_EQ(Record(AdsEventType_Right::T_AddCustomer).surplusConsumersCount, c.shown);
    Seconds(0.5f);
    EXPECT_EQ(Record(AdsEventType_Right::T_AddCustomer).surplusConsumersCount, c.shown - 1) << "the first went";
  }
}

TEST_F(RightOfferPanelTest, AcceptingAnOfferThatLeftStartPaysNothing) {
  // A video is available, so its absence cannot be the reason why nothing is paid.
  Videos(EADShowResult::Success);
  HomePageEventPanel_RightAds& panel = Offer(AdsEventType_Right::T_Reward);
  // Ends the offer while its screen is still open, so the button below is pressed on an offer that
  // is already over.
  AdsEventMgr_Right::Ins()->StopEvent(AdsEventType_Right::T_Reward);
  const BigInt before = Gold();
  panel.Ad_btn->onClick.Invoke();
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(Record(AdsEventType_Right::T_Reward).touchAdState, AdState_Right::Over);
}

TEST_F(RightOfferPanelTest, TheSpeedUpShowsItsMinutesAndTheOpenScreenHoldsItsOffer) {
  HomePageEventPanel_RightAds& panel = Offer(AdsEventType_Right::T_Celebration);
  // The sheet gives 90 seconds, and 90 ÷ 60 = 1.5 minutes.
  EXPECT_EQ(panel.Dec_Text->text, "Minutes 1.5");
  // The offer is paused while its screen is open and goes on when the screen is hidden, so it
  // cannot run out while the player reads it.
  EXPECT_TRUE(Record(AdsEventType_Right::T_Celebration).isPause);
  FunctionMerge::HideUI<HomePageEventPanel_RightAds>();
  EXPECT_FALSE(Record(AdsEventType_Right::T_Celebration).isPause);
}

}  // namespace
