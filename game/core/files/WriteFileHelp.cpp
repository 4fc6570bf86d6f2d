/*
 * Edits text files in place, lists folders and copies trees. An edit reads the whole file through
 * ReadText, changes the string in memory and writes it back through WriteFile, so a failure before
 * that last step leaves the file untouched. The folder walks build on sorted one-level listings,
 * which makes their results repeatable from run to run. Nothing is kept between calls, and
 * failures come back as false, an empty optional or an empty string after a log entry.
 */
#include "game/core/files/WriteFileHelp.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/paths/ModuleConstSetting.h"

namespace Korvel {

namespace fs = std::filesystem;

namespace {

void MissingMarker(const std::string& filePath, const std::string& marker) {
  engine::Log::Error(filePath + "中没有找到标致" + marker);
}

// A folder at this path, or one whose status cannot be read, counts as missing too, because the
// error-code overload then answers false.
bool FileMissing(const std::string& filePath) {
  std::error_code ec;
  if (fs::is_regular_file(filePath, ec)) return false;
  engine::Log::Error(filePath + "路径下文件不存在");
  return true;
}

// Scans left to right and resumes behind each match, so inserted text is not searched again: "aaa"
// with "aa" to "b" gives "ba". An empty from must return early, since it would match at the same
// position for ever.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  size_t at = 0;
  for (size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size())
    out.append(text, at, hit - at).append(to);
  return out.append(text, at, std::string::npos);
}

bool IsHidden(const fs::path& p) {
  std::string name = p.filename().string();
  return !name.empty() && name[0] == '.';
}

// Sorted because a directory iterator promises no order. A folder that cannot be opened gives an
// empty list and so looks like one without sub-folders to the callers.
std::vector<fs::path> SubFolders(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_directory(ec)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

bool HasFile(const fs::path& dir) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) return true;
  return false;
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Every folder below dir, parents before their children, in name order.
void AllFolders(const fs::path& dir, std::vector<fs::path>& out) {
  for (auto& sub : SubFolders(dir)) {
    out.push_back(sub);
    AllFolders(sub, out);
  }
}

// A folder is an end only when it has no sub-folders at all; one whose sub-folders are all skipped
// as hidden adds nothing to the list.
void EndDirectories(const fs::path& dir, std::vector<fs::path>& list, bool firstLevel, bool hidden) {
  auto subs = SubFolders(dir);
  if (subs.empty()) {
    list.push_back(dir);
    return;
  }
  for (auto& sub : subs) {
    if (IsHidden(sub) && !(firstLevel && hidden)) continue;
    EndDirectories(sub, list, false, hidden);
  }
}

// Expects dest to exist already: CopyDirectory makes the root, and the recursion makes each
// sub-folder before going into it.
bool CopyTree(const fs::path& src, const fs::path& dest, const std::string& ingorStr) {
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  // The listing is completed before the first write, so files created by the copy do not join the
  // loop over entries.
  for (const auto& e : fs::directory_iterator(src, ec)) entries.push_back(e);
  if (ec) {
    engine::Log::Error(ec.message() + ": " + src.string());
    return false;
  }
  for (const auto& e : entries) {
    fs::path target = dest / e.path().filename();
    if (e.is_directory(ec)) {
      fs::create_directories(target, ec);
      if (ec) {
        engine::Log::Error(ec.message() + ": " + target.string());
        return false;
      }
      if (!CopyTree(e.path(), target, ingorStr)) return false;
      continue;
    }
    std::string full = e.path().string();
    // The test is on the end of the full path and applies to files alone: with ".meta",
    // "x/a.png.meta" is skipped, while a folder of that name is still copied.
    if (!ingorStr.empty() && full.size() >= ingorStr.size() &&
        full.compare(full.size() - ingorStr.size(), ingorStr.size(), ingorStr) == 0)
      continue;
    auto bytes = engine::Files::Read(e.path());
    // Filled in beforehand because a failed read never gets as far as WriteAtomic, which has its
    // own use for the string.
    std::string error = "cannot read " + full;
    if (!bytes || !engine::Files::WriteAtomic(target, *bytes, &error)) {
      engine::Log::Error(error);
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteFileHelp::ReadText(const std::string& filePath) {
  auto text = engine::Files::Read(filePath);
  if (!text) {
    engine::Log::Error("读取文件失败:" + filePath);
    return std::nullopt;
  }
  if (text->starts_with(ModuleConstSetting::utf8Bom)) text->erase(0, ModuleConstSetting::utf8Bom.size());
  return text;
}

bool WriteFileHelp::WriteFile(const std::string& filePath, const std::string& context) {
  std::string error;
  if (engine::Files::WriteAtomic(filePath, context, &error)) return true;
  engine::Log::Error("写入文件失败:" + error);
  return false;
}

bool WriteFileHelp::WriteBelow(const std::string& filePath, const std::string& belowContext, const std::string& context,
                               bool findFirst) {
  auto read = ReadText(filePath);
  if (!read) return false;
  // Removing earlier copies first keeps a repeated call from stacking up duplicates. It also means
  // that a marker found nowhere but inside context counts as missing.
  std::string text = ReplaceAll(std::move(*read), context, "");
  size_t at = findFirst ? text.find(belowContext) : text.rfind(belowContext);
  if (belowContext.empty() || at == std::string::npos) {
    MissingMarker(filePath, belowContext);
    return false;
  }
  size_t end = at + belowContext.size();
  // The backward search includes position end itself, so a marker that closes its line finds the
  // break right behind it. For "a\nKEY\nb" with marker "KEY" and context "X", p is 5 and the
  // result is "a\nKEY\nX\n\nb": the old break stays after the inserted one.
  size_t p = text.rfind('\n', end);
  if (p == std::string::npos) {
    engine::Log::Error("找不到结尾标识符号，添加到最后:" + context);
    return WriteFile(filePath, text + "\n" + context);
  }
  return WriteFile(filePath, text.substr(0, p) + "\n" + context + "\n" + text.substr(p));
}

bool WriteFileHelp::WriteFront(const std::string& filePath, const std::string& frontContext, const std::string& context) {
  auto text = ReadText(filePath);
  if (!text) return false;
  // Text that is already present anywhere counts as done, so calling this again changes nothing.
  if (text->find(context) != std::string::npos) return true;
  size_t at = text->find(frontContext);
  if (frontContext.empty() || at == std::string::npos) {
    MissingMarker(filePath, frontContext);
    return false;
  }
  // With a marker at the start of a line, the insertion lands before the preceding line break, so
  // context brings its own break: "a\nKEY" with "\nX" becomes "a\nX\nKEY". A marker at position 0
  // has nothing before it and takes the text at the very start.
  text->insert(at == 0 ? 0 : at - 1, context);
  return WriteFile(filePath, *text);
}

bool WriteFileHelp::Replace(const std::string& filePath, const std::string& contentStr, const std::string& newContextStr) {
  auto text = ReadText(filePath);
  if (!text) return false;
  if (contentStr.empty() || text->find(contentStr) == std::string::npos) {
    MissingMarker(filePath, contentStr);
    return false;
  }
  return WriteFile(filePath, ReplaceAll(std::move(*text), contentStr, newContextStr));
}

bool WriteFileHelp::ReplaceContentBySymbo(const std::string& filePath, const std::string& contentStr,
                                          const std::string& symbo, const std::string& newValue,
                                          const std::string& newSymbo) {
  if (FileMissing(filePath)) return false;
  if (symbo.empty()) {
    engine::Log::Error("替换符号不能为空:" + filePath);
    return false;
  }
  auto text = ReadText(filePath);
  if (!text) return false;
  size_t at = text->find(contentStr);
  if (contentStr.empty() || at == std::string::npos) {
    MissingMarker(filePath, contentStr);
    return false;
  }
  // Holds the old value with its symbols, found by the first character of symbo. Without an
  // opening symbol it stays empty and the new quoted value is inserted after the key; without a
  // closing one it runs to the end of the text.
  std::string quoted;
  size_t open = text->find(symbo[0], at);
  if (open != std::string::npos) {
    size_t close = text->find(symbo[0], open + 1);
    quoted = close == std::string::npos ? text->substr(open) : text->substr(open, close - open + 1);
  }
  const std::string& s = newSymbo.empty() ? symbo : newSymbo;
  // The key and the quoted part are joined directly, so contentStr has to reach right up to the
  // opening symbol, as in 'key = ' for 'key = "old"'. Other places with the same key and value
  // change as well.
  return WriteFile(filePath, ReplaceAll(std::move(*text), contentStr + quoted, contentStr + s + newValue + s));
}

// Unlike Replace, this succeeds when oldStr does not occur: the text is written back with the same
// content.
bool WriteFileHelp::ReplaceContent(const std::string& filePath, const std::string& oldStr, const std::string& newStr) {
  if (FileMissing(filePath)) return false;
  auto text = ReadText(filePath);
  if (!text) return false;
  return WriteFile(filePath, ReplaceAll(std::move(*text), oldStr, newStr));
}

// The root itself is never a result here, whereas GetEndDirectories lists its starting folder when
// that has no sub-folders.
std::vector<fs::path> WriteFileHelp::FindBelowDirectory(const std::string& rootDirPath, bool onlyHaveFile) {
  std::vector<fs::path> all, out;
  AllFolders(rootDirPath, all);
  for (auto& dir : all)
    if (SubFolders(dir).empty() && (!onlyHaveFile || HasFile(dir))) out.push_back(dir);
  return out;
}

void WriteFileHelp::GetEndDirectories(const fs::path& dir, std::vector<fs::path>& list, bool /*onlyHaveFile*/,
                                      bool /*system*/, bool hidden) {
  EndDirectories(dir, list, true, hidden);
}

std::vector<fs::path> WriteFileHelp::FindAllFileInfoInDir(const std::string& rootDirPath) {
  std::vector<fs::path> out = FilesIn(rootDirPath), folders;
  AllFolders(rootDirPath, folders);
  for (auto& dir : folders)
    for (auto& f : FilesIn(dir)) out.push_back(f);
  return out;
}

std::string WriteFileHelp::ObsPathToRelativePath(const std::string& obsPath) {
  size_t at = obsPath.find("Assets");
  if (at == std::string::npos) {
    engine::Log::Error("路径非法，无法将" + obsPath + "转换为本地路径！");
    return "";
  }
  return obsPath.substr(at);
}

std::string WriteFileHelp::GetFolderFolderNameByFolderLevel(const std::string& fullPath, int folderLevel) {
  if (folderLevel < 1) {
    engine::Log::Error("至少从1开始");
    return "";
  }
  std::vector<std::string> parts;
  std::string part;
  // The added "/" closes the last part. Both slash kinds split, and empty parts from doubled or
  // leading slashes are dropped.
  for (char c : fullPath + "/") {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  long n = static_cast<long>(parts.size());
  // "/a/b/c/d" has n = 4, so level 1 gives "d" and level 2 gives "c"; level 3 is not below n - 1
  // and gives "".
  if (folderLevel < n - 1) return parts[static_cast<size_t>(n - folderLevel)];
  return "";
}

bool WriteFileHelp::CopyDirectory(const std::string& srcPath, const std::string& destPath, const std::string& ingorStr) {
  std::error_code ec;
  fs::create_directories(destPath, ec);
  return CopyTree(srcPath, destPath, ingorStr);
}

}  // namespace Korvel
