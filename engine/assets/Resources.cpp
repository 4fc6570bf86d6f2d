#include "engine/assets/Resources.h"

#include <algorithm>
#include <vector>

#include "engine/util/Files.h"

namespace engine::Resources {

std::filesystem::path Root() { return Paths::streamingAssetsPath() / "Resources"; }

std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind)) {
  std::filesystem::path rel(std::string{path});
  if (path.empty() || rel.is_absolute()) return {};
  for (const auto& part : rel)
    if (part == "..") return {};
  std::filesystem::path dir = Root() / rel.parent_path();
  std::string want = rel.filename().string();
  std::error_code ec;
  std::vector<std::filesystem::path> hits;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string file = it->path().filename().string();
    if (AssetFile::AssetNameOf(file) == want && accepts(AssetFile::KindOf(file))) hits.push_back(it->path());
  }
  if (hits.empty()) return {};
  std::sort(hits.begin(), hits.end());  // the same choice on every machine
  return hits.front();
}

std::string ReadFile(const std::filesystem::path& file, bool* ok) {
  auto bytes = Files::Read(file);
  *ok = bytes.has_value();
  return bytes ? std::move(*bytes) : std::string();
}

}  // namespace engine::Resources
