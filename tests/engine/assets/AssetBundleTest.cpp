// Opening bundles: damaged, cut-off and mismatched files give clear errors.
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "tests/support/AssetSamples.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using engine::AssetBundle;

class AssetBundleTest : public EngineTest {
 protected:
  // Builds a bundle in memory with a text, a valid image and a file that is an image by name only.
  // The prefix is the number of bytes placed ahead of the archive, and a reader has to be given
  // the same number.
  std::string Bundle(size_t prefix = 17) {
    std::string bytes, error;
    EXPECT_TRUE(engine::BundleArchive::Build(
        {{"Title.txt", "hello"}, {"icon.png", SamplePng(4, 2)}, {"Broken.png", "not an image"}}, prefix, &bytes,
        &error))
        << error;
    return bytes;
  }
  // Opens bytes that must not load and returns the reason. An offset other than the one the bundle
  // was built with is itself one of the tested faults.
  std::string OpenError(std::string bytes, uint64_t offset = 17) {
    std::string error;
    auto b = AssetBundle::LoadFromMemory("test.ab", std::move(bytes), offset, &error);
    EXPECT_FALSE(b);
    return error;
  }
};

TEST_F(AssetBundleTest, DamagedFilesFailWithTheirReason) {
  std::string good = Bundle();
  std::string badPrefix = good;
  // Flips one bit inside the 17-byte prefix; the archive behind it stays intact, so the error must
  // blame the prefix alone.
  badPrefix[3] ^= 0x40;
  struct Case {
    std::string bytes;
    uint64_t offset;
    const char* message;
  } cases[] = {
      {badPrefix, 17, "bundle 'test.ab' has a damaged prefix: its first 17 bytes are not the bundle mark"},
      {good.substr(0, 10), 17, "bundle 'test.ab' is cut off: 10 bytes, shorter than its 17-byte prefix"},
      {good.substr(0, good.size() - 30), 17, "bundle 'test.ab': the archive is damaged or cut off"},
      {Bundle(16), 17, "has its archive after a 16-byte prefix, not the expected 17 (packed with another key)"},
      {good, 16, "has its archive after a 17-byte prefix, not the expected 16"},
      {good.substr(0, 17) + "garbage that is no archive", 17, "no archive after its 17-byte prefix"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a message logged by an earlier one cannot satisfy the check.
    log_.Clear();
    std::string error = OpenError(c.bytes, c.offset);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(log_.Contains(c.message)) << "the failure is logged too";
  }
  std::string error;
  EXPECT_FALSE(AssetBundle::LoadFromFile(dataDir_ / "nothing.ab", 17, &error));
  // The message holds the full path of the temporary folder, so only its end is compared.
  EXPECT_NE(error.find("nothing.ab' cannot be read (missing or unreadable)"), std::string::npos) << error;
}

TEST_F(AssetBundleTest, MissingOrMistypedAssetsSayWhichAndWhy) {
  std::string error;
  auto b = AssetBundle::LoadFromMemory("test.ab", Bundle(), 17, &error);
  ASSERT_TRUE(b) << error;
  EXPECT_FALSE(b->LoadAsset<engine::TextAsset>("Nope", &error));
  EXPECT_EQ(error, "bundle 'test.ab' has no asset 'Nope'");
  // The asset exists but is a text, so the error names the stored kind and the requested type,
  // unlike the one for an absent name.
  EXPECT_FALSE(b->LoadAsset<engine::Sprite>("Title", &error));
  EXPECT_EQ(error, "bundle 'test.ab' holds 'Title' as text, which does not load as Sprite");
  EXPECT_FALSE(b->LoadAsset<engine::Sprite>("Broken", &error));
  EXPECT_EQ(error, "bundle 'test.ab': 'Broken.png' cannot be used: 'Broken' is not a PNG image");
  EXPECT_TRUE(b->LoadAsset<engine::TextAsset>("title")) << "names match ignoring letter case when no exact match";
  // The bundle holds two images by name; only icon decodes.
  EXPECT_EQ(b->LoadAllAssets<engine::Sprite>().size(), 1u) << "a damaged image is left out of the list";
}

TEST_F(AssetBundleTest, UnloadKeepsOrReleasesTakenAssets) {
  auto b = AssetBundle::LoadFromMemory("test.ab", Bundle(), 17);
  auto kept = b->LoadAsset<engine::TextAsset>("Title");
  // With false, assets already handed out stay alive and readable, while new loads from the bundle
  // fail.
  b->Unload(false);
  EXPECT_FALSE(b->isLoaded());
  EXPECT_TRUE(kept->IsAlive());
  EXPECT_EQ(kept->text(), "hello");
  std::string error;
  EXPECT_FALSE(b->LoadAsset<engine::TextAsset>("Title", &error));
  EXPECT_EQ(error, "bundle 'test.ab' is unloaded; cannot load 'Title'");

  auto b2 = AssetBundle::LoadFromMemory("test.ab", Bundle(), 17);
  auto gone = b2->LoadAsset<engine::Sprite>("icon");
  ASSERT_TRUE(gone);
  // Tracks the engine's view of the sprite. The pointer in gone still reaches the object after the
  // unload, so its texture can be asked for, and is then empty.
  engine::Ref<engine::Sprite> handle(gone.get());
  b2->Unload(true);
  EXPECT_FALSE(handle) << "assets unloaded with their bundle read as gone";
  EXPECT_FALSE(gone->texture());
}

TEST_F(AssetBundleTest, ResourcesStayInsideTheirFolder) {
  engine::Paths::SetStreamingAssetsPath(dataDir_.path());
  // Names are looked up under the Resources folder and given without their extension.
  WriteSample(dataDir_ / "Resources/Texts/Hello.txt", "hi");
  WriteSample(dataDir_ / "secret.txt", "no");
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/Hello")->text(), "hi");
  std::string error;
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("../secret", &error));
  EXPECT_EQ(error, "no packaged resource '../secret'");
  // Joining an absolute path to a folder with std::filesystem discards the folder, so an absolute
  // name has to be refused just like one with "..".
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>((dataDir_ / "secret").string()));
  EXPECT_FALSE(engine::Resources::Load<engine::Sprite>("Texts/Hello")) << "a text is no sprite";
}

}  // namespace
}  // namespace korvel::test
