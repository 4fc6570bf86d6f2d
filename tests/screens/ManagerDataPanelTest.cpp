// The manager detail screen: the one upgrade button, the star-up view and its
// result, the arena power, previous/next over the catalogue, the unowned
// preview, and the skill tab, on the shipped template and sheets written here.
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/RectTransform.h"

#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/ArenaRankData.h"
#include "game/save/records/ArenaRobotData.h"
#include "game/screens/HeroSkillItem.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/SkillPosInsufficienPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/StoreManager.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/screens/Shown.h"
#include "tests/support/EffectSounds.h"
#include "tests/support/ScreenSupport.h"

using namespace Korvel;
using korvel::test::Shown;
using korvel::test::TimesHeard;

namespace {

// The constructor writes the sheets and language data before each test body runs, so a test only
// has to call Game() first, then give itself managers with Own() and show the screen with Open().
// The expected numbers in the tests come from the rows written here, so a changed row moves
// expectations in several tests at once.
class ManagerDataPanelTest : public korvel::test::SaveAccessorTest {
 protected:
  ManagerDataPanelTest() {
    WriteSheet("AppConst", R"({"HeroRarityCoefficient": [1, 2, 3], "SKillBookToGem": 10})");
    // Manager 1: three skills, four star levels; manager 2: two skills; manager 3: another owned one.
    WriteSheet("StoreManager", R"([
      {"HeroID":1,"ShopID1":1,"ShopID2":0,"iconIndex":"1","Rarity":1,"Class":1,"CombatType":1,"MaxRank":3,"RankUpLv":5,
       "BaseHP":100,"BaseAtk":40,"BaseDef":10,"BasePower":10,"ShopSkillVal":10,"ShopSkillPower":2,"HeroName":[9,1]},
      {"HeroID":2,"ShopID1":2,"ShopID2":0,"iconIndex":"2","Rarity":2,"MaxRank":3,"RankUpLv":5,"BasePower":10,"HeroName":[9,1]},
      {"HeroID":3,"ShopID1":3,"ShopID2":0,"iconIndex":"3","Rarity":1,"MaxRank":3,"RankUpLv":5,"BasePower":10,"HeroName":[9,1]}])");
    // One row per manager and star level 0 to 3. A star-up from level s costs 10 * (s + 1) pieces:
    // 10, 20, 30. The skill caps also follow the star level: slot 0 goes from 2 to 3 at star level
    // 2, slot 1 from 0 to 3 at star level 1, slot 2 from 0 to 1 at star level 3. A cap of 0 keeps
    // a slot closed. Manager 3 has a cap of 6 for slot 0 at every star level.
    std::string levels = "[";
    for (int id = 1; id <= 3; ++id)
      for (int s = 0; s <= 3; ++s)
        levels += std::string(levels.size() > 1 ? "," : "") + R"({"ManagerID":)" + std::to_string(id) + R"(,"StarLevel":)" +
                  std::to_string(s) + R"(,"StarUpFrag":)" + std::to_string(10 * (s + 1)) +
                  R"(,"PowerCoeff":1,"ShopSkillCoef":1.5,"SoldierLimit":)" + std::to_string(2 + s) +
                  R"(,"MaxSkill1":)" + std::to_string(id == 3 ? 6 : s >= 2 ? 3 : 2) + R"(,"MaxSkill2":)" + std::to_string(s >= 1 ? 3 : 0) +
                  R"(,"MaxSkill3":)" + std::to_string(s >= 3 ? 1 : 0) + "}";
    WriteSheet("StoreManagerLevel", levels + "]");
    // Every level step costs 100 experience, so the tests can tell a paid upgrade from a refused
    // one by round numbers.
    WriteSheet("StoreManagerUpExp", R"([{"lv":1,"UpExp":100},{"lv":2,"UpExp":100},{"lv":3,"UpExp":100},
                                       {"lv":4,"UpExp":100},{"lv":5,"UpExp":100},{"lv":6,"UpExp":100}])");
    // Manager 2 has three rows too, but the name of its third is the short [9] instead of a full
    // reference. That is what makes it a two-skill manager, so keep that array short.
    WriteSheet("StoreManagerSkill", R"([
      {"id":1,"SkillID":11,"SkillName":[9,2,0],"Description":[9,3],"Icon":"HeroSkill_1_1"},
      {"id":1,"SkillID":12,"SkillName":[9,2,0],"Description":[9,3],"Icon":"HeroSkill_1_2"},
      {"id":1,"SkillID":13,"SkillName":[9,2,0],"Description":[9,3],"Icon":"HeroSkill_1_3"},
      {"id":2,"SkillID":21,"SkillName":[9,2,0],"Description":[9,3],"Icon":"HeroSkill_2_1"},
      {"id":2,"SkillID":22,"SkillName":[9,2,0],"Description":[9,3],"Icon":"HeroSkill_2_2"},
      {"id":2,"SkillID":23,"SkillName":[9],"Description":[9,3],"Icon":"HeroSkill_2_3"},
      {"id":3,"SkillID":31,"SkillName":[9,2,0],"Description":[9,3],"Icon":"HeroSkill_3_1"}])");
    // SkillRate holds the effect of each skill level and UpNeedSkill the books for each step
    // between levels, so it is one entry shorter. For managers 1 and 2, level 1 to 2 costs 5 books
    // and level 2 to 3 costs 7, and level 3 is the last.
    std::string info = "[", up = "[";
    for (int id = 1; id <= 3; ++id)
      for (int s = 0; s < 3; ++s) {
        // Manager 3's preview (skill levels 5) sits below its star-0 cap of 6 and its last level.
        info += std::string(info.size() > 1 ? "," : "") + R"({"id":)" + std::to_string(id) +
                (id == 3 ? R"(,"SkillRate":[1,2,3,4,5,6,7]})" : R"(,"SkillRate":[10,20,30]})");
        up += std::string(up.size() > 1 ? "," : "") + R"({"id":)" + std::to_string(id) +
              (id == 3 ? R"(,"UpNeedSkill":[1,1,1,1,1,1]})" : R"(,"UpNeedSkill":[5,7]})");
      }
    WriteSheet("StoreManagerSkillUpInfo", info + "]");
    WriteSheet("StoreManagerSkillUpLv", up + "]");
    WriteSheet("ResMoney", R"([{"ID":1,"Name":[9,4]},{"ID":4,"Name":[9,5]}])");
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"StoreName":[9,6]}])");
    std::string error;
    // The sheets refer to these texts as [group, position], with positions counted from 1: [9,5]
    // is the fifth text of group 9, "hero experience", which ends up in the tip "Not enough hero
    // experience". Inserting a text in the middle of a group shifts the references after it.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h","min","s","Upgrade","","","","","","","","","Star Up"],
                              "2": ["","","Not enough gems","","","","","","","Not enough {0}"],
                              "9": ["Hero","Skill","Rate {0}","gold","hero experience","Room"],
                              "13": ["","","","","","","","","","","","","","","Opens at {0} stars"]}})",
        error));
  }

  // Returns the live record, so a test can change pieces or levels through it and the open screen
  // sees them at its next redraw. Stars are raised one at a time through the game's own call
  // instead of writing starLv, because that call also opens skill slots: Own(2, 1, 1) leaves
  // skillLv[1] at 1.
  HeroicRoleSave& Own(int id, int level = 1, int star = 0) {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.AddHeroicRoleSave(id, 1);
    HeroicRoleSave& r = *mgr.GetHeroicRoleSave(id);
    r.Level = level;
    for (int s = 0; s < star; ++s) mgr.UpHeroicRoleStar(r);
    return r;
  }
  // Starts a new game and begins listening for effect sounds, which the TimesHeard() checks count.
  // Own() works on the game's data, so it has to come after this.
  PlayerDataMgr& Game() {
    PlayerDataMgr& mgr = NewGame();
    korvel::test::HearEffectSounds();
    return mgr;
  }
  // Without a catalogue entry the screen has nothing to step through and hides previous and next;
  // pass the entry to test those buttons.
  static ManagerDataPanel& Open(int id, HeroicRoleItem* item = nullptr) {
    auto* p = FunctionMerge::ShowUI<ManagerDataPanel>(std::make_shared<ManagerDataPanelData>(id, item));
    EXPECT_TRUE(p);
    return *p;
  }
  // Counts 60 frames to a second; adding 0.5 rounds to the nearest frame before the cast cuts off
  // the fraction, so 2 seconds are 120 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(ManagerDataPanelTest, AtALevelCapTheButtonOpensTheStarUpViewAndShortExperienceOnlyTips) {
  PlayerDataMgr& mgr = Game();
  Own(1, 5);
  // SetHeroExpGold takes a change, not a new total. Subtracting the present amount makes the
  // result exactly 500, whatever a new game starts with. The book and gem setters are used the
  // same way below.
  mgr.SetHeroExpGold(500 - mgr.GetHeroExpGold());
  ManagerDataPanel& p = Open(1);
  EXPECT_EQ(p.Up_Text->text, "Star Up");
  EXPECT_TRUE(Shown(p.upLvTips_obj));
  // Level 5 is the cap at star level 0, so the one button leads to the star-up view although 500
  // experience would pay for a level.
  p.Up_NBtn->onClick().Invoke();
  EXPECT_TRUE(Shown(p.upStarPanel_obj));
  EXPECT_FALSE(Shown(p.lvPanel_obj));
  EXPECT_EQ(mgr.GetHeroExpGold(), 500) << "no experience spent";
  EXPECT_EQ(mgr.GetHeroicRoleSave(1)->Level, 5);

  // Level 3 is below the cap, which turns the same button back into a level upgrade. The record is
  // changed behind the screen's back, so ShowBaseData() has to redraw it before the texts are
  // read.
  mgr.GetHeroicRoleSave(1)->Level = 3;
  mgr.SetHeroExpGold(50 - mgr.GetHeroExpGold());
  p.ShowBaseData();
  EXPECT_EQ(p.Up_Text->text, "Upgrade");
  EXPECT_EQ(p.UpGoldNum_Text->text, "<color=#FD2828>50</color>/100");
  Seconds(2);
  p.Up_NBtn->onClick().Invoke();
  EXPECT_EQ(mgr.GetHeroicRoleSave(1)->Level, 3);
  EXPECT_EQ(korvel::test::FloatingTips(), (std::vector<std::string>{"Not enough hero experience"}));
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);

  // Adds 50 to the 50 still held, since the refused tap took nothing. That makes exactly the 100
  // needed, and the upgrade leaves 0.
  mgr.SetHeroExpGold(50);
  p.Up_NBtn->onClick().Invoke();
  EXPECT_EQ(mgr.GetHeroicRoleSave(1)->Level, 4);
  EXPECT_EQ(mgr.GetHeroExpGold(), 0);
  EXPECT_EQ(p.lv_Text->text, "4");
}

TEST_F(ManagerDataPanelTest, StarUpsTakeThePiecesShowTheOpenedSkillAndStopAtTheTopRank) {
  Game();
  HeroicRoleSave& r = Own(1, 5);
  // Ten pieces are exactly the price of the first star, so the count is drawn in green and the
  // star-up leaves none.
  r.Pieces = 10;
  ManagerDataPanel& p = Open(1);
  EXPECT_EQ(p.UpGoldNum_Text->text, "<color=#5EFF26>10</color>/10");
  EXPECT_TRUE(Shown(p.adv2Tips_obj));
  p.adv2_btn->onClick.Invoke();
  EXPECT_EQ(p.roleClipNum_Text->text, "<color=#5EFF26>10</color>/10");
  p.upStar_NBtn->onClick().Invoke();
  EXPECT_EQ(r.starLv, 1);
  EXPECT_EQ(r.Pieces, 0);
  EXPECT_EQ(r.skillLv[1], 1) << "slot 1 opens at star level 1";
  EXPECT_TRUE(Shown(p.upStarEff_obj));
  EXPECT_TRUE(Shown(p.newSkill_Text));
  ASSERT_TRUE(p.newSkillIcon_img->sprite);
  EXPECT_EQ(p.newSkillIcon_img->sprite->name(), "HeroSkill_1_2");
  // One star image stands for three star levels, so each level fills about a third: 0.34, 0.67,
  // then 1.0 at star level 3, with the second image still empty.
  EXPECT_FLOAT_EQ(p.starArr_lv[0]->fillAmount(), 0.34f);
  EXPECT_EQ(TimesHeard(MusicEffType::M_upRoleStarUp), 1);

  // The manager is still at level 5 here, so a further star-up asks only for pieces and not for a
  // new level cap to be reached.
  r.Pieces = 20;
  p.upStar_NBtn->onClick().Invoke();
  EXPECT_EQ(r.starLv, 2);
  EXPECT_FALSE(Shown(p.newSkill_Text)) << "star level 2 opens no slot";
  EXPECT_FLOAT_EQ(p.starArr_lv[0]->fillAmount(), 0.67f);
  // Star level 2 asks for 30 pieces. With 29 the tap must change neither the star level nor the
  // pieces.
  r.Pieces = 29;
  Seconds(2);
  p.upStar_NBtn->onClick().Invoke();
  EXPECT_EQ(r.starLv, 2) << "one piece short";
  EXPECT_EQ(r.Pieces, 29);
  r.Pieces = 30;
  p.upStar_NBtn->onClick().Invoke();
  EXPECT_EQ(r.starLv, 3);
  EXPECT_FLOAT_EQ(p.starArr_lv[0]->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(p.starArr_lv[1]->fillAmount(), 0.0f);
  // Star level 3 is the MaxRank of the row, so both ways into a star-up disappear and the
  // comparison with a next star level is left blank.
  EXPECT_FALSE(Shown(p.adv2_btn));
  EXPECT_FALSE(Shown(p.upStar_NBtn));
  EXPECT_EQ(p.upstarDataOldNum_Text[0]->text, "");
}

TEST_F(ManagerDataPanelTest, ALevelOrStarUpCarriesTheTeamPowerToTheLadderOnlyWhileTheArenaRuns) {
  PlayerDataMgr& mgr = Game();
  HeroicRoleSave& r = Own(1, 1);
  r.Pieces = 10;
  mgr.SetHeroExpGold(1000);
  mgr.data->arenaRankData = Box<ArenaRankData>::Make();
  // The last argument marks the player's own entry, and the 7 is the power both entries start
  // with. Only the player's entry may change; the robot's 7 is checked to stay.
  auto& ladder = mgr.data->arenaRankData->arenaRobotDataList;
  ladder.Add(Shared<ArenaRobotData>::Make(5, 1, 100, 7, "robot", 0, false));
  ladder.Add(Shared<ArenaRobotData>::Make(0, 2, 100, 7, "me", 0, true));
  ManagerDataPanel& p = Open(1);
  p.Up_NBtn->onClick().Invoke();
  EXPECT_EQ(ladder[1]->robotPower, 7) << "the arena is not running";

  // The level-up before this ran with the arena off and left the ladder alone. The same tap now
  // has to write the team power.
  mgr.data->arenaRankData->ArenaRankActive = true;
  p.Up_NBtn->onClick().Invoke();
  const int team = SaturateToInt(mgr.GetArenaTeamPower());
  EXPECT_EQ(ladder[1]->robotPower, team);
  EXPECT_EQ(ladder[0]->robotPower, 7);
  // Clearing the power first proves that the star-up writes it itself; otherwise the value left by
  // the level-up could pass the check.
  ladder[1]->robotPower = 0;
  // Level 5 is the cap at star level 0, and the 10 pieces given at the start pay for this star.
  r.Level = 5;
  p.ShowBaseData();
  p.upStar_NBtn->onClick().Invoke();
  EXPECT_EQ(r.starLv, 1);
  EXPECT_EQ(ladder[1]->robotPower, SaturateToInt(mgr.GetArenaTeamPower()));
}

TEST_F(ManagerDataPanelTest, PreviousAndNextWrapOverTheOwnedEntriesAndAnUnownedManagerIsAPreview) {
  Game();
  Own(1);
  Own(3);
  auto* catalogue = FunctionMerge::ShowUI<ManagerCatalogPanel>();
  ASSERT_TRUE(catalogue);
  ASSERT_EQ(catalogue->roleItemList.size(), 7u) << "three managers and four fillers";
  // The first section holds only owned managers, so managers 1 and 3 are its two children while
  // manager 2 and the fillers go to the other section.
  engine::Transform* owned = catalogue->Content1_trans.get();
  ASSERT_EQ(owned->childCount(), 2);
  auto entry = [&](int i) { return owned->GetChild(i)->gameObject()->GetComponent<HeroicRoleItem>(); };
  HeroicRoleItem* first = entry(0);
  HeroicRoleItem* last = entry(1);
  EXPECT_EQ(first->role_proper->HeroID, 3) << "equal rarities in reverse table order";

  ManagerDataPanel& p = Open(first->role_proper->HeroID, first);
  EXPECT_TRUE(Shown(p.left_btn));
  EXPECT_FALSE(Shown(p.GoToStore_btn));
  p.left_btn->onClick.Invoke();
  EXPECT_EQ(p.Id(), last->role_proper->HeroID) << "previous on the first wraps to the last owned";
  p.right_btn->onClick.Invoke();
  EXPECT_EQ(p.Id(), first->role_proper->HeroID) << "next on the last wraps to the first";
  p.right_btn->onClick.Invoke();
  EXPECT_EQ(p.Id(), last->role_proper->HeroID);

  p.Close_Btn->onClick.Invoke();
  // Manager 2 is not owned and no entry is passed. The screen then builds a preview record at its
  // maximum, offers the way to the store and hides previous and next.
  ManagerDataPanel& preview = Open(2);
  EXPECT_TRUE(Shown(preview.GoToStore_btn));
  EXPECT_FALSE(Shown(preview.left_btn));
  EXPECT_FALSE(Shown(preview.right_btn));
  EXPECT_EQ(preview.lv_Text->text, "20") << "the maximum preview: level 5 x (3 + 1)";
  EXPECT_EQ(preview.Up_NBtn->imgState, ImgState::maxLv);
  // On a preview the button stays tappable but only sounds the error; the check after it makes
  // sure no record for manager 2 reached the save.
  preview.Up_NBtn->onClick().Invoke();
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
  EXPECT_FALSE(PlayerDataMgr::Ins()->GetHeroicRoleSave(2)) << "the preview is never saved";
}

TEST_F(ManagerDataPanelTest, ATwoSkillManagerShowsPlacesZeroAndTwoAndAnUpgradeRefreshesPlaceTwo) {
  PlayerDataMgr& mgr = Game();
  HeroicRoleSave& r = Own(2, 1, 1);
  ASSERT_EQ(r.skillLv[1], 1);
  // Five books are the exact price of level 1 to 2 in slot 1, whose cap is 3 at star level 1.
  mgr.SetHeroSkillPos(5);
  ManagerDataPanel& p = Open(2);
  p.SkillData_btn->onClick.Invoke();
  ASSERT_EQ(p.skillItemArr.size(), 4u);
  EXPECT_TRUE(Shown(p.skillItemArr[0]));
  EXPECT_FALSE(Shown(p.skillItemArr[1]));
  EXPECT_TRUE(Shown(p.skillItemArr[2]));
  // A place on the screen and a skill slot are different numbers: with two skills, place 2 shows
  // slot 1. Code that refreshes after an upgrade must map the slot back to its place, or it would
  // redraw the hidden place 1.
  EXPECT_EQ(p.skillItemArr[2]->index, 1);
  EXPECT_TRUE(Shown(p.skillItemArr[2]->tips_obj)) << "slot 1 is ready: 5 books, level 1 of cap 3";

  p.skillItemArr[2]->skillBg1_Nbtn->onClick().Invoke();
  EXPECT_EQ(p.choseSkillIndex, 1);
  EXPECT_TRUE(Shown(p.skillUp_btn));
  EXPECT_EQ(p.skillUpNum_Text->text, "<color=#5EFF26>5</color>/5") << "exactly enough books";
  p.skillUp_btn->onClick.Invoke();
  EXPECT_EQ(r.skillLv[1], 2);
  EXPECT_EQ(mgr.GetHeroSkillPos(), 0);
  EXPECT_EQ(p.skillItemArr[2]->skillLv_text->text, "2");
  EXPECT_TRUE(Shown(p.skillItemArr[2]->choseBg_obj));
  // After the upgrade the view already shows the next step: level 2 to 3 costs 7 books and none
  // are left, hence red.
  EXPECT_EQ(p.skillUpNum_Text->text, "<color=#FD2828>0</color>/7");
  EXPECT_EQ(TimesHeard(MusicEffType::M_upRoleSkillUp), 1);
}

TEST_F(ManagerDataPanelTest, SkillDetailsShowTheStarCapHintTheLastLevelAndTheUnlearntSlot) {
  PlayerDataMgr& mgr = Game();
  HeroicRoleSave& r = Own(1, 1, 1);
  r.skillLv[0] = 2;  // the cap of slot 0 until star level 2
  r.skillLv[1] = 3;  // the last level of its rates
  ManagerDataPanel& p = Open(1);
  p.ShowSkillData();
  EXPECT_FALSE(Shown(p.skillUp_btn));
  EXPECT_TRUE(Shown(p.skillUpTips_Text));
  EXPECT_EQ(p.skillUpTips_Text->text, "Opens at 0 stars") << "star level 2 raises the cap: 2 / 3 whole stars";
  // The rate of the present level is the one in colour: level 2 picks the second of 10, 20 and 30.
  EXPECT_EQ(p.skillNewDec_Text->text, " 10% /<color=#5EFF26>20%</color> / 30%");

  p.ShowSkillMsgData(1);
  EXPECT_TRUE(Shown(p.SkillMax_obj));
  EXPECT_FALSE(Shown(p.skillUp_btn));
  EXPECT_EQ(p.skillNewDec_Text->text, " 10% / 20% /<color=#5EFF26>30%</color>");
  EXPECT_EQ(p.skillOldDec_Text->text, "Rate <color=#5EFF26>30%</color>");

  p.ShowSkillMsgData(2);
  EXPECT_FALSE(Shown(p.skillUp_btn));
  EXPECT_EQ(p.skillOldDec_Text->text, "Rate <color=#5EFF26>10%</color>") << "the level-1 effect";
  // Slot 2 gets its first cap above 0 at star level 3, and 3 / 3 gives one whole star.
  EXPECT_EQ(p.skillUpTips_Text->text, "Opens at 1 stars");

  // A record whose levels are short: the slot counts as at its maximum.
  r.skillLv = {2};
  // With plenty of books, only the missing level entry can stop the upgrade. skillLv now has one
  // element, so index 1 lies past its end and must be handled without being read.
  mgr.SetHeroSkillPos(100);
  p.choseSkillIndex = 1;
  p.RefshSkillBtn();
  EXPECT_FALSE(Shown(p.skillUp_btn));
  // Called directly because the button is hidden: the method has to refuse by itself, not rely on
  // the button being out of reach.
  p.UpSkillLv();
  EXPECT_EQ(mgr.GetHeroSkillPos(), 100);
}

TEST_F(ManagerDataPanelTest, ThePreviewNeverUpgradesASkillAndShortBooksOpenThePurchase) {
  PlayerDataMgr& mgr = Game();
  // The preview has books to spare and sits at skill level 5, under its cap of 6 and its seven
  // rates, so being unowned is the only reason left to refuse.
  mgr.SetHeroSkillPos(100);
  ManagerDataPanel& preview = Open(3);
  preview.ShowSkillData();
  ASSERT_EQ(preview.heroicRoleSave->skillLv[0], 5);
  EXPECT_FALSE(Shown(preview.skillUp_btn)) << "an unowned manager's preview, below its cap and last level";
  preview.UpSkillLv();
  EXPECT_EQ(mgr.GetHeroSkillPos(), 100);
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click), 1);
  preview.Close_Btn->onClick.Invoke();

  // Brings the 100 books down to 3 by a change of -97. The first step costs 5, so 2 are missing,
  // and at 10 gems a book from AppConst the purchase costs 20 gems.
  mgr.SetHeroSkillPos(3 - mgr.GetHeroSkillPos());
  Own(1);
  ManagerDataPanel& p = Open(1);
  p.ShowSkillData();
  EXPECT_EQ(p.skillUpNum_Text->text, "<color=#FD2828>3</color>/5");
  p.UpSkillLv();
  auto* buy = FunctionMerge::GetShowingUI<SkillPosInsufficienPanel>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->mPanelData->num, 2) << "the books missing";
  EXPECT_EQ(buy->curGem, 20);
  // Exactly 20 gems are held, so buying empties them. The purchase adds the 2 books to the 3 held
  // but does not upgrade the skill: all 5 are still there and the price shown is still that of the
  // first step.
  mgr.SetJewel(20 - mgr.GetJewel());
  buy->Buy_Nbtn->onClick().Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<SkillPosInsufficienPanel>());
  EXPECT_EQ(mgr.GetJewel(), 0);
  EXPECT_EQ(mgr.GetHeroSkillPos(), 5);
  EXPECT_EQ(p.skillUpNum_Text->text, "<color=#5EFF26>5</color>/5") << "redrawn by the purchase's closing";
}

}  // namespace

namespace {

// Takes over the sheets and helpers of the detail screen's tests and adds what the catalogue
// needs: built rooms, and entries read in the order they are displayed.
class ManagerCatalogTest : public ManagerDataPanelTest {
 protected:
  // Chapter 1's rooms 1 .. n, built in order.
  static void Rooms(int n) {
    ChapterData& c = *PlayerDataMgr::Ins()->GetChapter(1);
    // The list is replaced, not extended, so a later call with a larger n has no duplicate rooms.
    c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    for (int id = 1; id <= n; ++id) {
      auto room = Box<ShopRoomSave>::Make();
      room->id = id;
      c.shopRoomSaveList.Add(std::move(room));
    }
  }
  // Reads the children of a section, which stand in sorted order; roleItemList instead keeps the
  // order of the table, with the fillers after it.
  static HeroicRoleItem* Entry(engine::Transform* section, int i) {
    return section->GetChild(i)->gameObject()->GetComponent<HeroicRoleItem>();
  }
  static float Height(const engine::Ref<engine::Transform>& t) {
    return dynamic_cast<engine::RectTransform*>(t.get())->sizeDelta().y;
  }
};

TEST_F(ManagerCatalogTest, ANewGameListsEveryManagerAndFourFillersBuiltRoomsFirst) {
  Game();
  Rooms(1);
  auto* catalogue = FunctionMerge::ShowUI<ManagerCatalogPanel>();
  ASSERT_TRUE(catalogue);
  EXPECT_FALSE(catalogue->Content1_trans->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(catalogue->Top1_Text));
  engine::Transform* others = catalogue->Content2_trans.get();
  ASSERT_EQ(others->childCount(), 7);
  EXPECT_EQ(catalogue->notOwnedCount, 7);
  // A section is as high as its rows of three entries at 310 each: seven entries take three rows,
  // 930, four take two, 620, and three take one, 310.
  EXPECT_EQ(Height(catalogue->Content2_trans), 930.0f);
  HeroicRoleItem* built = Entry(others, 0);
  ASSERT_TRUE(built->role_proper);
  EXPECT_EQ(built->role_proper->HeroID, 1) << "its room exists: key 4, before every locked one";
  EXPECT_EQ(built->sortIndex, 4);
  EXPECT_FALSE(Shown(built->lockBG_Obj));
  // Among locked managers the rarity decides: manager 3 with rarity 1 gets 7 and manager 2 with
  // rarity 2 gets 8.
  EXPECT_EQ(Entry(others, 1)->sortIndex, 7);
  EXPECT_EQ(Entry(others, 2)->sortIndex, 8);
  EXPECT_TRUE(Shown(Entry(others, 1)->lockBG_Obj));
  for (int i = 3; i < 7; ++i) EXPECT_EQ(Entry(others, i)->sortIndex, 20) << "fillers last";

  built->click_btn->onClick.Invoke();
  auto* detail = FunctionMerge::GetShowingUI<ManagerDataPanel>();
  ASSERT_TRUE(detail) << "an unowned manager whose room exists opens its detail";
  EXPECT_EQ(detail->Id(), 1);
  EXPECT_FALSE(Shown(detail->left_btn)) << "no entry, so no previous/next";
  detail->Close_Btn->onClick.Invoke();
  Entry(others, 1)->click_btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ManagerDataPanel>()) << "a locked entry does nothing";

  // Reopened with one manager owned: no new fillers, and a section of four.
  catalogue->close_btn->onClick.Invoke();
  // Ownership changes while the catalogue is closed; showing it again moves manager 3 to the first
  // section and leaves six entries, fillers included, in the second.
  Own(3);
  catalogue = FunctionMerge::ShowUI<ManagerCatalogPanel>();
  EXPECT_EQ(catalogue->roleItemList.size(), 7u);
  EXPECT_EQ(catalogue->ownedCount, 1);
  EXPECT_EQ(catalogue->notOwnedCount, 6);
  EXPECT_TRUE(catalogue->Content1_trans->gameObject()->activeSelf());
  EXPECT_EQ(Height(catalogue->Content1_trans), 310.0f);
  EXPECT_EQ(ManagerCatalogPanel::SectionHeight(4), 620.0f);
  EXPECT_EQ(ManagerCatalogPanel::SectionHeight(3), 310.0f);
}

TEST_F(ManagerCatalogTest, AChapterTwoOnlyManagerSortsLastWithOneChapterAndStarsFillByThirds) {
  Game();
  auto* catalogue = FunctionMerge::ShowUI<ManagerCatalogPanel>();
  ASSERT_TRUE(catalogue);
  // A row made by hand instead of one from the sheet, fed to an existing entry through OnInit,
  // which works out the sort key anew each time.
  StoreManager_PropertyBase chapterTwo;
  chapterTwo.HeroID = 9;
  chapterTwo.ShopID1 = 0;
  chapterTwo.ShopID2 = 1;
  chapterTwo.Rarity = 1;
  HeroicRoleItem& item = *catalogue->roleItemList.front();
  item.OnInit(chapterTwo);
  EXPECT_EQ(item.sortIndex, 10) << "one chapter: after every other locked manager (7 to 9)";
  // With a chapter 1 room that has not been built, the same row becomes an ordinary locked manager
  // of rarity 1 and gets key 7.
  chapterTwo.ShopID1 = 5;
  item.OnInit(chapterTwo);
  EXPECT_EQ(item.sortIndex, 7);

  struct Case {
    int starLv;
    std::array<int, 3> sprites;
  };
  // Each star takes up to three levels before the next begins: star level 4 gives 3, 1, 0 and star
  // level 8 gives 3, 3, 2.
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {1, 0, 0}}, Case{3, {3, 0, 0}}, Case{4, {3, 1, 0}}, Case{8, {3, 3, 2}}})
    for (int i = 0; i < 3; ++i) EXPECT_EQ(HeroicRoleItem::StarSprite(c.starLv, i), c.sprites[i]) << c.starLv << " star " << i;
}

TEST_F(ManagerCatalogTest, EntriesWearRarityPortraitAndRoomIconAndGreyWhenTheRoomIsMissing) {
  // Replaces the fixture's sheet with one that also names the room icons; it is written before the
  // catalogue is built, so the entries pick them up.
  WriteSheet("StoreBasicInfo", R"([{"ID":1,"MiniIcon":"RoomIcon_1","StoreName":[9,6]},{"ID":2,"MiniIcon":"RoomIcon_2"},
                                  {"ID":3,"MiniIcon":"RoomIcon_3"}])");
  Game();
  ImageExtension::RegisterGreyShader();  // the game's start registers it
  Rooms(2);
  Own(2, 1, 1);
  auto* catalogue = FunctionMerge::ShowUI<ManagerCatalogPanel>();
  ASSERT_TRUE(catalogue);
  auto name = [](const engine::Image* i) { return i && i->sprite ? i->sprite->name() : std::string("-"); };
  // An image counts as grey only if it has a material whose _IsGray is -1, so one without a
  // material counts as coloured.
  auto grey = [](const engine::Image* i) { return i->material && i->material->GetInt("_IsGray") == -1; };
  struct Case {
    int row;  // table order: manager 1 unowned with its room, 2 owned, 3 with its room missing
    const char *bg, *star0;
    bool greyed;
  };
  for (const Case& c : {Case{0, "RoleBg_1", "Star_0", false}, Case{1, "RoleBg_2", "Star_1", false},
                        Case{2, "RoleBg_1", "Star_0", true}}) {
    const HeroicRoleItem& e = *catalogue->roleItemList[static_cast<size_t>(c.row)];
    const std::string id = std::to_string(c.row + 1);
    ASSERT_TRUE(e.Bg && e.icon && e.job1Img) << c.row;
    EXPECT_EQ(name(e.icon.get()), "roleCard_" + id);
    EXPECT_EQ(name(e.job1Img.get()), "RoomIcon_" + id);
    EXPECT_EQ(grey(e.icon.get()), c.greyed) << c.row;
    EXPECT_EQ(grey(e.job1Img.get()), c.greyed) << c.row;
    // The background name is compared only for entries in colour; for the greyed one, the portrait
    // and room icon carry the check.
    if (!c.greyed) {
      EXPECT_EQ(name(e.Bg.get()), c.bg) << c.row;
    }
    EXPECT_EQ(name(e.starArr[0]->image()), c.star0) << c.row;
  }
  // Its room built, the locked one turns to colour on the next build.
  Rooms(3);
  catalogue->ShowRoleItem();
  EXPECT_FALSE(grey(catalogue->roleItemList[2]->icon.get()));
}

TEST_F(ManagerCatalogTest, AnOwnedManagerShowsItsStarUpRedPoint) {
  Game();
  HeroicRoleSave& r = Own(3);
  auto* catalogue = FunctionMerge::ShowUI<ManagerCatalogPanel>();
  ASSERT_TRUE(catalogue);
  HeroicRoleItem* entry = Entry(catalogue->Content1_trans.get(), 0);
  EXPECT_FALSE(Shown(entry->tips_obj));
  // Ten pieces are the price at star level 0. The manager is still at level 1, far below its cap
  // of 5, so the red point follows the pieces and not the level.
  r.Pieces = 10;
  catalogue->ShowRoleItem();
  EXPECT_TRUE(Shown(entry->tips_obj)) << "ten pieces pay the first star";
  EXPECT_EQ(entry->starArr.size(), 3u);
}

}  // namespace
