#pragma once
// The status line of a run: frames, clocks, objects, the town's numbers and
// the active scene, last.
#include <string>

namespace korvel::app {

std::string StatusFields();
// Prints "[LABEL] FIELDS" and flushes, so that lines keep their order with
// those of the game.
void PrintLine(const std::string& line);

}  // namespace korvel::app
