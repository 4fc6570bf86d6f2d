/*
 * Works out the application's folders: an explicitly set path wins, otherwise a default is
 * computed from the environment or the binary's location on every call. One mutex guards the two
 * overrides, so they can be set and read from different threads.
 */
#include "engine/platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace engine::Paths {

namespace {
std::mutex g_mutex;
std::optional<std::filesystem::path> g_data;
std::optional<std::filesystem::path> g_assets;

std::filesystem::path DefaultData() {
  // An empty variable is treated like an unset one.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "korvel";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "korvel";
  return std::filesystem::temp_directory_path() / "korvel";
}

std::filesystem::path DefaultAssets() {
  std::filesystem::path exe = ExecutableDir();
  // For a binary in /app/bin this tries /app/bin/assets, then /app/assets; if neither exists the
  // first is returned anyway.
  for (auto dir : {exe / "assets", exe.parent_path() / "assets"})
    if (std::filesystem::is_directory(dir)) return dir;
  return exe / "assets";
}
}  // namespace

void SetPersistentDataPath(const std::filesystem::path& dir) {
  std::lock_guard lock(g_mutex);
  g_data = dir;
}

void SetStreamingAssetsPath(const std::filesystem::path& dir) {
  std::lock_guard lock(g_mutex);
  g_assets = dir;
}

void ResetToDefaults() {
  std::lock_guard lock(g_mutex);
  g_data.reset();
  g_assets.reset();
}

std::filesystem::path persistentDataPath() {
  std::lock_guard lock(g_mutex);
  std::filesystem::path p = g_data ? *g_data : DefaultData();
  std::error_code ec;
  // The error code keeps a failure from throwing; the path is returned even if it could not be
  // created.
  std::filesystem::create_directories(p, ec);
  return p;
}

std::filesystem::path streamingAssetsPath() {
  std::lock_guard lock(g_mutex);
  return g_assets ? *g_assets : DefaultAssets();
}

std::filesystem::path temporaryCachePath() {
  std::filesystem::path p = std::filesystem::temp_directory_path() / ("korvel-" + std::to_string(::getuid()));
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  return p;
}

// Must not take g_mutex: streamingAssetsPath reaches it with the lock held, and std::mutex is not
// recursive.
std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace engine::Paths
