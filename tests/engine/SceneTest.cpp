/*
 * Exercises scene loading, object lookup and transforms on a running engine. The fixture's
 * constructor registers two scenes whose builders each create one named object with a Marker, so a
 * test can tell by name or by Marker count which scene's objects are alive. Loads are requested
 * directly, from inside a component's update, or asynchronously, and Frames moves the engine on
 * between request and check.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Marker : Component {};

class SceneTest : public korvel::test::EngineTest {
 protected:
  SceneTest() {
    SceneManager::RegisterScene("One", [](Scene&) { GameObject::Create("inOne")->AddComponent<Marker>(); });
    SceneManager::RegisterScene("Two", [](Scene&) { GameObject::Create("inTwo")->AddComponent<Marker>(); });
  }
};

TEST_F(SceneTest, LoadReplacesSceneObjectsButKeepsSurvivors) {
  SceneManager::LoadScene("One");
  GameObject* keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  // The Ref reads as false once its object is destroyed, so it can be tested after the load, when
  // a raw pointer would dangle.
  Ref<GameObject> inOne(GameObject::Find("inOne"));
  ASSERT_TRUE(inOne);

  std::vector<std::string> loaded;
  SceneManager::AddSceneLoadedListener([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });

  struct Loader : Component {
    void Update() override {
      SceneManager::LoadScene("Two");
      // The component sits on the keeper, which survives the load, so without this it would
      // request Two again on the next frame.
      setEnabled(false);
    }
  };
  keeper->AddComponent<Loader>();
  Frames(1);  // the load happens at the end of this frame
  EXPECT_EQ(loaded, std::vector<std::string>{"Two"});
  EXPECT_FALSE(inOne);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_NE(GameObject::Find("inTwo"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
  SceneManager::LoadScene("One");
  SceneManager::LoadScene("Nowhere");
  EXPECT_TRUE(log_.Contains("Nowhere"));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
  EXPECT_NE(GameObject::Find("inOne"), nullptr);
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
  SceneManager::LoadScene("One");
  auto op = SceneManager::LoadSceneAsync("Two");
  op->allowSceneActivation = false;
  Frames(3);
  // While activation is held back, progress stops at 0.9 and isDone stays false, however many
  // frames pass.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
}

TEST_F(SceneTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  GameObject::Create("a")->AddComponent<Marker>();
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Marker>();
  b->SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(SceneTest, TransformPathsSiblingsAndWorldPositions) {
  GameObject* root = GameObject::Create("root");
  root->transform()->setPosition({10, 0, 0});
  root->transform()->setLocalScale({2, 2, 2});
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* c = GameObject::Create("c", root->transform());
  b->transform()->setLocalPosition({1, 0, 0});
  EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
  EXPECT_EQ(GameObject::Find("root/a/b"), b);
  // The root's 10 plus b's local 1 scaled by the root's 2 gives 12; a adds no offset.
  EXPECT_FLOAT_EQ(b->transform()->position().x, 12.0f);
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), c->transform());
  // Reparenting keeps the world position.
  b->transform()->SetParent(nullptr);
  EXPECT_FLOAT_EQ(b->transform()->position().x, 12.0f);
  root->transform()->setRotation(Quaternion::Euler(0, 90, 0));
  // A quarter turn about y swings forward from +z to +x.
  Vector3 f = root->transform()->forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-5f);
  EXPECT_NEAR(f.z, 0.0f, 1e-5f);
}

}  // namespace
