#pragma once
// The taps of a --script file, at simulated times, once or repeated. A line:
//   at SECONDS [every SECONDS] tap object NAME
//   at SECONDS [every SECONDS] tap point X Y
// Blank lines and lines starting with '#' are skipped.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace korvel::headless {

struct ScriptTap {
  double at = 0;
  std::optional<double> every;
  std::string object;        // a named scene object, tapped where the main camera shows it
  engine::Vector2 point{};   // or a screen point
  int line = 0;
};

// The taps of a script's text; on a bad line returns nothing and sets error.
std::optional<std::vector<ScriptTap>> ParseScript(const std::string& text, std::string& error);

// Taps what is due: call once per frame with the simulated seconds so far.
class ScriptRunner {
 public:
  explicit ScriptRunner(std::vector<ScriptTap> taps) : taps_(std::move(taps)) {
    for (const ScriptTap& t : taps_) next_.push_back(t.at);
  }
  void Advance(double now);

 private:
  std::vector<ScriptTap> taps_;
  std::vector<double> next_;  // the next time of each tap; past the end once done
};

}  // namespace korvel::headless
