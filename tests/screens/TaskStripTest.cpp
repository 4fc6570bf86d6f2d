// The home screen's task strip: which slot it shows, in which look, and the
// sentence of each task kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/screens/QuestSlots.h"

using namespace Korvel;

namespace {

// Checks the task strip of the home screen: first the sentence written for a task kind, then the
// slot and look the strip chooses. One table of cases serves twice: the fixture turns its entries
// into the Quest rows of phase 1, and the sentence test walks it in the same order, so a case's
// position is also its row index. The fixture opens the home screen once, after sheets and texts
// are in place; tests then replace the task slots in the save and call the screen's methods
// directly. A new case belongs at the end of the table, because the later tests rely on rows 0 and
// 1.
struct Sentence {
  const char* name;
  int type;
  const char* targets;  // the row's objID and objNum as JSON members
  std::string shown;    // "" : the sentence is left as it was
};

// "#C" is a marker that the sentence test passes as the colour, which shows where the strip puts
// its colour tags.
std::string C(const std::string& x) { return "<color=#C>" + x + "</color>"; }
// Calls the game's own formatter, so the cases check that a number is put in units, not how the
// units look.
std::string Units(int64_t n) { return GlobalFunction::NumberExtension(n); }

// Built on first use and then shared, so the fixture and the test see the same order.
const std::vector<Sentence>& Sentences() {
  static const std::vector<Sentence> cases = {
      {"build", 1, R"("objID":[2],"objNum":[1])", C("Smithy")},
      {"room level", 2, R"("objID":[2],"objNum":[15])", C("Smithy") + " " + C("15")},
      {"forge speed at level 1: the base time", 3, R"("objID":[2],"objNum":[1])", C("Smithy") + " " + C("12.35s")},
      {"forge speed at level 3", 3, R"("objID":[2],"objNum":[3])", C("Smithy") + " " + C("11.35s")},
      {"clerk level: the slot uncoloured", 6, R"("objID":[2,3],"objNum":[4])", C("Smithy") + " 3 " + C("4")},
      {"clerk level without its slot", 6, R"("objID":[2],"objNum":[4])", ""},
      {"customer flow", 9, R"("objID":[0],"objNum":[5])", C("5")},
      {"boss", 11, R"("objID":[0],"objNum":[3])", C("1")},
      {"heroes", 13, R"("objID":[2],"objNum":[10])", C("2") + " " + C("10")},
      {"two stars", 14, R"("objID":[1],"objNum":[2])", C("1") + " " + C("2*")},
      {"seven stars: two crowns and one", 14, R"("objID":[1],"objNum":[7])", C("1") + " " + C("2*1*")},
      {"technology", 16, R"("objID":[1001],"objNum":[1])", C("Fire")},
      {"technology level", 17, R"("objID":[1001],"objNum":[3])", C("Fire") + " " + C("3")},
      {"gold in units", 18, R"("objID":[0],"objNum":[2500000])", C(Units(2500000))},
      {"craftsman house", 19, R"("objID":[2],"objNum":[30])", C(Units(2)) + " " + C(Units(30))},
      {"clerks hired", 21, R"("objID":[2],"objNum":[2])", C("Smithy") + " " + C(Units(2))},
      {"clerk slot level", 22, R"("objID":[2,1],"objNum":[5])", C("Smithy") + " " + C(Units(1)) + " " + C(Units(5))},
      {"kind 7 has no sentence", 7, R"("objID":[1],"objNum":[1])", ""},
  };
  return cases;
}

class TaskStripTest : public korvel::test::SaveAccessorTest {
 protected:
  TaskStripTest() {
    // Phase 1 holds one row per sentence case; every kind's sentence is the
    // pattern of its argument count. Text indices count from 1.
    std::string rows, kinds;
    // Raised before use, so Sorting runs from 1 while the row index runs from 0.
    int sorting = 0;
    for (const Sentence& s : Sentences())
      rows += std::string(rows.empty() ? "" : ",") + R"({"TaskPhaseId":1,"Sorting":)" + std::to_string(++sorting) +
              R"(,"Type":)" + std::to_string(s.type) + "," + s.targets + "}";
    // Indexed by kind; entry 0 is a filler because kinds start at 1.
    const int argCount[23] = {0, 1, 2, 2, 2, 2, 3, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 1, 2, 2, 2, 3};
    // QuestDec names text group 50 and a position, so the argument count picks the pattern: 2
    // gives "{0} {1}". Kind 7 gets a pattern too, yet its sentence must stay unwritten.
    for (int type = 1; type <= 22; ++type)
      kinds += std::string(kinds.empty() ? "" : ",") + R"({"id":)" + std::to_string(type) + R"(,"QuestDec":[50,)" +
               std::to_string(argCount[type]) + "]}";
    WriteSheet("Quest", "[" + rows + "]");
    WriteSheet("QuestType", "[" + kinds + "]");
    // Phases 1 and 2 exist, which leaves 0 and 3 as phases without a row.
    WriteSheet("QuestPhase", R"([{"ID":1},{"ID":2}])");
    WriteSheet("StoreBasicInfo", R"([{"ID":2,"StoreName":[51,1]}])");
    WriteSheet("TechUI", R"([{"ID":1001,"name":[51,2]}])");
    // Level 1 shows 12.3456 as 12.35s; level 3 takes off 2 x 0.5 and shows 11.3456 as 11.35s.
    WriteSheet("ForgeTime", R"([{"ID":2,"CraftingDuration":12.3456,"TimeReductionPerLv":0.5}])");
    std::string boxText;  // text (37, 23)
    // Twenty-two empty texts put "Open the box" at position 23.
    for (int i = 1; i < 23; ++i) boxText += R"("",)";
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"36": ["", "", "", "", "", "*"], "37": [)" + boxText + R"("Open the box"],
            "50": ["{0}", "{0} {1}", "{0} {1} {2}"], "51": ["Smithy", "Fire"]}})",
        error));
    // ASSERT cannot be used in a constructor, so a bad text table is reported by EXPECT and the
    // setup goes on.
    EXPECT_EQ(error, "");
    NewGame();
    home_ = FunctionMerge::ShowUI<HomeScreenPanel>();
  }
  // The current chapter's record with the given slots (types, row indices, states).
  TaskDataSave& Slots(int phase, std::vector<int> types, std::vector<int> indices, std::vector<int> states) {
    return korvel::test::QuestSlots(phase, std::move(types), std::move(indices), std::move(states));
  }
  bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj->activeSelf(); }
  HomeScreenPanel* home_;
};

TEST_F(TaskStripTest, EachKindWritesItsSentence) {
  int index = 0;
  for (const Sentence& s : Sentences()) {
    SCOPED_TRACE(s.name);
    // The case sits in slot 0 with its own row; the other two slots are empty and claimed.
    Slots(1, {s.type, -1, -1}, {index++, -1, -1}, {0, 3, 3});
    // A known text beforehand tells an untouched sentence from one written as empty.
    home_->TaskDec_Text->text = "before";
    home_->SetTaskDesc(static_cast<TaskType>(s.type), 0, "#C");
    EXPECT_EQ(home_->TaskDec_Text->text, s.shown.empty() ? "before" : s.shown);
  }
}

TEST_F(TaskStripTest, TheStripShowsAFinishedSlotFirstElseTheEarliestOpenOne) {
  // Rows 0 and 1 of phase 1: a build task and a room-level task.
  struct Case {
    const char* name;
    std::vector<int> types, indices, states;
    // -1 means that no slot is shown, as when the strip offers the phase's box.
    int shownSlot;
    std::string text;
    bool claimable;
  } cases[] = {
      {"equal indices: the lower slot", {2, 1, -1}, {1, 1, -1}, {0, 0, 3}, 0, "<color=#ED2E21>Smithy</color> "
                                                                              "<color=#ED2E21>15</color>", false},
      {"the earlier row", {2, 1, -1}, {1, 0, -1}, {0, 0, 3}, 1, "<color=#ED2E21>Smithy</color>", false},
      {"a finished slot after an open one", {1, 2, -1}, {0, 1, -1}, {0, 1, 3}, 1,
       "<color=#4DED21>Smithy</color> <color=#4DED21>15</color>", true},
      {"every task claimed: the phase's box", {-1, -1, -1}, {-1, -1, -1}, {3, 3, 3}, -1, "Open the box", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State 0 is open, 1 finished and 3 claimed. A finished slot wins over an open one with an
    // earlier row; among open ones the lowest row index wins, then the lower slot.
    Slots(1, c.types, c.indices, c.states);
    home_->CheckTaskTips();
    EXPECT_EQ(home_->curShowTaskIndex, c.shownSlot);
    EXPECT_EQ(home_->TaskDec_Text->text, c.text);
    EXPECT_EQ(Shown(home_->TaskTips_obj), c.claimable);
    EXPECT_EQ(Shown(home_->TaskSuccEff_obj), c.claimable);
    // The two tip objects are opposites: one marks something to claim, the other a task still
    // open.
    EXPECT_EQ(Shown(home_->TaskTips2_obj), !c.claimable);
  }
}

TEST_F(TaskStripTest, WithoutAPhaseTheBandIsHidden) {
  for (int phase : {0, 3}) {
    SCOPED_TRACE(phase);
    // The first pass hides the band, so it is shown again or the second pass would succeed without
    // any work.
    home_->TaskDec_Text->transform()->parent()->gameObject()->SetActive(true);
    home_->TaskDec_Text->text = "before";
    // In phase 1 these claimed slots would offer the box; here the missing phase must be noticed
    // first.
    Slots(phase, {-1, -1, -1}, {-1, -1, -1}, {3, 3, 3});
    home_->CheckTaskTips();
    EXPECT_FALSE(home_->TaskDec_Text->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(home_->TaskTips_obj));
    EXPECT_TRUE(Shown(home_->TaskTips2_obj));
    EXPECT_EQ(home_->TaskDec_Text->text, "before");
    EXPECT_EQ(home_->curShowTaskIndex, -1);
  }
}

}  // namespace
