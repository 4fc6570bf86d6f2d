// Soldier cards: the catalogue tab (owned cards first, the total attack, the
// five milestones), a card's details with its upgrades and gem reward, and
// the unlock announcement that waits for other screens, on the shipped
// templates and sheets written here.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/SoldierCardInfor.h"
#include "game/battle/SoldierCard_Tab.h"
#include "game/battle/SoldierCatalogPanel.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/SoldierCardData.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/UnlockSoldierPanel.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/TechSkillManage.h"
#include "game/tables/sheets/SoldierReward.h"
#include "game/tables/sheets/TacticalDossier.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/screens/Shown.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;
using korvel::test::Shown;
using korvel::test::TimesHeard;

namespace {

// Plays the soldier card screens by invoking their button callbacks and reading back texts,
// visibility and the save. A test calls Cards first, which writes the sheets and language and then
// starts a new game; it then gives itself cards through Own, and Tab opens the catalogue on its
// soldier page. From there Card picks an entry by display position and Open taps it to reach the
// details view. The save manager and the queue of cards to announce are shared by the tests, so
// the queue is emptied both in Cards and in the destructor.
class SoldierCardsTest : public korvel::test::SaveAccessorTest {
 protected:
  // n cards, card k named (9, k) with rarity 1 + k % 3; card 2's level arrays stop at level 1.
  void Cards(int n, const std::string& reward = R"([{"SoldierCount":[1,3,6,10,16],"RewardType":[1,2,3,2,2],
                                                     "RewardNum":[100,20,30,40,50]}])") {
    // The two card sheets grow side by side in one loop, so each ID has a row in both.
    std::string dossier = "[", levels = "[";
    for (int k = 1; k <= n; ++k) {
      const std::string id = std::to_string(k), sep = k > 1 ? "," : "";
      dossier += sep + R"({"ID":)" + id + R"(,"HeroName":[9,)" + id + R"(],"HeroDesc":[9,1],"Rarity":)" +
                 std::to_string(1 + k % 3) + R"(,"SpineName":"Spine_Soldier_1","HalfBodyIcon":"SoldierHalf_)" + id +
                 R"(","RewardDia":25})";
      // A raise from level L reads entry L of Effect: from level 3 it gives Effect[3] = 28, from
      // level 4 Effect[4] = 40. Level 5 finds no entry, which makes it the top. Card 2 has two
      // entries, so it is at its top from level 2.
      levels += sep + R"({"ID":)" + id +
                (k == 2 ? R"(,"CostType":[0,4],"Cost":[0,100],"Effect":[5,10]})"
                        : R"(,"CostType":[0,4,4,4,4],"Cost":[0,100,100,100,100],"Effect":[5,10,18,28,40]})");
    }
    WriteSheet("TacticalDossier", dossier + "]");
    WriteSheet("SoldierGetAtt", levels + "]");
    WriteSheet("SoldierReward", reward);
    WriteSheet("ResMoney", R"([{"ID":1,"icon":"Res_1"},{"ID":2,"icon":"Res_2"},{"ID":3,"icon":"Res_3"},
                              {"ID":4,"icon":"Res_4"}])");
    std::string error;
    // A name such as [9,3] means table 9, third entry counted from 1, hence "Cy" for card 3. Table
    // 9 holds sixteen names, which bounds n for tests that read names.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"9": ["Ana","Bo","Cy","Di","Ed","Flo","Gus","Hal","Ivy","Jo","Kai","Lu","Mo","Ned","Oz","Pia"],
                              "49": ["Collected","","Catalogue","Unknown soldier"],
                              "68": ["Attack bonus","","Soldier Cards"]}})",
        error));
    NewGame();
    korvel::test::HearEffectSounds();
    // The queue is static and outlives a test, so ids left by an earlier one would otherwise be
    // announced here.
    SceneChapterCol::unlockCardId().clear();
  }
  ~SoldierCardsTest() override { SceneChapterCol::unlockCardId().clear(); }

  // A card owned without its announcement.
  static SoldierCardData& Own(int id, int level = 1, int atkEff = 5) {
    // The card goes straight into the saved dictionary because AddSodilerSave would also queue its
    // announcement. Level and bonus are set independently, so the caller passes a matching pair
    // such as level 3 with 18. The returned reference is the saved object itself, so later edits
    // reach the save.
    auto& cards = PlayerDataMgr::Ins()->GetAllSodilerSave();
    cards.Add(id, Box<SoldierCardData>::Make(id));
    SoldierCardData& c = *PlayerDataMgr::Ins()->GetSodilerSave(id);
    c.level = level;
    c.atkEff = atkEff;
    return c;
  }
  static SoldierCatalogPanel& Tab() {
    auto* catalogue = FunctionMerge::ShowUI<ManagerCatalogPanel>();
    EXPECT_TRUE(catalogue && catalogue->soldierRolePanel && catalogue->soldier_toggle);
    // Switching the toggle on brings up the soldier page. Cards given after this point need
    // another OnShow before the page counts them.
    catalogue->soldier_toggle->setIsOn(true);
    return *catalogue->soldierRolePanel;
  }
  // The index is the position on the page, not the card's ID, and owned cards move to the front.
  // An index past the end throws instead of reading stray memory.
  static SoldierCard_Tab& Card(SoldierCatalogPanel& tab, size_t i) { return *tab.Car_List.at(i); }
  static SoldierCardInfor& Open(SoldierCatalogPanel& tab, size_t i) {
    Card(tab, i).click_btn->onClick.Invoke();
    EXPECT_TRUE(Shown(tab.soldierCardInfor));
    return *tab.soldierCardInfor;
  }
  // Sets the balance of resource 4, the one the upgrades cost, to exactly hasNow. SetResNum takes
  // a change, so the difference is passed: with 50 in hand, Pay(100) adds 50.
  static void Pay(int hasNow) {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.SetResNum(4, hasNow - mgr.GetResNum(4), false);
  }
  static void Tap(engine::Button* b) { b->onClick.Invoke(); }
  // Converts to whole frames at 60 a second; the added half rounds to the nearest, so 0.6 s is 36
  // frames and 1.6 s is 96.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(SoldierCardsTest, UpgradesPayTheNextBonusUpToTheTopAndThePriceTurnsRedWhenShort) {
  Cards(3);
  Own(1, 3, 18);
  // 150 covers one raise at 100 and leaves 50, too little for a second.
  Pay(150);
  SoldierCatalogPanel& tab = Tab();
  SoldierCardInfor& view = Open(tab, 0);
  EXPECT_EQ(view.Title2_Text->text, "LV.3");
  EXPECT_EQ(view.AtkPower1_Text->text, "18%");
  EXPECT_EQ(view.AtkPower2_Text->text, "28%");
  EXPECT_EQ(view.upSoldierNum_Text->text, "<color=#21F126>150</color>/100");
  ASSERT_TRUE(view.upSoldierIcon_img->sprite);
  EXPECT_EQ(view.upSoldierIcon_img->sprite->name(), "Res_4");

  Tap(view.upSoldier_btn.get());
  // Bound to the saved card, so the checks after the later taps read its current level through the
  // same reference.
  const SoldierCardData& card = *PlayerDataMgr::Ins()->GetSodilerSave(1);
  EXPECT_EQ(card.level, 4);
  EXPECT_EQ(card.atkEff, 28) << "the bonus the raise was priced for";
  EXPECT_EQ(view.upSoldierNum_Text->text, "<color=#FF3B3B>50</color>/100") << "short now: red at the refresh";

  // The refused raise must leave level and balance untouched; the error sound is its one effect
  // checked here.
  Tap(view.upSoldier_btn.get());
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
  EXPECT_EQ(card.level, 4);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(4), 50);

  // Exactly the price, to show that a balance equal to the cost is enough.
  Pay(100);
  Tap(view.upSoldier_btn.get());
  EXPECT_EQ(card.level, 5);
  EXPECT_EQ(card.atkEff, 40) << "Effect[4]";
  EXPECT_TRUE(Shown(view.max_obj));
  EXPECT_FALSE(Shown(view.upSoldier_btn));
  EXPECT_FALSE(Shown(view.Arrow_obj));
  EXPECT_EQ(view.AtkPower2_Text->text, "");
  EXPECT_EQ(tab.AtkPower_Text->text, "0") << "no room combat yet: the total is rewritten all the same";
}

TEST_F(SoldierCardsTest, ALevelPastItsArraysShowsTheTopAndTheRewardPaysOnce) {
  Cards(3);
  Own(2, 3, 10);  // card 2's arrays hold levels 0 and 1 only
  SoldierCatalogPanel& tab = Tab();
  // Card 2 is the one card owned, so it stands at position 0 ahead of cards 1 and 3.
  SoldierCardInfor& view = Open(tab, 0);
  EXPECT_TRUE(Shown(view.max_obj));
  EXPECT_FALSE(Shown(view.upSoldier_btn));
  EXPECT_EQ(view.AtkPower2_Text->text, "");

  SoldierCard_Tab& card = Card(tab, 0);
  EXPECT_TRUE(Shown(card.tips_obj));
  EXPECT_TRUE(Shown(view.Award_obj));
  EXPECT_EQ(view.awardNum_text->text, "25");
  // Taken before the taps, since the check is on the gain of 25 and not on an absolute balance.
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  Tap(view.award_btn.get());
  Tap(view.award_btn.get());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 25) << "a second tap adds nothing";
  EXPECT_FALSE(Shown(view.Award_obj));
  // The list entry behind the details view loses its dot at the same moment, without the tab being
  // shown again.
  EXPECT_FALSE(Shown(card.tips_obj));
  EXPECT_TRUE(PlayerDataMgr::Ins()->GetSodilerSave(2)->receiveAward);

  Tap(view.cloose_btn.get());
  EXPECT_FALSE(Shown(tab.soldierCardInfor));
}

TEST_F(SoldierCardsTest, OwnedCardsComeFirstAndALockedOneShowsItsCoverAndOpensNothing) {
  Cards(3);
  Own(3);
  SoldierCatalogPanel& tab = Tab();
  ASSERT_EQ(tab.Car_List.size(), 3u);
  SoldierCard_Tab& owned = Card(tab, 0);
  ASSERT_TRUE(owned.car_proper);
  EXPECT_EQ(owned.car_proper->ID, 3);
  EXPECT_EQ(owned.name_text->text, "Cy");
  // The frame index is the rarity less one: card 3 has rarity 1 + 3 % 3 = 1, so frame 0. A missing
  // image yields -1 and fails the check.
  EXPECT_EQ(owned.bgImg ? owned.bgImg->curSpriteIndex : -1, 0) << "rarity 1: the first frame";
  EXPECT_TRUE(owned.name_outline->enabled());
  ASSERT_TRUE(owned.icon_img->sprite);
  EXPECT_EQ(owned.icon_img->sprite->name(), "SoldierHalf_3");
  // With card 3 moved to the front, cards 1 and 2 land on positions 1 and 2, which is why position
  // and ID can be compared directly.
  for (size_t i : {1u, 2u}) {
    SoldierCard_Tab& locked = Card(tab, i);
    EXPECT_EQ(locked.car_proper->ID, static_cast<int>(i)) << "the others in table order";
    EXPECT_TRUE(Shown(locked.unlock_obj));
    EXPECT_FALSE(Shown(locked.tips_obj));
    EXPECT_FALSE(locked.name_outline->enabled());
    EXPECT_EQ(locked.name_text->text, "<color=#776F82>Unknown soldier</color>");
  }
  Card(tab, 1).click_btn->onClick.Invoke();
  EXPECT_FALSE(Shown(tab.soldierCardInfor)) << "a locked card opens nothing";
}

TEST_F(SoldierCardsTest, TheTotalAttackRaisesTheRoomsCombatByTheCardsAndTechnologyThirteen) {
  Cards(3);
  ChapterData& c = Chapter();
  // A fresh list, so the two rooms added below are the chapter's whole combat: 600 + 400 = 1000.
  c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
  for (float combat : {600.0f, 400.0f}) {
    auto room = Box<ShopRoomSave>::Make();
    room->curCombatNum = combat;
    c.shopRoomSaveList.Add(std::move(room));
  }
  Own(1, 2, 10);
  Own(2, 3, 20);
  TechSkillEff::skillEffList()[TechSkillType::skill_13] = 5;
  SoldierCatalogPanel& tab = Tab();
  // The percentages are added before they are applied: 10 + 20 from the cards and 5 from the
  // technology make 35 %, and 1000 × 1.35 = 1350. Multiplying them one after another would give a
  // different total.
  EXPECT_EQ(tab.AtkPower_Text->text, "1350");
  // The effect list is static, so the entry is removed to keep the 5 % out of later tests.
  TechSkillEff::skillEffList().erase(TechSkillType::skill_13);
}

TEST_F(SoldierCardsTest, MilestonesFillTheBarPayOnceAndThenShowTheirTip) {
  // Four counts and twelve cards: the fifth milestone is every card.
  Cards(12, R"([{"SoldierCount":[1,3,6,10],"RewardType":[1,2,3,2,1],"RewardNum":[100,20,1500,40,50]}])");
  SoldierCatalogPanel& tab = Tab();
  EXPECT_EQ(tab.collectProgNum_Text->text, " <color=#089835>0</color>/12");
  EXPECT_FLOAT_EQ(tab.collectProg_img->fillAmount(), 0);
  // The row gives four counts; the fifth is filled with the number of cards in the sheet, 12,
  // which is also the total on the progress text.
  EXPECT_EQ(SoldierReward_DataGetter::GetDataByIndex(0).SoldierCount, (std::vector<int>{1, 3, 6, 10, 12}));
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(Shown(tab.boxReach_obj[static_cast<size_t>(i)])) << i;
    EXPECT_FALSE(Shown(tab.boxGet_obj[static_cast<size_t>(i)])) << i;
    // rfind with position 0 matches at the start only, so this asks whether the text begins with
    // the colour tag that marks a milestone not yet reached.
    EXPECT_EQ(tab.boxNum_Text[static_cast<size_t>(i)]->text.rfind("<color=#194A7C>", 0), 0u) << "still open " << i;
  }

  for (int id = 1; id <= 6; ++id) Own(id);
  // Own writes to the save behind the page's back, so the page is shown again to recount. Six
  // cards reach the counts 1, 3 and 6 but not 10, and fill 6/12 of the bar.
  tab.OnShow();
  EXPECT_EQ(tab.collectProgNum_Text->text, " <color=#089835>6</color>/12");
  EXPECT_FLOAT_EQ(tab.collectProg_img->fillAmount(), 0.5f);
  EXPECT_TRUE(Shown(tab.boxReach_obj[2]));
  EXPECT_EQ(tab.boxNum_Text[2]->text, "6");
  EXPECT_FALSE(Shown(tab.boxReach_obj[3]));

  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const BigInt gold = mgr.GetGold();
  const int64_t gems = mgr.GetJewel();
  Tap(tab.box_Nbtn[0]->button());  // type 1: gold
  Tap(tab.box_Nbtn[1]->button());  // type 2: gems
  Tap(tab.box_Nbtn[2]->button());  // type 3: gems too
  EXPECT_EQ(mgr.GetGold(), gold + 100);
  EXPECT_EQ(mgr.GetJewel(), gems + 20 + 1500);
  // Holds the box tapped last, counted from 0.
  EXPECT_EQ(tab.clickBtnIndex, 2);
  EXPECT_TRUE(Shown(tab.boxGet_obj[0]));
  EXPECT_FALSE(Shown(tab.collectProgTips_obj));

  // Claimed or not reached: only the tip, its icon usable for gems of type 2.
  struct Case {
    int box;
    const char* amount;
    bool iconUsable;
  };
  // Boxes 2 and 1 were claimed above, and box 3 needs 10 cards while 6 are owned. Box 2 pays type
  // 3, so its icon stays unusable although it also paid gems; its amount shows the thousands
  // separator.
  for (const Case& c : {Case{2, "X1,500", false}, Case{1, "X20", true}, Case{3, "X40", true}}) {
    Tap(tab.box_Nbtn[static_cast<size_t>(c.box)]->button());
    EXPECT_TRUE(Shown(tab.collectProgTips_obj)) << c.box;
    EXPECT_EQ(tab.collectProgTipsNum_Text->text, c.amount);
    EXPECT_EQ(tab.collectProgTipsGold_btn->interactable, c.iconUsable) << c.box;
  }
  EXPECT_EQ(mgr.GetGold(), gold + 100);
  EXPECT_EQ(mgr.GetJewel(), gems + 1520) << "nothing paid twice, nothing paid early";
  EXPECT_TRUE(mgr.GetCardDataMsg()->receiveProg[0] && mgr.GetCardDataMsg()->receiveProg[2]);
  EXPECT_FALSE(mgr.GetCardDataMsg()->receiveProg[3]);
}

TEST_F(SoldierCardsTest, AFiveEntryRowKeepsItsFifthAndShortRowsLeaveMilestonesOutOfReach) {
  // The fifth count is deliberately below both the fourth and the number of cards, so an 8 on the
  // progress text can have come from the row alone.
  Cards(12, R"([{"SoldierCount":[1,3,6,10,8],"RewardType":[2,2,2,2,2],"RewardNum":[1,1,1,1,1]}])");
  Own(1);
  SoldierCatalogPanel& tab = Tab();
  EXPECT_EQ(tab.collectProgNum_Text->text, " <color=#089835>1</color>/8") << "the row's own fifth, not the 12 cards";
}

TEST_F(SoldierCardsTest, ShortRewardRowsLogAndTheirMissingMilestonesNeverPay) {
  // Three counts and four rewards: milestone 3 has no count, milestone 4 no reward.
  Cards(3, R"([{"SoldierCount":[1,2,3],"RewardType":[2,2,2,2],"RewardNum":[5,5,5,5]}])");
  // The cards' own gem rewards are marked as taken, so that the gems and the red point below
  // depend on the milestones alone.
  for (int id = 1; id <= 3; ++id) Own(id).receiveAward = true;
  SoldierCatalogPanel& tab = Tab();
  EXPECT_EQ(tab.collectProgNum_Text->text, " <color=#089835>3</color>/3");
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int64_t gems = mgr.GetJewel();
  for (size_t i = 0; i < 4; ++i) Tap(tab.box_Nbtn[i]->button());
  // The receive button is tapped after the single boxes, so it too must pay nothing for milestones
  // 3 and 4 or a second time for the others. Three milestones at 5 gems give the 15.
  Tap(tab.receive_Nbtn->button());
  EXPECT_EQ(mgr.GetJewel(), gems + 15) << "only the three milestones with a count and a reward";
  EXPECT_FALSE(mgr.GetCardDataMsg()->receiveProg[3]);
  EXPECT_FALSE(mgr.GetCardDataMsg()->receiveProg[4]);
  EXPECT_FALSE(Shown(tab.boxReach_obj[3]));
  EXPECT_EQ(tab.boxNum_Text[3]->text, "");
  EXPECT_FALSE(ManagerCatalogPanel::SoldierRewardReady()) << "no unreachable milestone keeps the red point on";
}

TEST_F(SoldierCardsTest, CardsAreAnnouncedOnceOtherScreensCloseOneAfterTheOther) {
  Cards(3);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // The catalogue has to be open before the cards are added, otherwise the announcement would have
  // nothing to wait for.
  ASSERT_TRUE(FunctionMerge::ShowUI<ManagerCatalogPanel>());
  mgr.AddSodilerSave(2);
  mgr.AddSodilerSave(3);
  // The panel counts as showing while its content is still hidden; checkShowUI stays set as long
  // as it is waiting.
  auto* panel = FunctionMerge::GetShowingUI<UnlockSoldierPanel>();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(Shown(panel->content_obj)) << "the catalogue is open";
  EXPECT_TRUE(panel->checkShowUI);
  Seconds(1);
  EXPECT_FALSE(Shown(panel->content_obj));

  FunctionMerge::HideUI<ManagerCatalogPanel>();
  Seconds(0.6f);
  EXPECT_TRUE(Shown(panel->content_obj)) << "retried within half a second of the close";
  EXPECT_EQ(panel->name_Text->text, "Bo");
  Tap(panel->award_btn.get());
  EXPECT_EQ(SceneChapterCol::unlockCardId().size(), 2u) << "a tap within 1.5 s of the card does nothing";
  EXPECT_TRUE(Shown(panel->middle_obj));

  Seconds(1);
  Tap(panel->bg_btn.get());  // the background taps the award button
  // Card 2 leaves the queue at the tap, not at the end of its flight, so the queue already holds
  // just card 3 while the effect plays.
  EXPECT_EQ(SceneChapterCol::unlockCardId(), std::vector<int32_t>{3});
  EXPECT_FALSE(Shown(panel->middle_obj));
  EXPECT_TRUE(Shown(panel->effect_obj));
  Tap(panel->award_btn.get());
  EXPECT_EQ(SceneChapterCol::unlockCardId().size(), 1u) << "ignored while the card flies";
  Seconds(1.6f);
  EXPECT_FALSE(Shown(panel->effect_obj));
  EXPECT_EQ(panel->name_Text->text, "Cy");
  // Each new card starts its own 1.5 s during which taps are ignored, so the wait must be longer
  // than that before the last tap.
  Seconds(1.6f);
  Tap(panel->award_btn.get());
  Seconds(1.6f);
  EXPECT_TRUE(SceneChapterCol::unlockCardId().empty());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<UnlockSoldierPanel>()) << "closed with the queue empty";
}

}  // namespace
