/*
 * Runs the asset manager on bundle archives that the tests write to disk, and judges it by
 * reference counts, returned objects and log lines. Most tests write a manifest and bundles first
 * and only then call Mgr(), whose first call starts the manager; a manifest written after that
 * would not be picked up by this helper. Count() then shows how opening, reopening and releasing
 * move the references of a bundle and its dependencies. The remaining tests cover the texture and
 * template caches, damaged files, dependency loops and the fonts, one of them on the game's own
 * assets.
 */
#include "game/core/assets/AssetMgr.h"

#include <filesystem>

#include "engine/assets/AssetFile.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/Image.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "tests/core/CoreTest.h"
#include "tests/support/AssetSamples.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

class AssetMgrTest : public korvel::test::CoreTest {
 protected:
  // Passed both to the settings and to the archive writer, which must agree for the bundles to
  // open. It also serves as the length of the prefix that the damaged-bundle test keeps from a
  // good file.
  static constexpr int kKey = 17;
  AssetMgrTest() { UseSettings(GameModel::Debug, kKey); }

  // The spelling "Andriod" is shared by the folder, the manifest bundle and the logged message, so
  // changing one alone breaks the tests.
  fs::path BundleDir() const { return assetsDir_ / "AllAssetBundles" / "Andriod"; }
  void Bundle(const std::string& file, std::vector<engine::BundleArchive::Entry> entries) const {
    std::string error;
    // A failed ASSERT leaves only this helper; the test that called it runs on without the bundle.
    ASSERT_TRUE(engine::BundleArchive::Write(BundleDir() / file, entries, kKey, &error)) << error;
  }
  void Manifest(const std::string& json) const { Bundle("Andriod", {{"AssetBundleManifest.manifest.json", json}}); }
  // The manager with the manifest loaded, as its start-up leaves it.
  AssetMgr* Mgr() {
    AssetMgr* m = AssetMgr::Ins();
    // Init runs only while there is no loader, so a test can call Mgr() repeatedly without
    // starting the manager again.
    if (!m->assetLoader) m->Init();
    return m;
  }
  // Gives -1 for a bundle that is not open, which keeps it apart from an open one whose count is
  // 0.
  int Count(const std::string& file) {
    AssetBundleCache* c = Mgr()->GetAssetBundCache(file);
    return c ? c->GetRefenceCount() : -1;
  }
  void StandardBundles() {
    // The dependency is written "UICommon.ab" but the bundle is "uicommon.ab", so the tests that
    // use these bundles also rely on letter case being ignored.
    Manifest(R"({"bundles": [{"name": "homepanel.ab", "dependencies": ["UICommon.ab"]},
                             {"name": "uicommon.ab", "dependencies": []}]})");
    Bundle("homepanel.ab", {{"HomePanel.txt", "home"}});
    Bundle("uicommon.ab", {{"Frame.txt", "frame"}});
  }
};

TEST_F(AssetMgrTest, DependenciesOpenFirstAndAReopenCountsOnlyTheBundle) {
  StandardBundles();
  ASSERT_NE(Mgr()->LoadAssetBundle("homepanel.ab", AssetType::None), nullptr);
  EXPECT_EQ(Count("uicommon.ab"), 1);
  EXPECT_EQ(Count("homepanel.ab"), 1);
  // The second open raises homepanel.ab from 1 to 2 and leaves its dependency at 1.
  Mgr()->LoadAssetBundle("homepanel.ab", AssetType::None);
  EXPECT_EQ(Count("homepanel.ab"), 2);
  EXPECT_EQ(Count("uicommon.ab"), 1);
  // Releasing releases the dependency too, whose count falls to 0.
  Mgr()->UnloadAsset("HomePanel");
  // One release takes uicommon.ab from 1 to 0, which closes it, while homepanel.ab goes from 2 to
  // 1 and stays open. The log line reports that remaining reference.
  EXPECT_EQ(Count("uicommon.ab"), -1);
  EXPECT_EQ(Count("homepanel.ab"), 1);
  EXPECT_EQ(log_.Count("卸载ab包:homepanel.ab失败，还有1次引用"), 1);
}

TEST_F(AssetMgrTest, OpenedAndReleasedOnceLeavesTheDependencyAsItWas) {
  StandardBundles();
  Mgr()->LoadAssetBundle("uicommon.ab", AssetType::None);
  Mgr()->LoadAssetBundle("homepanel.ab", AssetType::None);
  // One reference comes from opening it directly and one from homepanel.ab; the release below
  // gives back only the latter.
  EXPECT_EQ(Count("uicommon.ab"), 2);
  Mgr()->UnloadAsset("HomePanel");
  EXPECT_EQ(Count("uicommon.ab"), 1);
  EXPECT_EQ(Mgr()->GetAssetBundCache("homepanel.ab"), nullptr);
  // Releasing what is not open does nothing and says nothing.
  log_.Clear();
  Mgr()->UnloadAsset("NotOpen");
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(AssetMgrTest, AssetsByNameAndForcedUnloadOfTheSameName) {
  StandardBundles();
  auto home = Mgr()->LoadAsset<engine::TextAsset>("HomePanel", "HomePanel");
  ASSERT_TRUE(home);
  EXPECT_EQ(home->text(), "home");
  // An asset missing from a bundle that does exist gives null and a log line, yet the call still
  // takes a reference, which makes the count below 2.
  EXPECT_EQ(Mgr()->LoadAsset<engine::TextAsset>("HomePanel", "Nothing"), nullptr);
  EXPECT_EQ(log_.Count("加载:HomePanel:Nothing错误！！"), 1);
  EXPECT_EQ(Count("homepanel.ab"), 2);  // each load through the loader takes a reference
  // One forced call is enough despite the two references, and it closes the dependency as well.
  Mgr()->ForceUnloadAsset("HomePanel");
  EXPECT_EQ(Mgr()->GetAssetBundCache("homepanel.ab"), nullptr);
  EXPECT_EQ(Mgr()->GetAssetBundCache("uicommon.ab"), nullptr);
  EXPECT_FALSE(home->IsAlive());  // forced out together with what was taken from it
  auto all = Mgr()->LoadAllAssets<engine::TextAsset>("UICommon");
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 1u);
  EXPECT_FALSE(Mgr()->LoadAllAssets<engine::TextAsset>("Missing"));
  EXPECT_EQ(log_.Count("加载:Missing错误！！"), 1);
}

TEST_F(AssetMgrTest, TextureCacheIsKeyedByTextureNameWhateverBundleIsNamed) {
  Manifest(R"({"bundles": [{"name": "icons.ab", "dependencies": []}]})");
  Bundle("icons.ab", {{"coin.png", korvel::test::SamplePng(64, 32)}, {"gem.png", korvel::test::SamplePng(8, 8)}});
  auto coin = Mgr()->LoadTexture("Icons", "coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->rect(), (engine::Rect{0, 0, 64, 32}));
  EXPECT_EQ(coin->pivot().x, 0.5f);
  EXPECT_EQ(coin->pivot().y, 0.5f);
  log_.Clear();
  // The texture name alone finds the cached sprite, so a bundle that does not exist can be named
  // here without an error.
  EXPECT_EQ(Mgr()->LoadTexture("SomeOtherBundle", "coin"), coin);
  EXPECT_TRUE(log_.entries().empty());  // no bundle was opened for it
  // Still 1 from the first load, because the cached answer took no further reference.
  EXPECT_EQ(Count("icons.ab"), 1);
  EXPECT_EQ(Mgr()->LoadTexture("Icons", "none"), nullptr);  // quietly nothing
  auto all = Mgr()->LoadAllTexture("Icons");
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 2u);
  EXPECT_EQ(all->at("gem")->rect().width, 8);
  EXPECT_FALSE(Mgr()->LoadAllTexture("Missing"));
}

TEST_F(AssetMgrTest, TemplatesLoadOnceByTheNameAskedForAndMakeObjects) {
  Manifest(R"({"bundles": [{"name": "coin.ab", "dependencies": []}, {"name": "icons.ab", "dependencies": []}]})");
  Bundle("icons.ab", {{"coin.png", korvel::test::SamplePng(16, 16)}});
  Bundle("coin.ab", {{"Coin.prefab.json", R"({"name": "Coin", "components": [
      {"type": "Image", "sprite": {"bundle": "Icons", "name": "coin"}}]})"}});
  auto tpl = Mgr()->LoadObjPfefab("Coin");
  ASSERT_TRUE(tpl);
  EXPECT_EQ(Mgr()->LoadObjPfefab("Coin"), tpl);
  EXPECT_EQ(Count("coin.ab"), 1);  // served from the cache
  // Another letter case reaches the same bundle file under its own cache key.
  EXPECT_EQ(Mgr()->LoadObjPfefab("coin"), tpl);
  EXPECT_EQ(Count("coin.ab"), 2);

  engine::GameObject* coin = Mgr()->LoadGameobj("Coin");
  ASSERT_TRUE(coin);
  auto* image = coin->GetComponent<engine::Image>();
  ASSERT_TRUE(image && image->sprite);
  // The template names the bundle "Icons". Getting the same sprite back under another bundle name
  // shows that it came through the shared texture cache.
  EXPECT_EQ(image->sprite, Mgr()->LoadTexture("AnyBundle", "coin"));

  // Counted beforehand to show that a failed load leaves no half-made object behind.
  size_t objects = runtime().objectCount();
  EXPECT_EQ(Mgr()->LoadGameobj("Nope"), nullptr);
  EXPECT_EQ(runtime().objectCount(), objects);
  EXPECT_EQ(log_.Count("加载:Nope错误！！"), 1);
}

TEST_F(AssetMgrTest, MissingManifestIsLoggedAndMeansNoDependencies) {
  Bundle("homepanel.ab", {{"HomePanel.txt", "home"}});
  // Called only to start the manager while no manifest exists, which produces the log line checked
  // next.
  Mgr();
  EXPECT_EQ(log_.Count("加载 Andriod 出错！"), 1);
  EXPECT_NE(Mgr()->LoadAssetBundle("homepanel.ab", AssetType::None), nullptr);
  EXPECT_TRUE(Mgr()->GetDependenciesAssets("homepanel.ab").empty());
}

TEST_F(AssetMgrTest, DamagedBundlesAreRefusedWithALog) {
  StandardBundles();
  std::string good = *engine::Files::Read(BundleDir() / "uicommon.ab");
  std::string badPrefix = good;
  // XOR with a value other than zero is sure to change the byte, whatever the file holds there.
  badPrefix[3] ^= 0x5A;
  ASSERT_TRUE(engine::Files::WriteAtomic(BundleDir() / "badprefix.ab", badPrefix));
  ASSERT_TRUE(engine::Files::WriteAtomic(BundleDir() / "cutoff.ab", good.substr(0, good.size() / 2)));
  // The prefix is left intact here, so the failure has to come from the archive behind it.
  ASSERT_TRUE(engine::Files::WriteAtomic(BundleDir() / "noarchive.ab", good.substr(0, kKey) + "not a zip at all"));
  for (const char* file : {"badprefix.ab", "cutoff.ab", "noarchive.ab", "missing.ab"}) {
    EXPECT_EQ(Mgr()->LoadAssetBundle(file, AssetType::None), nullptr) << file;
    EXPECT_EQ(log_.Count(std::string("加载 ") + file + " 出错！"), 1) << file;
    // A refused bundle must leave no cache entry, or a later load could take it for open.
    EXPECT_EQ(Mgr()->GetAssetBundCache(file), nullptr);
  }
  // Loading through the asset call logs its own message, with the bundle and asset names as they
  // were asked for.
  EXPECT_EQ(Mgr()->LoadAsset<engine::TextAsset>("CutOff", "Frame"), nullptr);
  EXPECT_EQ(log_.Count("加载:CutOff:Frame错误！！"), 1);
}

TEST_F(AssetMgrTest, DependencyLoopInTheManifestEndsWithALog) {
  Manifest(R"({"bundles": [{"name": "a.ab", "dependencies": ["b.ab"]}, {"name": "b.ab", "dependencies": ["a.ab"]}]})");
  Bundle("a.ab", {{"A.txt", "a"}});
  Bundle("b.ab", {{"B.txt", "b"}});
  ASSERT_NE(Mgr()->LoadAssetBundle("a.ab", AssetType::None), nullptr);
  // a.ab opens b.ab, which asks for a.ab again. That second request is logged and adds no
  // reference, so both counts stay at 1 and a single release closes both.
  EXPECT_EQ(Count("a.ab"), 1);
  EXPECT_EQ(Count("b.ab"), 1);
  EXPECT_EQ(log_.Count("ab包依赖成环"), 1);
  Mgr()->UnloadAsset("a");
  EXPECT_EQ(Count("a.ab"), -1);
  EXPECT_EQ(Count("b.ab"), -1);
}

TEST_F(AssetMgrTest, StartInEditorModeStillLoadsFromBundlesWithTheShippedFonts) {
  // The packed game: its own settings asset, bundles and manifest.
  engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
  // Drops the settings that the fixture put in place, so that the next read has to get them from
  // the assets path set above.
  GameConfig::SetGameSetting(nullptr);
  ASSERT_TRUE(GameConfig::GameSetting());
  // Must be set before the first Mgr() call, since starting the manager is what switches the mode.
  GameConfig::GameSetting()->assetLoadMode = AssetLoadMode::EditorMode;
  AssetMgr* m = Mgr();
  EXPECT_EQ(GameConfig::GameSetting()->assetLoadMode, AssetLoadMode::AssetBundleMode);
  EXPECT_TRUE(m->assetBundleManifest);
  for (auto* font : {&m->NormalFont, &m->ES_FR_Font, &m->JP_KR_Font, &m->Thai_Font, &m->Germania_Font, &m->French_Font})
    EXPECT_TRUE(*font);
  // The message is evaluated only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log_.entries().empty()) << log_.entries().front().message;
}

TEST_F(AssetMgrTest, MissingFontsAreLoggedAndLeaveTheirFields) {
  Manifest(R"({"bundles": []})");
  Mgr();
  EXPECT_FALSE(Mgr()->NormalFont);
  // Looks for parts of messages, as some of these texts are only the font's field name.
  for (const char* text : {"找不到通用字体", "找不到ES_FR_Font", "找不到JP_KR_Font", "Thai_Font", "Germania_Font", "French_Font"})
    EXPECT_TRUE(log_.Contains(text)) << text;
}

}  // namespace
