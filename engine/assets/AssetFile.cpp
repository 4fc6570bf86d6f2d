/*
 * Derives an asset's kind and name from a packed file's name by matching its last path component
 * against one suffix table. KindOf and AssetNameOf walk the same table, so they agree on which
 * ending counts. A name without a listed ending is a text asset and loses its last extension only.
 * Matching ignores ASCII case, but the asset name keeps the case it was given.
 */
#include "engine/assets/AssetFile.h"

#include <array>
#include <utility>

namespace engine::AssetFile {

namespace {

struct Suffix {
  std::string_view text;
  AssetKind kind;
};

// Entries must be lower case, since only the file name's side is folded while comparing. The first
// match wins, so an entry that ends another one would have to stand after it.
constexpr std::array<Suffix, 9> kSuffixes{{
    {".prefab.json", AssetKind::Template},
    {".anim.json", AssetKind::Clips},
    {".skel.json", AssetKind::Skeleton},
    {".manifest.json", AssetKind::Manifest},
    {".font.json", AssetKind::Font},
    {".png", AssetKind::Texture},
    {".wav", AssetKind::Audio},
    {".ttf", AssetKind::Font},
    {".otf", AssetKind::Font},
}};

// suffix is lower case.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  // Keeps the unsigned subtraction below from wrapping.
  if (s.size() < suffix.size()) return false;
  const std::string_view tail = s.substr(s.size() - suffix.size());
  for (size_t i = 0; i < tail.size(); ++i) {
    const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
    if (c != suffix[i]) return false;
  }
  return true;
}

std::string_view BaseName(std::string_view fileName) {
  size_t slash = fileName.find_last_of('/');
  return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

}  // namespace

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

AssetKind KindOf(std::string_view fileName) {
  std::string_view base = BaseName(fileName);
  for (const Suffix& s : kSuffixes)
    if (EndsWithNoCase(base, s.text)) return s.kind;
  return AssetKind::Text;
}

std::string AssetNameOf(std::string_view fileName) {
  std::string_view base = BaseName(fileName);
  // The name must be longer than the suffix, so ".png" keeps its whole name instead of becoming
  // empty, though KindOf still calls it a texture.
  for (const Suffix& s : kSuffixes)
    if (EndsWithNoCase(base, s.text) && base.size() > s.text.size())
      return std::string(base.substr(0, base.size() - s.text.size()));
  size_t dot = base.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(base);
  return std::string(base.substr(0, dot));
}

const char* KindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return "text";
    case AssetKind::Template: return "template";
    case AssetKind::Texture: return "texture";
    case AssetKind::Audio: return "sound";
    case AssetKind::Font: return "font";
    case AssetKind::Clips: return "animation clips";
    case AssetKind::Skeleton: return "skeleton";
    case AssetKind::Manifest: return "manifest";
  }
  return "asset";
}

std::string BundleFileName(std::string_view bundleName) { return Lower(bundleName) + ".ab"; }

}  // namespace engine::AssetFile
