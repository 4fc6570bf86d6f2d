#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/BundleArchive.h"
#include "engine/util/Files.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

using korvel::test::RunHeadless;

int CountLines(const std::string& text, const std::string& prefix) {
  int n = 0;
  size_t pos = 0;
  while ((pos = text.find(prefix, pos)) != std::string::npos) {
    ++n;
    pos += prefix.size();
  }
  return n;
}

// The status lines of a run (log lines carry wall-clock stamps).
std::string StatusLines(const std::string& output) {
  std::string lines;
  size_t pos = 0;
  while ((pos = output.find("[minute ", pos)) != std::string::npos) {
    size_t end = output.find('\n', pos);
    lines += output.substr(pos, end - pos) + "\n";
    pos = end;
  }
  return lines;
}

TEST(HeadlessTest, PrintsOneStatusLinePerSimulatedMinuteAndIsDeterministic) {
  // Each run starts from an empty data folder: a second run in the first's
  // folder would load the game the first one saved.
  korvel::test::TempDir dirA, dirB;
  auto a = RunHeadless("--minutes 2 --seed 5 --data-dir " + dirA.path().string());
  auto b = RunHeadless("--minutes 2 --seed 5 --data-dir " + dirB.path().string());
  EXPECT_EQ(a.exitCode, 0) << a.output;
  EXPECT_EQ(CountLines(a.output, "[minute "), 2) << a.output;
  EXPECT_NE(a.output.find("frames=7200"), std::string::npos) << a.output;
  EXPECT_EQ(StatusLines(a.output), StatusLines(b.output));
}

// Every bad option stops the run before it starts: exit 2 and a message.
TEST(HeadlessTest, BadOptionsExitTwoWithAMessage) {
  korvel::test::TempDir dir;
  const std::string folder = dir.path().string();
  const std::string empty = "--data-dir " + folder + " ";
  for (const std::string& bad :
       {std::string("--minutes"), std::string("--minutes -3"), std::string("--minutes -1"), std::string("--minutes lots"),
        std::string("--minutes 1e308"), std::string("--minutes 1.5"), std::string("--minutes 525601"),
        std::string("--minutes ''"), std::string("--seed x"), std::string("--frobnicate"), std::string("--script"),
        std::string("--script /nonexistent/taps.txt"), "--script " + folder, std::string("--script ''"),
        std::string("--data-dir ''"), std::string("--assets-dir ''"), std::string("--away"), std::string("--away -5"),
        // an absence needs a save to be away from
        empty + "--away 600"}) {
    auto r = RunHeadless(bad + " --minutes 0");
    EXPECT_EQ(r.exitCode, 2) << bad << ": " << r.output;
    EXPECT_NE(r.output.find("korvel-headless:"), std::string::npos) << bad << ": " << r.output;
    EXPECT_EQ(r.output.find("[minute"), std::string::npos) << bad << ": nothing is played";
  }
}

TEST(HeadlessTest, MinutesAreWholeFromNoneToAYear) {
  korvel::test::TempDir dir;
  auto none = RunHeadless("--minutes 0 --data-dir " + dir.path().string());
  EXPECT_EQ(none.exitCode, 0) << none.output;
  EXPECT_EQ(CountLines(none.output, "[minute "), 1) << none.output;
  EXPECT_NE(none.output.find("[minute 0] frames=0 "), std::string::npos) << none.output;
  EXPECT_NE(none.output.find("clock starts at "), std::string::npos) << none.output;
  EXPECT_NE(RunHeadless("--help").output.find("525600"), std::string::npos);
}

// Script lines that do not parse stop the run before it starts, naming the line.
TEST(HeadlessTest, AScriptWithABadLineIsRefused) {
  korvel::test::TempDir dir;
  for (const char* bad : {"at x tap point 1 2", "at 5 every 0 tap point 1 2", "at 5 tap object", "at 5 tap point 1",
                          "at 5 poke point 1 2", "at 5 tap point 1 2 3",
                          // waits
                          "at 5 tap object when shown within 3", "at 5 tap object Btn when shown soon",
                          "at 5 tap object Btn when shown after", "at 5 tap object Btn when shown after -1",
                          "at 5 tap object Btn when shown within 2 within 3", "at 5 tap object Btn when shown after 1x",
                          "at 5 every 2 tap object Btn when shown", "at 5 tap object when Other shown",
                          "at 5 tap object Btn when Other shown soon", "at 5 every 2 tap object Btn when Other shown",
                          // prints
                          "at 5 print", "at 5 print text", "at 5 print object", "at 5 print colour Btn",
                          "at 5 every 3 print status", "at 5 print status now",
                          // keys and typing
                          "at 5 key", "at 5 key Frobnicate", "at 5 key Escape Escape",
                          "at 5 type", "at 5 type Field", "at 5 every 2 type Field abc",
                          // screenshots and resizes
                          "at 5 screenshot", "at 5 every 2 screenshot a.png", "at 5 resize 720",
                          "at 5 resize 0 1280", "at 5 resize 720 1280 1", "at 5 every 9 resize 720 1280"}) {
    std::ofstream(dir / "taps.txt") << "# taps\n\nat 1 tap point 10 20\n" << bad << "\n";
    auto r = RunHeadless("--minutes 0 --script " + (dir / "taps.txt").string());
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.output.find("korvel-headless: script line 4:"), std::string::npos) << bad << ": " << r.output;
  }
}

// A named object is looked up at each of its times: one that is not there is
// reported and the run goes on; a line that misses again and again says so
// once, and how often it missed after, when the run ends.
TEST(HeadlessTest, ScriptTapsComeAtTheirTimesOnceOrRepeated) {
  korvel::test::TempDir dir;
  std::ofstream(dir / "taps.txt") << "at 30 tap object NoSuchThing\nat 10 every 20 tap object NoSuchEither\n"
                                     "at 5 tap point 100 200\n";
  auto r = RunHeadless("--minutes 1 --data-dir " + dir.path().string() + " --script " + (dir / "taps.txt").string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(CountLines(r.output, "script line 1: nothing to tap named NoSuchThing\n"), 1) << r.output;
  EXPECT_EQ(CountLines(r.output, "script line 2: nothing to tap named NoSuchEither\n"), 1) << r.output;
  EXPECT_EQ(CountLines(r.output, "script line 2: nothing to tap named NoSuchEither (2 more times)\n"), 1) << "at 30 and 50 s";
  EXPECT_EQ(CountLines(r.output, "[minute "), 1) << r.output;
}

// Names from a script or a settings file reach the terminal escaped, one
// line each, a long one cut with its length, and a line that misses every
// frame prints its name once, not a copy per frame.
TEST(HeadlessTest, NamesFromScriptsAndSettingsPrintEscapedOnceAndCut) {
  korvel::test::TempDir dir;
  const std::string name = "\x1b[31m" + std::string(1 << 20, 'n');
  std::ofstream(dir / "s.txt") << "at 0 every 0.01 tap object " << name << "\nat 1 print text \x1b]0;title\x07\n";
  std::ofstream(dir / "settings.json") << "{\"\\u001b[2Jwiped\": {\"t\": \"q\", \"v\": 1}, \"cut\\u0000off\": 3}";
  auto r = RunHeadless("--minutes 1 --data-dir " + dir.path().string() + " --script " + (dir / "s.txt").string());
  EXPECT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  const std::string shown = "script line 1: nothing to tap named \\x1B[31m" + std::string(195, 'n') + "... (1048581 bytes in all)";
  EXPECT_EQ(CountLines(r.output, shown + "\n"), 1) << r.output.substr(0, 2000);
  EXPECT_EQ(CountLines(r.output, shown + " (3599 more times)\n"), 1) << r.output.substr(r.output.size() > 2000 ? r.output.size() - 2000 : 0);
  EXPECT_EQ(CountLines(r.output, "text \\x1B]0;title\\x07 at 1s: none shown\n"), 1) << r.output.substr(0, 2000);
  EXPECT_EQ(CountLines(r.output, "Stored setting dropped, its entry is damaged: \\x1B[2Jwiped\n"), 1) << r.output.substr(0, 2000);
  EXPECT_EQ(CountLines(r.output, "Stored setting dropped, its entry is damaged: cut\\0off\n"), 1) << r.output.substr(0, 2000);
  EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";
  EXPECT_EQ(r.output.find('\0'), std::string::npos);
  EXPECT_LT(r.output.size(), 64u * 1024) << "not a copy of the name per frame";
}

// A resize of the headless screen re-places the controls by their anchors:
// the console's icon, anchored to the bottom left corner, keeps its distance to
// it (in pixels: the console scales by width, the width stays) and a tap at
// its new place still opens the full console. Headless no screenshot is
// taken, and the run says so.
TEST(HeadlessTest, AResizeKeepsACornerControlsDistanceToItsCorner) {
  korvel::test::TempDir dir;
  std::ofstream(dir / "s.txt") << "at 8 print object SmallPanel\n"
                                  "at 8.5 resize 1080 1440\n"
                                  "at 9 print object SmallPanel\n"
                                  "at 9.5 tap object SmallPanel\n"
                                  "at 10 print object FullPanel\n"
                                  "at 10 screenshot shot.png\n";
  auto r = RunHeadless("--minutes 1 --data-dir " + dir.path().string() + " --script " + (dir / "s.txt").string(),
                       "KORVEL_LOG_ECHO=1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // 1080 x 1920 at first, the icon's middle 70 and 270 canvas units in from the corner, 1.5 pixels each;
  // the lower screen keeps it there.
  EXPECT_NE(r.output.find("object SmallPanel at 8s: active position=(105.00, 405.00, 0.00)"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("object SmallPanel at 9s: active position=(105.00, 405.00, 0.00)"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("object FullPanel at 10s: active"), std::string::npos) << r.output;
  EXPECT_EQ(CountLines(r.output, "no window draws here: no screenshot shot.png"), 1) << r.output;
}

// Where each of several texts first appears, in order; npos for the first missing.
size_t InOrder(const std::string& out, const std::vector<std::string>& texts, std::string& missing) {
  size_t at = 0;
  for (const std::string& t : texts) {
    at = out.find(t, at);
    if (at == std::string::npos) {
      missing = t;
      return at;
    }
  }
  return at;
}

// A fresh game: wait for the first-run guide's overlay, read its opening
// narration, open the developer console, type a filter into it (named by its
// path; its end-of-edit callback filters the log list) and read the list; the
// lines come in the order they happened.
TEST(HeadlessTest, ScriptLinesWaitReadTypeAndPrintInOrder) {
  korvel::test::TempDir dir;
  std::ofstream(dir / "s.txt") << "at 0 tap object Bg_btn when shown within 30\n"
                                  "at 8 print text GuQing_btn\n"
                                  "at 8 print object GuQing_btn\n"
                                  "at 9 tap object SmallPanel when shown within 5\n"
                                  "at 10 type /DevelopMgr/DevelopPanel(Clone)/FullPanel/ConsolePage/Tools/FilterInput 认证成功\n"
                                  "at 11 print text Viewport\n"
                                  "at 11 print text FilterInput\n"
                                  "at 12 print status\n"
                                  "at 0 tap object NoSuchControl when shown\n";
  auto r = RunHeadless("--minutes 1 --data-dir " + dir.path().string() + " --script " + (dir / "s.txt").string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::string missing;
  EXPECT_NE(InOrder(r.output,
                    {"clock starts at ", "analytics NewUser ", "screen shown GameGuidePanel at ",
                     "text GuQing_btn at 8s: \"", "object GuQing_btn at 8s: active position=(",
                     "text Viewport at 11s: \"<color=red>认证成功，开始游戏</color>\"\n",
                     "text FilterInput at 11s: \"认证成功\"", "[at 12s] frames=720 ", " guide=", " scene=Chapter_1\n",
                     "[minute 1] ", "script line 9: NoSuchControl never showed"},
                    missing),
            std::string::npos)
      << missing << " in\n" << r.output;
  EXPECT_NE(r.output.find("children=GuQing_Text,JuQingBox"), std::string::npos) << r.output;
}

// A wait with a limit that runs out ends the run at once, naming the control.
TEST(HeadlessTest, AWaitThatRunsOutEndsTheRunWithExit1) {
  korvel::test::TempDir dir;
  std::ofstream(dir / "s.txt") << "at 1 tap object NoSuchControl when shown after 1 within 2.5\n";
  auto r = RunHeadless("--minutes 1 --data-dir " + dir.path().string() + " --script " + (dir / "s.txt").string());
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_EQ(CountLines(r.output, "NoSuchControl"), 1) << r.output;
  EXPECT_NE(r.output.find("script line 1: NoSuchControl did not show within 2.5s (at 3.52s)"), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("[minute 1]"), std::string::npos) << r.output;
}

using Json = nlohmann::ordered_json;

// The content's scramble key, as the packed settings give it.
int PackedKey() {
  const auto setting = engine::Files::Read(std::filesystem::path(KORVEL_ASSETS_DIR) / "Resources" / "ModulesAssets" / "GameSetting.json");
  return Json::parse(setting.value()).at("scrambleKey").get<int>();
}

// A packed sheet (scrambled with the content's key) edited as its JSON.
void EditPackedSheet(const std::filesystem::path& file, const std::function<void(Json&)>& edit) {
  const char key = static_cast<char>(PackedKey() & 0xFF);
  std::string bytes = engine::Files::Read(file).value();
  for (char& c : bytes) c ^= key;
  Json rows = Json::parse(bytes);
  edit(rows);
  bytes = rows.dump();
  for (char& c : bytes) c ^= key;
  ASSERT_TRUE(engine::Files::WriteAtomic(file, bytes));
}

// Broken packed content stops the run before it boots, with one line naming
// what is broken, instead of playing a frozen or moneyless town, a town whose
// rooms have lost their rows, a game with every text blank or no home screen.
TEST(HeadlessTest, BrokenPackedContentStopsTheRunNamingWhatIsBroken) {
  namespace fs = std::filesystem;
  const fs::path sheets = fs::path("Resources") / "AutoGeneratedCode" / "GameDatas";
  const fs::path bundles = fs::path("AllAssetBundles") / "Andriod";
  struct Case {
    const char* reason;
    std::function<void(const fs::path& assets)> breakIt;
  };
  const fs::path languages = fs::path("Resources") / "AutoGeneratedCode" / "LanguageDatas";
  const fs::path homeBundle = bundles / "homescreenpanel.ab";
  auto cut = [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); };
  const Case cases[] = {
      {"the sheet AppConst is missing or does not parse",
       [&](const fs::path& a) { fs::remove(a / sheets / "AppConst_JsonData.txt"); }},
      {"the sheet StoreBasicInfo is missing or does not parse",
       [&](const fs::path& a) { fs::remove(a / sheets / "StoreBasicInfo_JsonData.txt"); }},
      {"the bundle homescreenpanel.ab does not open", [&](const fs::path& a) { cut(a / homeBundle); }},
      // Parsable but damaged sheets: rows cut, a column misspelled.
      {"the sheet StoreBasicInfo has 5 rows, fewer than the 8 it shipped with",
       [&](const fs::path& a) { EditPackedSheet(a / sheets / "StoreBasicInfo_JsonData.txt", [](Json& rows) { rows.erase(rows.begin() + 5, rows.end()); }); }},
      {"the sheet GameChapter has 1 row, fewer than the 2 it shipped with",
       [&](const fs::path& a) { EditPackedSheet(a / sheets / "GameChapter_JsonData.txt", [](Json& rows) { rows.erase(rows.begin() + 1, rows.end()); }); }},
      {"the sheet StoreBasicInfo row 1: key PromotionVlaue is no column of the sheet (misspelled or extra) (and 15 more faults)",
       [&](const fs::path& a) {
         EditPackedSheet(a / sheets / "StoreBasicInfo_JsonData.txt", [](Json& rows) {
           for (Json& row : rows) {
             row["PromotionVlaue"] = row["PromotionValue"];
             row.erase("PromotionValue");
           }
         });
       }},
      // A language deleted, cut or blank.
      {"the language file AutoGeneratedCode/LanguageDatas/English_Language_JsonData does not read: missing",
       [&](const fs::path& a) { fs::remove(a / languages / "English_Language_JsonData.txt"); }},
      {"the language file AutoGeneratedCode/LanguageDatas/ChineseSimplified_Language_JsonData does not read",
       [&](const fs::path& a) { cut(a / languages / "ChineseSimplified_Language_JsonData.txt"); }},
      {"the language file AutoGeneratedCode/LanguageDatas/English_Language_JsonData holds no texts",
       [&](const fs::path& a) { std::ofstream(a / languages / "English_Language_JsonData.txt") << "{}"; }},
      // A screen's bundle holding another screen, or its own template cut.
      {"the bundle homescreenpanel.ab holds no template of its own name",
       [&](const fs::path& a) { fs::copy_file(a / bundles / "adminpanel.ab", a / homeBundle, fs::copy_options::overwrite_existing); }},
      {"the bundle homescreenpanel.ab holds the template HomeScreenPanel, which does not parse (cut or damaged)",
       [&](const fs::path& a) {
         std::string error;
         ASSERT_TRUE(engine::BundleArchive::Write(a / homeBundle, {{"HomeScreenPanel.prefab.json", R"({"name": "HomeScr)"}},
                                                  static_cast<size_t>(PackedKey()), &error))
             << error;
       }},
      // The templates loaded before any bundle: the UI root, a chapter's scene.
      {"the template ModulesAssets/UIRoot does not parse (cut or damaged)",
       [&](const fs::path& a) { cut(a / "Resources" / "ModulesAssets" / "UIRoot.prefab.json"); }},
      {"the template Scenes/Chapter_1 does not parse (cut or damaged)",
       [&](const fs::path& a) { cut(a / "Resources" / "Scenes" / "Chapter_1.prefab.json"); }},
  };
  for (const Case& c : cases) {
    korvel::test::TempDir dir;
    fs::copy(KORVEL_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    c.breakIt(dir / "assets");
    auto r = RunHeadless("--minutes 1 --assets-dir " + (dir / "assets").string() + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.exitCode, 3) << c.reason << "\n" << r.output;
    EXPECT_EQ(CountLines(r.output, std::string("korvel-headless: the packed content is broken: ") + c.reason), 1)
        << c.reason << "\n" << r.output;
    EXPECT_EQ(CountLines(r.output, "[minute "), 0) << c.reason;
  }
}

// The player's game model prints the run's own lines and the player's
// messages, and no log line.
TEST(HeadlessTest, TheReleaseModelPrintsThePlayersMessagesButNoLogLineAndHasNoConsole) {
  namespace fs = std::filesystem;
  korvel::test::TempDir dir;
  fs::copy(KORVEL_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
  const fs::path setting = dir / "assets" / "Resources" / "ModulesAssets" / "GameSetting.json";
  std::string cmd = std::string("cmake -DSETTING_FILE=") + setting.string() + " -DGAME_MODEL=Release -P " +
                    KORVEL_SOURCE_DIR + "/tools/game-model/SetGameModel.cmake";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ofstream(dir / "settings.json") << R"({"LocalTapTap_login": {"t": "i", "v": "ok"}})";
  std::ofstream(dir / "s.txt") << "at 1 print object DevelopPanel(Clone)\n";
  auto r = RunHeadless("--minutes 2 --assets-dir " + (dir / "assets").string() + " --data-dir " + dir.path().string() +
                       " --script " + (dir / "s.txt").string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(CountLines(r.output, "[minute "), 2) << r.output;
  EXPECT_EQ(CountLines(r.output, "korvel-headless: saved game in " + dir.path().string()), 1) << r.output;
  EXPECT_EQ(CountLines(r.output, "Stored setting dropped, its entry is damaged: LocalTapTap_login"), 1) << r.output;
  EXPECT_EQ(CountLines(r.output, "Damaged stored settings kept as " + dir.path().string() + "/settings.json.damaged-"), 1)
      << r.output;
  // A log line starts with its wall-clock stamp and its level: "[08:00:00.000] [error] ".
  const std::regex logLine(R"(^\[\d\d:\d\d:\d\d\.\d{3}\] \[)");
  std::istringstream lines(r.output);
  int logged = 0;
  for (std::string line; std::getline(lines, line);) logged += std::regex_search(line, logLine);
  EXPECT_EQ(logged, 0) << r.output;
  EXPECT_EQ(CountLines(r.output, "object DevelopPanel(Clone) at 1s: not found"), 1) << "no developer console: " << r.output;
}

}  // namespace
