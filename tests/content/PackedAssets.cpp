/*
 * Tries to load assets by name from the packed bundles and reports each one that fails as a
 * finding. Names come either from the manifest or from a scan of the game's sources, where
 * composed names are expanded from the loaded tables. Both paths end in Absent, which opens the
 * bundle through the shared cache and returns the reason for a failure. The tables must be loaded
 * before composed names are expanded.
 */
#include "tests/content/PackedAssets.h"

#include <fstream>
#include <regex>
#include <set>

#include "engine/anim/AnimationData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Texture.h"
#include "engine/templates/Template.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/serialize/EncryptHelp.h"
#include "game/tables/AllSheets.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace korvel::test::content {

PackedBundles::PackedBundles(fs::path folder, uint64_t key) : folder_(std::move(folder)), key_(key) {}

// Bundles stay open until this point, so a pointer from Open must not outlive the object. A copy
// would share the same bundles and lose them here too.
PackedBundles::~PackedBundles() {
  for (auto& [name, bundle] : open_) bundle->Unload(true);
}

engine::AssetBundle* PackedBundles::Open(const std::string& bundle, std::string* error) {
  // Both maps are keyed by file name, so roleIcon100x100 is stored as roleicon100x100.ab. Failures
  // are kept as well: asking again returns the first reason without another try at the file.
  const std::string file = engine::AssetFile::BundleFileName(bundle);
  if (auto it = open_.find(file); it != open_.end()) return it->second.get();
  if (auto it = failed_.find(file); it != failed_.end()) {
    if (error) *error = it->second;
    return nullptr;
  }
  std::string why;
  std::error_code ec;
  auto opened = fs::exists(folder_ / file, ec) ? engine::AssetBundle::LoadFromFile(folder_ / file, key_, &why) : nullptr;
  if (!opened) {
    if (why.empty()) why = "the bundle file " + file + " is not packed";
    failed_[file] = why;
    if (error) *error = why;
    return nullptr;
  }
  return (open_[file] = std::move(opened)).get();
}

template <class T>
std::string PackedBundles::Absent(const std::string& bundle, const std::string& asset) {
  std::string error;
  engine::AssetBundle* b = Open(bundle, &error);
  if (!b) return error;
  if (!b->LoadAsset<T>(asset, &error))
    return error.empty() ? "not in " + engine::AssetFile::BundleFileName(bundle) : error;
  return "";
}

PackedBundles BuildBundles() {
  return PackedBundles(fs::path(KORVEL_ASSETS_DIR) / "AllAssetBundles" / "Andriod", uint64_t(EncryptHelp::GetKey()));
}

std::vector<Finding> CheckPackedAssets(const nlohmann::json& manifest, PackedBundles& bundles) {
  std::vector<Finding> out;
  auto note = [&](const std::string& kind, const std::string& name, const std::string& why) {
    if (!why.empty()) out.push_back({"manifest", -1, kind + " " + name + " has no packed file: " + why});
  };
  // Held in a variable because items() only refers to its json; a temporary would be gone before
  // the loop ran.
  const nlohmann::json sprites = manifest.value("sprites", nlohmann::json::object());
  for (auto& [bundle, names] : sprites.items())
    for (const auto& n : names) note("sprite", bundle + "/" + n.get<std::string>(), bundles.Absent<engine::Sprite>(bundle, n));
  for (const auto& n : manifest.value("templates", nlohmann::json::array()))
    note("template", n, bundles.Absent<engine::Template>(n, n));
  for (const auto& n : manifest.value("sounds", nlohmann::json::array()))
    note("sound", n, bundles.Absent<engine::AudioClip>(n, n));
  for (const auto& n : manifest.value("skeletons", nlohmann::json::array()))
    note("skeleton", n,
         bundles.Absent<engine::SkeletonData>(n, n.get<std::string>() + SpineHelp_SkeletonGraphic::kDataSuffix));
  return out;
}

// Group 3 of the pattern is the character after the closing quote. In Spawn("forge_loser") it is a
// bracket, so the name is whole; in Spawn("ForgeWeap_" + tag) it is empty, so the load counts as
// composed.
std::vector<CodeLoad> FindCodeLoads(const fs::path& gameSources) {
  // The first argument of a spawn or a template load, when it starts with a literal.
  static const std::regex kCall(R"re(\b(Spawn|LoadGameobj)\(\s*"([^"]*)"\s*([,)]?))re");
  std::vector<CodeLoad> out;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(gameSources))
    if (e.path().extension() == ".cpp") files.push_back(e.path());
  // Directory iteration has no fixed order; sorting keeps the findings, and the place each name is
  // first seen, the same from run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      for (std::sregex_iterator it(line.begin(), line.end(), kCall), end; it != end; ++it)
        out.push_back({fs::relative(file, gameSources).string() + ":" + std::to_string(n), (*it)[2], (*it)[3].length() == 0});
  }
  return out;
}

std::map<std::string, std::vector<std::string>> ComposedTemplates() {
  const int rooms = StoreBasicInfo_DataGetter::GetArrayLenth();
  // The level count comes from the first room and is applied to all rooms; the test on rooms
  // avoids reading row 0 of an empty table. Room 3 at level 2 gives ForgeWeap_3_2 and
  // Weapon_3_2_3D.
  const int levels = rooms > 0 ? int(StoreBasicInfo_DataGetter::GetDataByIndex(0).ShelfModelLv.size()) : 0;
  std::map<std::string, std::vector<std::string>> out;
  for (int room = 1; room <= rooms; ++room) {
    out["Room_"].push_back("Room_" + std::to_string(room));
    for (int lv = 1; lv <= levels; ++lv) {
      const std::string tag = std::to_string(room) + "_" + std::to_string(lv);
      out["ForgeWeap_"].push_back("ForgeWeap_" + tag);
      out["Weapon_"].push_back("Weapon_" + tag + "_3D");
    }
  }
  for (const auto& chapter : GameChapter_DataGetter::GetArray())
    out["SceneModelEffertPos_"].push_back("SceneModelEffertPos_" + std::to_string(chapter.ID));
  // A ranged soldier's arrow follows its helmet: none (0) or helmets 1 to 8.
  for (int helmet = 0; helmet <= 8; ++helmet) out["Arrow"].push_back("Arrow" + std::to_string(helmet));
  return out;
}

std::vector<Finding> CheckCodeTemplates(const std::vector<CodeLoad>& loads, PackedBundles& bundles) {
  std::vector<Finding> out;
  const auto composed = ComposedTemplates();
  std::set<std::string> checked;
  auto check = [&](const CodeLoad& at, const std::string& name) {
    // A name is checked once, so a template that ten calls spawn gives at most one finding, placed
    // at the first call.
    if (!checked.insert(name).second) return;
    std::string why = bundles.Absent<engine::Template>(name, name);
    if (!why.empty()) out.push_back({at.where, -1, "template " + name + " is not packed: " + why});
  };
  for (const CodeLoad& load : loads) {
    if (!load.composed) {
      check(load, load.name);
      continue;
    }
    auto it = composed.find(load.name);
    // An unknown literal is reported rather than skipped, so a new kind of composed name needs its
    // list in ComposedTemplates.
    if (it == composed.end() || it->second.empty()) {
      out.push_back({load.where, -1, "a name composed from \"" + load.name + "\" that the check has no list of names for"});
      continue;
    }
    for (const std::string& name : it->second) check(load, name);
  }
  return out;
}

}  // namespace korvel::test::content
