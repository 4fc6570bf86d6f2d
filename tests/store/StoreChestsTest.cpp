// The store's chests: keys, gems, the free bronze chest, the ad buttons with
// the stand-in ad service and the ad-free pass, the silver ad day, the
// tutorial gate and the recruitment screen a chest opens.
#include <gtest/gtest.h>

#include "game/core/global/GlobalFunction.h"
#include "game/screens/RecruitManagerPanel.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;

namespace {

// Runs the store's chest section against a save set up for each case and checks keys, gems,
// counters and widgets afterwards. Arrange puts the save into a known state and opens the store; a
// test then either opens a chest with PrepareOpenBox or edits the save and calls BoxOnShow to
// redraw the section. Draws reads the result from the recruitment screen and closes it again.
// Tests that loop over a case table hide the store after each case, because the next Arrange
// starts a new game and opens it anew.
class StoreChestsTest : public korvel::test::StoreTest {
 protected:
  StoreChestsTest() {
    Texts({{{2, 3}, "Not enough gems"}, {{2, 9}, "No video"}, {{1, 11}, "Free"}, {{48, 24}, "Open"},
           {{48, 25}, "Open 10"}, {{48, 37}, "Watch"}});
  }
  // A new game past the chests' tutorial step, the bronze chest on its cooldown,
  // the given keys and gems, and the store open.
  StorePanel& Arrange(int bronze, int gold, int64_t gems, bool guide = true) {
    PlayerDataMgr& mgr = NewGame();
    mgr.GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::unlockShopManager), guide);
    // A new save's bronze chest is free at once. Stamping the present time starts its cooldown, so
    // that the cases meet the paths for keys, gems and ads instead of the free opening.
    mgr.GetStoreDataSave()->openBox1FeeTime = NetDateTime::FromTimePoint(TimeHelp::Now());
    GlobalFunction* g = GlobalFunction::Ins();
    // The key and gem setters add to the amount held, so the difference is passed: with 2 keys
    // held and 10 wanted, the call adds 8.
    g->SetBronzeKeyCount(bronze - g->GetBronzeKeyCount());
    g->SetGoldKeyCount(gold - g->GetGoldKeyCount());
    mgr.SetJewel(gems - mgr.GetJewel(), false);
    return OpenStore(std::make_shared<StorePanelData>(PurchaseOpenState::Box));
  }
  // The draws of the recruitment screen last opened; 0 when none is shown.
  int Draws(int box) {
    auto* recruit = UIMgr::Ins()->GetUIByAllUIDic<RecruitManagerPanel>();
    if (!recruit || !recruit->isShow() || !recruit->mPanelData) return 0;
    EXPECT_EQ(recruit->mPanelData->boxIndex, box);
    // The screen must start with all its draws still to come.
    EXPECT_EQ(recruit->mPanelData->maxCount, recruit->mPanelData->count);
    const int n = recruit->mPanelData->count;
    // Hiding the screen makes the next call return 0 unless another chest has been opened since.
    FunctionMerge::HideUI<RecruitManagerPanel>();
    return n;
  }
};

// Ten draws on keys need more than ten of them: 10 bronze keys give one draw and leave 9, while 11
// give ten and leave 1. Gold follows the same rule, so with exactly 10 keys the ten draws cost
// 2700 gems (3000 - 2700 = 300) and the keys stay. With 2699 gems nothing opens and nothing is
// taken. The bronze cases pass false for ten both times, so there the key count alone decides the
// number of draws.
TEST_F(StoreChestsTest, KeysAndGemsByChest) {
  struct Case {
    const char* name;
    int bronze, gold;
    int64_t gems;
    int box;
    bool ten;
    int draws, bronzeAfter, goldAfter;
    int64_t gemsAfter;
  } cases[] = {
      {"10 bronze keys open one", 10, 0, 0, 1, false, 1, 9, 0, 0},
      {"11 bronze keys open ten", 11, 0, 0, 1, false, 10, 1, 0, 0},
      {"gold ten with exactly 10 keys costs gems", 0, 10, 3000, 3, true, 10, 0, 10, 300},
      {"gold ten with 11 keys takes 10", 0, 11, 3000, 3, true, 10, 0, 1, 3000},
      {"gold one with a key", 0, 1, 0, 3, false, 1, 0, 0, 0},
      {"gold one for gems", 0, 0, 300, 3, false, 1, 0, 0, 0},
      {"gold ten, too few gems", 0, 10, 2699, 3, true, 0, 0, 10, 2699},
  };
  for (const Case& c : cases) {
    StorePanel& store = Arrange(c.bronze, c.gold, c.gems);
    // The badge already counts towards ten at 10 keys, although the press opens only one.
    if (c.box == 1 && c.bronze == 10) EXPECT_EQ(store.box1Count_Text->text, "10/10") << c.name;
    store.PrepareOpenBox(c.box, c.ten);
    EXPECT_EQ(Draws(c.box), c.draws) << c.name;
    EXPECT_EQ(GlobalFunction::Ins()->GetBronzeKeyCount(), c.bronzeAfter) << c.name;
    EXPECT_EQ(GlobalFunction::Ins()->GetGoldKeyCount(), c.goldAfter) << c.name;
    EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), c.gemsAfter) << c.name;
    FunctionMerge::HideUI<StorePanel>();
  }
}

TEST_F(StoreChestsTest, ANewSavesBronzeChestIsFreeAtOnce) {
  // Arrange is not used here, since it would stamp the free time and start the cooldown.
  NewGame();
  PlayerDataMgr::Ins()->GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::unlockShopManager), true);
  StorePanel& store = OpenStore(std::make_shared<StorePanelData>(PurchaseOpenState::Box));
  EXPECT_FALSE(store.beginDownTime) << "free: no countdown";
  EXPECT_TRUE(store.box1Free_obj->activeSelf());
  store.PrepareOpenBox(1, false);
  EXPECT_EQ(Draws(1), 1);
  // A free opening does not use up one of the chest's ads.
  EXPECT_EQ(Save().openBox1Num, 0);
  // The opening stamps the free time; the margin of 1 leaves room for the clock to move before the
  // check.
  EXPECT_LE(TimeHelp::TimeDuration(TimeHelp::Now(), Save().openBox1FeeTime.ToTimePoint()), 1);
  EXPECT_TRUE(store.beginDownTime) << "the cooldown runs again";
}

TEST_F(StoreChestsTest, BeforeTheChestsStepTheSectionHidesAndTheGuideButtonStays) {
  StorePanel& store = Arrange(0, 0, 0, false);
  EXPECT_FALSE(store.box_obj->activeSelf());
  EXPECT_FALSE(store.boxTab_btn->gameObject()->activeSelf());
  ASSERT_NE(store.GetBtn_Guide(0), nullptr);
  // The tutorial can still get the button while the section around it is hidden.
  EXPECT_EQ(store.GetBtn_Guide(0), store.box1Open_btn.get());
  EXPECT_EQ(store.GetBtn_Guide(1), nullptr);
}

TEST_F(StoreChestsTest, BronzeAdWithTheStandInAndWithTheAdFreePass) {
  StorePanel& store = Arrange(0, 0, 0);
  Frames(8, 0.25f);
  store.Box1AdPress();
  EXPECT_EQ(Tips("No video"), 1);
  EXPECT_EQ(Save().openBox1Num, 0) << "a failed ad counts nothing";
  EXPECT_EQ(Draws(1), 0);

  Save().freeAds = true;
  // Four rounds go one past the three ads that use up the chest without the pass, so a count that
  // kept growing would show here.
  for (int round = 0; round < 4; ++round) {
    store.BoxOnShow();
    EXPECT_FALSE(store.beginDownTime) << round << ": free on every refresh";
    EXPECT_EQ(Save().openBox1Num, 0) << round;
    store.PrepareOpenBox(1, false);
    EXPECT_EQ(Draws(1), 1) << round;
  }
}

TEST_F(StoreChestsTest, SilverAdDayRestartsAfter86399Seconds) {
  StorePanel& store = Arrange(0, 0, 0);
  // The two ages lie one second either side of a full day of 86400 seconds.
  for (auto [age, reset] : {std::pair{86399.0, false}, std::pair{86401.0, true}}) {
    Save().openBox2FeeTime = NetDateTime::FromTimePoint(TimeHelp::Now()).AddSeconds(-age);
    // Two is the silver chest's ad limit, so the ad button appears only if the refresh sets the
    // count back to 0.
    Save().openBox2Num = 2;
    store.BoxOnShow();
    EXPECT_EQ(Save().openBox2Num, reset ? 0 : 2) << age;
    EXPECT_EQ(store.box2Ad_btn->gameObject()->activeSelf(), reset) << age << ": shown below the limit";
  }
}

// The numbers shown are the ads left out of three: 2 used give a tip of "1", and 1 used gives "2".
// With the pass the used ad is forgotten and the tip reads "3". The tip goes with a free chest or
// one opened by an ad, the separate ad button with a chest opened by keys, so no case shows both.
TEST_F(StoreChestsTest, BronzeLooksByCase) {
  struct Case {
    const char* name;
    int keys, adsUsed;
    bool cooldownOver, adFree;
    bool badge;
    int badgeSprite;
    float badgeScale;
    const char* label;  // empty: hidden
    const char* count;
    ImgState look;
    const char* adTip;  // empty: hidden
    const char* adButton;
  } cases[] = {
      {"free after the cooldown", 0, 2, true, false, false, 0, 0, "Free", "", ImgState::green, "1", ""},
      {"free by the pass", 0, 1, false, true, false, 0, 0, "Free", "", ImgState::green, "3", ""},
      {"keys, ads left", 3, 1, false, false, true, 0, 0.4f, "Open", "3/1", ImgState::ornge, "", "2"},
      {"ten keys", 12, 3, false, false, true, 0, 0.4f, "Open 10", "12/10", ImgState::ornge, "", ""},
      {"no keys, an ad", 0, 1, false, false, true, 1, 0.8f, "", "Watch", ImgState::green, "2", ""},
      {"used up", 0, 3, false, false, true, 0, 0.4f, "Open", "0/1", ImgState::gray, "", ""},
  };
  for (const Case& c : cases) {
    StorePanel& store = Arrange(c.keys, 0, 0);
    StoreDataSave& save = Save();
    save.openBox1Num = c.adsUsed;
    save.freeAds = c.adFree;
    // Arrange has just started the cooldown; moving its start four hours back puts the chest past
    // it.
    if (c.cooldownOver) save.openBox1FeeTime = NetDateTime::FromTimePoint(TimeHelp::Now()).AddSeconds(-4 * 3600);
    // The store was opened before these edits to the save, so the section has to be drawn again.
    store.BoxOnShow();
    EXPECT_EQ(store.box1Key_sprite->gameObject()->activeSelf(), c.badge) << c.name;
    if (c.badge) {
      EXPECT_EQ(store.box1Key_sprite->curSpriteIndex, c.badgeSprite) << c.name;
      EXPECT_FLOAT_EQ(store.box1Key_sprite->transform()->localScale().x, c.badgeScale) << c.name;
      EXPECT_EQ(store.box1Count_Text->text, c.count) << c.name;
    }
    // An empty string in the table means hidden, which its first character tells: it is then the
    // terminating zero.
    EXPECT_EQ(store.box1Label_Text->gameObject()->activeSelf(), *c.label != 0) << c.name;
    if (*c.label) EXPECT_EQ(store.box1Label_Text->text, c.label) << c.name;
    EXPECT_EQ(store.box1Open_look->imgState, c.look) << c.name;
    EXPECT_EQ(store.box1AdTip_obj->activeSelf(), *c.adTip != 0) << c.name;
    if (*c.adTip) EXPECT_EQ(store.box1AdTip_Text->text, c.adTip) << c.name;
    EXPECT_EQ(store.box1Ad_btn->gameObject()->activeSelf(), *c.adButton != 0) << c.name;
    if (*c.adButton) EXPECT_EQ(store.box1AdNum_Text->text, c.adButton) << c.name;
    FunctionMerge::HideUI<StorePanel>();
  }
}

TEST_F(StoreChestsTest, SilverAndGoldBadgesFollowKeysAndGems) {
  StorePanel& store = Arrange(0, 0, 100);
  GlobalFunction* g = GlobalFunction::Ins();
  EXPECT_EQ(store.box2Key_sprite->curSpriteIndex, 2) << "no silver key: the gem price";
  EXPECT_EQ(store.box2Count_Text->text, "100");
  EXPECT_EQ(store.box2Btn_sprite->curSpriteIndex, 1) << "enough gems";
  EXPECT_EQ(store.box3OneKey_sprite->curSpriteIndex, 1);
  EXPECT_EQ(store.box3OneCount_Text->text, "300");
  EXPECT_EQ(store.box3One_look->imgState, ImgState::gray) << "100 gems of 300";
  EXPECT_EQ(store.box3Ten_look->imgState, ImgState::gray);
  // Silver ad: the ad icon without the pass, the text with it; the tip counts what is left.
  EXPECT_TRUE(store.box2AdIcon_obj->activeSelf());
  EXPECT_FALSE(store.box2AdLabel_Text->gameObject()->activeSelf());
  EXPECT_EQ(store.box2AdTip_Text->text, "2");
  Save().freeAds = true;
  // One of the two silver ads is used, so the tip below reads "1".
  Save().openBox2Num = 1;
  store.BoxOnShow();
  EXPECT_FALSE(store.box2AdIcon_obj->activeSelf());
  EXPECT_TRUE(store.box2AdLabel_Text->gameObject()->activeSelf());
  EXPECT_EQ(store.box2AdLabel_Text->text, "Free");
  EXPECT_EQ(store.box2AdTip_Text->text, "1");

  // The amount is added, so 100 gems become 1. That is too few for any price, and the looks below
  // can only come from the keys.
  PlayerDataMgr::Ins()->SetJewel(-99, false);
  g->SetSilverKeyCount(12);
  g->SetGoldKeyCount(11);
  store.BoxOnShow();
  EXPECT_EQ(store.box2Key_sprite->curSpriteIndex, 0);
  EXPECT_EQ(store.box2Count_Text->text, "12/10");
  EXPECT_EQ(store.box2Label_Text->text, "Open 10");
  EXPECT_EQ(store.box2Btn_sprite->curSpriteIndex, 1) << "keys need no gems";
  EXPECT_EQ(store.box3OneKey_sprite->curSpriteIndex, 0);
  EXPECT_EQ(store.box3OneCount_Text->text, "11/1");
  EXPECT_EQ(store.box3One_look->imgState, ImgState::green);
  EXPECT_EQ(store.box3TenKey_sprite->curSpriteIndex, 0);
  EXPECT_EQ(store.box3TenCount_Text->text, "11/10");
  EXPECT_EQ(store.box3Ten_look->imgState, ImgState::green);

  // This leaves no silver keys and 11 - 1 = 10 gold keys, one short of what ten draws on keys
  // need, so the ten button goes back to its gem price.
  g->SetSilverKeyCount(-12);
  g->SetGoldKeyCount(-1);
  store.BoxOnShow();
  EXPECT_EQ(store.box2Btn_sprite->curSpriteIndex, 3) << "1 gem of 100";
  EXPECT_EQ(store.box3TenKey_sprite->curSpriteIndex, 1) << "ten keys are not more than ten";
  // The price passes through the game's number format, so the expected text is made the same way
  // and not written out.
  EXPECT_EQ(store.box3TenCount_Text->text, GlobalFunction::NumberExtension(2700));
}

}  // namespace
