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
