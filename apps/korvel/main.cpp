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

#include "Keys.h"
#include "Painter.h"
#include "Sound.h"
#include "apps/shared/Boot.h"
#include "apps/shared/GameWatch.h"
#include "apps/shared/ScriptRunner.h"
#include "apps/shared/Status.h"
#include "engine/Engine.h"
#include "engine/camera/Screen.h"
#include "engine/draw/DrawList.h"

namespace {

using namespace korvel;
constexpr int kFramesPerSecond = 60;

struct Options {
  std::optional<std::string> dataDir, assetsDir, scriptFile;
  std::optional<double> seconds;  // quit after that many seconds
  uint64_t seed = 1;
  int width = 720, height = 1280;
  bool help = false;
};

std::string Usage() {
  return "usage: korvel [options]\n"
         "  --data-dir DIR    folder of the saved game and settings\n"
         "  --assets-dir DIR  folder of the packed content\n"
         "  --script FILE     korvel-headless's script lines, at seconds of real time, and\n"
         "                    at SECONDS screenshot FILE  (a PNG of what the window drew)\n"
         "                    at SECONDS resize WIDTH HEIGHT  (the window's new size)\n"
         "  --seconds N       quit after N seconds\n"
         "  --seed N          the random source's seed (default 1)\n"
         "  --size WxH        the window's size in pixels (default 720x1280)\n";
}

std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = "unknown option or missing value: " + a;
      return std::nullopt;
    }
    const std::string& v = args[++i];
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

// Mouse events the script pushes wait for their frame, so that a press and
// its release land in different frames, as a finger's do.
struct Pushed {
  long frame;
  SDL_Event event;
};

class Window {
 public:
  Window(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(r), painter_(r) {}

  app::ScriptHands Hands() {
    app::ScriptHands h;
    h.tap = [this](engine::Vector2 at) { PushTap(at); };
    h.key = [this](engine::KeyCode key) { PushKey(key); };
    h.screenshot = [this](const std::string& file) { shots_.push_back(file); };
    h.resize = [this](int width, int height) { SDL_SetWindowSize(window_, width, height); };
    return h;
  }

  // One frame: events to touches and keys, the game's frame, the drawing.
  bool Frame(float dt) {
    for (auto it = pushed_.begin(); it != pushed_.end();)
      if (it->frame <= frame_) {
        SDL_PushEvent(&it->event);
        it = pushed_.erase(it);
      } else {
        ++it;
      }
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!Handle(e)) return false;
    engine::Runtime::Get().RunFrame(dt);
    SDL_SetRenderDrawColor(renderer_, 24, 28, 36, 255);
    SDL_RenderClear(renderer_);
    painter_.Draw(engine::Draw::Frame());
    for (const std::string& f : shots_) Screenshot(f);
    shots_.clear();
    SDL_RenderPresent(renderer_);
    ++frame_;
    return true;
  }

 private:
  // Engine screen points have y up from the bottom; SDL's go down from the top.
  engine::Vector2 ToEngine(int x, int y) const { return {float(x), float(engine::Screen::height() - y)}; }

  bool Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) Resized();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          down_ = true;
          engine::Input::InjectTouch(0, engine::TouchPhase::Began, ToEngine(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (down_) engine::Input::InjectTouch(0, engine::TouchPhase::Moved, ToEngine(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && down_) {
          down_ = false;
          engine::Input::InjectTouch(0, engine::TouchPhase::Ended, ToEngine(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEWHEEL:
        Pinch(e.wheel.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (!e.key.repeat)
          if (engine::KeyCode k = window::FromSdl(e.key.keysym.sym); k != engine::KeyCode::None)
            engine::Input::InjectKey(k, e.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
    return true;
  }

  void Resized() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine::Screen::SetResolution(w, h);
  }

  // The wheel as two fingers spreading (up) or closing (down) about the pointer.
  void Pinch(int steps) {
    if (steps == 0 || down_) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    const engine::Vector2 at = ToEngine(x, y);
    const float from = 60, to = steps > 0 ? 90.0f : 40.0f;
    for (int f = 0; f <= 3; ++f) {
      const float d = from + (to - from) * float(f) / 3;
      const auto phase = f == 0 ? engine::TouchPhase::Began : f == 3 ? engine::TouchPhase::Ended : engine::TouchPhase::Moved;
      engine::Input::InjectTouch(1, phase, {at.x - d, at.y}, f);
      engine::Input::InjectTouch(2, phase, {at.x + d, at.y}, f);
    }
  }

  void PushTap(engine::Vector2 at) {
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = int(std::lround(at.x));
    e.button.y = int(std::lround(float(engine::Screen::height()) - at.y));
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    pushed_.push_back({frame_, e});
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    pushed_.push_back({frame_ + 1, e});
  }

  void PushKey(engine::KeyCode key) {
    SDL_Event e{};
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.keysym.sym = window::ToSdl(key);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    pushed_.push_back({frame_, e});
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    pushed_.push_back({frame_ + 1, e});
  }

  void Screenshot(const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
                    IMG_SavePNG(s, file.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (ok)
      app::PrintLine("screenshot " + file + " " + std::to_string(w) + "x" + std::to_string(h));
    else
      engine::Log::Warning("cannot write the screenshot " + file + ": " + SDL_GetError());
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  window::Painter painter_;
  std::vector<Pushed> pushed_;
  std::vector<std::string> shots_;
  long frame_ = 0;
  bool down_ = false;
};

// The median and 99th percentile of the frame times, in milliseconds.
void PrintFrameTimes(std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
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
  std::vector<app::ScriptLine> lines;
  if (options->scriptFile) {
    auto parsed = app::ReadScript(*options->scriptFile, error);
    if (!parsed) {
      std::cerr << "korvel: " << error << "\n";
      return 2;
    }
    lines = std::move(*parsed);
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
  if (!r && w) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::cerr << "korvel: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  int result = 0;
  {
    app::UseFolders(options->dataDir, options->assetsDir);
    engine::Random::SeedGlobal(options->seed);
    engine::Time::setTargetFrameRate(kFramesPerSecond);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    engine::Screen::SetResolution(ow, oh);
    window::Sound sound;
    Window window(w, r);
    app::GameWatch watch;
    app::Boot();
    watch.PollScreens();
    app::ScriptRunner script(std::move(lines), window.Hands());

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
    auto last = start, next = start + step;
    std::vector<double> frameMs;
    while (!engine::Application::quitRequested()) {
      const double now = std::chrono::duration<double>(Clock::now() - start).count();
      if (options->seconds && now >= *options->seconds) break;
      if (!script.Advance(now)) {
        result = 1;
        break;
      }
      const auto t0 = Clock::now();
      watch.SetTime(now);
      if (!window.Frame(float(std::chrono::duration<double>(t0 - last).count()))) break;
      watch.PollScreens();
      last = t0;
      // Without vsync (as under Xvfb) the present returns at once: wait for the frame's time.
      std::this_thread::sleep_until(next);
      const auto t1 = Clock::now();
      next = std::max(next + step, t1);
      frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    PrintFrameTimes(std::move(frameMs));
    script.ReportUnmetWaits();
    engine::Application::Quit();
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return result;
}
