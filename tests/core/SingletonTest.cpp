/*
 * Exercises the two singleton bases through Ins(), which returns a live, active instance from the
 * scene or makes one on an object named after the type. The tests place, hide or destroy
 * instances, or load another scene, and then compare what Ins() gives back. The SDK base differs
 * in that the instance it made itself survives scene loads, while one found in a scene does not.
 */
#include "game/core/singleton/Singleton.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Manager : Korvel::Singleton<Manager> {};
struct Service : Korvel::SDKSingleton<Service> {};

class SingletonTest : public korvel::test::EngineTest {};

TEST_F(SingletonTest, CreatedOnceWhenAbsentAndNamedAfterTheType) {
  Manager* a = Manager::Ins();
  Manager* b = Manager::Ins();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->gameObject()->name(), "Manager");
  EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, PlacedInstanceIsFoundAndDuplicatesReducedWithOneLog) {
  Manager* first = GameObject::Create("placed1")->AddComponent<Manager>();
  GameObject::Create("placed2")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Ins(), first);
  EXPECT_EQ(Manager::Ins(), first);
  EXPECT_EQ(Manager::Ins(), first);
  // The first Ins() removes the extra instance, so the two later calls find just one and log
  // nothing more.
  EXPECT_EQ(log_.Count("场景出现多个单例实例：Manager，请修复该问题，否则会造成不可预估的后果"), 1);
  EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, SceneLoadReplacesOrdinaryButKeepsSelfMadeSdkInstances) {
  SceneManager::RegisterScene("A", [](Scene&) {});
  SceneManager::RegisterScene("B", [](Scene&) {});
  SceneManager::LoadScene("A");
  // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
  // load.
  Ref<Manager> manager(Manager::Ins());
  Service* service = Service::Ins();
  SceneManager::LoadScene("B");
  EXPECT_FALSE(manager);
  EXPECT_NE(Manager::Ins(), nullptr);
  EXPECT_EQ(Service::Ins(), service);
}

TEST_F(SingletonTest, InactiveInstanceIsNotFound) {
  GameObject* g = GameObject::Create("off");
  Manager* hidden = g->AddComponent<Manager>();
  g->SetActive(false);
  EXPECT_NE(Manager::Ins(), hidden);
}

TEST_F(SingletonTest, SdkInstanceFoundInASceneIsNotRememberedAndGoesWithItsScene) {
  SceneManager::RegisterScene("A", [](Scene&) { GameObject::Create("placed")->AddComponent<Service>(); });
  SceneManager::RegisterScene("B", [](Scene&) {});
  SceneManager::LoadScene("A");
  Ref<Service> placed(Service::Ins());
  EXPECT_EQ(placed->gameObject()->name(), "placed");
  SceneManager::LoadScene("B");
  EXPECT_FALSE(placed);
  // The placed instance went with scene A, so this call has to make one, as its object's name
  // shows.
  Service* made = Service::Ins();
  EXPECT_EQ(made->gameObject()->name(), "Service");
  SceneManager::LoadScene("A");
  // The self-made one is remembered and kept; the new scene's copy is not used.
  EXPECT_EQ(Service::Ins(), made);
}

TEST_F(SingletonTest, DestroyedInstanceCountsAsMissing) {
  Manager* first = Manager::Ins();
  DestroyImmediate(first->gameObject());
  Manager* second = Manager::Ins();
  EXPECT_TRUE(Alive(second));
  EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
}

}  // namespace
