// The scene's bonus gold buttons in the headless game: a hundred taps in the
// first 30 s of game time count one below 0, and its first tap after those
// 30 s pays once.
#include <fstream>
#include <regex>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class BonusGoldHeadlessTest : public korvel::test::TownTest {
 protected:
  korvel::test::TempDir data_;
};

TEST_F(BonusGoldHeadlessTest, AHundredEarlyTapsThenOneLateTapPaysOnce) {
  PlayerDataMgr& mgr = NewGame(2, 2);
  mgr.data->playerInappReviewData->isReviewed = true;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const std::string script = (data_.path() / "script.txt").string();
  {
    std::ofstream s(script);
    // The chapter scene is up a few seconds in; the taps end before 30 s of game time.
    for (int i = 0; i < 100; ++i) s << "at " << 6 + i * 0.2 << " tap object OtherBtn_2\n";
    s << "at 40 tap object OtherBtn_2\nat 41 tap object OtherBtn_2\n";
  }
  const korvel::test::HeadlessRun run = korvel::test::RunHeadless(
      "--data-dir " + data_.path().string() + " --minutes 1 --script " + script, "KORVEL_LOG_ECHO=1");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  const std::regex paid(R"(analytics RandMoney EmptyKey=EmptyValue at ([\d.]+)s)");
  std::vector<double> at;
  for (std::sregex_iterator it(out.begin(), out.end(), paid), end; it != end; ++it) at.push_back(std::stod((*it)[1]));
  ASSERT_EQ(at.size(), 1u) << out.substr(0, 4000);
  EXPECT_GT(at[0], 40);
  EXPECT_LT(at[0], 41) << "the first tap after the count ran out pays";
}

}  // namespace
