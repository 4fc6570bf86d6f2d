// korvel-headless from a save in which room 2's build sign stands and can be
// paid: the sign's first refresh asks for the second-room step, which starts
// at once over the open town; a script that waits for each control taps its
// two lines away and then the hand on the sign's build button.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/guide/GuideStep.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class TriggeredHeadlessTest : public korvel::test::TownTest {
 protected:
  korvel::test::TempDir data_;
};

double Seconds(const std::string& out, const std::string& line) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(line + R"( at ([0-9.]+)s)"))) return -1;
  return std::stod(m[1]);
}

TEST_F(TriggeredHeadlessTest, TheSecondRoomStepStartsWithTheSignsRefreshAndItsHandBuildsRoomTwo) {
  // Room 1 at scene level 3 with the first boss's box taken: room 2's sign
  // stands, and the gold and building value pay it. Only step 100 is left.
  PlayerDataMgr& mgr = NewGame(1, 3);
  mgr.data->playerInappReviewData->isReviewed = true;
  mgr.GetGameSceneLevelSave()->bossBox[1] = true;
  for (int step = 101; step <= 106; ++step) mgr.GetGuideRateDic().Set(step, true);
  const auto& second = StoreBasicInfo_DataGetter::GetDataByID(2);
  mgr.SetGold(second.BuildGoldCost * 2 - mgr.GetGold(), false, -1);
  mgr.SetBuildingValue(std::max(0, second.ConstructionReq - mgr.GetBuildingVlue()));
  const auto file = data_.path() / "PlayerData.data";
  ASSERT_TRUE(BinarySerializ::SerializeObj(file.string(), *mgr.data));

  // Each line is tapped once its typing is done (its continue marker shows),
  // then the hand once it shows; a control that never shows ends the run.
  const std::string arrow = "UIRoot/Canvas/Guide/GameGuidePanel/DialogBG/DialogBox/Arrow";
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 0 tap object Bg_btn when " << arrow << " shown after 0.2 within 30\n"
                        << "at 0 tap object Bg_btn when " << arrow << " shown after 0.4 within 30\n"
                        << "at 0 tap object Hand_btn when shown after 0.2 within 40\n"
                        << "at 50 print status\n";
  const korvel::test::HeadlessRun run =
      korvel::test::RunHeadless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script);
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;

  const double town = Seconds(out, "screen shown HomeScreenPanel");
  const double step = Seconds(out, "screen shown GameGuidePanel");
  ASSERT_GE(town, 0) << out;
  ASSERT_GE(step, town) << out;
  EXPECT_LE(step - town, 1.5) << "the step starts within about a second of the sign's first refresh";
  EXPECT_EQ(Seconds(out, "analytics event_guide guide_num=guide_1_6"), step) << out;
  EXPECT_GT(Seconds(out, "screen hidden GameGuidePanel"), step) << "the step ends and the overlay closes\n" << out;
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(\[at 50s\] .* rooms=2 )"))) << "the hand built room 2\n" << out;

  bool read = false;
  auto saved = BinarySerializ::DeserializeObj<PlayerData>(file.string(), read);
  ASSERT_TRUE(read && saved);
  const bool* done = saved->gameGuideRate.IsNull() ? nullptr : saved->gameGuideRate.Find(100);
  EXPECT_TRUE(done && *done) << "flag 100 is saved";
}

}  // namespace

namespace {

// Room 3 brings the heroes' unlock banner and, being one of the review
// milestones, the store-review prompt at the same moment; the managers' step
// waits behind the prompt. The game is left with the prompt open: the next
// start still runs the step, and its hands recruit the first manager.
TEST_F(TriggeredHeadlessTest, TheManagersStepQueuedBehindTheReviewPromptRunsAfterARestart) {
  PlayerDataMgr& mgr = NewGame(2, 4);
  mgr.GetGameSceneLevelSave()->bossBox[1] = mgr.GetGameSceneLevelSave()->bossBox[2] = true;
  mgr.GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::BuildSecondRoom), true);
  const auto& third = StoreBasicInfo_DataGetter::GetDataByID(3);
  mgr.SetGold(third.BuildGoldCost * 2 - mgr.GetGold(), false, -1);
  mgr.SetBuildingValue(std::max(0, third.ConstructionReq - mgr.GetBuildingVlue()));
  const auto file = data_.path() / "PlayerData.data";
  ASSERT_TRUE(BinarySerializ::SerializeObj(file.string(), *mgr.data));
  const std::string args = "--data-dir " + data_.path().string() + " --minutes 1 --script ";

  const std::string build = (data_.path() / "build.txt").string();
  std::ofstream(build) << "at 2 tap object OpenBtn when shown within 20\n"
                       << "at 0 every 20 tap point 2 2\n";
  const korvel::test::HeadlessRun first = korvel::test::RunHeadless(args + build);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_GE(Seconds(first.output, "screen shown ExternalReviewsPanel"), 0) << first.output;
  EXPECT_LT(Seconds(first.output, "screen hidden ExternalReviewsPanel"), 0) << "left with the prompt open";
  EXPECT_LT(Seconds(first.output, "analytics event_guide guide_num=guide_1_8"), 0) << "the step waited";

  // The player follows the guide: the background moves lines on, the hand
  // presses what it points at, the recruitment screen is tapped through.
  const std::string follow = (data_.path() / "follow.txt").string();
  std::ofstream(follow) << "at 0 every 0.5 tap object Bg_btn\n"
                        << "at 0.25 every 0.5 tap object Hand_btn\n"
                        << "at 0 every 20 tap point 2 2\n";
  const korvel::test::HeadlessRun second = korvel::test::RunHeadless(args + follow);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_GE(Seconds(second.output, "analytics event_guide guide_num=guide_1_8"), 0) << second.output;
  EXPECT_GE(Seconds(second.output, "screen shown RecruitManagerPanel"), 0) << second.output;

  bool read = false;
  auto saved = BinarySerializ::DeserializeObj<PlayerData>(file.string(), read);
  ASSERT_TRUE(read && saved);
  const bool* done = saved->gameGuideRate.IsNull() ? nullptr : saved->gameGuideRate.Find(101);
  EXPECT_TRUE(done && *done) << "the managers' step is saved done";
  EXPECT_FALSE(saved->HeroicRoleSaveDic.IsNull() || saved->HeroicRoleSaveDic.Count() == 0)
      << "a manager was recruited";
}

}  // namespace
