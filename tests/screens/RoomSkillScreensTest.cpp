// The room skill screens over the room screen: a room skill's detail and
// upgrade, the missing-books purchase, the unlock celebration and the
// artifact sheet, on the shipped templates and sheets written here.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/SkillPosInsufficienPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/StoreRoomPanel_ArtifactWeapon.h"
#include "game/screens/StoreRoomPanel_UnlockSkill.h"
#include "game/screens/StoreSkillPanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/screens/Shown.h"
#include "tests/support/EffectSounds.h"
#include "tests/support/ScreenSupport.h"

using namespace Korvel;
using korvel::test::Shown;
using korvel::test::TimesHeard;

namespace {

// The constructor writes small sheets and texts, so each number a test expects can be traced to a
// row here. Game() then makes a save with room 1 unlocked and returns its record, and OpenRoom()
// shows the room screen whose skill buttons lead to the other screens. The tests invoke button
// handlers directly and compare three things: what the screens draw, what the save holds and which
// sounds were heard. Sound counts run on through a test, so an added click can change later
// expectations.
class RoomSkillScreensTest : public korvel::test::SaveAccessorTest {
 protected:
  RoomSkillScreensTest() {
    // The price of one missing skill book in gems: five missing books cost 50.
    WriteSheet("AppConst", R"({"SKillBookToGem": 10})");
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"StoreName":[9,1],"MaxServiceDesks":1,"ForgeUnlockCost":["100"],
                                      "PassiveSkillLv":[5,20,40,60]}])");
    WriteSheet("StageUp", R"([{"ID":1,"UpgradeExpense":"10","StageIcon":"RoomStage_1_1"}])");
    WriteSheet("ForgeTime", R"([{"ID":1,"BaseExpense":"1000","CraftingDuration":10,"MaxLevel":4}])");
    // Skill 0 adds no success (its level-2 value shows without a plus), skill 1 does.
    WriteSheet("skillTier4Level1", R"([
      {"roomId":1,"SkillName":[9,2],"SkillDesc":[9,3],"DamageDesc":[9,4],"Icon":"RoomSkill_1_1","SuccessRate":0,"Probability":5,"UpgradeCost":8},
      {"roomId":1,"SkillName":[9,2],"SkillDesc":[9,3],"DamageDesc":[9,4],"Icon":"RoomSkill_1_2","SuccessRate":3,"Probability":6,"UpgradeCost":8}])");
    // The skill screen takes its level-2 value from Probability here, 12 and 14, but decides on
    // the plus sign by SuccessRate in the level-1 sheet.
    WriteSheet("skillTier4Level2", R"([
      {"roomId":1,"SkillName":[9,2],"SkillDesc":[9,3],"DamageDesc":[9,4],"Icon":"RoomSkill_1_1","SuccessRate":0,"Probability":12},
      {"roomId":1,"SkillName":[9,2],"SkillDesc":[9,3],"DamageDesc":[9,4],"Icon":"RoomSkill_1_2","SuccessRate":6,"Probability":14}])");
    WriteSheet("Artifact", R"([{"roomId":1,"desc":[9,5],"icon":"Artifact_1","UpCostGems":300,"SuccessRate":4,"SellingPrice":7}])");
    std::string error;
    // Sheets point into these groups by position counted from 1, so [9,4] is "Chance {0}", and the
    // coloured value replaces {0}.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"2": ["","","Not enough gems"],
                              "9": ["Room","Skill","Skill text","Chance {0}","Artifact text"],
                              "30": ["Owned","","Forging success {0}","Selling price {0}","Artifact"]}})",
        error));
  }

  // The returned reference is the save's own record, so upgrades made through the screens can be
  // read from it. Skills 0 and 1 start at level 1; entry 4, the artifact, stays at 0, which means
  // not owned.
  ShopRoomSave& Game() {
    PlayerDataMgr& mgr = NewGame();
    mgr.UnlockRoom(1);
    korvel::test::HearEffectSounds();
    ShopRoomSave& room = *mgr.GetShopRoom_ID(1);
    room.skillLv[0] = 1;
    room.skillLv[1] = 1;
    return room;
  }
  static StoreRoomPanel& OpenRoom() {
    auto* p = FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(0, true));
    // ASSERT_TRUE returns without a value and so cannot be used in a function that returns one.
    EXPECT_TRUE(p);
    return *p;
  }
  // SetHeroSkillPos, like SetJewel below, adds its argument. Passing the difference sets an exact
  // amount: going from 299 gems to 300 passes 1.
  static void SetBooks(int n) { PlayerDataMgr::Ins()->SetHeroSkillPos(n - PlayerDataMgr::Ins()->GetHeroSkillPos()); }
  static void SetGems(int64_t n) { PlayerDataMgr::Ins()->SetJewel(n - PlayerDataMgr::Ins()->GetJewel()); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(RoomSkillScreensTest, TheLevelTwoValueTakesAPlusOnlyAfterAPositiveLevelOneSuccessRate) {
  Game();
  StoreRoomPanel& room = OpenRoom();
  room.Shill_btn[0]->onClick.Invoke();
  auto* skill = FunctionMerge::GetShowingUI<StoreSkillPanel>();
  ASSERT_TRUE(skill);
  // Skill 0 has a level-1 success rate of 0, so 12% stands without a plus; skill 1 has 3 and shows
  // +14%. The level-1 line carries its plus even at rate 0.
  EXPECT_EQ(skill->skillDec3_Text->text, "<color=#8EFB4D>12%</color>");
  EXPECT_EQ(skill->skillDec2_Text->text, "Chance <color=#8EFB4D>+5%</color>");
  skill->close_btn->onClick.Invoke();
  // The closed skill screen is shown again as the same object, so the pointer taken above still
  // serves.
  room.Shill_btn[1]->onClick.Invoke();
  EXPECT_EQ(skill->skillDec3_Text->text, "<color=#8EFB4D>+14%</color>");
}

TEST_F(RoomSkillScreensTest, BuyingTheMissingBooksRedrawsTheSkillScreenAndTheUpgradeTakesThem) {
  ShopRoomSave& r = Game();
  SetBooks(3);
  SetGems(50);
  StoreRoomPanel& room = OpenRoom();
  room.Shill_btn[0]->onClick.Invoke();
  auto* skill = FunctionMerge::GetShowingUI<StoreSkillPanel>();
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->upJewel_Text->text, "<color=#FA0718>3</color>/8");
  EXPECT_EQ(skill->UpSkill_nbtn->imgState, ImgState::gray);

  // Grey does not disable the button. With 3 of 8 books its click plays the error sound and opens
  // the purchase for the missing 5, at 5 x 10 = 50 gems.
  skill->UpSkill_nbtn->onClick().Invoke();
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
  auto* buy = FunctionMerge::GetShowingUI<SkillPosInsufficienPanel>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->skillPosNum_Text->text, "X5");
  EXPECT_EQ(buy->jeweNum_Text->text, "50");
  EXPECT_EQ(buy->Buy_Nbtn->imgState, ImgState::green) << "exactly enough gems";
  buy->Buy_Nbtn->onClick().Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<SkillPosInsufficienPanel>());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 0);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetHeroSkillPos(), 8);
  // The skill screen stayed open beneath the purchase, so it has to redraw itself: the count turns
  // from red to green without a reopening.
  EXPECT_EQ(skill->upJewel_Text->text, "<color=#8EFB4D>8</color>/8");
  EXPECT_EQ(skill->UpSkill_nbtn->imgState, ImgState::green);

  // Takes all 8 books and raises level 1 to 2, which is the highest, so the button changes to its
  // maximum state instead of back to grey.
  skill->UpSkill_nbtn->onClick().Invoke();
  EXPECT_EQ(r.skillLv[0], 2);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetHeroSkillPos(), 0);
  EXPECT_EQ(skill->UpSkill_nbtn->imgState, ImgState::maxLv);
  EXPECT_TRUE(Shown(skill->lv2Bg_obj));
  EXPECT_TRUE(Shown(room.SkillLv2Bg_obj[0])) << "the room's skill strip redrawn";
  skill->UpSkill_nbtn->onClick().Invoke();
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 2) << "an upgrade click at level 2";

  // Short of gems: the buy button is grey and its click does nothing.
  r.skillLv[1] = 1;
  skill->close_btn->onClick.Invoke();
  room.Shill_btn[1]->onClick.Invoke();
  // No books and no gems are left, so all 8 books are missing and would cost 80 gems.
  skill->UpSkill_nbtn->onClick().Invoke();
  buy = FunctionMerge::GetShowingUI<SkillPosInsufficienPanel>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->Buy_Nbtn->imgState, ImgState::gray);
  buy->Buy_Nbtn->onClick().Invoke();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<SkillPosInsufficienPanel>());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetHeroSkillPos(), 0);
}

TEST_F(RoomSkillScreensTest, AfterTheSkillScreenClosesTheBackKeyClosesTheRoomScreen) {
  Game();
  StoreRoomPanel& room = OpenRoom();
  room.Shill_btn[0]->onClick.Invoke();
  auto* skill = FunctionMerge::GetShowingUI<StoreSkillPanel>();
  ASSERT_TRUE(skill);
  // The last entry is the button the back key presses, so each screen must add its own on opening
  // and take it off on closing.
  auto& keys = GlobalFunction::AndroidReturnKeyEvent();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back().get(), skill->close_btn.get());
  // Closes by the background, although the entry in the list is close_btn: either way of closing
  // must remove it.
  skill->closeBg_btn->onClick.Invoke();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back().get(), room.closeBg_btn.get());
}

TEST_F(RoomSkillScreensTest, TheUnlockScreenRevealsThenFliesTheIconIntoTheStripAndCloses) {
  Game();
  OpenRoom();
  // Room 1, skill index 1, whose level-1 Probability of 6 gives the +6% below.
  auto* unlock = FunctionMerge::ShowUI<StoreRoomPanel_UnlockSkill>(std::make_shared<StoreRoomPanel_UnlockSkillData>(1, 1));
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock->SkillDec_Text->text, "Chance <color=#35F735>+6%</color>");
  EXPECT_EQ(TimesHeard(MusicEffType::M_unlockSoldierSkill), 1);
  EXPECT_FALSE(Shown(unlock->SkillName_Text));
  unlock->unlock1_btn->onClick.Invoke();
  EXPECT_TRUE(Shown(unlock->SkillName_Text));
  EXPECT_TRUE(Shown(unlock->Receive_btn));
  EXPECT_TRUE(Shown(unlock->unlock2_btn));
  // The second click hides the receive button and starts the flight. The screen must still be open
  // after 0.5 s and closed by 0.9 s.
  unlock->unlock2_btn->onClick.Invoke();
  EXPECT_FALSE(Shown(unlock->Receive_btn));
  Seconds(0.5f);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<StoreRoomPanel_UnlockSkill>()) << "still flying";
  Seconds(0.4f);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<StoreRoomPanel_UnlockSkill>());
}

TEST_F(RoomSkillScreensTest, ExactlyTheGemPriceBuysTheArtifactAndTooFewOnlyTip) {
  ShopRoomSave& r = Game();
  SetGems(299);
  StoreRoomPanel& room = OpenRoom();
  // The fifth button opens the artifact sheet rather than the skill screen.
  room.Shill_btn[4]->onClick.Invoke();
  auto* sheet = FunctionMerge::GetShowingUI<StoreRoomPanel_ArtifactWeapon>();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->skillDec1_Text->text, "Forging success <color=#4FFF01>+4%</color>");
  EXPECT_EQ(sheet->skillDec2_Text->text, "Selling price <color=#4FFF01>+7%</color>");
  EXPECT_EQ(sheet->upGold_text->text, "300");
  ASSERT_TRUE(sheet->skillIcon_img->sprite);
  EXPECT_EQ(sheet->skillIcon_img->sprite->name(), "Artifact_1_gray");
  EXPECT_EQ(sheet->upSkill_Nbtn->imgState, ImgState::gray);
  Seconds(2);
  sheet->upSkill_Nbtn->onClick().Invoke();
  EXPECT_EQ(r.skillLv[4], 0);
  EXPECT_EQ(korvel::test::FloatingTips(), (std::vector<std::string>{"Not enough gems"}));
  // Being short of gems here gives the ordinary click sound and a floating tip, not the error
  // sound and purchase screen that missing books give.
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click), 1);

  SetGems(300);
  // The open sheet was drawn for 299 gems, so it is redrawn by hand after the balance changes.
  sheet->SetSkillUi();
  EXPECT_TRUE(Shown(room.Shill5Lock_obj));
  sheet->upSkill_Nbtn->onClick().Invoke();
  EXPECT_EQ(r.skillLv[4], 1);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 0);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<StoreRoomPanel_ArtifactWeapon>());
  EXPECT_FALSE(Shown(room.Shill5Lock_obj));
  EXPECT_FALSE(Shown(room.Shill5Lock2_obj));
  // A purchase plays this sound in place of the ordinary click, so the M_Click count stays at 1
  // until the owned artifact is clicked.
  EXPECT_EQ(TimesHeard(MusicEffType::M_upSoldierSkill), 1);

  room.Shill_btn[4]->onClick.Invoke();
  EXPECT_EQ(sheet->skillIcon_img->sprite->name(), "Artifact_1");
  EXPECT_EQ(sheet->upSkill_Nbtn->imgState, ImgState::maxLv);
  EXPECT_EQ(sheet->skillDec1_Text->text, "Forging success <color=#4FFF01>+4%</color>");
  sheet->upSkill_Nbtn->onClick().Invoke();
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click), 2) << "owned: the click sound only";
}

}  // namespace

namespace {

TEST_F(RoomSkillScreensTest, ASkillIndexTheRecordCannotHoldCountsAsAtItsMaximum) {
  ShopRoomSave& r = Game();
  // Far more than the 8 an upgrade costs, so the refusal below cannot come from a lack of books.
  SetBooks(100);
  // Opened directly, with an index past the five entries of skillLv. The click must neither spend
  // books nor lengthen the list.
  auto* skill = FunctionMerge::ShowUI<StoreSkillPanel>(std::make_shared<StoreSkillPanelData>(1, 9));
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->UpSkill_nbtn->imgState, ImgState::maxLv);
  skill->UpSkill_nbtn->onClick().Invoke();
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetHeroSkillPos(), 100);
  EXPECT_EQ(r.skillLv.size(), 5u);
}

}  // namespace
