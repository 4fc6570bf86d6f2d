#pragma once
// The check of what a decoded save means, run before the game uses it: every
// entry the game follows is there, the current chapter exists, every count
// and level that drives a loop or an index lies in its table's range, and
// every float the game computes with is a number. What can be mended is
// mended in place, one line each; a save that cannot be used says why. What
// the save holds past the content (a later build's chapters and rooms) is
// never dropped: it stays in the save, out of play.
#include <string>
#include <vector>

#include "game/save/HeldBack.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

struct Report {
  std::vector<std::string> mends;  // made, one line each
  std::vector<std::string> kept;   // what the content does not know, kept in the save and not played, one line each
  HeldBack held;                   // those entries, out of the save's lists until a write puts them back
  std::string unusable;            // why the save cannot be used; empty when it can
  bool Usable() const { return unusable.empty(); }
};

Report Run(PlayerData& data);

}  // namespace Korvel::SaveCheck
