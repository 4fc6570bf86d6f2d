#pragma once
// Save files that do not load are renamed aside with a time stamp before a
// new game is written over them, so that a damaged save can still be
// recovered by hand.
#include <string>
#include <vector>

namespace Korvel::DamagedSaves {

// Renames each existing file to "<name>.damaged-<yyyyMMdd-HHmmss>" (a number
// is added when that name is taken); missing files are skipped. Logged.
// Answers the new name of each file kept ("" for one skipped or not moved).
std::vector<std::string> MoveAside(const std::vector<std::string>& paths);

}  // namespace Korvel::DamagedSaves
