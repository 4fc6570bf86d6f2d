#pragma once
// Does a script's lines as their times come: call Advance once per frame,
// before the frame, with the simulated seconds so far.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/util/Notice.h"

namespace engine {
class GameObject;
}

namespace korvel::app {

// How taps, keys, screenshots and resizes reach the game. Headless a tap and
// a key are injected into the engine's input, a resize sets the screen's size
// and a screenshot cannot be taken; a window turns them into its own events
// and writes what it drew.
struct ScriptHands {
  std::function<void(engine::Vector2)> tap;  // a screen point, origin lower left
  std::function<void(engine::KeyCode)> key;
  std::function<void(const std::string& file)> screenshot;
  std::function<void(int width, int height)> resize;
  static ScriptHands Headless();
};

class ScriptRunner {
 public:
  explicit ScriptRunner(std::vector<ScriptLine> lines, ScriptHands hands = ScriptHands::Headless());
  // False once a wait with a limit has run out: the run ends (exit 1).
  bool Advance(double now);
  // Says the counts of repeated notices, then names each wait whose object
  // never showed; the number of them.
  int ReportUnmetWaits();

 private:
  static constexpr double kDone = std::numeric_limits<double>::infinity();
  struct Pending {
    ScriptLine line;
    double next;                  // its next time; kDone once done
    double shownAt = -1;          // a wait: when its object was first seen active
    engine::Log::RepeatedNotice notices;  // a line that misses every frame says so once, with a count
  };
  void Do(Pending& p, double now);
  bool Wait(Pending& p, double now);
  void Tap(Pending& p, const engine::GameObject& target);
  std::vector<Pending> lines_;
  ScriptHands hands_;
};

}  // namespace korvel::app
