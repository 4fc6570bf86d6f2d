#pragma once
// How a packed file's name tells its asset name and kind. The packer and the
// loaders share these rules, so a file packs and loads under one name:
//   Name.prefab.json   template            Name.anim.json      animation clips
//   Name.skel.json     skeleton data       Name.manifest.json  bundle manifest
//   Name.png           texture / sprite    Name.wav            sound clip
//   Name.ttf, .otf, .font.json  font       anything else       text asset
// The asset name is the file name without that suffix (a text asset drops its
// last extension only: "Shop_JsonData.txt" is "Shop_JsonData").
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine::AssetFile {

AssetKind KindOf(std::string_view fileName);
std::string AssetNameOf(std::string_view fileName);
const char* KindName(AssetKind kind);
// The file name of a bundle: its name in lower case plus ".ab" ("Abc_Def" -> "abc_def.ab").
std::string BundleFileName(std::string_view bundleName);
// ASCII lower case, as the invariant culture does for the names in use.
std::string Lower(std::string_view s);

}  // namespace engine::AssetFile
