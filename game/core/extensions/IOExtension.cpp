/*
 * Wraps std::filesystem calls with error codes, so that file-system failures are logged or ignored
 * rather than thrown, and picks the last name out of a path by plain text splitting.
 */
#include "game/core/extensions/IOExtension.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/util/Log.h"

namespace Korvel {

std::string IOExtension::CreateDirIfNotExists(const std::string& dirFullPath) {
  std::error_code ec;
  if (!std::filesystem::exists(dirFullPath, ec)) {
    std::filesystem::create_directories(dirFullPath, ec);
    if (ec) engine::Log::Error("创建文件夹失败：" + dirFullPath + "::" + ec.message());
  }
  // The path comes back even when creation failed; only the log tells.
  return dirFullPath;
}

bool IOExtension::DeleteFileIfExists(const std::string& fileFullPath) {
  std::error_code ec;
  // A folder at that path counts as no file and gives false.
  if (!std::filesystem::is_regular_file(fileFullPath, ec)) return false;
  std::filesystem::remove(fileFullPath, ec);
  if (ec) engine::Log::Error("删除文件失败：" + fileFullPath + "::" + ec.message());
  return true;
}

std::string IOExtension::GetLastDirName(std::string_view absOrAssetsPath) {
  std::string path(absOrAssetsPath);
  for (char& c : path)
    if (c == '\\') c = '/';
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    // On the last piece slash is npos, and substr clips the oversized count to the end.
    // "Assets/UI/" gives "Assets", "UI" and "", hence "UI"; an empty path still gives one empty
    // piece, so back() is valid.
    pieces.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // The check looks at the path as passed: a trailing backslash does not count.
  if (!absOrAssetsPath.empty() && absOrAssetsPath.back() == '/' && pieces.size() >= 2) return pieces[pieces.size() - 2];
  return pieces.back();
}

}  // namespace Korvel
