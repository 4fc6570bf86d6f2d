// The windmill's screen: its level lines, the pile against the cap, and the
// level rise with the tip that names what is missing.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/TechSkillSave.h"
#include "game/screens/TechSkillPointOutputPanel.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// The fixture gives each test a three-level price table and a fresh save. Open writes the stored
// level and pile and shows the panel. The tests then read the panel's texts and button look, or
// call UpLevel and compare the save, the points left and the last tip. All of them reach the save
// through the one PlayerDataMgr instance.
class TechPointOutputTest : public korvel::test::SaveAccessorTest {
 protected:
  void SetUp() override {
    // Level 1 costs 10 technology points, level 2 costs 4 gems; 3 is the top.
    WriteSheet("TechBuilding", R"([{"id": 1, "CostType": 5, "Cost": 10, "Efficiency": 3, "Cap": 30},
                                  {"id": 2, "CostType": 2, "Cost": 4, "Efficiency": 5, "Cap": 50},
                                  {"id": 3, "CostType": 5, "Cost": 99, "Efficiency": 8, "Cap": 80}])");
    // Name [9, 1] points at the first entry of language list 9, so resource 5 reads "Tech points"
    // in a refusal.
    WriteSheet("ResMoney", R"([{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5, "Name": [9, 1]}])");
    std::string error;
    // The blank entries hold places: texts are looked up by position, so dropping one would shift
    // every later text in its list.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h", "min", "s", "Upgrade"], "2": ["", "", "Not enough gems", "", "", "", "", "",
            "", "Not enough {0}"], "9": ["Tech points"], "35": ["Windmill"]}})",
        error));
    // A fatal failure here keeps the test body from running on a table that did not parse.
    ASSERT_EQ(error, "");
    PlayerDataMgr& mgr = NewGame();
    mgr.data->techSkillSave = Box<TechSkillSave>::Make();
  }
  TechSkillSave& Save() { return *PlayerDataMgr::Ins()->data->techSkillSave; }
  // The save is filled before the panel is shown, so the first drawing already has the wanted
  // level and pile.
  TechSkillPointOutputPanel& Open(int level, int pile) {
    Save().techPointlv = level;
    Save().cur_gatherTechPoint = pile;
    return *FunctionMerge::ShowUI<TechSkillPointOutputPanel>();
  }
  // Past the floating tips' spacing.
  void Wait() { Frames(7, 0.25f); }
  // Without a tip this gives an empty string, so a missing tip fails the comparison instead of
  // reading the back of an empty list.
  std::string LastTip() {
    const auto tips = korvel::test::FloatingTips();
    return tips.empty() ? "" : tips.back();
  }
};

TEST_F(TechPointOutputTest, BelowTheTopTheLevelLinesAndThePileShow) {
  // Exactly the price of level 1: an equal amount is enough for the green look.
  PlayerDataMgr::Ins()->data->techSkillPoint = 10;
  TechSkillPointOutputPanel& p = Open(1, 12);
  EXPECT_EQ(p.Title_Text->text, "Windmill");
  EXPECT_EQ(p.curLv_Text->text, "Lv.1");
  EXPECT_EQ(p.newLv_Text->text, "Lv.2");
  EXPECT_EQ(p.item1CurNum_Text->text, "3/min");
  EXPECT_EQ(p.item1NewNum_Text->text, "5/min");
  EXPECT_EQ(p.upGoldNum_Text->text, "10");
  EXPECT_EQ(p.MaxLv_Text->text, "");
  EXPECT_TRUE(p.lvBg_obj->activeSelf());
  EXPECT_FALSE(p.Max2_obj->activeSelf());
  EXPECT_EQ(p.Filled_Text->text, "12/30");
  // 12 of a cap of 30 fills 0.4 of the icon.
  EXPECT_FLOAT_EQ(p.FilledIcon_img->fillAmount(), 0.4f);
  EXPECT_EQ(p.up_Nbtn->imgState, ImgState::green);
  // The points are written straight into the data, so the test redraws the panel itself; 9 is one
  // short of 10.
  PlayerDataMgr::Ins()->data->techSkillPoint = 9;
  p.SetCurPanel();
  EXPECT_EQ(p.up_Nbtn->imgState, ImgState::gray);
}

TEST_F(TechPointOutputTest, AtTheTopTheMarkerAndTheLevelAloneShow) {
  // Row 3 is the last of the sheet, so no next level can be shown; the pile of 80 equals its cap
  // and fills the icon.
  TechSkillPointOutputPanel& p = Open(3, 80);
  EXPECT_EQ(p.MaxLv_Text->text, "lV.3");
  EXPECT_FALSE(p.lvBg_obj->activeSelf());
  EXPECT_FALSE(p.item1Bg_obj->activeSelf());
  EXPECT_TRUE(p.Max2_obj->activeSelf());
  EXPECT_EQ(p.up_Nbtn->imgState, ImgState::maxLv);
  EXPECT_FALSE(p.up_Nbtn->gameObject()->activeSelf());
  EXPECT_EQ(p.Filled_Text->text, "80/80");
  EXPECT_FLOAT_EQ(p.FilledIcon_img->fillAmount(), 1.0f);
}

TEST_F(TechPointOutputTest, ARiseSpendsThePriceAndARefusalNamesTheMissingResource) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data->techSkillPoint = 9;
  TechSkillPointOutputPanel& p = Open(1, 0);
  Wait();
  p.UpLevel();
  EXPECT_EQ(Save().techPointlv, 1);
  EXPECT_EQ(mgr.data->techSkillPoint, 9) << "nothing spent on a refusal";
  EXPECT_EQ(LastTip(), "Not enough Tech points") << "a price in points names the points";

  mgr.data->techSkillPoint = 15;
  p.UpLevel();
  EXPECT_EQ(Save().techPointlv, 2);
  // 15 less the price of 10 leaves 5.
  EXPECT_EQ(mgr.data->techSkillPoint, 5);
  EXPECT_EQ(p.curLv_Text->text, "Lv.2") << "redrawn after the rise";
  // The cap now comes from row 2, while the pile stays 0.
  EXPECT_EQ(p.Filled_Text->text, "0/50");

  Wait();
  // SetJewel adds its argument, so the negated balance leaves no gems against the 4 that level 2
  // costs.
  mgr.SetJewel(-mgr.GetJewel(), false);
  p.UpLevel();
  EXPECT_EQ(Save().techPointlv, 2);
  EXPECT_EQ(LastTip(), "Not enough gems") << "a price in gems keeps the gem tip";
}

}  // namespace
