#include "engine/assets/Resources.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
// Looked up by string_view: no string made per lookup.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct FolderListing {
  bool settled = false;  // listed more than two seconds after its last change
  timespec changed{};    // the folder's change time when listed
  std::vector<std::string> files;  // file names
  std::vector<std::string> paths;  // folder/file, as text: no path object per lookup
  std::vector<std::string> names;  // asset names
  std::vector<AssetKind> kinds;
  // Asset name -> positions in files, in file order.
  std::unordered_map<std::string, std::vector<size_t>, TextHash, std::equal_to<>> byName;
};
struct Listings {
  std::unordered_map<std::string, FolderListing, TextHash, std::equal_to<>> folders;  // by the folder's path
};

bool IsRegularFile(const std::string& dir, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat st {};  // a link counts by what it points to
  return ::stat((dir + '/' + entry.d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

const FolderListing& ListingOf(const std::string& dir) {
  static const FolderListing none;
  struct stat st {};
  auto& folders = Runtime::Get().Extension<Listings>().folders;
  if (::stat(dir.c_str(), &st) != 0) {
    if (auto gone = folders.find(dir); gone != folders.end()) folders.erase(gone);
    return none;
  }
  const timespec changed = st.st_mtim;
  auto it = folders.find(dir);
  if (it != folders.end() && it->second.settled && it->second.changed.tv_sec == changed.tv_sec &&
      it->second.changed.tv_nsec == changed.tv_nsec)
    return it->second;
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const auto age = std::chrono::seconds(now.tv_sec - changed.tv_sec) + std::chrono::nanoseconds(now.tv_nsec - changed.tv_nsec);
  FolderListing listing;
  listing.settled = age > std::chrono::seconds(2);
  listing.changed = changed;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(d))
      if (IsRegularFile(dir, *entry)) listing.files.emplace_back(entry->d_name);
    ::closedir(d);
  }
  std::sort(listing.files.begin(), listing.files.end());  // the same choice on every machine
  for (size_t i = 0; i < listing.files.size(); ++i) {
    listing.names.push_back(AssetFile::AssetNameOf(listing.files[i]));
    listing.byName[listing.names.back()].push_back(i);
    listing.kinds.push_back(AssetFile::KindOf(listing.files[i]));
    listing.paths.push_back(dir + '/' + listing.files[i]);
  }
  return folders[dir] = std::move(listing);
}

// A file of a listing.
struct Located {
  const FolderListing* listing;
  size_t index;
};

// The file Find gives, or nothing.
std::optional<Located> Locate(std::string_view path, bool (*accepts)(AssetKind)) {
  if (path.empty() || path.front() == '/') return std::nullopt;
  for (size_t from = 0; from <= path.size();) {
    const size_t slash = std::min(path.find('/', from), path.size());
    if (path.substr(from, slash - from) == "..") return std::nullopt;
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
  auto named = listing.byName.find(name);
  if (named == listing.byName.end()) return std::nullopt;
  for (size_t i : named->second)
    if (accepts(listing.kinds[i])) return Located{&listing, i};
  return std::nullopt;
}

}  // namespace

std::filesystem::path Root() { return Paths::streamingAssetsPath() / "Resources"; }

std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind)) {
  const std::optional<Located> found = Locate(path, accepts);
  return found ? std::filesystem::path(found->listing->paths[found->index]) : std::filesystem::path();
}

std::optional<std::string> ReadBytes(std::string_view path, bool (*accepts)(AssetKind), std::string* error,
                                     std::string* assetName) {
  const std::optional<Located> found = Locate(path, accepts);
  if (!found) {
    if (error) *error = "no packaged resource '" + std::string(path) + "'";
    return std::nullopt;
  }
  std::optional<std::string> bytes = Files::Read(found->listing->paths[found->index].c_str());
  if (!bytes) {
    if (error) *error = "packaged resource '" + std::string(path) + "' cannot be read";
    return std::nullopt;
  }
  if (assetName) *assetName = found->listing->names[found->index];
  return bytes;
}

std::string ReadFile(const std::filesystem::path& file, bool* ok) {
  auto bytes = Files::Read(file);
  *ok = bytes.has_value();
  return bytes ? std::move(*bytes) : std::string();
}

}  // namespace engine::Resources
