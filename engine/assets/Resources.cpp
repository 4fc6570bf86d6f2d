#include "engine/assets/Resources.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/util/Files.h"

namespace engine::Resources {

namespace {

// The regular files of each folder searched, sorted, kept for the world
// while the folder's change time stays: loading the sheets one by one would
// otherwise list the same folder again for each. A folder changed in the
// last seconds is listed every time, as its change time may not yet show a
// file written in the same clock tick.
struct FolderListing {
  std::filesystem::file_time_type changed;
  std::vector<std::filesystem::path> files;
};
struct Listings {
  std::map<std::filesystem::path, FolderListing> folders;
};

const std::vector<std::filesystem::path>& FilesOf(const std::filesystem::path& dir) {
  static const std::vector<std::filesystem::path> none;
  std::error_code ec;
  const auto changed = std::filesystem::last_write_time(dir, ec);
  auto& folders = Runtime::Get().Extension<Listings>().folders;
  if (ec) {
    folders.erase(dir);
    return none;
  }
  auto it = folders.find(dir);
  if (it != folders.end() && it->second.changed == changed) return it->second.files;
  const bool settled = std::filesystem::file_time_type::clock::now() - changed > std::chrono::seconds(2);
  FolderListing listing{settled ? changed : std::filesystem::file_time_type::min(), {}};
  for (std::filesystem::directory_iterator d(dir, ec), end; !ec && d != end; d.increment(ec))
    if (d->is_regular_file(ec)) listing.files.push_back(d->path());
  std::sort(listing.files.begin(), listing.files.end());  // the same choice on every machine
  return (folders[dir] = std::move(listing)).files;
}

}  // namespace

std::filesystem::path Root() { return Paths::streamingAssetsPath() / "Resources"; }

std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind)) {
  std::filesystem::path rel(std::string{path});
  if (path.empty() || rel.is_absolute()) return {};
  for (const auto& part : rel)
    if (part == "..") return {};
  std::filesystem::path dir = Root() / rel.parent_path();
  std::string want = rel.filename().string();
  for (const auto& file : FilesOf(dir)) {
    const std::string name = file.filename().string();
    if (AssetFile::AssetNameOf(name) == want && accepts(AssetFile::KindOf(name))) return file;
  }
  return {};
}

std::string ReadFile(const std::filesystem::path& file, bool* ok) {
  auto bytes = Files::Read(file);
  *ok = bytes.has_value();
  return bytes ? std::move(*bytes) : std::string();
}

}  // namespace engine::Resources
