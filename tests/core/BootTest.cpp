/*
 * Starts the game by loading a "Launch" scene whose builder creates the entry object, then checks
 * what that start-up leaves behind. Adding the GameEntry component runs all the steps at once, so
 * listeners and settings must be in place before the scene loads. The tests cover the order of the
 * steps, the managers that outlive a scene change, the loading flag and the bundle mode. The last
 * one reads the input switches and constants without starting the game.
 */
#include <string>
#include <vector>

#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/BootTrace.h"
#include "game/core/boot/GameConst.h"
#include "game/core/boot/GameEntry.h"
#include "game/core/boot/GameEntry_Real.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/core/develop/DevelopMgr.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/quality/QualityMgr.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/core/time/DeviceTimeSource.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;
using namespace engine;

namespace {

class BootTest : public korvel::test::CoreTest {
 protected:
  BootTest() {
    UseSettings(GameModel::Debug);
    SceneManager::RegisterScene("Launch", [](Scene&) { GameObject::Create("GameEntry")->AddComponent<GameEntry>(); });
    // These scenes build nothing, so whatever exists after loading one was kept from before.
    for (const char* name : {"Loading", "JumpScene", "Jump", "Chapter_1"}) SceneManager::RegisterScene(name, [](Scene&) {});
  }
};

TEST_F(BootTest, FourteenStepsRunInOrderEachAfterWhatItNeeds) {
  // A snapshot, taken as each step is reported, of which managers exist at that moment.
  struct Seen {
    std::string step;
    bool assets, time, playerData;
  };
  std::vector<Seen> seen;
  // Has to be added before the scene loads, because the steps run during the load. The step name
  // is copied, as a string_view does not own its text.
  BootTrace::AddListener([&](std::string_view step) {
    seen.push_back({std::string(step), AssetMgr::HasInstance(), DeviceTimeSource::HasInstance(),
                    PlayerDataMgr::HasInstance()});
  });
  SceneManager::LoadScene("Launch");

  const std::vector<std::string> expected = {
      "DevelopMgr::Init",     "EventAnalyticsMgr::Init", "DoravenSDKUtilsMgr::Init", "QualityMgr::Init",
      "DeviceTimeSource::Init", "AssetMgr::Init",        "PoolMgr::Init",            "PlayerDataMgr::Init",
      "SaveMgr::Init",        "LanguageMgr::Init",       "GlobalFunction::Init",     "MusicMgr::Init",
      "UIMgrLoader::Init",    "SceneLoadingMgr::StartLoading"};
  std::vector<std::string> order;
  for (auto& s : seen) order.push_back(s.step);
  // An ASSERT, because the checks below index into seen and need all its entries.
  ASSERT_EQ(order, expected);
  EXPECT_EQ(GameEntry_Real::Steps().size(), 14u);
  // The player data step comes after the guarded clock and asset loading; the
  // language step after the saved game.
  EXPECT_TRUE(seen[7].assets && seen[7].time && !seen[7].playerData);
  // Step 7 creates the player data, yet its own snapshot lacks it, since a step is reported before
  // it runs. By step 9, the language, it exists.
  EXPECT_TRUE(seen[9].playerData);
  // Likewise, the clock is absent from the snapshot of its own step.
  EXPECT_FALSE(seen[4].time);
  // The whole start-up runs inside the entry's creation, before any frame.
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(BootTest, ManagersReachedThroughTheirAccessorsAndTheKeptOnesSurviveASceneLoad) {
  SceneManager::LoadScene("Launch");
  for (const char* name : {"DevelopMgr", "DoravenSDKUtilsMgr", "QualityMgr", "DeviceTimeSource", "AssetMgr", "PoolMgr",
                           "PlayerDataMgr", "SaveMgr", "GlobalFunction", "MusicMgr", "SceneLoadingMgr", "GameEntry"})
    EXPECT_NE(GameObject::Find(name), nullptr) << name;
  // Taken before the next load, so the checks after it concern these same objects and not
  // replacements.
  Ref<GameEntry> entry(GameEntry::Ins());
  Ref<AssetMgr> assets(AssetMgr::Ins());
  Ref<DeviceTimeSource> clock(DeviceTimeSource::Ins());
  Ref<QualityMgr> quality(QualityMgr::Ins());
  Ref<DoravenSDKUtilsMgr> bridge(DoravenSDKUtilsMgr::Ins());
  SceneManager::LoadScene("Chapter_1");
  EXPECT_TRUE(entry && assets && clock && quality && bridge);
  EXPECT_EQ(GameEntry::Ins(), entry.get());
}

TEST_F(BootTest, LoadingSceneFlagFollowsTheLoadedSceneName) {
  // Created without loading a scene, to show that the flag starts out true.
  GameObject::Create("GameEntry")->AddComponent<GameEntry>();
  EXPECT_TRUE(GameEntry::Ins()->m_isLoadingScene);
  struct Case {
    const char* scene;
    // "Jump" beside "JumpScene" shows that a partial name is not enough, and the second "Loading"
    // shows that the flag turns on again.
    bool loading;
  } cases[] = {{"Loading", true}, {"Chapter_1", false}, {"JumpScene", true}, {"Jump", false}, {"Loading", true}};
  for (const auto& c : cases) {
    SceneManager::LoadScene(c.scene);
    EXPECT_EQ(GameEntry::Ins()->m_isLoadingScene, c.loading) << c.scene;
  }
}

TEST_F(BootTest, AssetManagerSwitchesToBundleModeWhateverTheSettingsSay) {
  auto record = UseSettings(GameModel::Debug);
  // Set before the launch, because the asset manager's step is what replaces it.
  record->assetLoadMode = AssetLoadMode::EditorMode;
  SceneManager::LoadScene("Launch");
  EXPECT_EQ(GameConfig::GameSetting()->assetLoadMode, AssetLoadMode::AssetBundleMode);
}

TEST_F(BootTest, InputTestSwitchesHaveTheirDefaultsWhenNoSceneHoldsOne) {
  // With none in the scene, Ins() makes one, and the checks below expect a scene change to keep
  // it.
  EXPECT_TRUE(InputTestMgr::Ins()->isHaveStore);
  EXPECT_FALSE(InputTestMgr::Ins()->isCloseGuide);
  Ref<InputTestMgr> made(InputTestMgr::Ins());
  SceneManager::LoadScene("Chapter_1");
  EXPECT_EQ(InputTestMgr::Ins(), made.get());
  EXPECT_EQ(GameConst::watchAD_RequestADCount[2], 15);
  EXPECT_EQ(GameConst::watchAD_RewardGemCount[0], 200);
}

}  // namespace
