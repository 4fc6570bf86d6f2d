#pragma once
// A check of the packed content before the game starts: a sheet that does not
// load plays on as a table of zeros (a town frozen in idle mode, customers
// served for no gold) and a bundle that does not open keeps the game at the
// loading screen, all without a word in the player's build. Run in a world
// whose asset folder is set; the sheets it loads stay loaded for the game.
#include <string>
#include <vector>

namespace Korvel::ContentSelfCheck {

// Each fault found, one line each, naming the asset: the settings asset
// missing, a sheet the game reads that is missing or does not parse, the
// bundle manifest or a bundle it lists that does not open. Empty when whole.
std::vector<std::string> Faults();

}  // namespace Korvel::ContentSelfCheck
