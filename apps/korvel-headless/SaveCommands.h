#pragma once
// `korvel-headless save dump FILE` and `save check FILE`: look into a save file
// without starting the game.
#include <string>
#include <vector>

namespace korvel::app {

// Whether the arguments ask for a save command.
bool IsSaveCommand(const std::vector<std::string>& args);
// Runs it: 0 when the file loads, 1 when it does not, 2 on a usage error.
int RunSaveCommand(const std::vector<std::string>& args);

}  // namespace korvel::app
