#pragma once
// Placeholder sound clips: one short generated tone per sound the game plays.
#include <filesystem>
#include <set>
#include <string>

namespace korvel::contentgen {

// Writes content/sounds/<name>.wav for every sound the sheets name and every
// sound the code plays by a fixed name; notes stray clips left in the folder.
void WriteSounds(const std::filesystem::path& content, const std::set<std::string>& named);

}  // namespace korvel::contentgen
