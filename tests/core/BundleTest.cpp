/*
 * Turns templates and sprites into keyed bundle files under the temp assets folder and starts the
 * asset manager on them. Bundle gathers entries per file in bundles_, and StartAssets lists those
 * files in the manifest, so bundles have to be added before it runs. The constructor puts the same
 * key in the settings that WriteBundle builds with.
 */
#include "tests/core/BundleTest.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFile.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/ui/UIMgrLoader.h"
#include "tests/support/AssetSamples.h"

namespace korvel::test {

namespace fs = std::filesystem;

namespace {
// Plain writes: test folders need no flush to disk, and a flush per bundle
// would make the fixture slow.
void WriteBundle(const fs::path& file, const std::vector<engine::BundleArchive::Entry>& entries) {
  std::string bytes, error;
  // A failed ASSERT returns from this helper only: no file is written, and the calling test goes
  // on with a recorded failure.
  ASSERT_TRUE(engine::BundleArchive::Build(entries, BundleTest::kKey, &bytes, &error)) << error;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}
}  // namespace

BundleTest::BundleTest() { UseSettings(Korvel::GameModel::Debug, kKey); }

void BundleTest::Bundle(const std::string& bundleName, const std::vector<engine::BundleArchive::Entry>& entries) {
  // Entries add up per file name and the whole bundle is written again, so a Template and then a
  // Sprites call with the name Coin leave one bundle holding both.
  auto& all = bundles_[engine::AssetFile::BundleFileName(bundleName)];
  all.insert(all.end(), entries.begin(), entries.end());
  WriteBundle(assetsDir_ / "AllAssetBundles/Andriod" / engine::AssetFile::BundleFileName(bundleName), all);
}

void BundleTest::Template(const std::string& name, const std::string& json) {
  Bundle(name, {{name + ".prefab.json", json}});
}

void BundleTest::Sprites(const std::string& bundle, const std::vector<std::string>& names, int size) {
  std::vector<engine::BundleArchive::Entry> entries;
  for (const auto& n : names) entries.push_back({n + ".png", SamplePng(size, size)});
  Bundle(bundle, entries);
}

void BundleTest::CopyShipped(const std::string& relativePath) {
  fs::path to = assetsDir_ / relativePath;
  fs::create_directories(to.parent_path());
  fs::copy_file(fs::path(KORVEL_ASSETS_DIR) / relativePath, to, fs::copy_options::overwrite_existing);
}

void BundleTest::StartAssets() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [file, entries] : bundles_) list.push_back({{"name", file}, {"dependencies", nlohmann::json::array()}});
  // The manifest is not kept in bundles_, so it does not list itself, even when StartAssets runs
  // twice.
  WriteBundle(assetsDir_ / "AllAssetBundles/Andriod/Andriod",
              {{"AssetBundleManifest.manifest.json", nlohmann::json{{"bundles", list}}.dump()}});
  Korvel::AssetMgr::Ins()->Init();
}

void BundleTest::StartScreens() {
  CopyShipped("Resources/ModulesAssets/UIRoot.prefab.json");
  StartAssets();
  Korvel::UIMgrLoader::Init();
}

}  // namespace korvel::test
