// The content packed by the build, as the game reads it.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

class ShippedAssetsTest : public EngineTest {};

// Follows the game's own path to its content: the settings give the key, the key opens the
// manifest bundle, and the manifest names the bundles to open.
TEST_F(ShippedAssetsTest, ManifestListsEveryPackedBundleAndEachOpens) {
  auto setting = engine::Resources::Load<engine::TextAsset>("ModulesAssets/GameSetting");
  ASSERT_TRUE(setting) << "the game settings are packed into the resources";
  // This number goes where a bundle's prefix length is expected, so a wrong value makes the opens
  // below fail.
  int key = nlohmann::json::parse(setting->text())["scrambleKey"].get<int>();

  fs::path folder = engine::Paths::streamingAssetsPath() / "AllAssetBundles/Andriod";
  std::string error;
  // The manifest's bundle is named like its folder and has no .ab extension, which keeps it out of
  // the onDisk set.
  auto manifestBundle = engine::AssetBundle::LoadFromFile(folder / "Andriod", key, &error);
  ASSERT_TRUE(manifestBundle) << error;
  auto manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest", &error);
  ASSERT_TRUE(manifest) << error;

  std::set<std::string> onDisk, listed;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".ab") onDisk.insert(e.path().filename().string());
  for (const std::string& b : manifest->GetAllAssetBundles()) {
    listed.insert(b);
    EXPECT_EQ(b, engine::AssetFile::BundleFileName(b.substr(0, b.size() - 3))) << "bundle files are lower case";
    EXPECT_TRUE(engine::AssetBundle::LoadFromFile(folder / b, key, &error)) << error;
    for (const std::string& d : manifest->GetDirectDependencies(b)) EXPECT_TRUE(onDisk.count(d)) << b << " -> " << d;
  }
  // Comparing the whole sets catches both a packed bundle the manifest omits and a listed one that
  // is not on disk.
  EXPECT_EQ(listed, onDisk);
}

}  // namespace
}  // namespace korvel::test
