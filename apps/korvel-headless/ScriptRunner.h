#pragma once
// Does a script's lines as their times come: call Advance once per frame,
// before the frame, with the simulated seconds so far.
#include <limits>
#include <vector>

#include "Script.h"

namespace korvel::headless {

class ScriptRunner {
 public:
  explicit ScriptRunner(std::vector<ScriptLine> lines);
  // False once a wait with a limit has run out: the run ends (exit 1).
  bool Advance(double now);
  // Names each wait whose object never showed; the number of them.
  int ReportUnmetWaits() const;

 private:
  static constexpr double kDone = std::numeric_limits<double>::infinity();
  struct Pending {
    ScriptLine line;
    double next;                  // its next time; kDone once done
    double shownAt = -1;          // a wait: when its object was first seen active
  };
  void Do(Pending& p, double now);
  bool Wait(Pending& p, double now);
  std::vector<Pending> lines_;
};

}  // namespace korvel::headless
