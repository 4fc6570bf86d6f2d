// Plays the game in a window: the same boot, save folder and script lines as
// korvel-headless, in real time at 60 frames a second. The mouse is the
// finger (the wheel a two-finger zoom), Escape the back key.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Sound.h"
#include "Window.h"
#include "apps/shared/Boot.h"
#include "apps/shared/GameWatch.h"
#include "apps/shared/ScriptRunner.h"
#include "apps/shared/Status.h"
#include "engine/Engine.h"
#include "engine/camera/Screen.h"
#include "engine/draw/DrawList.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/save/PlayerDataMgr.h"

namespace {

using namespace korvel;
// The engine's target rate, the sleep between frames and the fixed clock all use this number, so
// they agree.
constexpr int kFramesPerSecond = 60;

// An empty optional means the option was not given; without seconds the run lasts until the window
// closes or the game quits.
struct Options {
  std::optional<std::string> dataDir, assetsDir, scriptFile;
  std::optional<double> seconds;  // quit after that many seconds
  uint64_t seed = 1;
  int width = 720, height = 1280;
  bool help = false;
  bool fixedStep = false;  // the clock counts frames, not real time
};

std::string Usage() {
  return "usage: korvel [options]\n"
         "  --data-dir DIR    folder of the saved game and settings\n"
         "  --assets-dir DIR  folder of the packed content\n"
         "  --script FILE     korvel-headless's script lines, at seconds of real time, and\n"
         "                    at SECONDS screenshot FILE  (a PNG of what the window drew)\n"
         "                    at SECONDS resize WIDTH HEIGHT  (the window's new size)\n"
         "  --seconds N       quit after N seconds\n"
         "  --fixed-step      every frame is 1/60 s of the game's clock, however long it takes, and\n"
         "                    frames follow one another at once: script seconds and --seconds\n"
         "                    count frames (a busy machine plays the same script, only slower)\n"
         "  --seed N          the random source's seed (default 1)\n"
         "  --size WxH        the window's size in pixels (default 720x1280)\n";
}

// Stops at the first bad argument with error set. --help only raises a flag and parsing goes on,
// so a bad option after it still ends in the error.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a == "--fixed-step") {
      o.fixedStep = true;
      continue;
    }
    // The options below this point each take a value, so a last argument standing alone is
    // refused, known or not.
    if (i + 1 >= args.size()) {
      error = "unknown option or missing value: " + a;
      return std::nullopt;
    }
    const std::string& v = args[++i];
    // stod and stoull throw on text that is no number or is out of range. A bad size such as 720x0
    // throws too, so all of them get the same message.
    try {
      if (a == "--data-dir") o.dataDir = v;
      else if (a == "--assets-dir") o.assetsDir = v;
      else if (a == "--script") o.scriptFile = v;
      else if (a == "--seconds") o.seconds = std::stod(v);
      else if (a == "--seed") o.seed = std::stoull(v);
      else if (a == "--size") {
        if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) throw 0;
      } else {
        error = "unknown option " + a;
        return std::nullopt;
      }
    } catch (...) {
      error = "bad value for " + a + ": " + v;
      return std::nullopt;
    }
  }
  return o;
}

// The median and 99th percentile of the frame times, in milliseconds.
void PrintFrameTimes(std::vector<double> ms) {
  // An empty list would make size() - 1 wrap around to a huge index.
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  // The index is the share of the count, rounded down: of 10 frames the median is index 5 and the
  // 99th percentile index 9, the slowest.
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
  char buf[128];
  std::snprintf(buf, sizeof buf, "frames %zu, frame time median %.2f ms, 99th percentile %.2f ms", ms.size(), at(0.5),
                at(0.99));
  app::PrintLine(buf);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "korvel: " << error << "\n" << Usage();
    return 2;
  }
  if (options->help) {
    std::cout << Usage();
    return 0;
  }
  // The script is read before the folders are set or checked, so a bad line ends the run with
  // status 2 and leaves the data folder untouched.
  std::vector<app::ScriptLine> lines;
  if (options->scriptFile) {
    auto parsed = app::ReadScript(*options->scriptFile, error);
    if (!parsed) {
      std::cerr << "korvel: " << error << "\n";
      return 2;
    }
    lines = std::move(*parsed);
  }
  // Has to come before the checks, which work on the folders set here.
  app::UseFolders(options->dataDir, options->assetsDir);
  // The data folder is checked first, and both checks run before SDL starts, so a refusal opens no
  // window.
  for (auto check : {app::CheckDataFolder, app::CheckContent})
    if (auto refused = check()) {
      std::cerr << "korvel: " << refused->why << "\n";
      return refused->status;
    }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "korvel: no display: " << SDL_GetError() << "\n";
    return 1;
  }
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  SDL_Window* w = SDL_CreateWindow("Korvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options->width,
                                   options->height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  // Falls back to the software renderer when none with vsync can be made. If the window itself
  // failed, r stays null and the next test catches both cases.
  if (!r && w) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::cerr << "korvel: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  int result = 0;
  {
    // Seed, frame rate and screen size are in place before Boot loads the first scene.
    engine::Random::SeedGlobal(options->seed);
    engine::Time::setTargetFrameRate(kFramesPerSecond);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    engine::Screen::SetResolution(ow, oh);
    window::Sound sound;
    window::Window window(w, r);
    // Made before Boot, so analytics events sent during the start-up are printed as well, stamped
    // 0s.
    app::GameWatch watch;
    app::Boot();
    std::cerr << "korvel: saved game in " << Korvel::PlayerDataPath::PlayerDataSaveDir() << "\n";
    if (const std::string& notice = Korvel::PlayerDataMgr::Ins()->loadNotice; !notice.empty())
      app::PrintLine("korvel: " + notice);
    watch.PollScreens();
    // Declared after window, so it is destroyed first and its hands never point at a dead Window.
    app::ScriptRunner script(std::move(lines), window.Hands());

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
    auto last = start, next = start + step;
    std::vector<double> frameMs;
    while (!engine::Application::quitRequested()) {
      // With a fixed step the time is the number of finished frames over 60: after 90 frames it is
      // 1.5 s, however long they took.
      const double now = options->fixedStep ? double(frameMs.size()) / kFramesPerSecond
                                            : std::chrono::duration<double>(Clock::now() - start).count();
      if (options->seconds && now >= *options->seconds) break;
      // Runs before the frame, so a tap queued here is handled in this same frame. False means an
      // awaited object missed its limit, and the run ends with status 1.
      if (!script.Advance(now)) {
        result = 1;
        break;
      }
      const auto t0 = Clock::now();
      watch.SetTime(now);
      // In real time dt runs from the start of the previous frame to the start of this one, so it
      // includes the wait between them.
      const float dt = options->fixedStep ? 1.0f / kFramesPerSecond : float(std::chrono::duration<double>(t0 - last).count());
      if (!window.Frame(dt)) break;
      watch.PollScreens();
      if (auto failure = app::NewSaveFailure()) app::PrintLine("korvel: " + *failure);
      last = t0;
      // Without vsync (as under Xvfb) the present returns at once: wait for the frame's time
      // (a clock of frames has no time to wait for).
      if (!options->fixedStep) std::this_thread::sleep_until(next);
      const auto t1 = Clock::now();
      // After a late frame the schedule restarts from now instead of catching up. With a deadline
      // of 100 ms, a frame ending at 101 sets the next to about 116.7, while one ending at 150
      // sets it to 150.
      next = std::max(next + step, t1);
      // t1 is taken after the sleep, so real-time figures include the wait; fixed-step figures do
      // not sleep.
      frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    PrintFrameTimes(std::move(frameMs));
    script.ReportUnmetWaits();
    engine::Application::Quit();
    // Asked once more after Quit, so a failure that turns up while quitting is still printed.
    if (auto failure = app::NewSaveFailure()) app::PrintLine("korvel: " + *failure);
  }
  // The block above has ended, so the Window and its painter, built on this renderer, are already
  // gone.
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return result;
}
