#pragma once
// The packed side of the content check: what the content manifest lists and
// what the code loads by name must be in the bundles the build writes, where
// the game looks for it. Each finding names the asset and the bundle file.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/content/ContentCheck.h"

namespace engine {
class AssetBundle;
}

namespace korvel::test::content {

// The bundles of a packed assets folder, opened on first use and kept.
class PackedBundles {
 public:
  PackedBundles(std::filesystem::path folder, uint64_t key);
  ~PackedBundles();
  // The bundle of that name, or null (why in *error) when it is not packed or does not open.
  engine::AssetBundle* Open(const std::string& bundle, std::string* error);
  // A finding's text when the asset is not in the bundle or does not load as T; empty when it does.
  template <class T>
  std::string Absent(const std::string& bundle, const std::string& asset);

 private:
  std::filesystem::path folder_;
  uint64_t key_;
  std::map<std::string, std::shared_ptr<engine::AssetBundle>> open_;
  std::map<std::string, std::string> failed_;
};

// The packed bundles of the build's assets folder.
PackedBundles BuildBundles();

// Every sprite (in the bundle of its folder), template, sound and skeleton
// (each in the bundle of its own name; a skeleton as "<name>_SkeletonData.asset")
// the manifest lists is packed and loads.
std::vector<Finding> CheckPackedAssets(const nlohmann::json& manifest, PackedBundles& bundles);

// A template name the game's code spawns or loads: a whole literal, or a
// literal that the code completes at run time (composed).
struct CodeLoad {
  std::string where;  // file:line
  std::string name;   // the literal
  bool composed = false;
};
// The Spawn and LoadGameobj calls of the game's sources whose name starts with a literal.
std::vector<CodeLoad> FindCodeLoads(const std::filesystem::path& gameSources);

// The names a composed load can make, from the loaded tables: ForgeWeap_<room>_<level>,
// Weapon_<room>_<level>_3D, Room_<room>, SceneModelEffertPos_<chapter>, Arrow<0..8>.
std::map<std::string, std::vector<std::string>> ComposedTemplates();

// Every name of the loads is packed as a template in the bundle of its name; a
// composed load whose literal the check has no list for is a finding of its own.
std::vector<Finding> CheckCodeTemplates(const std::vector<CodeLoad>& loads, PackedBundles& bundles);

}  // namespace korvel::test::content
