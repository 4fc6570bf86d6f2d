/*
 * Builds a time-stamped name beside the damaged file and tries numbered variants until one is
 * free; it only picks the name and creates nothing.
 */
#include "engine/util/DamagedFiles.h"

#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/util/WallClock.h"

namespace engine::DamagedFiles {

namespace fs = std::filesystem;

fs::path AsideName(const fs::path& path) {
  std::time_t now = std::chrono::system_clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::error_code ec;
  fs::path target = path.string() + ".damaged-" + stamp;
  // When exists reports an error it returns false, which ends the search.
  for (int n = 2; fs::exists(target, ec); ++n) target = fmt::format("{}.damaged-{}-{}", path.string(), stamp, n);
  return target;
}

}  // namespace engine::DamagedFiles
