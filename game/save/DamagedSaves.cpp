/*
 * Renames unusable save files out of the way, carrying on with the next path when one fails.
 */
#include "game/save/DamagedSaves.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/util/DamagedFiles.h"
#include "engine/util/Log.h"
#include "engine/util/Notice.h"

namespace Korvel::DamagedSaves {

namespace fs = std::filesystem;

std::vector<std::string> MoveAside(const std::vector<std::string>& paths) {
  std::vector<std::string> kept;
  for (const std::string& path : paths) {
    std::error_code ec;
    // The slot is added before anything can skip the file, so kept[i] belongs to paths[i] and
    // callers may read kept[0] for a single path.
    kept.emplace_back();
    // A path that cannot be examined also counts as missing here.
    if (!fs::exists(path, ec)) continue;
    fs::path target = engine::DamagedFiles::AsideName(path);
    fs::rename(path, target, ec);
    if (ec) {
      engine::Log::Notice(fmt::format("无法移走损坏的存档 {}: {}", path, ec.message()));
    } else {
      engine::Log::Notice(fmt::format("损坏的存档已移至 {}", target.string()));
      kept.back() = target.string();
    }
  }
  return kept;
}

}  // namespace Korvel::DamagedSaves
