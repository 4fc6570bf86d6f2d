#include "game/save/DamagedSaves.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "engine/util/WallClock.h"

namespace Korvel::DamagedSaves {

namespace fs = std::filesystem;

std::vector<std::string> MoveAside(const std::vector<std::string>& paths) {
  std::vector<std::string> kept;
  std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (const std::string& path : paths) {
    std::error_code ec;
    kept.emplace_back();
    if (!fs::exists(path, ec)) continue;
    fs::path target = path + ".damaged-" + stamp;
    for (int n = 2; fs::exists(target, ec); ++n) target = fmt::format("{}.damaged-{}-{}", path, stamp, n);
    fs::rename(path, target, ec);
    if (ec) engine::Log::Error(fmt::format("无法移走损坏的存档 {}: {}", path, ec.message()));
    else {
      engine::Log::Error(fmt::format("损坏的存档已移至 {}", target.string()));
      kept.back() = target.string();
    }
  }
  return kept;
}

}  // namespace Korvel::DamagedSaves
