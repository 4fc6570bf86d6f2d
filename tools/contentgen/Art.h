#pragma once
// Placeholder art: a picture for every sprite and a skeleton for every
// skeletal animation the sheets name, until the drawn art exists.
#include <filesystem>

#include "tools/contentgen/Content.h"

namespace korvel::contentgen {

// content/sprites/<bundle>/<name>.png for each sprite (one folder per bundle),
// and content/skeletons/<name>/<name>_SkeletonData.asset.skel.json for each
// skeleton (a bundle of its own name, as the screens load it).
void WritePlaceholderArt(const std::filesystem::path& content, const AssetList& assets);

}  // namespace korvel::contentgen
