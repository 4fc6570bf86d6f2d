#include "game/save/DamagedSaves.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/util/DamagedFiles.h"
#include "engine/util/Log.h"
#include "engine/util/Notice.h"

namespace Korvel::DamagedSaves {

namespace fs = std::filesystem;

void MoveAside(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::error_code ec;
    if (!fs::exists(path, ec)) continue;
    fs::path target = engine::DamagedFiles::AsideName(path);
    fs::rename(path, target, ec);
    if (ec) engine::Log::Notice(fmt::format("无法移走损坏的存档 {}: {}", path, ec.message()));
    else engine::Log::Notice(fmt::format("损坏的存档已移至 {}", target.string()));
  }
}

}  // namespace Korvel::DamagedSaves
