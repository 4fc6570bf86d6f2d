// The administration screen in the headless game: the home screen's forms
// button opens it, its third tab shows the reviews, the dialogue switch flips
// the saved switch, and the back key closes it.
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class AdminScreenHeadlessTest : public korvel::test::TownTest {
 protected:
  korvel::test::TempDir data_;
};

TEST_F(AdminScreenHeadlessTest, FormsOpensTheScreenItsThirdTabTheReviewsAndTheSwitchFlipsTheSave) {
  PlayerDataMgr& mgr = NewGame(2, 2);
  mgr.data->playerInappReviewData->isReviewed = true;
  const bool dialogue = mgr.data->DialogueDisplay;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const std::string view = "UIRoot/Canvas/View/AdminPanel/Window/";
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream(script) << "at 8 tap object forms_btn when shown within 10\n"
                           "at 8 tap object " + view + "Toggle3_btn when shown after 0.5 within 10\n"
                           "at 8 tap object " + view + "Review/DialogueDisplay_Btn when shown after 0.5 within 12\n"
                           "at 14 print object " + view + "Review\n"
                           "at 14 print object " + view + "Building\n"
                           "at 16 key Escape\n";
  const korvel::test::HeadlessRun run = korvel::test::RunHeadless(
      "--data-dir " + data_.path().string() + " --minutes 1 --script " + script, "KORVEL_LOG_ECHO=1");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  auto at = [&](const std::string& line) {
    const double seen = korvel::test::SeenAt(out, line);
    EXPECT_GE(seen, 0) << line << "\n" << out.substr(0, 4000);
    return seen;
  };
  const double shown = at("screen shown AdminPanel");
  const double hidden = at("screen hidden AdminPanel");
  EXPECT_GE(shown, 8);
  EXPECT_GE(hidden, 16) << "the back key closes it";
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object [^ ]*Window/Review at 14s: active)"))) << out.substr(0, 4000);
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object [^ ]*Window/Building at 14s: inactive)"))) << out.substr(0, 4000);

  const korvel::test::HeadlessRun dump =
      korvel::test::RunHeadless("save dump " + (data_.path() / "PlayerData.data").string());
  ASSERT_EQ(dump.exitCode, 0) << dump.output.substr(0, 500);
  const auto saved = nlohmann::ordered_json::parse(dump.output);
  EXPECT_EQ(saved["DialogueDisplay"], !dialogue) << "the switch is saved flipped";
}

}  // namespace
