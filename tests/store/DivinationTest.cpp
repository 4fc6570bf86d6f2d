// The divination: three prizes drawn from the rows of the chapter, a card
// chosen and revealed (the chosen one enlarged, each face shown at its own
// "Open" event, card 0 ending the opening), the chosen prize paid or all three
// after a video, the cooldown stamped, and a chapter with nothing to draw.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/anim/Skeleton.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/time/TimeHelp.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/save/records/EventAdSave_Lift.h"
#include "game/save/records/RecordClock.h"
#include "game/store/DivinationPanel.h"
#include "game/store/GiftItem.h"
#include "tests/support/AdEventFixture.h"
#include "tests/support/LogCapture.h"

using namespace Korvel;

namespace {

// Opens the divination panel on a small prize sheet and follows a round from the draw to the
// payment. The draw happens on opening and is kept in awardMsgAr; choosing a card stamps the
// cooldown and starts the reveal, and the animation events unlock the controls that pay. The
// sheets must be written before Start() makes the game, because the draw depends on the rows and
// the chapter. Tests copy the prizes and balances first, then compare the save after the panel has
// closed.
class DivinationTest : public korvel::test::AdEventTest {
 protected:
  DivinationTest() {
    WriteSheet("AppConst", R"({"FreeAdIncomeMultiplier": 2.5, "DivinationUnlocked": 1, "WishHouseCooldown": 600,
        "ShopIncomeMultiplier": 1, "SpecialEventCooldown": [600, 300], "SpecialEventDuration": 1800})");
    // Has an icon row for each resource id used in the prize rows of these tests; a prize of a new
    // resource needs one here too.
    WriteSheet("ResMoney", R"([{"ID": 1, "MaxIcon": "ResBig_1"}, {"ID": 2, "MaxIcon": "ResBig_2"},
        {"ID": 4, "MaxIcon": "ResBig_4"}, {"ID": 8, "MaxIcon": "ResBig_8"}, {"ID": 11, "MaxIcon": "ResBig_11"}])");
    // Gems, experience and skill books in chapter 1; silver keys, heavily
    // weighted, only from chapter 2.
    Rows(R"([{"ID": 1, "AwardMIN": [2.0, 20.0], "Weight": 30, "UnlockCh": 1},
      {"ID": 2, "AwardMIN": [4.0, 500.0], "Weight": 30, "UnlockCh": 1},
      {"ID": 3, "AwardMIN": [8.0, 5.0], "Weight": 30, "UnlockCh": 1},
      {"ID": 4, "AwardMIN": [11.0, 1.0], "Weight": 1000, "UnlockCh": 2}])");
    Start();
  }
  // Replaces the whole prize sheet. The tests that call it go on with NextWorld() and Start(), so
  // that the new rows are used by a new game.
  void Rows(const std::string& rows) { WriteSheet("Divination", rows); }
  void Start() {
    NewGame();
    Rooms(2);
    Home();
    AdsEventMgr_Left::Ins()->Init();
    // Puts the last divination two days back, so Stamped() is false until the test itself causes a
    // stamp.
    Chapter().AugurTime = Long();
    Seconds(1.5f);  // past the ad gateway's guard after the start
  }
  static NetDateTime Long() { return NetDateTime::FromTimePoint(TimeHelp::Now()).AddDays(-2); }
  static DivinationPanel& Open() { return *FunctionMerge::ShowUI<DivinationPanel>(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(engine::GameObject* g) { return g && g->activeSelf(); }
  static bool Showing() { return FunctionMerge::CheckUIIsShow<DivinationPanel>(); }
  static bool Stamped() {
    // A difference of up to 1 is allowed, since time may pass between the stamp and the check.
    return TimeHelp::TimeDuration(TimeHelp::Now(), PlayerDataMgr::Ins()->GetLastAugurTime(-1).ToTimePoint()) <= 1;
  }
  static std::string Playing(GiftItem& card) { return card.spine->AnimationState().GetCurrent(0)->animationName; }
  // Every resource the cards hold, summed, as the save holds it now.
  static std::map<int, BigInt> Held(const AwardMsg& m) {
    // Keyed by resource because cards may repeat: for prizes 2, 2 and 8 there are two entries, and
    // both amounts of resource 2 are then added to the same one.
    std::map<int, BigInt> held;
    for (int id : m.award_ID) held[id] = PlayerDataMgr::Ins()->GetResNum(id);
    return held;
  }
};

TEST_F(DivinationTest, TheChosenCardOpensLargerTheFacesTurnAtTheirOwnEventAndReceivePaysIt) {
  auto& net = Videos(EADShowResult::Success);
  DivinationPanel& p = Open();
  EXPECT_TRUE(AdsEventMgr_Left::Ins()->isPause) << "the left event waits while the cards are out";
  EXPECT_TRUE(Shown(p.ChooseGift_obj.get()));
  EXPECT_FALSE(Shown(p.ChooseOver_obj.get()));
  EXPECT_TRUE(Shown(p.Receive_btn.get()));
  EXPECT_TRUE(Shown(p.AdIcon_btn.get()));
  EXPECT_TRUE(Shown(p.OpenHandName_Text.get()));
  // The prize cards wait 1000 to the left while the player chooses; the choice brings them to 0.
  EXPECT_FLOAT_EQ(p.choseGiftParent->anchoredPosition().x, -1000);
  for (const auto& card : p.OpenAwardList) EXPECT_EQ(Playing(*card), "Idle");
  // A copy, so the expected amounts do not depend on what the panel does with its own record
  // later.
  const AwardMsg prizes = p.awardMsgAr;

  // Card 1 is taken, neither the first nor the last, so that enlarging or paying a fixed card
  // would show.
  p.chooseGiftList[1]->onClick.Invoke();
  EXPECT_TRUE(Stamped()) << "choosing starts the cooldown";
  EXPECT_TRUE(p.openBox);
  EXPECT_FALSE(Shown(p.ChooseGift_obj.get()));
  EXPECT_TRUE(Shown(p.ChooseOver_obj.get()));
  EXPECT_FALSE(Shown(p.Ad_btn->transform()->parent()->gameObject()));
  EXPECT_FALSE(p.close_Btn->interactable);
  EXPECT_FLOAT_EQ(p.choseGiftParent->anchoredPosition().x, 0);
  for (int i = 0; i < 3; ++i) {
    GiftItem& card = *p.OpenAwardList[i];
    EXPECT_FLOAT_EQ(card.transform()->localScale().x, i == 1 ? 1.3f : 1.0f) << i;
    EXPECT_EQ(Shown(card.rotaBg_obj.get()), i == 1);
    EXPECT_FALSE(Shown(card.iconBg.get())) << "face down until its own Open";
    EXPECT_EQ(Playing(card), i == 1 ? "Open_checked" : "Open");
    EXPECT_EQ(card.count_Text->text, GlobalFunction::NumberExtension(prizes.awardCount[i]));
  }

  // While the cards open, the ad and the close controls do nothing.
  p.Ad_btn->onClick.Invoke();
  p.close_Btn->onClick.Invoke();
  p.CloseBG_btn->onClick.Invoke();
  EXPECT_TRUE(net.asked.empty());
  EXPECT_TRUE(Showing());

  // Card 2's reveal shows its own face only and does not end the opening.
  engine::TrackEntry entry;
  // The event is made by hand and passed straight to card 2, which tests its handler apart from
  // the timing of the animations. openBox must stay true, as the opening ends with card 0.
  engine::AnimationEvent open;
  open.functionName = "Open";
  p.OpenAwardList[2]->OpenBox(entry, open);
  EXPECT_TRUE(Shown(p.OpenAwardList[2]->iconBg.get()));
  EXPECT_FALSE(Shown(p.OpenAwardList[0]->iconBg.get()));
  EXPECT_FALSE(Shown(p.OpenAwardList[1]->iconBg.get()));
  EXPECT_TRUE(p.openBox);
  // The animations' own events: card 0's "Open" ends the opening, "End" loops the idle.
  Seconds(1.2f);
  EXPECT_FALSE(p.openBox);
  EXPECT_TRUE(p.close_Btn->interactable);
  EXPECT_TRUE(Shown(p.Ad_btn->transform()->parent()->gameObject()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(p.OpenAwardList[i]->iconBg.get()));
    EXPECT_EQ(Playing(*p.OpenAwardList[i]), i == 1 ? "Open_Idle_checked" : "Open_Idle");
  }

  // Read after the reveal and before the claim, so the prize has to be paid by the Receive button
  // and not by the choice.
  std::map<int, BigInt> expected = Held(prizes);
  expected[prizes.award_ID[1]] += prizes.awardCount[1];
  p.Receive_btn->onClick.Invoke();
  EXPECT_FALSE(Showing());
  for (const auto& [id, amount] : expected) EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(id), amount) << "resource " << id;
  EXPECT_TRUE(Stamped());
  EXPECT_FALSE(AdsEventMgr_Left::Ins()->isPause);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetSpecialEventSave(-1)->eventState, AdsEventState_Left::ES_Over)
      << "a claim ends the left event";
}

TEST_F(DivinationTest, TheVideoBeforeChoosingPaysAllThreeAndStamps) {
  auto& net = Videos(EADShowResult::Success);
  DivinationPanel& p = Open();
  const AwardMsg prizes = p.awardMsgAr;
  std::map<int, BigInt> expected = Held(prizes);
  // Adds card by card, so that two cards of the same resource both count.
  for (int i = 0; i < 3; ++i) expected[prizes.award_ID[i]] += prizes.awardCount[i];
  // Opening alone does not start the cooldown; here the finished video does, with no card chosen.
  EXPECT_FALSE(Stamped());
  p.Ad_btn->onClick.Invoke();
  EXPECT_EQ(net.asked, std::vector<AdPlacement>{AdPlacement::ad_spectEvent3});
  EXPECT_FALSE(Showing());
  for (const auto& [id, amount] : expected) EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(id), amount) << "resource " << id;
  EXPECT_TRUE(Stamped());
}

TEST_F(DivinationTest, AdFreeHidesReceiveAndTheAdIconTheCardIsTakenByClosingAndTheAdStillAsks) {
  // Set before the panel opens, since the buttons are checked as the opening leaves them.
  FreeAds(true);
  // The failing video shows that the ad was asked for, yet pays nothing and leaves the panel open
  // for the second half of the test.
  auto& net = Videos(EADShowResult::Fail);
  DivinationPanel& p = Open();
  EXPECT_FALSE(Shown(p.Receive_btn.get()));
  EXPECT_FALSE(Shown(p.AdIcon_btn.get()));
  EXPECT_TRUE(Shown(p.Ad_btn.get()));
  p.Ad_btn->onClick.Invoke();
  EXPECT_EQ(net.asked, std::vector<AdPlacement>{AdPlacement::ad_spectEvent3}) << "the pass skips no video here";
  EXPECT_TRUE(Showing());

  const AwardMsg prizes = p.awardMsgAr;
  p.chooseGiftList[2]->onClick.Invoke();
  // Until the reveal is over the close button does nothing, so closing at once would not pay the
  // card.
  Seconds(1.2f);
  const BigInt held = PlayerDataMgr::Ins()->GetResNum(prizes.award_ID[2]);
  // With Receive hidden, closing is the way to take the chosen card.
  p.close_Btn->onClick.Invoke();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(prizes.award_ID[2]), held + prizes.awardCount[2]);
}

TEST_F(DivinationTest, AGoldCardIsMinutesOfTheRevenueAtOpeningTimesTheAdFreeMultiplier) {
  // A single row makes all three cards gold of the same amount, whatever the draw gives.
  Rows(R"([{"ID": 1, "AwardMIN": [1.0, 2.5], "Weight": 1, "UnlockCh": 1}])");
  NextWorld();
  Start();
  const BigInt revenue = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
  // With no revenue the expected amounts would all be 0 and the comparisons would prove nothing.
  ASSERT_GT(revenue, 0);
  // 2.5 minutes of revenue: at 100 a minute a card holds 250, and the ad-free multiplier of 2.5
  // makes it 625.
  const BigInt plain = GlobalFunction::Multiplication(revenue, 2.5f);
  DivinationPanel& p = Open();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.awardMsgAr.award_ID[i], 1);
    EXPECT_EQ(p.awardMsgAr.awardCount[i], plain);
  }
  p.CloseBG_btn->onClick.Invoke();
  EXPECT_FALSE(Showing());

  FreeAds(true);
  // Shows the same panel object again, so p now holds the new draw, made with the pass owned.
  Open();
  const BigInt adFree = GlobalFunction::Multiplication(plain, 2.5f);
  EXPECT_EQ(p.awardMsgAr.awardCount[0], adFree);
  p.chooseGiftList[0]->onClick.Invoke();
  Seconds(1.2f);
  EXPECT_EQ(p.OpenAwardList[0]->count_Text->text, GlobalFunction::NumberExtension(adFree));
  Rooms(3);  // the town earns more after the cards were drawn
  // Read after the rooms are added, so that the claim is the one thing left to change it. A
  // payment worked out anew would use the higher revenue and miss the expected sum.
  const BigInt gold = Gold();
  p.close_Btn->onClick.Invoke();
  EXPECT_EQ(Gold(), gold + adFree) << "the amount of the opening";
}

TEST_F(DivinationTest, OnlyTheChaptersRowsComeCardsMayRepeatAndClosingUnchosenStampsNothing) {
  std::set<int> seen;
  int repeats = 0;
  // Ninety draws at equal weights make a missing resource or a run without repeats practically
  // impossible. Silver keys hold 1000 of the 1090 total weight, so they would turn up at once if
  // the chapter did not keep them out.
  for (int round = 0; round < 30; ++round) {
    DivinationPanel& p = Open();
    const auto& ids = p.awardMsgAr.award_ID;
    seen.insert(ids.begin(), ids.end());
    // The condition counts as 0 or 1, so this is the number of rounds with a repeat, not the
    // number of repeated cards.
    repeats += ids[0] == ids[1] || ids[1] == ids[2] || ids[0] == ids[2];
    (round % 2 ? p.close_Btn : p.CloseBG_btn)->onClick.Invoke();
    ASSERT_FALSE(Showing());
  }
  EXPECT_EQ(seen, (std::set<int>{2, 4, 8})) << "silver keys come from chapter 2 on";
  EXPECT_GT(repeats, 0) << "each card is drawn on its own";
  // The saved time is still the one set by Start(), so none of the thirty openings or closings
  // touched it.
  EXPECT_EQ(PlayerDataMgr::Ins()->GetLastAugurTime(-1), Chapter().AugurTime);
  EXPECT_FALSE(Stamped()) << "closing before choosing stamps nothing";
}

TEST_F(DivinationTest, AChapterWithNothingToDrawClosesAtOnceAndGrantsNothing) {
  // The only row needs chapter 3, which leaves a new game with an empty draw.
  Rows(R"([{"ID": 1, "AwardMIN": [2.0, 20.0], "Weight": 30, "UnlockCh": 3}])");
  NextWorld();
  Start();
  const BigInt gems = PlayerDataMgr::Ins()->GetResNum(2);
  korvel::test::LogCapture log;
  // Shown without Open(), which would dereference a result that a panel closing during its own
  // opening need not give.
  FunctionMerge::ShowUI<DivinationPanel>();
  EXPECT_TRUE(log.Contains("随机奖励错误"));
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(Stamped());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(2), gems);
  // The early close must release the left event as well; otherwise it would stay paused with no
  // panel open.
  EXPECT_FALSE(AdsEventMgr_Left::Ins()->isPause);
}

}  // namespace
