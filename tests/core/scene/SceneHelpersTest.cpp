/*
 * Checks the tag names and the base class for loading scenes behind a progress bar. The loader
 * under test is a subclass that notes its start and completion hooks. The fixture keeps it alive
 * across scene changes, so its hooks, callbacks and bar can be read after the new scene has
 * opened.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/scene/SceneLoadBase.h"
#include "game/core/scene/TagMgr.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

TEST(TagMgrTest, TagsAreTheMemberNamesInValueOrder) {
  EXPECT_EQ(TagMgr::GetTag(TagType::zhengshuiguan), "zhengshuiguan");
  EXPECT_EQ(TagMgr::GetTag(static_cast<TagType>(11)), "zhengshuiguan");
  EXPECT_EQ(TagMgr::GetTag(TagType::ShopRoom), "ShopRoom");
  const auto all = TagMgr::ConverTagToArray();
  // The values run from 0 to 16, so 17 is the first without a name and gives an empty string.
  ASSERT_EQ(all.size(), 17u);
  EXPECT_EQ(all.front(), "StartTag");
  EXPECT_EQ(all[14], "SceneMonster");
  EXPECT_EQ(all.back(), "EndTag");
  EXPECT_EQ(TagMgr::GetTag(static_cast<TagType>(17)), "");
}

class Listener : public SceneLoader {
 public:
  std::vector<std::string> events;
  void StartLoading(GameScene) override { events.push_back("start"); }
  void CompleteLoading(GameScene s) override { events.push_back(std::string("complete ") + SceneName(s)); }
};

class SceneLoadBaseTest : public korvel::test::EngineTest {
 protected:
  SceneLoadBaseTest() {
    engine::SceneManager::RegisterScene("Main", [](engine::Scene&) {});
    auto* g = engine::GameObject::Create("Loader");
    // The bar hangs under the loader, so keeping the loader also keeps the image and text that are
    // read after the scene changes.
    engine::DontDestroyOnLoad(g);
    loader_ = g->AddComponent<Listener>();
    auto* bar = engine::GameObject::Create("Bar", g->transform());
    loader_->programFillImg = bar->AddComponent<engine::Image>();
    loader_->programText = bar->AddComponent<engine::Text>();
  }
  std::string Scene() const { return engine::SceneManager::GetActiveScene()->name(); }
  Listener* loader_;
};

TEST_F(SceneLoadBaseTest, TheSimulatedBarPausesOnceThenRunsToTheScene) {
  int paused = 0, completed = 0;
  loader_->LoadScene(GameScene::Main, 50, [&] { ++completed; }, [&] { ++paused; });
  EXPECT_EQ(loader_->programText->text, "0%");
  EXPECT_EQ(loader_->events, std::vector<std::string>{"start"});
  Frames(200);
  EXPECT_EQ(paused, 1);
  EXPECT_TRUE(loader_->m_pause);
  const float at = loader_->curLoadedValue;
  // The bar moves in steps, so it stops at the first value past 50 rather than on 50 itself.
  EXPECT_GT(at, 50);
  EXPECT_LT(at, 52);
  Frames(10);
  EXPECT_EQ(loader_->curLoadedValue, at);  // held while paused
  loader_->Resume();
  ASSERT_TRUE(runtime().RunUntil([&] { return Scene() == "Main"; }, 1.0f / 60, 2000));
  // After Resume the value is still above the pause point, yet the pause callback must not run
  // again, or the bar would never get away from it.
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(loader_->programText->text, "100%");
  EXPECT_FLOAT_EQ(loader_->programFillImg->fillAmount(), 1);
  EXPECT_EQ(loader_->events.back(), "complete Main");
}

TEST_F(SceneLoadBaseTest, ImmediateAndBackgroundLoadsComplete) {
  int completed = 0;
  loader_->loadType = LoadType::Immediate;
  loader_->LoadScene(GameScene::Main, [&] { ++completed; });
  Frames(1);
  EXPECT_EQ(Scene(), "Main");
  EXPECT_EQ(completed, 1);

  engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {});
  loader_->loadType = LoadType::Async;
  loader_->LoadScene(GameScene::Loading, [&] { ++completed; });
  ASSERT_TRUE(runtime().RunUntil([&] { return Scene() == "Loading"; }, 1.0f / 60, 10));
  // The counter runs on from the immediate load, so 2 means one completion for each load.
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(loader_->programText->text, "100%");
  EXPECT_EQ(loader_->events.back(), "complete Loading");
}

}  // namespace
