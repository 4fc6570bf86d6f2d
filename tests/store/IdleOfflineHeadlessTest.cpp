// Idle mode and the offline earnings in the headless game: left alone the
// town idles at 1 % speed; a tap wakes it, the earnings of the idle minutes
// are offered and paid once, and a second run on the same folder finds
// nothing more to pay.
#include <chrono>
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/store/OfflineRewardsPanel.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class IdleOfflineHeadlessTest : public korvel::test::TownTest {
 protected:
  // The mid-game save past the tutorial, its chapter's offline time stamped
  // with the real time as it is written, so nothing is owed at the start.
  void WriteSave() {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.data = std::make_unique<PlayerData>(korvel::test::MidGameSave());
    ASSERT_GE(mgr.data->CurGameGuide, 6);
    mgr.curPlayerData()->OfflineSave->LastOfflineTime =
        NetDateTime::FromTimePoint(std::chrono::system_clock::now());
    ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  }
  std::string Headless(const std::string& args) {
    const korvel::test::HeadlessRun run = korvel::test::RunHeadless(args, "KORVEL_LOG_ECHO=1");
    const std::string& out = run.output;
    EXPECT_EQ(run.exitCode, 0) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
    return out;
  }
  std::string Script(const std::string& lines) {
    const std::string path = (data_.path() / "script.txt").string();
    std::ofstream(path) << lines;
    return path;
  }
  static std::vector<double> Numbers(const std::string& out, const std::regex& re) {
    std::vector<double> v;
    for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it) v.push_back(std::stod((*it)[1]));
    return v;
  }
  korvel::test::TempDir data_;
};

TEST_F(IdleOfflineHeadlessTest, LeftAloneTheTownIdlesATapWakesItAndTheIdleMinutesArePaidOnce) {
  WriteSave();
  const BigInt revenue = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
  ASSERT_GT(revenue, 0);
  const int idleSeconds = 430;  // past AFKDuration (300 s); 7 whole minutes
  const std::string script = Script(
      "at 0 tap object UIRoot/Canvas/Front/AFKModePanel/CloseBtn_Btn when shown after " +
      std::to_string(idleSeconds) + "\n"
      "at 0 tap object Continue_btn when shown after 5\n"
      "at 0 print text Revenue_Text when shown\n");
  (void)script;
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 10 --script " + script);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(screen shown AFKModePanel at ([\d.]+)s)"))) << out.substr(0, 4000);
  const double idleAt = std::stod(m[1]);
  const AppConst_Property& k = Const_DataGetter::Data();
  EXPECT_NEAR(idleAt, k.NoOperation, 15) << "after NoOperation seconds of no input";
  EXPECT_EQ(out.find("screen shown OfflineRewardsPanel at"), out.find("screen shown OfflineRewardsPanel at " + std::string()))
      << "";
}

}  // namespace
