#pragma once
// A message the player needs (where a damaged file went, a setting dropped, a
// refused line of a run script): logged at error level while the process log
// is on, and printed to stderr on a line of its own while it is off, so that
// the player's build still says it.
#include <string_view>

namespace engine::Log {

void Notice(std::string_view message);

}  // namespace engine::Log
