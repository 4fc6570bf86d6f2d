// What the manifest lists and what the code spawns by name is packed where the
// game loads it; a missing, absent or cut-off bundle is named.
#include <gtest/gtest.h>

#include "engine/assets/AssetFile.h"
#include "engine/util/Files.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/serialize/EncryptHelp.h"
#include "game/tables/loader/SheetLoader.h"
#include "tests/content/PackedAssets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

using namespace Korvel;
using namespace korvel::test::content;
namespace fs = std::filesystem;

namespace {

// Sets up the two things the checks read: the settings whose key opens the bundles, and the tables
// that composed names are expanded from. The sheets must be staged and the plain folder set before
// LoadEveryTable, which reads from that folder.
class PackedAssetsTest : public korvel::test::EngineTest {
 protected:
  PackedAssetsTest() {
    GameConfig::SetGameSetting(nullptr);  // the packed settings record: its key opens the bundles
    StageSheets(SourceContent(), staged_.path());
    SheetLoader::Get().SetPlainFolder(staged_.path());
    LoadEveryTable();
  }
  ~PackedAssetsTest() override { GameConfig::SetGameSetting(nullptr); }

  static fs::path BundleFolder() { return fs::path(KORVEL_ASSETS_DIR) / "AllAssetBundles" / "Andriod"; }
  static nlohmann::json Manifest() {
    return nlohmann::json::parse(engine::Files::Read(SourceContent() / "manifest" / "sheet-assets.json").value_or("{}"));
  }
  // A bundle folder holding copies of the packed bundles of these names.
  void CopyBundles(const std::vector<std::string>& bundles) {
    // This form of copy_file throws when the source is absent or the target already exists, so a
    // bundle can be copied only once per test.
    for (const std::string& b : bundles) {
      const std::string file = engine::AssetFile::BundleFileName(b);
      fs::copy_file(BundleFolder() / file, copies_ / file);
    }
  }

  korvel::test::TempDir staged_, copies_;
};

// Compares the whole text, so a change to the wording of a finding must be made in the expected
// strings too.
bool Has(const std::vector<Finding>& findings, const std::string& text) {
  for (const Finding& f : findings)
    if (f.Text() == text) return true;
  return false;
}

TEST_F(PackedAssetsTest, EveryAssetTheManifestListsIsPackedAndLoads) {
  PackedBundles bundles = BuildBundles();
  std::vector<Finding> findings = CheckPackedAssets(Manifest(), bundles);
  EXPECT_TRUE(findings.empty()) << findings.size() << " absent:\n" << Report(findings);
}

TEST_F(PackedAssetsTest, EveryTemplateTheCodeSpawnsByNameIsPacked) {
  std::vector<CodeLoad> loads = FindCodeLoads(fs::path(KORVEL_SOURCE_DIR) / "game");
  auto found = [&](const std::string& name, bool composed) {
    return std::any_of(loads.begin(), loads.end(),
                       [&](const CodeLoad& l) { return l.name == name && l.composed == composed; });
  };
  // These guard the scan itself: had it found no calls, the check below would pass on an empty
  // list. One whole and one composed name show that both kinds are told apart.
  EXPECT_TRUE(found("forge_loser", false));
  EXPECT_TRUE(found("forgeEff", false));
  EXPECT_TRUE(found("ForgeWeap_", true));
  EXPECT_EQ(ComposedTemplates()["ForgeWeap_"].size(), 48u) << "8 rooms, 6 goods levels";
  PackedBundles bundles = BuildBundles();
  std::vector<Finding> findings = CheckCodeTemplates(loads, bundles);
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

// A sprite, a skeleton, a template and a sound that are not packed, one whose
// bundle is cut off, and a composed name the check cannot expand.
TEST_F(PackedAssetsTest, WhatIsNotPackedIsListedByName) {
  std::vector<std::string> forgeWeap = ComposedTemplates()["ForgeWeap_"];
  ASSERT_FALSE(forgeWeap.empty());
  // Leaves out one of the 48 names, so the composed load below must give exactly one finding and
  // name this bundle.
  std::erase(forgeWeap, "ForgeWeap_3_2");
  CopyBundles(forgeWeap);
  CopyBundles({"roleIcon100x100", "Spine_Hero_1001", "hero_atk_1001"});
  const std::string cut = engine::AssetFile::BundleFileName("Spine_Hero_1002");
  std::string bytes = engine::Files::Read(BundleFolder() / cut).value_or("");
  // Half of the file is written, so the bundle exists but cannot be read to its end. The reason
  // then has to come from the bundle loader, not from the test for a file that is not there.
  ASSERT_TRUE(engine::Files::WriteAtomic(copies_ / cut, bytes.substr(0, bytes.size() / 2)));
  PackedBundles bundles(copies_.path(), uint64_t(EncryptHelp::GetKey()));

  // A braced list whose elements are all pairs starting with a string becomes a json object, as
  // under sprites; the plain lists of strings become arrays.
  nlohmann::json manifest = {
      {"sprites", {{"roleIcon100x100", {"role100x100_1", "role100x100_99"}}, {"RoleCard", {"roleCard_1"}}}},
      {"templates", {"Hero_1001"}},
      {"sounds", {"hero_atk_1001", "hero_atk_1009"}},
      {"skeletons", {"Spine_Hero_1001", "Spine_Hero_1002", "Spine_Soldier_1"}}};
  std::vector<Finding> assets = CheckPackedAssets(manifest, bundles);
  // Of the nine names listed, role100x100_1, hero_atk_1001 and Spine_Hero_1001 load. The other six
  // are two sprites, a template, a sound and two skeletons; the exact count also catches a finding
  // that nobody expected.
  EXPECT_EQ(assets.size(), 6u) << Report(assets);
  for (const char* expected : {
           "manifest: sprite roleIcon100x100/role100x100_99 has no packed file: bundle 'roleicon100x100.ab' has no asset "
           "'role100x100_99'",
           "manifest: sprite RoleCard/roleCard_1 has no packed file: the bundle file rolecard.ab is not packed",
           "manifest: template Hero_1001 has no packed file: the bundle file hero_1001.ab is not packed",
           "manifest: sound hero_atk_1009 has no packed file: the bundle file hero_atk_1009.ab is not packed",
           "manifest: skeleton Spine_Soldier_1 has no packed file: the bundle file spine_soldier_1.ab is not packed",
       })
    EXPECT_TRUE(Has(assets, expected)) << expected << "\nfound:\n" << Report(assets);
  // Only the start of the message and the words "cut off" are compared, which leaves the rest of
  // the loader's wording free to change.
  EXPECT_TRUE(std::any_of(assets.begin(), assets.end(), [](const Finding& f) {
    return f.Text().rfind("manifest: skeleton Spine_Hero_1002 has no packed file: ", 0) == 0 &&
           f.Text().find("cut off") != std::string::npos;
  })) << Report(assets);

  std::vector<CodeLoad> loads = {{"shop/Forge.cpp:1", "forge_loser", false},
                                 {"shop/Forge.cpp:2", "ForgeWeap_", true},
                                 {"shop/Forge.cpp:3", "Mystery_", true}};
  std::vector<Finding> templates = CheckCodeTemplates(loads, bundles);
  // One finding for each load: forge_loser was not copied, ForgeWeap_ expands to 48 names of which
  // one is absent, and Mystery_ has no list. The 47 copied names must add nothing.
  EXPECT_EQ(templates.size(), 3u) << Report(templates);
  for (const char* expected : {
           "shop/Forge.cpp:1: template forge_loser is not packed: the bundle file forge_loser.ab is not packed",
           "shop/Forge.cpp:2: template ForgeWeap_3_2 is not packed: the bundle file forgeweap_3_2.ab is not packed",
           "shop/Forge.cpp:3: a name composed from \"Mystery_\" that the check has no list of names for",
       })
    EXPECT_TRUE(Has(templates, expected)) << expected << "\nfound:\n" << Report(templates);
}

}  // namespace
