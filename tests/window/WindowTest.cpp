// The window under a virtual X server (xvfb-run), with SDL's software
// renderer: it opens on the loading screen, then shows the town; the PNGs it
// writes of each are not blank and differ; a scripted click on the console's
// icon goes through the window's own mouse-to-touch path and opens the full
// console, a click on its close button closes it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "tests/support/HeadlessRun.h"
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
// the given seconds.
HeadlessRun RunWindow(const TempDir& data, const std::string& script, double seconds) {
  std::ofstream(data / "script.txt") << script;
  const std::string env = "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy "
                          "LSAN_OPTIONS=suppressions=" KORVEL_LSAN_SUPPRESSIONS " KORVEL_LOG_ECHO=1 "
                          "timeout -k 5 90 xvfb-run -a -s '-screen 0 800x1400x24'";
  return RunBuilt("korvel", "--data-dir " + data.path().string() + " --script " + (data / "script.txt").string() +
                                " --seconds " + std::to_string(seconds),
                  env);
}

TEST(WindowTest, OpensOnTheLoadingScreenThenShowsTheTownAndTheConsoleOpensAndClosesByClicks) {
  TempDir data;
  const auto shot = [&](const char* name) { return (data / name).string(); };
  const HeadlessRun run = RunWindow(data,
                                    "at 1 screenshot " + shot("loading.png") + "\n"
                                    "at 10 screenshot " + shot("town.png") + "\n"
                                    "at 10.2 tap object SmallPanel\n"
                                    "at 11 print object FullPanel\n"
                                    "at 11 screenshot " + shot("console.png") + "\n"
                                    "at 11.2 tap object CloseBtn\n"
                                    "at 12 print object FullPanel\n",
                                    12.5);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::smatch town;
  ASSERT_TRUE(std::regex_search(run.output, town, std::regex(R"(screen shown HomeScreenPanel at ([\d.]+)s)")))
      << run.output;
  ASSERT_LT(std::stod(town[1]), 10) << "the town came too late for its screenshot\n" << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object FullPanel at 11[.\d]*s: active)"))) << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(object FullPanel at 12[.\d]*s: inactive)"))) << run.output;

  const Picture loading = Read(data / "loading.png"), inTown = Read(data / "town.png"),
                console = Read(data / "console.png");
  ASSERT_EQ(loading.width, 720);
  ASSERT_EQ(loading.height, 1280);
  EXPECT_GT(Colours(loading), 10u) << "the loading screen is blank";
  EXPECT_GT(Colours(inTown), 10u) << "the town is blank";
  EXPECT_GT(Changed(loading, inTown), 0.02);
  EXPECT_GT(Changed(inTown, console), 0.05) << "the full console does not show";
}

}  // namespace
}  // namespace korvel::test
