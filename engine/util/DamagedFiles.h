#pragma once
// Files that do not read are kept aside, once, under a stamped name, before
// anything writes over them, so that they can still be recovered by hand.
#include <filesystem>

namespace engine::DamagedFiles {

// A free name for a damaged copy of path: "<name>.damaged-<yyyyMMdd-HHmmss>"
// (local wall-clock time), with "-2", "-3", ... added when that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& path);

}  // namespace engine::DamagedFiles
