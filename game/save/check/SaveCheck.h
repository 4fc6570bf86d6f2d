#pragma once
// The check of what a decoded save means, run before the game uses it: every
// entry the game follows is there, the current chapter exists, every count
// and level that drives a loop or an index lies in its table's range, and
// every float the game computes with is a number. What can be mended is
// mended in place, one line each; a save that cannot be used says why.
#include <string>
#include <vector>

#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

struct Report {
  std::vector<std::string> mends;  // made, one line each
  std::string unusable;            // why the save cannot be used; empty when it can
  bool Usable() const { return unusable.empty(); }
};

Report Run(PlayerData& data);

}  // namespace Korvel::SaveCheck
