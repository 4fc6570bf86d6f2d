#pragma once
// The start both apps share: the folders from the command line, the game's
// scenes registered and the first scene loaded (it holds the loading screen
// and the entry component, whose creation runs the start-up), and the script
// file read into its lines.
#include <optional>
#include <string>
#include <vector>

#include "apps/shared/Script.h"

namespace korvel::app {

// Sets the save and content folders when given.
void UseFolders(const std::optional<std::string>& dataDir, const std::optional<std::string>& assetsDir);
void Boot();
// The lines of a script file; on an unreadable file or a bad line returns
// nothing and sets error.
std::optional<std::vector<ScriptLine>> ReadScript(const std::string& path, std::string& error);

}  // namespace korvel::app
