// The technology tree: skills unlocked in turn, levelled for their price,
// their signs and units, and the tips of each refusal.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/TechSkillSave.h"
#include "game/screens/TechnologySkillPanel.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// The fixture builds a tree of three skills and calls UpSkill on its rows. The tests compare the
// stored levels, the points left, the row texts and the last tip. The TechStor order 1001, 1002,
// 1003 is both the order in which Item counts the rows, from 0, and the order in which the skills
// open. Each test starts with nothing unlocked, because SetUp makes a new TechSkillSave.
class TechTreeTest : public korvel::test::SaveAccessorTest {
 protected:
  void SetUp() override {
    WriteSheet("AppConst", R"({"NoOperation": 100000})");
    WriteSheet("TechStor", R"([{"horizontal": 1, "curSkillArr": 1001}, {"horizontal": 2, "curSkillArr": 1002},
                              {"horizontal": 3, "curSkillArr": 1003}])");
    // 1002 needs 5 building value over all chapters; every skill has two levels.
    WriteSheet("TechUI", R"([{"ID": 1001, "name": [35, 1], "Icon": "Tech_1001", "ValueLimit": 0, "MaxLevel": 2},
                            {"ID": 1002, "name": [35, 2], "Icon": "Tech_1002", "ValueLimit": 5, "MaxLevel": 2},
                            {"ID": 1003, "name": [35, 3], "Icon": "Tech_1003", "ValueLimit": 0, "MaxLevel": 2}])");
    // Nine rows, one for each skill at levels 0 to 2. SkillEffValue is three times the level, so
    // it runs 0, 3, 6, and every step costs 10 points. The comma goes before each row but the
    // first, which keeps the array valid JSON.
    std::string rows;
    for (int id : {1001, 1002, 1003})
      for (int lv = 0; lv <= 2; ++lv)
        rows += std::string(rows.empty() ? "" : ",") + R"({"ID": )" + std::to_string(id) + R"(, "lv": )" +
                std::to_string(lv) + R"(, "Des": [35, 4], "CostType": 5, "Cost": 10, "SkillTepy": 1, "SkillEffValue": )" +
                std::to_string(lv * 3) + "}";
    WriteSheet("TechConfig", "[" + rows + "]");
    // Name [35, 5] is the fifth entry of language list 35, "points", which fills the {0} of the
    // refusal tip.
    WriteSheet("ResMoney", R"([{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5, "Name": [35, 5]}])");
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h", "min", "s", "Upgrade", "", "", "Unlock", "", "", "", "", "", "", "", "",
            "", "", "", "", "", "", "Next level"],
            "2": ["Value {0} needed", "", "", "", "", "", "", "", "", "Not enough {0}", "Previous first"],
            "35": ["Sales", "Forging", "Walking", "Gives {0}", "points"]}})",
        error));
    ASSERT_EQ(error, "");
    NewGame();
    PlayerDataMgr::Ins()->data->techSkillSave = Box<TechSkillSave>::Make();
  }
  // The points are set before the panel is shown, so the first drawing of the buttons already goes
  // by them.
  TechnologySkillPanel& Open(int points) {
    PlayerDataMgr::Ins()->data->techSkillPoint = points;
    return *FunctionMerge::ShowUI<TechnologySkillPanel>();
  }
  // at() throws on an index past the last row, so a tree with too few rows fails clearly.
  TechItem& Item(TechnologySkillPanel& p, int i) { return *p.techItemList.at(static_cast<size_t>(i)); }
  int Lv(int id) { return PlayerDataMgr::Ins()->GetTechSkillLv(id); }
  // Seven frames of 0.25 s, 1.75 s in all, which is past the spacing between floating tips; a tip
  // raised sooner might not be the last one yet.
  void Wait() { Frames(7, 0.25f); }
  std::string LastTip() {
    const auto tips = korvel::test::FloatingTips();
    return tips.empty() ? "" : tips.back();
  }
};

TEST_F(TechTreeTest, ANewSaveOpensTheFirstSkillAndTheNextAfterItsUnlock) {
  // 15 points pay for one unlock at 10 and leave 5, too few for a second.
  TechnologySkillPanel& p = Open(15);
  ASSERT_EQ(p.techItemList.size(), 3u);
  EXPECT_FALSE(Item(p, 0).lock_obj->activeSelf());
  EXPECT_EQ(Item(p, 0).up_Text->text, "Unlock");
  EXPECT_EQ(Item(p, 0).Up_Nbtn->imgState, ImgState::green);
  // The skill is still at level 0, whose own value is 0, yet the line shows the 3 of level 1: a
  // locked skill describes what unlocking it gives.
  EXPECT_EQ(Item(p, 0).Desc_text->text, "Gives <color=#01EB0C>+3%</color>");
  for (int i : {1, 2}) {
    EXPECT_TRUE(Item(p, i).lock_obj->activeSelf()) << i;
    EXPECT_EQ(Item(p, i).lockDesc_text->text, "Previous first") << i;
  }

  Wait();
  // 1002 also has a building value limit, but the tip names the skill before it: that condition is
  // told first.
  Item(p, 1).UpSkill();
  EXPECT_EQ(LastTip(), "Previous first");
  EXPECT_EQ(Lv(1002), 0);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillPoint, 15) << "nothing spent on a refusal";

  Item(p, 0).UpSkill();
  EXPECT_EQ(Lv(1001), 1);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillPoint, 5);
  // back() reads the newest event, so the unlock must be the last thing logged by UpSkill.
  EXPECT_EQ(events_.back(), (Event{"other_buff", "buff_lv", "buff_1_1001_1"}));
  // The test does not redraw anything itself: UpSkill on one row has to refresh the others too, or
  // the next row would keep its lock.
  EXPECT_FALSE(Item(p, 1).lock_obj->activeSelf()) << "the next skill opens with the redraw";
  EXPECT_TRUE(Item(p, 2).lock_obj->activeSelf());
  EXPECT_EQ(Item(p, 0).lvNum_text->text, "LV.1");
  EXPECT_EQ(Item(p, 0).maxLv_text->text, "1/2");
  // The text shows 3, the step from 3 at level 1 to 6 at level 2, and not the full 6.
  EXPECT_EQ(Item(p, 0).nextSkillDec_text->text, "Next level: <color=#01EB0C>+3%</color>");
  // The TechConfig rows of 1001 and 1002 differ in nothing but the ID, so the sign and the percent
  // mark follow from the skill and not from another column of that sheet.
  EXPECT_EQ(Item(p, 1).Desc_text->text, "Gives <color=#01EB0C>-3</color>") << "1002: minus and no percent";
  EXPECT_EQ(p.fashionValue_Text->text, "5");
}

TEST_F(TechTreeTest, RefusalsSpendNothingAndTellWhatIsMissing) {
  // Just enough for the unlock, so the next attempt meets an empty balance.
  TechnologySkillPanel& p = Open(10);
  Item(p, 0).UpSkill();
  ASSERT_EQ(Lv(1001), 1);

  Wait();
  Item(p, 0).UpSkill();  // no points left for level 2
  EXPECT_EQ(LastTip(), "Not enough points");
  EXPECT_EQ(Lv(1001), 1);

  // Far more than the price of 10, so that the building value alone can cause the refusal below.
  PlayerDataMgr::Ins()->data->techSkillPoint = 50;
  Wait();
  Item(p, 1).UpSkill();  // 1002 wants 5 building value
  EXPECT_EQ(LastTip(), "Value 5 needed");
  EXPECT_EQ(Lv(1002), 0);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillPoint, 50);

  // The panel stays open: UpSkill must go by the building value at the time of the call, not by
  // the one at opening. The unlock then takes 10 of the 50 points.
  PlayerDataMgr::Ins()->SetBuildingValue(5);
  Item(p, 1).UpSkill();
  EXPECT_EQ(Lv(1002), 1);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillPoint, 40);
}

TEST_F(TechTreeTest, AtTheTopLevelTheNextLineEmptiesAndTheButtonShowsItsMarker) {
  // Two levels cost 20 of the 100 points, so the third call below is stopped by the top level and
  // not by the price.
  TechnologySkillPanel& p = Open(100);
  Item(p, 0).UpSkill();
  Item(p, 0).UpSkill();
  EXPECT_EQ(Lv(1001), 2);
  EXPECT_EQ(Item(p, 0).nextSkillDec_text->text, "");
  EXPECT_EQ(Item(p, 0).Up_Nbtn->imgState, ImgState::maxLv);
  EXPECT_FALSE(Item(p, 0).starParent_obj->activeSelf());
  const int points = PlayerDataMgr::Ins()->data->techSkillPoint;
  Item(p, 0).UpSkill();
  EXPECT_EQ(Lv(1001), 2);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillPoint, points);
  // The guide counts rows from 1, unlike Item, and answers 0 with null instead of reading before
  // the first row.
  EXPECT_EQ(p.GetBtn_Guide(1), Item(p, 0).Up_Nbtn->button());
  EXPECT_EQ(p.GetBtn_Guide(0), nullptr);
}

}  // namespace
