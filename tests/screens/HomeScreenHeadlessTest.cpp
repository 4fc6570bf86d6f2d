// The home screen in the headless game, through taps on its named controls:
// it opens after the top bar at chapter start, the quest screen's row claims
// a finished quest once, the strip claims the next, and the boss button
// glides the camera to the boss.
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/Quest.h"
#include "tests/screens/HeadlessScreenTest.h"

using namespace Korvel;

namespace {

class HomeScreenHeadlessTest : public korvel::test::HeadlessScreenTest {
 protected:
  // A default-built iterator marks the end, so the distance is the number of matches that do not
  // overlap.
  static int Count(const std::string& out, const std::regex& re) {
    return static_cast<int>(std::distance(std::sregex_iterator(out.begin(), out.end(), re), std::sregex_iterator()));
  }
};

TEST_F(HomeScreenHeadlessTest, TapsClaimThroughTheQuestScreenAndTheStripAndTheBossButtonGlidesTheCamera) {
  // One room without forger or clerk (no sales move the gold), the boss of
  // point 1 ready, quests 0 and 1 of phase 1 finished.
  PlayerDataMgr& mgr = NewGame(1, 2);
  mgr.GetGameSceneLevelSave()->progress = 999;
  TaskDataSave& t = *mgr.GetTaskData(-1);
  ASSERT_EQ(t.phase, 1);
  // State 1 is finished but not yet claimed. Both quests are set so that each of the two ways to
  // claim has one of its own.
  t.state[0] = 1;
  t.state[1] = 1;
  // The headless game is a separate run that loads this file, so all changes to the save must come
  // before this line. What the run does shows up in its output and in the file, not in mgr.
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const std::string script = (data_.path() / "script.txt").string();
  // The chapter scene starts a few seconds in.
  std::ofstream(script) << "at 10 print status\n"
                           "at 11 tap object Task_btn\n"
                           "at 12 tap object UIRoot/Canvas/View/QuestPanel/Content/Rows/QuestItem/itemBG/task_Btn\n"
                           "at 13 tap object Close_btn\n"
                           "at 14 print status\n"
                           "at 15 tap object TaskText_btn\n"
                           "at 16 print status\n"
                           "at 17 print object CameraRig\n"
                           "at 18 tap object Boss_btn\n"
                           "at 19 print object CameraRig\n";
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script);

  // Both are offsets of the first match in one log, so the smaller offset is the earlier event.
  const size_t bar = out.find("screen shown TopDataPanel at");
  const size_t home = out.find("screen shown HomeScreenPanel at");
  ASSERT_NE(bar, std::string::npos) << out.substr(0, 3000);
  ASSERT_NE(home, std::string::npos);
  EXPECT_LT(bar, home) << "the home screen opens after the top bar";
  EXPECT_NE(out.find("screen shown QuestPanel at"), std::string::npos);
  EXPECT_NE(out.find("screen hidden QuestPanel at"), std::string::npos);

  // The space that ends each pattern stops the quest number from matching the start of a longer
  // one. With one event per quest and two in total, a repeated claim or a third quest would fail.
  EXPECT_EQ(Count(out, std::regex(R"(analytics event_task task_num=task_1_1_0 )")), 1);
  EXPECT_EQ(Count(out, std::regex(R"(analytics event_task task_num=task_1_1_1 )")), 1);
  EXPECT_EQ(Count(out, std::regex(R"(analytics event_task )")), 2);
  const Quest_PropertyBase& first = Quest_DataGetter::GetDataBySameID(1, 0);
  const Quest_PropertyBase& second = Quest_DataGetter::GetDataBySameID(1, 1);
  std::smatch m;
  std::vector<int64_t> gold;
  const std::regex status(R"(\[at [\d.]+s\].* gold=(\d+) )");
  for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it) gold.push_back(std::stoll((*it)[1]));
  // One value for each print status in the script; another status line there would shift the
  // indexes used below.
  ASSERT_EQ(gold.size(), 3u) << out.substr(0, 3000);
  EXPECT_EQ(gold[1] - gold[0], first.QuestGold) << "the screen's claim pays once";
  EXPECT_EQ(gold[2] - gold[1], second.QuestGold) << "the strip's claim";

  const std::regex rig(R"(object CameraRig at [\d.]+s: active position=\(([-\d.]+), ([-\d.]+), ([-\d.]+)\))");
  std::vector<std::string> places;
  // Keeps x and z and leaves out the height, so a purely vertical move would not count as a glide.
  for (std::sregex_iterator it(out.begin(), out.end(), rig), end; it != end; ++it) places.push_back((*it).str(1) + "," + (*it).str(3));
  ASSERT_EQ(places.size(), 2u) << out.substr(0, 3000);
  EXPECT_NE(places[0], places[1]) << "the boss button glides the camera";

  const std::string dump = Headless("save dump " + (data_.path() / "PlayerData.data").string());
  // Read from the file after the run, so this also shows that the claims were saved. A claimed
  // slot takes the next unused quest of the phase: slots 0, 1, 2 start with quests 0, 1, 2, the
  // first claim puts 3 into slot 0 and the second puts 4 into slot 1.
  ASSERT_TRUE(std::regex_search(dump, m, std::regex(R"("taskIndex":\s*\[\s*(-?\d+),\s*(-?\d+),\s*(-?\d+))")))
      << dump.substr(0, 2000);
  EXPECT_EQ(m[1], "3") << "slot 0 holds the phase's fourth quest";
  EXPECT_EQ(m[2], "4") << "slot 1 the fifth";
  EXPECT_TRUE(std::regex_search(dump, m, std::regex(R"("accompNum":\s*2)")));
}

}  // namespace
