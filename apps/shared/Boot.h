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

// Why the game must not start, with the exit status to end with.
struct Refusal {
  int status;
  std::string why;
};
// A data folder that cannot hold the save would let the game play and keep
// nothing, and one that another copy of the game uses would have each copy
// write over the other's saves (status 1). Once it passes, the folder is
// locked for the run and the temporaries of unfinished writes are gone.
std::optional<Refusal> CheckDataFolder();
// The file in the data folder whose lock marks the folder in use.
inline constexpr const char* kLockFile = ".korvel.lock";
// Broken content would play on as a frozen or moneyless town (status 3). The
// check runs before the start-up switches the log by the game model, so it
// switches it first: the player's build says only the reason.
std::optional<Refusal> CheckContent();

void Boot();
// A save that could not be written, once until saving works again (every
// later save tries again); nothing otherwise.
std::optional<std::string> NewSaveFailure();
// The lines of a script file; on an unreadable file or a bad line returns
// nothing and sets error.
std::optional<std::vector<ScriptLine>> ReadScript(const std::string& path, std::string& error);

}  // namespace korvel::app
