#include "engine/assets/Resources.h"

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
  std::vector<std::filesystem::path> files;
  std::vector<AssetKind> kinds;
  // Asset name -> positions in files, in file order.
  std::unordered_map<std::string, std::vector<size_t>> byName;
};
struct Listings {
  std::unordered_map<std::string, FolderListing> folders;  // by the folder's path
};

const FolderListing& ListingOf(const std::filesystem::path& dir) {
  static const FolderListing none;
  std::error_code ec;
  const auto changed = std::filesystem::last_write_time(dir, ec);
  auto& folders = Runtime::Get().Extension<Listings>().folders;
  if (ec) {
    folders.erase(dir.native());
    return none;
  }
  auto it = folders.find(dir.native());
  if (it != folders.end() && it->second.changed == changed) return it->second;
  const bool settled = std::filesystem::file_time_type::clock::now() - changed > std::chrono::seconds(2);
  FolderListing listing{settled ? changed : std::filesystem::file_time_type::min(), {}, {}, {}};
  for (std::filesystem::directory_iterator d(dir, ec), end; !ec && d != end; d.increment(ec))
    if (d->is_regular_file(ec)) listing.files.push_back(d->path());
  std::sort(listing.files.begin(), listing.files.end());  // the same choice on every machine
  for (size_t i = 0; i < listing.files.size(); ++i) {
    const std::string name = listing.files[i].filename().string();
    listing.kinds.push_back(AssetFile::KindOf(name));
    listing.byName[AssetFile::AssetNameOf(name)].push_back(i);
  }
  return folders[dir.native()] = std::move(listing);
}

}  // namespace

std::filesystem::path Root() { return Paths::streamingAssetsPath() / "Resources"; }

std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind)) {
  std::filesystem::path rel(std::string{path});
  if (path.empty() || rel.is_absolute()) return {};
  for (const auto& part : rel)
    if (part == "..") return {};
  std::filesystem::path dir = Root() / rel.parent_path();
  const FolderListing& listing = ListingOf(dir);
  auto named = listing.byName.find(rel.filename().string());
  if (named == listing.byName.end()) return {};
  for (size_t i : named->second)
    if (accepts(listing.kinds[i])) return listing.files[i];
  return {};
}

std::string ReadFile(const std::filesystem::path& file, bool* ok) {
  auto bytes = Files::Read(file);
  *ok = bytes.has_value();
  return bytes ? std::move(*bytes) : std::string();
}

}  // namespace engine::Resources
