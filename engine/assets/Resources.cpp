#include "engine/assets/Resources.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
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

// An open folder, closed with its owner.
struct OpenFolder {
  OpenFolder() = default;
  explicit OpenFolder(int f) : fd(f) {}
  OpenFolder(OpenFolder&& o) noexcept : fd(std::exchange(o.fd, -1)) {}
  OpenFolder& operator=(OpenFolder&& o) noexcept {
    std::swap(fd, o.fd);
    return *this;
  }
  ~OpenFolder() {
    if (fd >= 0) ::close(fd);
  }
  int fd = -1;
};

// The regular files of each folder searched, sorted, with their asset names
// and kinds, kept for the world while the folder's change time stays: loading
// the sheets one by one would otherwise list the same folder again for each.
// A folder changed in the last seconds is listed every time, as its change
// time may not yet show a file written in the same clock tick.
// The folder is held open: its change time is asked of the open folder and
// its files are opened from it, without walking its path for each lookup. A
// folder removed since (or renamed over) has no links left and is looked up
// by its path again.
struct FolderListing {
  OpenFolder folder;     // the folder, open
  bool settled = false;  // listed more than two seconds after its last change
  timespec changed{};    // the folder's change time when listed
  std::string dir;       // its path
  std::vector<std::string> files;  // file names
  std::vector<std::string> names;  // asset names
  std::vector<AssetKind> kinds;
  // (asset name, position in files), sorted: a name's files in file order.
  std::vector<std::pair<std::string_view, size_t>> byName;

  std::string PathOf(size_t i) const { return dir + '/' + files[i]; }
};
// Looked up by string_view: no string made per lookup.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Listings {
  std::unordered_map<std::string, FolderListing, TextHash, std::equal_to<>> folders;  // by the folder's path
};

bool IsRegularFile(int dir, const char* name, unsigned char type) {
  if (type == DT_REG) return true;
  if (type != DT_LNK && type != DT_UNKNOWN) return false;
  struct stat st {};  // a link counts by what it points to
  return ::fstatat(dir, name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

// The regular files of the open folder fd, from its start.
std::vector<std::string> RegularFiles(int fd) {
  std::vector<std::string> files;
  if (::lseek(fd, 0, SEEK_SET) != 0) return files;
  // Entries read straight into a buffer kept for the thread, not one
  // allocated by each opendir.
  alignas(8) thread_local char buffer[32 * 1024];
  for (;;) {
    const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      if (IsRegularFile(fd, entry->d_name, entry->d_type)) files.emplace_back(entry->d_name);
    }
  }
  return files;
}

const FolderListing& ListingOf(const std::string& dir) {
  static const FolderListing none;
  auto& folders = Runtime::Get().Extension<Listings>().folders;
  auto it = folders.find(dir);
  struct stat st {};
  if (it != folders.end() && (::fstat(it->second.folder.fd, &st) != 0 || st.st_nlink == 0)) {
    folders.erase(it);  // gone from its path: looked up again
    it = folders.end();
  }
  OpenFolder opened;
  if (it == folders.end()) {
    opened = OpenFolder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.fd < 0 || ::fstat(opened.fd, &st) != 0) return none;
  }
  const timespec changed = st.st_mtim;
  if (it != folders.end() && it->second.settled && it->second.changed.tv_sec == changed.tv_sec &&
      it->second.changed.tv_nsec == changed.tv_nsec)
    return it->second;
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const auto age = std::chrono::seconds(now.tv_sec - changed.tv_sec) + std::chrono::nanoseconds(now.tv_nsec - changed.tv_nsec);
  FolderListing listing;
  // Listed again from the folder held, or from the one just opened.
  listing.folder = it != folders.end() ? std::move(it->second.folder) : std::move(opened);
  listing.settled = age > std::chrono::seconds(2);
  listing.changed = changed;
  listing.dir = dir;
  listing.files = RegularFiles(listing.folder.fd);
  std::sort(listing.files.begin(), listing.files.end());  // the same choice on every machine
  listing.names.reserve(listing.files.size());
  listing.kinds.reserve(listing.files.size());
  for (const std::string& file : listing.files) {
    listing.names.push_back(AssetFile::AssetNameOf(file));
    listing.kinds.push_back(AssetFile::KindOf(file));
  }
  listing.byName.reserve(listing.files.size());
  for (size_t i = 0; i < listing.names.size(); ++i) listing.byName.emplace_back(listing.names[i], i);
  std::sort(listing.byName.begin(), listing.byName.end());
  if (it != folders.end()) return it->second = std::move(listing);
  return folders.emplace(dir, std::move(listing)).first->second;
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
  auto named = std::lower_bound(listing.byName.begin(), listing.byName.end(), name,
                                [](const std::pair<std::string_view, size_t>& e, std::string_view n) { return e.first < n; });
  for (; named != listing.byName.end() && named->first == name; ++named)
    if (accepts(listing.kinds[named->second])) return Located{&listing, named->second};
  return std::nullopt;
}

// Locate, saying into *error when nothing is found.
std::optional<Located> LocateForRead(std::string_view path, bool (*accepts)(AssetKind), std::string* error) {
  std::optional<Located> found = Locate(path, accepts);
  if (!found && error) *error = "no packaged resource '" + std::string(path) + "'";
  return found;
}

void SayUnreadable(std::string_view path, std::string* error) {
  if (error) *error = "packaged resource '" + std::string(path) + "' cannot be read";
}

}  // namespace

std::filesystem::path Root() { return Paths::streamingAssetsPath() / "Resources"; }

std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind)) {
  const std::optional<Located> found = Locate(path, accepts);
  return found ? std::filesystem::path(found->listing->PathOf(found->index)) : std::filesystem::path();
}

std::optional<std::string> ReadBytes(std::string_view path, bool (*accepts)(AssetKind), std::string* error,
                                     std::string* assetName) {
  const std::optional<Located> found = LocateForRead(path, accepts, error);
  if (!found) return std::nullopt;
  const FolderListing& listing = *found->listing;
  std::optional<std::string> bytes = Files::ReadAt(listing.folder.fd, listing.files[found->index]);
  if (!bytes) {
    SayUnreadable(path, error);
    return std::nullopt;
  }
  if (assetName) *assetName = listing.names[found->index];
  return bytes;
}

bool ReadBytesInto(std::string_view path, bool (*accepts)(AssetKind), Files::ReadBuffer& into, std::string* error) {
  const std::optional<Located> found = LocateForRead(path, accepts, error);
  if (!found) return false;
  if (Files::ReadListedAt(found->listing->folder.fd, found->listing->files[found->index], into)) return true;
  SayUnreadable(path, error);
  return false;
}

std::string ReadFile(const std::filesystem::path& file, bool* ok) {
  auto bytes = Files::Read(file);
  *ok = bytes.has_value();
  return bytes ? std::move(*bytes) : std::string();
}

}  // namespace engine::Resources
