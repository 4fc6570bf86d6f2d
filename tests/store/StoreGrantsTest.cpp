// The store's grants through the gateway and the local purchase service:
// gem packs and their first-purchase bonus, the monthly card, gift packs,
// gem-bought gold and experience, failures and unknown products, and the
// once-per-transaction rule across repeats and restarts.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/numbers/BigInt.h"
#include "game/core/global/GlobalFunction.h"
#include "game/store/PurchaseLedger.h"
#include "game/store/PurchaseLoading_Panel.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;

namespace {

// Purchases enter these tests by different routes: Buy goes through the gateway and the local
// service, GetGoods grants a product with no purchase behind it, and BuyGoldPack and BuyExpPack
// spend gems held. Gems bought with money gather in Pending() and reach GetJewel() when the
// overlay's button is pressed or the store opens, so the checks watch both numbers.
class StoreGrantsTest : public korvel::test::StoreTest {
 protected:
  // Past the floating tips' 1.5 s spacing.
  void NextTip() { Frames(8, 0.25f); }
};

TEST_F(StoreGrantsTest, OpeningWithoutDataLogsOnceAndCreditsPendingGemsOnce) {
  NewGame();
  // Set before the store opens, because opening is what credits it. NewGame comes first since
  // Pending() refers into the save, and OpenStore would create one too late for this line.
  Pending() = 120;
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  StorePanel& store = OpenStore();
  // The logged text says that a parameter is needed and that BOX is opened by default, which is
  // the path taken when OpenStore passes no data.
  EXPECT_EQ(log_.Count("需要传参,此处默认打开BOX"), 1);
  ASSERT_TRUE(store.mPanelData);
  EXPECT_EQ(store.mPanelData->openState, PurchaseOpenState::Box);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 120);
  EXPECT_EQ(Pending(), 0);
  FunctionMerge::HideUI<StorePanel>();
  // This opening passes data, so the count of the log line stays at 1, and the pending count is
  // already 0, so no gems are added either.
  FunctionMerge::ShowUI<StorePanel>(std::make_shared<StorePanelData>(PurchaseOpenState::Gem));
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 120) << "nothing more on a second opening";
  EXPECT_EQ(log_.Count("需要传参,此处默认打开BOX"), 1);
}

TEST_F(StoreGrantsTest, GemPackTwiceGivesTheBonusOnceAndClosingCreditsItAllAtOnce) {
  StorePanel& store = OpenStore();
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  Buy(store, StoreType::S_jewel_2);
  // Row 2 of StoreDiamond: 300 gems plus 150 for the first purchase. The row's Id counts from 1,
  // while the flag and the bonus line use index 1.
  EXPECT_EQ(Pending(), 300 + 150);
  EXPECT_TRUE(Save().firstBuyGem[1]);
  EXPECT_FALSE(store.gemBonus_obj[1]->activeSelf()) << "the bonus line goes";
  EXPECT_TRUE(store.gemBonus_obj[0]->activeSelf());
  EXPECT_TRUE(store.award_btn->gameObject()->activeSelf());
  Buy(store, StoreType::S_jewel_2);
  // The overlay was not closed in between, so the second grant adds to the first: 450 + 300 = 750,
  // the amount the button then credits in one go.
  EXPECT_EQ(Pending(), 450 + 300) << "the second purchase has no bonus";
  EXPECT_EQ(Purchases("purchase_diamond_2"), 2);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems) << "bought gems wait in the pending count";

  // The burst list may hold entries from before, so the check is on its growth by one. The
  // assertion on the size also guards the call to back() below.
  const auto before = korvel::test::ResBursts().size();
  store.award_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 750);
  EXPECT_EQ(Pending(), 0);
  EXPECT_FALSE(store.award_btn->gameObject()->activeSelf());
  const auto bursts = korvel::test::ResBursts();
  ASSERT_EQ(bursts.size(), before + 1) << "one gem effect flies";
  EXPECT_EQ(bursts.back().id, 2);
}

TEST_F(StoreGrantsTest, MonthlyCardFirstGivesTheDailyItemARenewalOnlyTheInstantGems) {
  StorePanel& store = OpenStore();
  const int expBefore = PlayerDataMgr::Ins()->GetResNum(4);
  // Called directly, so neither the service nor the ledger takes part and what is tested is the
  // grant alone.
  store.GetGoods(StoreType::S_MonthPass);
  // A reference into the live save, so the checks after the second GetGoods read the renewed card
  // through the same name.
  const StoreDataSave& s = Save();
  const NetDateTime today = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(TimeHelp::Now()));
  EXPECT_TRUE(s.monthlyCard);
  EXPECT_EQ(s.monthlyCardMaxDay, 30);
  // Both times are stored as local midnight and not as the moment of purchase, so they compare
  // equal to today's midnight exactly.
  EXPECT_EQ(s.monthlyCardTime.ToTimePoint(), today.ToTimePoint());
  EXPECT_EQ(s.monthlyCardReceiveAwardTime.ToTimePoint(), today.ToTimePoint());
  EXPECT_EQ(Pending(), 300);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(4), expBefore + 50) << "daily item 1";
  EXPECT_EQ(store.monthCard_Text->text, "Days: <color=#FFE243>30</color>");
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(store.goodsCell_obj[k]->activeSelf(), k < 3) << k;

  store.GetGoods(StoreType::S_MonthPass);
  // A renewal adds 30 days to the card's length, 30 + 30 = 60, and the overlay shrinks from three
  // cells to one. Pending is 600 because the first 300 were never collected.
  EXPECT_EQ(s.monthlyCardMaxDay, 60);
  EXPECT_EQ(Pending(), 600);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(4), expBefore + 50) << "no daily item on a renewal";
  EXPECT_EQ(store.monthCard_Text->text, "Days: <color=#FFE243>60</color>");
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(store.goodsCell_obj[k]->activeSelf(), k == 0) << k;
}

// A true flag means the pack is bought. The fourth flag takes no part: it is set while three packs
// are still offered, and clear while the section is hidden. Two more packs on show make the
// section 630 taller, 1060 against 430.
TEST_F(StoreGrantsTest, GiftSectionHeightsAndPackGrants) {
  struct Case {
    const char* name;
    std::vector<bool> packs;
    bool shown;
    int count;
    float height;
  } cases[] = {
      {"new save", {false, false, false, true}, true, 3, 1060},
      {"only pack 2 unbought", {true, false, true, true}, true, 1, 430},
      {"packs 1 to 3 bought", {true, true, true, false}, false, 0, 0},
  };
  StorePanel& store = OpenStore();
  for (const Case& c : cases) {
    NetArray<bool> flags(4);
    for (size_t i = 0; i < 4; ++i) flags[i] = c.packs[i];
    Save().giftPack = std::move(flags);
    // Cleared by hand so that a case can't pass on the height or count left by the case before it.
    store.giftHeight = 0;
    store.giftCount = 0;
    store.GiftOnShow();
    EXPECT_EQ(store.gift_obj->activeSelf(), c.shown) << c.name;
    EXPECT_EQ(store.giftTab_btn->gameObject()->activeSelf(), c.shown) << c.name;
    EXPECT_EQ(store.giftCount, c.count) << c.name;
    EXPECT_EQ(store.giftHeight, c.height) << c.name;
    // With the section hidden, its pack objects are out of sight whatever their own state, so they
    // are checked just for the cases that show it.
    if (c.shown) {
      for (size_t i = 0; i < 3; ++i) EXPECT_EQ(store.giftPack_obj[i]->activeSelf(), !c.packs[i]) << c.name << i;
    }
  }
}

TEST_F(StoreGrantsTest, GiftPackCreditsTableAmountsWhileGoldCellsShowTheRevenueMultiple) {
  StorePanel& store = OpenStore();
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  const BigInt gold = mgr->GetGold();
  const int exp = mgr->GetResNum(4);
  // Read before the purchase, so that the text check below uses the revenue the game had when the
  // pack was bought.
  const BigInt revenue = mgr->GetShoppingMallRevenue(-1);
  Buy(store, StoreType::S_Gift2);
  EXPECT_TRUE(Save().giftPack[1]);
  // Pack 2 holds gold 60, gems 200 and experience 900. The gold credited is a flat 60, while the
  // overlay's cell shows 60 times the revenue, so the two checks must not be made to agree.
  EXPECT_EQ(mgr->GetGold(), gold + 60) << "gold credited at the table amount";
  EXPECT_EQ(Pending(), 200);
  EXPECT_EQ(mgr->GetResNum(4), exp + 900);
  EXPECT_EQ(store.goodsAmount_Text[0]->text, GlobalFunction::NumberExtension(BigInt(revenue * 60)));
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(store.goodsCell_obj[k]->activeSelf(), k < 3) << k;
  EXPECT_EQ(Purchases("purchase_gift_2"), 1);

  EXPECT_EQ(StorePanel::GetCurrentMoneyText(1, 5000, 1), GlobalFunction::NumberExtension(5000))
      << "pack 1's first cell shows the plain amount";

  // Pack 3 has empty id and amount lists. Pack 2's overlay is still open here, so this also shows
  // that its cells and award list are cleared, while its 200 pending gems stay.
  Buy(store, StoreType::S_Gift3);
  EXPECT_TRUE(Save().giftPack[2]) << "an empty pack is still marked bought";
  EXPECT_EQ(Pending(), 200) << "and credits nothing";
  for (size_t k = 0; k < 4; ++k) EXPECT_FALSE(store.goodsCell_obj[k]->activeSelf()) << k;
  EXPECT_TRUE(store.awardEff.empty());
}

TEST_F(StoreGrantsTest, GoldAndExperiencePacksTakeGemsInOneStep) {
  StorePanel& store = OpenStore();
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  // SetJewel adds its argument to the balance, so passing the target minus the current count lands
  // on exactly 1000.
  mgr->SetJewel(1000 - mgr->GetJewel(), false);
  const int exp = mgr->GetResNum(4);
  store.BuyExpPack(0);
  EXPECT_EQ(mgr->GetJewel(), 960);
  // 1000 experience plus the 100 extra from the first row, for 40 gems. The extra comes without
  // touching the first-purchase flags, which belong to the gem packs.
  EXPECT_EQ(mgr->GetResNum(4), exp + 1100);
  EXPECT_TRUE(events_.empty()) << "gem-bought packs send no event";
  for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(Save().firstBuyGem[i]) << "bonus flags stay";

  mgr->SetJewel(10 - mgr->GetJewel(), false);
  // Eight frames of 0.25 s let 2 s go by, so an earlier tip can't hold back the one counted below.
  NextTip();
  store.BuyGoldPack(0);
  EXPECT_EQ(mgr->GetJewel(), 10) << "too few gems: nothing taken";
  EXPECT_EQ(Tips("Not enough gems"), 1);
}

TEST_F(StoreGrantsTest, GoldPackCreditsTheWholeBigProduct) {
  StorePanel& store = OpenStore();
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  // A revenue far past 32 bits: a whole chapter's prices can get there late in the game.
  mgr->SetJewel(1000, false);
  const BigInt revenue = mgr->GetShoppingMallRevenue(-1);
  const BigInt gold = mgr->GetGold();
  // Index 2 is the third row: 480 times the revenue for 300 gems. Unlike the gold in a gift pack,
  // this amount is multiplied when credited and not just when shown.
  store.BuyGoldPack(2);
  const BigInt expected = revenue * 480;
  EXPECT_EQ(mgr->GetGold(), gold + expected);
  ASSERT_FALSE(store.awardEff.empty());
  // An award entry pairs the resource id, 1 for gold, with its amount as a BigInt, so the effect
  // carries the same full product as the balance.
  EXPECT_EQ(store.awardEff[0].first, 1);
  EXPECT_EQ(store.awardEff[0].second, expected);
}

TEST_F(StoreGrantsTest, FailedCancelledAndUnknownPurchasesGrantNothing) {
  StorePanel& store = OpenStore();
  for (auto outcome : {LocalPurchaseService::Outcome::Fail, LocalPurchaseService::Outcome::Cancel}) {
    // Set on the service already installed, so one open store serves both outcomes.
    local_->outcome = outcome;
    NextTip();
    // The second pass finds the tip of the first already counted, hence the comparison with a
    // fresh baseline.
    const int tips = Tips("Purchase failed");
    Buy(store, StoreType::S_jewel_1);
    EXPECT_EQ(Tips("Purchase failed"), tips + 1);
    EXPECT_EQ(Pending(), 0);
    EXPECT_FALSE(Save().firstBuyGem[0]);
    EXPECT_FALSE(store.award_btn->gameObject()->activeSelf());
  }
  NextTip();
  const int tips = Tips("Purchase failed");
  // Called with a product id the sheet lacks, as if the purchase had succeeded. It returns false
  // and shows the failure tip, yet still sends the purchase event.
  EXPECT_FALSE(store.BuyGoods_succed("sku_unknown"));
  EXPECT_EQ(Tips("Purchase failed"), tips + 1);
  // Exactly one also proves that the failed and the cancelled purchase sent no event with an empty
  // value.
  EXPECT_EQ(Purchases(""), 1) << "the purchase event with the empty value";
  EXPECT_FALSE(store.award_btn->gameObject()->activeSelf()) << "no empty success overlay";
  EXPECT_TRUE(local_->Unconsumed().empty());
}

TEST_F(StoreGrantsTest, EachTransactionIsGrantedOnceAcrossRepeatsAndRestarts) {
  StorePanel& store = OpenStore();
  local_->outcome = LocalPurchaseService::Outcome::Complete;
  // The service completes, but the game stops before the grant: the purchase stays unconsumed.
  local_->Buy("sku_7", nullptr);
  // The purchase was made on the service itself with a null callback, so completing it here grants
  // nothing and leaves the receipt waiting.
  local_->Tick(1);
  ASSERT_EQ(local_->Unconsumed().size(), 1u);
  StorePanel::GrantUnconsumedPurchases();
  // sku_7 is the second gem pack, on its first purchase: 300 + 150 = 450.
  EXPECT_EQ(Pending(), 450);
  EXPECT_TRUE(local_->Unconsumed().empty()) << "consumed once granted";
  EXPECT_EQ(store.curButGoods, StoreType::S_jewel_2);

  // The same transaction reported again, twice, to a new game run reading the same ledger.
  PurchaseReceipt again{"sku_7", ""};
  // The service made up the transaction id, so the test takes it from the first line of the ledger
  // file. An empty id there would make the replay below meaningless, hence the assertion.
  std::ifstream in(PurchaseLedger::DefaultPath());
  std::getline(in, again.transactionId);
  ASSERT_FALSE(again.transactionId.empty());
  PurchaseLedger ledger(PurchaseLedger::DefaultPath());
  EXPECT_TRUE(ledger.Granted(again.transactionId));
  // Consume counts its calls and leaves the list as it is, so the manager is offered both copies
  // of the receipt whatever it consumes.
  struct Replaying : IPurchaseService {
    std::vector<PurchaseReceipt> left;
    int consumed = 0;
    void Buy(const std::string&, Done) override {}
    void Consume(const std::string&) override { ++consumed; }
    std::vector<PurchaseReceipt> Unconsumed() const override { return left; }
  };
  auto replay = std::make_unique<Replaying>();
  replay->left = {again, again};
  // Taken before the move, since the manager owns the object afterwards and the test still needs
  // its counter.
  Replaying& r = *replay;
  StoreIAPSDkMgr::Ins()->UseService(std::move(replay));
  // A new ledger object on the same path holds just what was written to disk, which is what a
  // restarted game would know.
  StoreIAPSDkMgr::Ins()->UseLedger(std::make_unique<PurchaseLedger>(PurchaseLedger::DefaultPath()));
  int grants = 0;
  // The callback would report success if it ran, so a count of 0 means the ledger stopped the
  // grant before the callback was reached.
  StoreIAPSDkMgr::Ins()->GrantUnconsumed([&](const std::string&) { return ++grants > 0; });
  EXPECT_EQ(grants, 0) << "a granted transaction is not granted again";
  // Both copies are consumed although neither is granted. Otherwise a service would go on
  // reporting them at each start.
  EXPECT_EQ(r.consumed, 2) << "but it is consumed";
  EXPECT_EQ(Pending(), 450);
}

TEST_F(StoreGrantsTest, WaitingPanelShowsItsCancelAfter25SecondsNeverOnAPanelHiddenSooner) {
  StorePanel& store = OpenStore();
  local_->outcome = LocalPurchaseService::Outcome::Hang;
  // BuyGoods is used without the Tick that Buy adds, because the panel has to be seen while the
  // purchase is still open.
  store.BuyGoods(StoreType::S_jewel_1);
  auto* wait = UIMgr::Ins()->GetUIByAllUIDic<PurchaseLoading_Panel>();
  ASSERT_NE(wait, nullptr);
  EXPECT_TRUE(wait->isShow());
  EXPECT_FALSE(wait->close_btn->gameObject()->activeSelf());
  Frames(96, 0.25f);  // 24 s
  EXPECT_FALSE(wait->close_btn->gameObject()->activeSelf());
  // 96 frames of 0.25 s are 24 s, just short of the limit, and these 8 bring the total to 26 s,
  // just past it.
  Frames(8, 0.25f);
  EXPECT_TRUE(wait->close_btn->gameObject()->activeSelf());
  wait->close_btn->onClick.Invoke();
  EXPECT_FALSE(wait->isShow());

  // A purchase that ends at 10 s hides the panel; its cancel never shows.
  local_->outcome = LocalPurchaseService::Outcome::Complete;
  local_->delaySeconds = 10;
  store.BuyGoods(StoreType::S_jewel_1);
  EXPECT_TRUE(wait->isShow());
  // The frames and the service are advanced by the same step, so after 40 of them both the panel
  // and the purchase stand at 10 s.
  for (int i = 0; i < 40; ++i) {
    Frames(1, 0.25f);
    local_->Tick(0.25f);
  }
  EXPECT_FALSE(wait->isShow());
  // 60 gems plus the 60 bonus of pack 1. The purchase that hung and was cancelled added nothing
  // and did not use up the bonus.
  EXPECT_EQ(Pending(), 120);
  // Another 20 s bring the time since the panel opened to 30 s, past the 25 s at which a timer
  // left running would have shown the button.
  Frames(80, 0.25f);
  EXPECT_FALSE(wait->close_btn->gameObject()->activeSelf());
}

TEST_F(StoreGrantsTest, GatewayProductIdsAndPurchaseEvents) {
  OpenStore();
  const auto& ids = StoreIAPSDkMgr::productIDArray();
  ASSERT_EQ(ids.size(), 19u);
  // The position in the list matches the row in the StoreAPI sheet, whose keys the fixture numbers
  // from sku_0 to sku_18.
  EXPECT_EQ(ids[7], "sku_7");
  struct Case {
    StoreType type;
    const char* value;
  } cases[] = {{StoreType::S_FreeAds, "purchase_adFree"},     {StoreType::S_MonthPass, "purchase_monthCard"},
               {StoreType::S_Gift3, "purchase_gift_3"},       {StoreType::S_jewel_6, "purchase_diamond_6"},
               {StoreType::S_RoleGold_1, ""},                 {StoreType::_null, ""}};
  // A type paid for with gems, such as S_RoleGold_1, and the null type have no event value and
  // give an empty string.
  for (const Case& c : cases) EXPECT_EQ(StoreIAPSDkMgr::PurchaseEventValue(c.type), c.value);
  StoreIAPSDkMgr::SendEvent(StoreType::S_RoleGold_1);
  // An empty value does not suppress the event: SendEvent still sends it, and callers that want
  // none must not call it.
  EXPECT_EQ(Purchases(""), 1);
  EXPECT_EQ(StoreIAPSDkMgr::GetPriceString(StoreType::S_jewel_1), "");
}

}  // namespace
