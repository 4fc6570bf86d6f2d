// The administration screen in the headless game: the home screen's forms
// button opens it, its third tab shows the reviews, the dialogue switch flips
// the saved switch, and the back key closes it.
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/screens/HeadlessScreenTest.h"

using namespace Korvel;

namespace {

// Writes a save and a timed script, runs the headless game on them, and checks the log it prints
// and the save it leaves behind. The save must be written before the run starts, and it is dumped
// only after the run has ended. Each helper run is followed by a HasFailure check, so a failed run
// stops the test before its output is used.
class AdminScreenHeadlessTest : public korvel::test::HeadlessScreenTest {};

TEST_F(AdminScreenHeadlessTest, FormsOpensTheScreenItsThirdTabTheReviewsAndTheSwitchFlipsTheSave) {
  PlayerDataMgr& mgr = NewGame(2, 2);
  mgr.data->playerInappReviewData->isReviewed = true;
  // Kept from before the run, because the game writes its flipped switch back to the same file.
  const bool dialogue = mgr.data->DialogueDisplay;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const std::string view = "UIRoot/Canvas/View/AdminPanel/Window/";
  const std::string script = (data_.path() / "script.txt").string();
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before the game reads it. The three taps share one start time and wait for their targets to
  // show, since each one opens the way to the next.
  std::ofstream(script) << "at 8 tap object forms_btn when shown within 10\n"
                           "at 8 tap object " + view + "Toggle3_btn when shown after 0.5 within 10\n"
                           "at 8 tap object " + view + "Review/DialogueDisplay_Btn when shown after 0.5 within 12\n"
                           "at 14 print object " + view + "Review\n"
                           "at 14 print object " + view + "Building\n"
                           "at 16 key Escape\n";
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script);
  ASSERT_FALSE(HasFailure());
  const double shown = Seen(out, "screen shown AdminPanel");
  const double hidden = Seen(out, "screen hidden AdminPanel");
  EXPECT_GE(shown, 8);
  // Escape is sent at 16, so an earlier time would mean that something else had closed the screen.
  EXPECT_GE(hidden, 16) << "the back key closes it";
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object [^ ]*Window/Review at 14s: active)"))) << out.substr(0, 4000);
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(object [^ ]*Window/Building at 14s: inactive)"))) << out.substr(0, 4000);

  // A second run prints the saved file as JSON, so the check covers what reached the disk and not
  // just the running game.
  const std::string dump = Headless("save dump " + (data_.path() / "PlayerData.data").string());
  ASSERT_FALSE(HasFailure());
  const auto saved = nlohmann::ordered_json::parse(dump);
  EXPECT_EQ(saved["DialogueDisplay"], !dialogue) << "the switch is saved flipped";
}

}  // namespace
