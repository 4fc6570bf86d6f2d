#include "engine/assets/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/util/Files.h"

namespace engine::Resources {

namespace {

// The regular files of each folder searched, sorted, with their asset names
// and kinds, kept for the world while the folder's change time stays: loading
// the sheets one by one would otherwise list the same folder again for each.
// A folder changed in the last seconds is listed every time, as its change
// time may not yet show a file written in the same clock tick.
struct FolderListing {
  std::filesystem::file_time_type changed;
  std::vector<std::string> files;  // file names
  std::vector<std::filesystem::path> paths;
  std::vector<AssetKind> kinds;
  // Asset name -> positions in files, in file order.
  std::unordered_map<std::string, std::vector<size_t>> byName;
};
struct Listings {
  std::unordered_map<std::string, FolderListing> folders;  // by the folder's path
};

bool IsRegularFile(const std::string& dir, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat st {};  // a link counts by what it points to
  return ::stat((dir + '/' + entry.d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

const FolderListing& ListingOf(const std::string& dir) {
  static const FolderListing none;
  std::error_code ec;
  const auto changed = std::filesystem::last_write_time(dir, ec);
  auto& folders = Runtime::Get().Extension<Listings>().folders;
  if (ec) {
    folders.erase(dir);
    return none;
  }
  auto it = folders.find(dir);
  if (it != folders.end() && it->second.changed == changed) return it->second;
  const bool settled = std::filesystem::file_time_type::clock::now() - changed > std::chrono::seconds(2);
  FolderListing listing{settled ? changed : std::filesystem::file_time_type::min(), {}, {}, {}, {}};
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(d))
      if (IsRegularFile(dir, *entry)) listing.files.emplace_back(entry->d_name);
    ::closedir(d);
  }
  std::sort(listing.files.begin(), listing.files.end());  // the same choice on every machine
  for (size_t i = 0; i < listing.files.size(); ++i) {
    listing.byName[AssetFile::AssetNameOf(listing.files[i])].push_back(i);
    listing.kinds.push_back(AssetFile::KindOf(listing.files[i]));
    listing.paths.push_back(std::filesystem::path(dir) / listing.files[i]);
  }
  return folders[dir] = std::move(listing);
}

}  // namespace

std::filesystem::path Root() { return Paths::streamingAssetsPath() / "Resources"; }

std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind)) {
  if (path.empty() || path.front() == '/') return {};
  for (size_t from = 0; from <= path.size();) {
    const size_t slash = std::min(path.find('/', from), path.size());
    if (path.substr(from, slash - from) == "..") return {};
    from = slash + 1;
  }
  const size_t slash = path.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Root() / folder, joined as text: no path splitting on every call.
  std::string dir = Paths::streamingAssetsPath().native();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  dir += "Resources";
  if (!folder.empty()) (dir += '/') += folder;
  const FolderListing& listing = ListingOf(dir);
  auto named = listing.byName.find(std::string(name));
  if (named == listing.byName.end()) return {};
  for (size_t i : named->second)
    if (accepts(listing.kinds[i])) return listing.paths[i];
  return {};
}

std::string ReadFile(const std::filesystem::path& file, bool* ok) {
  auto bytes = Files::Read(file);
  *ok = bytes.has_value();
  return bytes ? std::move(*bytes) : std::string();
}

}  // namespace engine::Resources
