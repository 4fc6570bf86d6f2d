// The home screen's technology button: its locked shade and its marker.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "game/core/facade/FunctionMerge.h"
#include "game/screens/HomeScreenPanel.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Each test writes the sheets first, then arranges a save and opens the home screen, and last
// calls CheckTechSkillUp, whose effect is read from the two marker objects.
class TechButtonTest : public korvel::test::SaveAccessorTest {
 protected:
  // Skills 11, 12, 13 in this order, each with levels 0 to 10; skill 11 costs
  // 50 technology points a step, the others 5.
  void TechSheets(bool withOrder = true) {
    // Makes room 2 the one that unlocks the technologies, which is why Arrange builds rooms 1 and
    // 2. The two numbers must change together.
    WriteSheet("AppConst", R"({"TechnologyTreesUnlocked": 2})");
    WriteSheet("TechStor", withOrder ? R"([{"horizontal": 1, "curSkillArr": 11}, {"horizontal": 2, "curSkillArr": 12},
                                          {"horizontal": 3, "curSkillArr": 13}])"
                                     : "[]");
    // The text starts as "[", length 1, so a comma goes before each row but the first. Three
    // skills with levels 0 to 10 give 33 rows.
    std::string rows = "[";
    for (int skill : {11, 12, 13})
      for (int lv = 0; lv <= 10; ++lv)
        rows += std::string(rows.size() > 1 ? "," : "") + R"({"ID": )" + std::to_string(skill) + R"(, "lv": )" +
                std::to_string(lv) + R"(, "CostType": 5, "Cost": )" + (skill == 11 ? "50" : "5") + "}";
    WriteSheet("TechConfig", rows + "]");
  }
  // A new game with rooms 1 and 2 when built, the learned skills given and
  // the technology points; the home screen's two markers start shown.
  HomeScreenPanel& Arrange(bool built, std::optional<std::vector<std::pair<int, int>>> skills, int points) {
    PlayerDataMgr& mgr = NewGame();
    ChapterData& c = Chapter();
    // When built is false the loop adds nothing, and the room list is empty but present.
    c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    for (int id = 1; built && id <= 2; ++id) {
      auto room = Box<ShopRoomSave>::Make();
      room->id = id;
      c.shopRoomSaveList.Add(std::move(room));
    }
    mgr.data->techSkillSave = Box<TechSkillSave>::Make();
    // Two kinds of "nothing learned" are kept apart: nullopt leaves the skill list as a fresh
    // record has it, while an empty vector creates a dictionary without entries.
    if (skills) {
      mgr.data->techSkillSave->skillList = NetDictionary<int32_t, int32_t>::New();
      for (auto [id, lv] : *skills) mgr.data->techSkillSave->skillList.Set(id, lv);
    }
    mgr.data->techSkillPoint = points;
    HomeScreenPanel& home = *FunctionMerge::ShowUI<HomeScreenPanel>();
    // Switched on after the screen has opened, so that whatever opening did to them is overwritten
    // and a marker found off was cleared by the check.
    home.TechtreeUpIcon_obj->SetActive(true);
    home.TechtreeShadow_obj->SetActive(true);
    return home;
  }
};

TEST_F(TechButtonTest, ShadeWhileLockedElseMarkerForTheFirstAffordableStep) {
  TechSheets();
  // The check walks the skills in sheet order. With {11: 0} and 5 points, skill 11 needs 50 and
  // skill 12 would cost only 5, but a level of 0 does not open it, so no marker. With {11: 10, 12:
  // 3}, skill 11 is at its top and is passed over, and skill 12 can go to level 4 for 5 points.
  struct Case {
    const char* name;
    bool built;
    std::optional<std::vector<std::pair<int, int>>> skills;
    int points;
    bool marker, shade;
  } cases[] = {
      {"room not built", false, std::vector<std::pair<int, int>>{}, 100, false, true},
      {"nothing learned, first step affordable", true, std::nullopt, 50, true, false},
      {"nothing learned, first step too dear", true, std::nullopt, 49, false, false},
      {"a later skill waits for its predecessor's key", true, std::vector<std::pair<int, int>>{}, 5, false, false},
      {"a predecessor kept at level 0 opens nothing, even affordable", true, std::vector<std::pair<int, int>>{{11, 0}},
       5, false, false},
      {"a predecessor at level 1 opens the next skill", true, std::vector<std::pair<int, int>>{{11, 1}}, 5, true, false},
      {"a learned later skill raises its next level", true, std::vector<std::pair<int, int>>{{11, 10}, {12, 3}}, 5,
       true, false},
      {"every skill at level 10 or more", true, std::vector<std::pair<int, int>>{{11, 10}, {12, 10}, {13, 10}}, 100,
       false, false},
  };
  for (const Case& c : cases) {
    // Arrange begins a new game for each case, so no skills or points carry over from the one
    // before.
    HomeScreenPanel& home = Arrange(c.built, c.skills, c.points);
    home.CheckTechSkillUp();
    EXPECT_EQ(home.TechtreeUpIcon_obj->activeSelf(), c.marker) << c.name;
    EXPECT_EQ(home.TechtreeShadow_obj->activeSelf(), c.shade) << c.name;
    EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillSave->techPointlv, c.built ? 1 : 0) << c.name;
    EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillPoint, c.points) << c.name << ": the check spends nothing";
  }
}

TEST_F(TechButtonTest, WithoutTechnologiesOnlyTheMarkersClear) {
  TechSheets(false);
  // 1000 points would pay for any step, so the marker stays off because the order sheet is empty
  // and not for want of points.
  HomeScreenPanel& home = Arrange(true, std::nullopt, 1000);
  home.CheckTechSkillUp();
  EXPECT_FALSE(home.TechtreeUpIcon_obj->activeSelf());
  EXPECT_FALSE(home.TechtreeShadow_obj->activeSelf());
}

}  // namespace
