#pragma once
// Text-file edits in place and folder walks, for build and content tooling.
// Texts are read as UTF-8 (a leading byte-order mark is dropped) and written
// whole, without one, through the crash-safe write. A missing marker is
// logged and leaves the file as it was; false means the edit did not happen.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Korvel {

class WriteFileHelp {
 public:
  // Removes every copy of context, then puts it on its own line at the line
  // break at or before the end of the first (or last) marker.
  static bool WriteBelow(const std::string& filePath, const std::string& belowContext, const std::string& context,
                         bool findFirst);
  // Inserts context just before the character that precedes the first marker.
  static bool WriteFront(const std::string& filePath, const std::string& frontContext, const std::string& context);
  static bool Replace(const std::string& filePath, const std::string& contentStr, const std::string& newContextStr);
  // Replaces the symbol-quoted value after a key: key"old" becomes key"newValue".
  static bool ReplaceContentBySymbo(const std::string& filePath, const std::string& contentStr, const std::string& symbo,
                                    const std::string& newValue, const std::string& newSymbo);
  static bool ReplaceContent(const std::string& filePath, const std::string& oldStr, const std::string& newStr);
  // Replaces the whole file; false (logged) when it cannot be written.
  static bool WriteFile(const std::string& filePath, const std::string& context);

  // Folders below the root without sub-folders (and, with onlyHaveFile, holding a file).
  static std::vector<std::filesystem::path> FindBelowDirectory(const std::string& rootDirPath, bool onlyHaveFile);
  // Appends the folders without sub-folders under dir (dir itself when it has
  // none), depth first. Hidden (dot) folders are entered at the first level
  // only when hidden is set and never deeper; Linux has no system folders.
  static void GetEndDirectories(const std::filesystem::path& dir, std::vector<std::filesystem::path>& list,
                                bool onlyHaveFile, bool system, bool hidden);
  // The root's own files, then those of each folder below it, folder by folder.
  static std::vector<std::filesystem::path> FindAllFileInfoInDir(const std::string& rootDirPath);
  // The path from its first "Assets" on; "" (logged) when there is none.
  static std::string ObsPathToRelativePath(const std::string& obsPath);
  // Level 1 is the last part of the path.
  static std::string GetFolderFolderNameByFolderLevel(const std::string& fullPath, int folderLevel);
  // Copies a folder tree, overwriting, except files whose path ends with
  // ingorStr (an empty ingorStr skips nothing). Stops at the first failure (logged).
  static bool CopyDirectory(const std::string& srcPath, const std::string& destPath, const std::string& ingorStr);

  // A text file as UTF-8 without its byte-order mark; nothing (logged) when unreadable.
  static std::optional<std::string> ReadText(const std::string& filePath);
};

}  // namespace Korvel
