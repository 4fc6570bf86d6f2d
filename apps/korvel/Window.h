#pragma once
// One frame of the window at a time: SDL's events as the engine's touches and
// keys (the mouse the first finger, the wheel a pinch, a new size the
// screen's), the game's frame, then the draw list on the screen. A script's
// taps and keys are pushed into SDL's queue, so they take the same path.
#include <SDL.h>

#include <string>
#include <vector>

#include "Painter.h"
#include "apps/shared/ScriptRunner.h"

namespace korvel::window {

class Window {
 public:
  Window(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(r), painter_(r) {}
  app::ScriptHands Hands();
  // False once the window is closed.
  bool Frame(float dt);

 private:
  engine::Vector2 ToEngine(int x, int y) const;
  bool Handle(const SDL_Event& e);
  void Resized();
  void Pinch(int steps);
  void PushTap(engine::Vector2 at);
  void PushKey(engine::KeyCode key);
  // A press now and its release the next frame, as a finger's or a key's.
  template <class SetState>
  void PushPressAndRelease(SDL_Event e, Uint32 down, Uint32 up, SetState state);
  void Screenshot(const std::string& file);

  // Events the script pushes wait for their frame, so that a press and its
  // release land in different frames.
  struct Pushed {
    long frame;
    SDL_Event event;
  };
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Painter painter_;
  std::vector<Pushed> pushed_;
  std::vector<std::string> shots_;
  long frame_ = 0;
  bool down_ = false;
};

}  // namespace korvel::window
