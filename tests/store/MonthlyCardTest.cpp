// The monthly card: its period across repeat purchases, the daily gift's
// collect stamp and days-left text, and the store offer card.
#include <gtest/gtest.h>

#include "game/core/global/GlobalFunction.h"
#include "game/store/DailyRewardMonthlyCardPanel.h"
#include "game/store/StorePane_AdsFree.h"
#include "game/store/StorePanel_Vip.h"
#include "game/store/DoubleRewardPanel.h"
#include "game/store/VipMonthlyCard.h"
#include "tests/store/RewardTestSupport.h"

using namespace Korvel;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

// In seconds, the unit in which the gift's age is compared below.
constexpr int64_t kDay = 86'400;

class MonthlyCardTest : public korvel::test::RewardTest {
 protected:
  MonthlyCardTest() {
    Texts({{{48, 53}, "Days left: "}, {{48, 29}, "Card"}, {{48, 31}, "Pack 1"}, {{48, 32}, "Pack 2"}, {{48, 33}, "Pack 3"},
           {{56, 6}, "No ads"}, {{56, 7}, "Longer away"}, {{48, 36}, "Days: {0}"}});
  }
  // Reads the test clock at each call, so the same check can be repeated after every Advance.
  static bool CardEnded() {
    return DailyRewardMonthlyCardPanel::CardExpired(*PlayerDataMgr::Ins()->GetStoreDataSave(), TimeHelp::Now());
  }
  DailyRewardMonthlyCardPanel& Daily() { return *FunctionMerge::ShowUI<DailyRewardMonthlyCardPanel>(); }
};

TEST_F(MonthlyCardTest, ACardRunsThirtyDaysFromItsOwnPurchaseAndABackToBackOneAddsThirty) {
  StorePanel& store = OpenStore();
  EXPECT_TRUE(CardEnded()) << "never bought";
  // The purchase is made at 15:00 but the period is stamped with that day's midnight, so the later
  // checks sit 15 hours further into the period than the days advanced.
  ClockAtToday(hours{15});
  store.GetGoods(StoreType::S_MonthPass);
  EXPECT_EQ(Daily().mothCardTips_Text->text, "Days left: 30") << "one card bought today";
  Daily().ClosePanel();

  // Expired, then bought again 40 days later: a period of its own.
  Advance(hours{24 * 40});
  EXPECT_TRUE(CardEnded());
  // Read after the first purchase has paid its goods, so the sums below show what the later
  // purchases alone add.
  const int exp = PlayerDataMgr::Ins()->GetResNum(4);
  store.GetGoods(StoreType::S_MonthPass);
  // 30 and not 60: an expired period is replaced, while a purchase during a running one extends
  // it.
  EXPECT_EQ(Save().monthlyCardMaxDay, 30);
  EXPECT_EQ(Save().monthlyCardTime.ToTimePoint(), TimeHelp::LocalMidnight(TimeHelp::Now()));
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(4), exp + 50) << "a new period brings the first card's goods";
  // 15:00 on the 30th day is 29 days and 15 hours after the stamp, still under 30 days. The text
  // counts whole days: 30 - 29 = 1.
  Advance(hours{24 * 29});
  EXPECT_FALSE(CardEnded()) << "still running on its 30th day";
  EXPECT_EQ(Daily().mothCardTips_Text->text, "Days left: 1");
  Daily().ClosePanel();

  // A second card while it runs: 60 days from the first one's midnight.
  store.GetGoods(StoreType::S_MonthPass);
  EXPECT_EQ(Save().monthlyCardMaxDay, 60);
  // The same total as before this purchase: a card added to a running period brings no second
  // helping of resource 4.
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(4), exp + 50);
  Advance(hours{24 * 30});
  EXPECT_FALSE(CardEnded()) << "day 59";
  // The clock stands at 15:00 on day 59. Going back to midnight first makes the elapsed time
  // exactly 59 x 86,400 s, so the next step of a day and one second lands one second past the
  // 60-day end.
  ClockAtToday(seconds{0});
  Advance(seconds{kDay + 1});
  EXPECT_TRUE(CardEnded()) << "past 60 x 86400 s";
}

TEST_F(MonthlyCardTest, CollectingAt2359StampsThatMidnightAndTheGiftIsOfferedAgainFromMidnight) {
  NewGame();
  ClockAtToday(hours{23} + minutes{59});
  Save().monthlyCard = true;
  Save().monthlyCardMaxDay = 30;
  // Three midnights back leaves 30 - 3 = 27 days, although at 23:59 nearly four days have passed
  // since the stamp: the part of a day is not counted.
  Save().monthlyCardTime = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(TimeHelp::Now())).AddDays(-3);
  DailyRewardMonthlyCardPanel& p = Daily();
  EXPECT_EQ(p.goods1Num_Text->text, GlobalFunction::NumberExtension(50));
  EXPECT_EQ(p.mothCardTips_Text->text, "Days left: 27");
  const int exp = PlayerDataMgr::Ins()->GetResNum(4);
  p.GetGoodsPanel_Btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(4), exp + 50);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<DailyRewardMonthlyCardPanel>());
  // Taken before the clock moves on; after the step below, today's midnight would be the next one.
  const DateTime midnight = TimeHelp::LocalMidnight(TimeHelp::Now());
  EXPECT_EQ(Save().monthlyCardReceiveAwardTime.ToTimePoint(), midnight);
  Advance(seconds{62});  // 00:00:01 the next day
  // From the stamped midnight to now is 86,402 s, more than a day. A stamp holding the moment of
  // collecting, 23:59, would give 62 s, and the gift would have to wait almost another day.
  EXPECT_GT(TimeHelp::TimeDuration(Save().monthlyCardReceiveAwardTime.ToTimePoint(), TimeHelp::Now()), kDay)
      << "the scene start's test for the gift";
}

class OfferCardTest : public MonthlyCardTest {
 protected:
  // The double-income screen's card, with chapter 1 holding `rooms` rooms.
  VipMonthlyCard& Card(int rooms) {
    NewGame();
    // The rooms earn nothing; the tests vary only their number.
    for (int i = 1; i <= rooms; ++i) EarningRoom(i, 0);
    FunctionMerge::ShowUI<DoubleRewardPanel>();
    auto* panel = FunctionMerge::GetShowingUI<DoubleRewardPanel>();
    // gtest's ASSERT macros return void, so a function that returns a reference has to use EXPECT.
    EXPECT_NE(panel, nullptr);
    return *panel->vipMonthlyCard;
  }
  static bool Shown(const VipMonthlyCard& c) { return c.gameObject()->activeSelf(); }
};

TEST_F(OfferCardTest, TheCardShowsByOwnershipAndRoomsAndNullKeepsTheProduct) {
  // The rows sit on both sides of each threshold: three rooms for ad-free, two for pack 2. The
  // owned rows meet the room count, one of them with five rooms, so there ownership alone hides
  // the card.
  struct Case {
    const char* name;
    StoreType type;
    int rooms;
    bool owned, shown;
  } cases[] = {
      {"ad-free, three rooms", StoreType::S_FreeAds, 3, false, true},
      {"ad-free, two rooms", StoreType::S_FreeAds, 2, false, false},
      {"ad-free owned", StoreType::S_FreeAds, 3, true, false},
      {"the card, three rooms", StoreType::S_MonthPass, 3, false, true},
      {"the card running", StoreType::S_MonthPass, 5, true, false},
      {"pack 2 with two rooms", StoreType::S_Gift2, 2, false, true},
      {"pack 2 with one room", StoreType::S_Gift2, 1, false, false},
      {"pack 2 bought", StoreType::S_Gift2, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VipMonthlyCard& card = Card(c.rooms);
    StoreDataSave& s = Save();
    // Set after Card(), which starts a new game, and before OnInit, which decides from the save
    // whether the card shows.
    s.freeAds = c.owned && c.type == StoreType::S_FreeAds;
    s.monthlyCard = c.owned && c.type == StoreType::S_MonthPass;
    s.giftPack = NetArray<bool>(4);
    // The packs count from zero here, so pack 2 is entry 1.
    s.giftPack[1] = c.owned && c.type == StoreType::S_Gift2;
    card.OnInit(c.type);
    EXPECT_EQ(Shown(card), c.shown);
    FunctionMerge::HideUI<DoubleRewardPanel>();
  }
  VipMonthlyCard& card = Card(3);
  card.OnInit(StoreType::S_MonthPass);
  // _null names no product, so the card keeps the type and the name from the call before. The item
  // group is off because the monthly card is not a pack.
  card.OnInit(StoreType::_null);
  EXPECT_EQ(card.storeType, StoreType::S_MonthPass);
  EXPECT_EQ(card.VipNameText->text, "Card");
  EXPECT_FALSE(card.awardItemGroup_obj->activeSelf());
}

TEST_F(OfferCardTest, AGiftPackCardShowsItsBundleEntriesAndATapOpensTheStoreAndClosesTheHost) {
  // giftId and giftNum pair up by position: id 2 with 100, id 1 with 60, id 4 with 900. Three
  // pairs for four slots leave the last slot hidden.
  Bundles(R"([{"Id": 1, "giftId": [2, 1, 4], "giftNum": [100, 60, 900], "ShowValue": 300}])");
  VipMonthlyCard& card = Card(3);
  card.OnInit(StoreType::S_Gift1);
  EXPECT_TRUE(card.awardItemGroup_obj->activeSelf());
  EXPECT_EQ(card.VipNameText->text, "Pack 1");
  EXPECT_TRUE(card.pack1_Text->gameObject()->activeSelf());
  EXPECT_FALSE(card.pack2_Text->gameObject()->activeSelf());
  ASSERT_EQ(card.awardItem.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(card.awardItem[i]->gameObject()->activeSelf(), i < 3) << i;
  EXPECT_EQ(card.awardItem[0]->num_text->text, GlobalFunction::NumberExtension(100));
  // Id 1 is gold, and its 60 is a number of minutes: the card shows the revenue of that time,
  // whereas id 2 shows its number as it stands.
  EXPECT_EQ(card.awardItem[1]->num_text->text, GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShoppingMallRevenue_Min(60)))
      << "gold in minutes of revenue";
  EXPECT_EQ(card.bg_img->sprite, card.bgArr[4]);

  card.OfflineBuyBtn->onClick.Invoke();
  auto* store = FunctionMerge::GetShowingUI<StorePanel>();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->mPanelData);
  EXPECT_EQ(store->mPanelData->openState, PurchaseOpenState::Gift);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<DoubleRewardPanel>()) << "the host closes";

  // The tap closed the first host, so Card() opens it again. The monthly card's button leads to
  // the VIP screen instead of the store.
  VipMonthlyCard& vip = Card(3);
  vip.OnInit(StoreType::S_MonthPass);
  vip.OfflineBuyBtn->onClick.Invoke();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<StorePanel_Vip>());
}

}  // namespace
