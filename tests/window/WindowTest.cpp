// The window under a virtual X server (xvfb-run), with SDL's software
// renderer: it opens on the loading screen, then shows the town; the PNGs it
// writes of each are not blank and differ; a scripted click on the home
// screen's quest button goes through the window's own mouse-to-touch path and
// opens the quest screen, Escape (the back key) closes it; after a resize the
// technology button keeps its corner and clicks at the buttons' new places
// still open their screens (that run's clock counts frames, so a busy machine
// slows it without moving its lines against the screens). The mixer's output (SDL's disk driver) follows
// the saved sound switches.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/TempDir.h"

namespace korvel::test {
namespace {

// A PNG as RGBA pixels; empty when it cannot be read.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

Picture Read(const std::filesystem::path& file) {
  Picture p;
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return p;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return p;
  p.width = rgba->w;
  p.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    p.pixels.insert(p.pixels.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  return p;
}

size_t Colours(const Picture& p) { return std::set<uint32_t>(p.pixels.begin(), p.pixels.end()).size(); }

// The share of pixels that differ between two pictures of one size.
double Changed(const Picture& a, const Picture& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1;
  size_t n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return double(n) / double(a.pixels.size());
}

// The window under its own virtual X server, with a timeout, its run cut at
// the given seconds. With a clock of frames (--fixed-step) a busy machine
// takes more real time over the boot but not more frames, so the script's
// lines still meet the screens they are written for (the time limit leaves
// room for a machine a few times slower than a quiet one).
HeadlessRun RunWindow(const TempDir& data, const std::string& script, double seconds,
                      const std::string& audio = "SDL_AUDIODRIVER=dummy", bool fixedStep = false) {
  std::ofstream(data / "script.txt") << script;
  const std::string env = "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 " + audio + " "
                          "LSAN_OPTIONS=suppressions=" KORVEL_LSAN_SUPPRESSIONS " KORVEL_LOG_ECHO=1 "
                          "timeout -k 5 240 xvfb-run -a -s '-screen 0 1200x1500x24'";
  return RunShell(env + " " KORVEL_BUILD_DIR "/bin/korvel --data-dir " + data.path().string() + (fixedStep ? " --fixed-step" : "") + " --script " +
                  (data / "script.txt").string() + " --seconds " + std::to_string(seconds));
}

// A saved game with the first-run guide finished (with a fresh folder the
// guide's overlay takes every tap), made through the save code.
void WriteMidGame(const TempDir& data) {
  Korvel::PlayerData save = MidGameSave();
  ASSERT_TRUE(Korvel::BinarySerializ::SerializeObj((data / "PlayerData.data").string(), save));
}

TEST(WindowTest, ShowsTheLoadingScreenThenTheTownAndTheHomeScreensClicksWorkBeforeAndAfterAResize) {
  TempDir data;
  WriteMidGame(data);
  const auto shot = [&](const char* name) { return (data / name).string(); };
  const HeadlessRun run = RunWindow(data,
                                    "at 1 screenshot " + shot("loading.png") + "\n"
                                    "at 8 tap object CloseBtn_Btn\n"  // the offline earnings
                                    "at 10 screenshot " + shot("town.png") + "\n"
                                    "at 10.2 tap object Task_btn\n"
                                    "at 11 print object QuestPanel\n"
                                    "at 11 screenshot " + shot("quest.png") + "\n"
                                    "at 11.2 key escape\n"
                                    "at 12 print object QuestPanel\n"
                                    "at 12 print object Techtree_btn\n"
                                    "at 12.2 resize 1080 1440\n"
                                    "at 13 print object Techtree_btn\n"
                                    "at 13 screenshot " + shot("resized.png") + "\n"
                                    "at 13.2 tap object Task_btn\n"
                                    "at 14 print object QuestPanel\n"
                                    "at 14.2 key escape\n"
                                    "at 14.5 tap object Techtree_btn\n"
                                    "at 15.5 print object TechnologySkillPanel\n",
                                    16, "SDL_AUDIODRIVER=dummy", true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::smatch town;
  ASSERT_TRUE(std::regex_search(run.output, town, std::regex(R"(screen shown HomeScreenPanel at ([\d.]+)s)")))
      << run.output;
  ASSERT_LT(std::stod(town[1]), 10) << "the town came too late for its screenshot\n" << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object QuestPanel at 11[.\d]*s: active)")))
      << "a click on the quest button opens the quest screen\n" << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object QuestPanel at 12[.\d]*s: inactive)")))
      << "Escape closes it\n" << run.output;
  // The technology button keeps its distance to the bottom right corner (60
  // and 260 canvas units to its middle; the home screen scales by width: 1
  // pixel a unit at 720 x 1280, then 1.5).
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object Techtree_btn at 12[.\d]*s: active .* screen=\(660.00, 260.00\))")))
      << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object Techtree_btn at 13[.\d]*s: active .* screen=\(990.00, 390.00\))")))
      << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object QuestPanel at 14[.\d]*s: active)")))
      << "a click at the quest button's new place opens the quest screen\n" << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object TechnologySkillPanel at 15[.\d]*s: active)")))
      << "a click at the technology button's new place opens the technology tree\n" << run.output;
  const Picture resized = Read(data / "resized.png");
  EXPECT_EQ(resized.width, 1080);
  EXPECT_EQ(resized.height, 1440);

  const Picture loading = Read(data / "loading.png"), inTown = Read(data / "town.png"),
                quest = Read(data / "quest.png");
  ASSERT_EQ(loading.width, 720);
  ASSERT_EQ(loading.height, 1280);
  EXPECT_GT(Colours(loading), 10u) << "the loading screen is blank";
  EXPECT_GT(Colours(inTown), 10u) << "the town is blank";
  EXPECT_GT(Changed(loading, inTown), 0.02);
  EXPECT_GT(Changed(inTown, quest), 0.05) << "the quest screen does not show";
}

// Whether any sample SDL's disk audio driver wrote is not silence (signed
// 16-bit samples, silence is 0).
bool HeardAnything(const std::filesystem::path& raw) {
  std::ifstream in(raw, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_GT(bytes.size(), 44100u) << "the disk audio driver wrote less than a quarter second";
  return std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
}

// The town's music comes out of the mixer while the music switch is on; with
// both switches off in the saved game (made through the save code, the
// first-run tutorial finished: an unfinished one starts over as a new game,
// switches on) only silence reaches the output.
TEST(WindowTest, TheTownsMusicIsHeardOnlyWithTheSwitchesOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "switches on" : "switches off");
    TempDir data;
    Korvel::PlayerData save = MidGameSave();
    save.gameSettingSave->isMusicOn = on;
    save.gameSettingSave->isEffectOn = on;
    ASSERT_TRUE(Korvel::BinarySerializ::SerializeObj((data / "PlayerData.data").string(), save));
    const std::string raw = (data / "out.raw").string();
    // Long enough for the town to load on a busy machine (about 5 s alone).
    const HeadlessRun run = RunWindow(data, "", 14, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("screen shown HomeScreenPanel"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no sound device"), std::string::npos) << run.output;
    EXPECT_EQ(HeardAnything(raw), on) << run.output;
  }
}

}  // namespace
}  // namespace korvel::test
