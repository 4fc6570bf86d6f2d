#pragma once
// Small file-system helpers.
#include <string>
#include <string_view>

namespace Korvel {

class IOExtension {
 public:
  IOExtension() = delete;

  // Creates the folder and its missing parents; returns the path.
  static std::string CreateDirIfNotExists(const std::string& dirFullPath);
  // Deletes the file if it exists; whether it existed.
  static bool DeleteFileIfExists(const std::string& fileFullPath);
  // The last name of a path; with a trailing "/", the name before it.
  static std::string GetLastDirName(std::string_view absOrAssetsPath);
};

}  // namespace Korvel
