/*
 * Hands gives out functions that only queue a tap, key or screenshot, and Frame carries them out
 * later in a fixed order: due events into SDL's queue, the queue through Handle, the game's frame,
 * drawing, captures, present. frame_ decides when a queued event is due, and down_ ties the mouse
 * handlers to the wheel's pinch, which is skipped while the button is held. Engine and SDL points
 * differ in the direction of y, so ToEngine converts on the way in and PushTap converts back.
 */
#include "Window.h"

#include <SDL_image.h>

#include <cmath>

#include "Keys.h"
#include "apps/shared/Status.h"
#include "engine/camera/Screen.h"
#include "engine/draw/DrawList.h"
#include "engine/platform/Input.h"
#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace korvel::window {

// The pressed state lies in a different member of the event union for buttons and keys, so the
// caller passes the function that sets it. Queued while frame_ is 7, the press is due at 7 and the
// release at 8, which leaves one game frame with the finger or key down.
template <class SetState>
void Window::PushPressAndRelease(SDL_Event e, Uint32 down, Uint32 up, SetState state) {
  e.type = down;
  state(e, SDL_PRESSED);
  pushed_.push_back({frame_, e});
  e.type = up;
  state(e, SDL_RELEASED);
  pushed_.push_back({frame_ + 1, e});
}

app::ScriptHands Window::Hands() {
  // The functions capture this, so the Window must outlive whoever holds the hands.
  app::ScriptHands h;
  h.tap = [this](engine::Vector2 at) { PushTap(at); };
  h.key = [this](engine::KeyCode key) { PushKey(key); };
  h.screenshot = [this](const std::string& file) { shots_.push_back(file); };
  // Only the window changes here; the engine's screen follows when SDL's size event reaches
  // Handle.
  h.resize = [this](int width, int height) { SDL_SetWindowSize(window_, width, height); };
  return h;
}

// One frame: events to touches and keys, the game's frame, the drawing.
bool Window::Frame(float dt) {
  for (auto it = pushed_.begin(); it != pushed_.end();)
    if (it->frame <= frame_) {
      // SDL copies the event into its queue, so the entry can be erased right after.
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
  // Captured after drawing but before the present, because SDL leaves the back buffer undefined
  // once it has been presented.
  for (const std::string& f : shots_) Screenshot(f);
  shots_.clear();
  SDL_RenderPresent(renderer_);
  ++frame_;
  return true;
}

// Engine screen points have y up from the bottom; SDL's go down from the top.
engine::Vector2 Window::ToEngine(int x, int y) const { return {float(x), float(engine::Screen::height() - y)}; }

bool Window::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) Resized();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        // down_ pairs the touches: Moved and Ended are sent only after a Began, so a hovering
        // mouse injects nothing.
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
      // SDL sends further key-downs while a key is held; only the first one counts as a press.
      if (!e.key.repeat)
        if (engine::KeyCode k = FromSdl(e.key.keysym.sym); k != engine::KeyCode::None)
          engine::Input::InjectKey(k, e.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
  return true;
}

void Window::Resized() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  engine::Screen::SetResolution(w, h);
}

// The wheel as two fingers spreading (up) or closing (down) about the pointer.
void Window::Pinch(int steps) {
  if (steps == 0 || down_) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  const engine::Vector2 at = ToEngine(x, y);
  // Only the sign of steps matters. Each finger's distance from the pointer goes 60, 70, 80, 90
  // for up and from 60 to 40 for down, with finger ids 1 and 2 kept apart from the mouse's 0.
  const float from = 60, to = steps > 0 ? 90.0f : 40.0f;
  for (int f = 0; f <= 3; ++f) {
    const float d = from + (to - from) * float(f) / 3;
    const auto phase = f == 0 ? engine::TouchPhase::Began : f == 3 ? engine::TouchPhase::Ended : engine::TouchPhase::Moved;
    engine::Input::InjectTouch(1, phase, {at.x - d, at.y}, f);
    engine::Input::InjectTouch(2, phase, {at.x + d, at.y}, f);
  }
}

void Window::PushTap(engine::Vector2 at) {
  SDL_Event e{};
  e.button.windowID = SDL_GetWindowID(window_);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.clicks = 1;
  e.button.x = int(std::lround(at.x));
  // The reverse of ToEngine: on a screen 1280 high, engine y 1000 becomes SDL y 280, which Handle
  // turns back into 1000.
  e.button.y = int(std::lround(float(engine::Screen::height()) - at.y));
  PushPressAndRelease(e, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, [](SDL_Event& ev, Uint8 s) { ev.button.state = s; });
}

void Window::PushKey(engine::KeyCode key) {
  SDL_Event e{};
  e.key.windowID = SDL_GetWindowID(window_);
  e.key.keysym.sym = ToSdl(key);
  PushPressAndRelease(e, SDL_KEYDOWN, SDL_KEYUP, [](SDL_Event& ev, Uint8 s) { ev.key.state = s; });
}

void Window::Screenshot(const std::string& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // The chain stops at the first step that fails, so no pixels are read into a null surface.
  const bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
                  IMG_SavePNG(s, file.c_str()) == 0;
  if (s) SDL_FreeSurface(s);
  if (ok)
    app::PrintLine("screenshot " + file + " " + std::to_string(w) + "x" + std::to_string(h));
  else
    engine::Log::Warning("cannot write the screenshot " + file + ": " + SDL_GetError());
}

}  // namespace korvel::window
