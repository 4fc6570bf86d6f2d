// Idle mode and the offline earnings in the headless game: left alone the
// town idles at 1 % speed; a tap wakes it, the earnings of the idle minutes
// are offered and paid once, and a second run on the same folder finds
// nothing more to pay.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "game/core/global/GlobalFunction.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/shop/SceneChapterCol.h"
#include "game/store/OfflineRewardsPanel.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/screens/HeadlessScreenTest.h"
#include "tests/support/SaveFixtures.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

const fs::path kSeeds = fs::path(KORVEL_TEST_DATA_DIR) / "save-corpus" / "seeds";

class IdleOfflineHeadlessTest : public korvel::test::HeadlessScreenTest {
 protected:
  std::string Script(const std::string& name, const std::string& lines) {
    const std::string path = (data_.path() / name).string();
    std::ofstream(path) << lines;
    return path;
  }
  // The first capture of every match, as a number.
  static std::vector<double> Numbers(const std::string& out, const std::string& re) {
    std::vector<double> v;
    const std::regex r(re);
    for (std::sregex_iterator it(out.begin(), out.end(), r), end; it != end; ++it) v.push_back(std::stod((*it)[1]));
    return v;
  }
  static int Count(const std::string& out, const std::string& what) {
    int n = 0;
    for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(IdleOfflineHeadlessTest, LeftAloneTheTownIdlesATapWakesItAndTheIdleMinutesArePaidOnce) {
  // The mid-game player past the tutorial, last seen when the save is written.
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::make_unique<PlayerData>(korvel::test::MidGameSave());
  ASSERT_GE(mgr.data->CurGameGuide, 6);
  const auto written = NetDateTime::FromTimePoint(engine::WallClock::Clock::now());
  mgr.data->chapterData.ForEach([&](int32_t, Box<ChapterData>& c) { c->OfflineSave->LastOfflineTime = written; });
  // The review prompt, which sales can bring at any moment, has no close yet and would cover the earnings.
  if (!mgr.data->playerInappReviewData) mgr.data->playerInappReviewData = Box<PlayerInappReviewData>::Make();
  mgr.data->playerInappReviewData->isReviewed = true;
  std::ofstream(data_ / "PlayerData.data", std::ios::binary) << EncodePlayerData(*mgr.data);

  // The idle screen is tapped 430 s after it shows (past AFKDuration, 7 whole
  // minutes); the earnings are taken 30 s after they show.
  const std::string script = Script("idle.txt",
                                    "at 0 tap object UIRoot/Canvas/Front/AFKModePanel/CloseBtn_Btn when shown after 430\n"
                                    "at 0 tap object Continue_btn when shown after 30\n"
                                    "at 0 every 5 print text Revenue_Text\n"
                                    "at 570 print status\n"
                                    "at 590 print status\n");
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 10 --script " + script);
  EXPECT_EQ(Count(out, "screen shown OfflineRewardsPanel"), 1) << out.substr(0, 4000);
  const std::vector<double> idle = Numbers(out, R"(screen shown AFKModePanel at ([\d.]+)s)");
  ASSERT_EQ(idle.size(), 1u) << out.substr(0, 4000);
  const AppConst_Property& k = Const_DataGetter::Data();
  EXPECT_NEAR(idle[0], k.NoOperation, 10) << "idle after NoOperation seconds without input";
  EXPECT_EQ(Count(out, "screen hidden AFKModePanel"), 1);

  // At 1 % speed the town's clock gains 0.6 s a simulated minute.
  const std::vector<double> gameTime = Numbers(out, R"(\[minute \d+\] [^\n]*game_time=([\d.]+))");
  ASSERT_GE(gameTime.size(), 9u);
  const int firstIdleMinute = static_cast<int>(idle[0] / 60) + 1;
  for (int m = firstIdleMinute; m < firstIdleMinute + 5; ++m)
    EXPECT_NEAR(gameTime[m + 1] - gameTime[m], 0.6, 0.05) << "minute " << m;

  // The earnings of the idle minutes by the table, shown, then paid. The
  // revenue is the town's as the game left it (its rooms set up from the
  // sheets, chapter 1's managers seated in their rooms).
  bool read = false;
  auto after = BinarySerializ::DeserializeObj<PlayerData>((data_ / "PlayerData.data").string(), read);
  ASSERT_TRUE(read && after);
  mgr.data = std::move(after);
  ASSERT_EQ(mgr.GetGameChaperId(), 1);
  SceneChapterCol::SeatChapterOneManagers();
  const BigInt revenue = mgr.GetShoppingMallRevenue(-1);
  ASSERT_GT(revenue, 0);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"re(text Revenue_Text at [\d.]+s: "([^"]*)")re"))) << out.substr(0, 4000);
  const BigInt owed = OfflineRewardsPanel::OfflineEarnings(7, revenue, mgr.GetMonthlyCard(), 0);
  EXPECT_EQ(m[1], GlobalFunction::NumberExtension(owed));
  const std::vector<double> paid = Numbers(out, R"(screen hidden OfflineRewardsPanel at ([\d.]+)s)");
  ASSERT_EQ(paid.size(), 1u);
  std::vector<BigInt> gold;
  const std::regex status(R"(\[at ([\d.]+)s\][^\n]* gold=(\d+) )");
  std::vector<double> at;
  for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it) {
    at.push_back(std::stod((*it)[1]));
    gold.emplace_back((*it)[2].str());
  }
  ASSERT_EQ(gold.size(), 2u) << out.substr(0, 4000);
  ASSERT_LT(at[0], paid[0]);
  ASSERT_GT(at[1], paid[0]);
  EXPECT_GE(BigInt(gold[1] - gold[0]), owed);

  // The pay time is the chapter's offline time in the save: the quit at the
  // end of the run stamps it again at most, never the idle screen's opening.
  const double stamped = std::chrono::duration<double>(mgr.GetOfflineTime(-1) - written.ToTimePoint()).count();
  EXPECT_GE(stamped, paid[0] - 1);
  EXPECT_LE(stamped, 600 + 60);
}

TEST_F(IdleOfflineHeadlessTest, ASecondRunOwesNothingOnceTheFirstPaidItsAbsence) {
  fs::copy_file(kSeeds / "mid.data", data_ / "PlayerData.data");
  const std::string args = "--data-dir " + data_.path().string() + " --script ";
  const std::string first = Headless(args + Script("taps.txt",
                                                   "at 0 every 30 tap point 2 2\n"
                                                   "at 0 tap object Continue_btn when shown\n") +
                                     " --minutes 10");
  EXPECT_EQ(Count(first, "screen shown OfflineRewardsPanel"), 1) << "the seed's old absence";
  EXPECT_EQ(Count(first, "screen hidden OfflineRewardsPanel"), 1) << "paid";
  const std::string second = Headless(args + Script("none.txt", "") + " --minutes 1");
  EXPECT_EQ(Count(second, "screen shown OfflineRewardsPanel"), 0) << second.substr(0, 4000);
}

}  // namespace
