/*
 * Checks the helpers that place, search and destroy scene objects, together with small file, date
 * and image helpers. The scene tests build a tiny hierarchy, call a helper and read the result
 * back from the transforms or the captured log. Active state and sibling order are part of the
 * set-up, because the searches depend on both. The date test needs no engine fixture and compares
 * plain time points.
 */
#include <fstream>

#include "game/core/extensions/GameObjectExtension.h"
#include "game/core/extensions/IOExtension.h"
#include "game/core/extensions/TransformExtension.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;
using engine::GameObject;
using engine::Vector3;

namespace {

class SceneHelpersTest : public korvel::test::EngineTest {};

TEST_F(SceneHelpersTest, PlacementSetters) {
  GameObject* parent = GameObject::Create("A");
  parent->transform()->setPosition({5, 6, 7});
  parent->transform()->setLocalScale({2, 2, 2});
  GameObject* item = GameObject::Create("B", parent->transform());
  item->transform()->setLocalPosition({1, 2, 3});
  item->transform()->setLocalScale({3, 3, 3});
  // Clears the local values, so the item lands on its parent: its world position becomes (5, 6,
  // 7), not the origin.
  TransformExtension::LocalIdentity(item->transform());
  EXPECT_EQ(item->transform()->position(), (Vector3{5, 6, 7}));
  EXPECT_EQ(item->transform()->localScale(), Vector3::one());

  // Works on the world position: x becomes 9 while y and z keep the parent's 6 and 7.
  TransformExtension::PositionX(item, 9.0f);
  EXPECT_EQ(item->transform()->position(), (Vector3{9, 6, 7}));
  TransformExtension::LocalScaleY(item->transform(), 4.0f);
  EXPECT_EQ(item->transform()->localScale(), (Vector3{1, 4, 1}));
  // Unlike LocalIdentity, this moves the item to the world origin even though its parent stands at
  // (5, 6, 7).
  TransformExtension::Identity(item);
  EXPECT_EQ(item->transform()->position(), Vector3::zero());

  EXPECT_EQ(TransformExtension::GetPath(parent->transform()), "A");
  EXPECT_EQ(TransformExtension::GetPath(item->transform()), "A/B");
}

TEST_F(SceneHelpersTest, FindChilderSearchesDepthFirstAndLogsEachMiss) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject::Create("a1", a->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  GameObject* target = GameObject::Create("target", b->transform());
  // Inactive and last under b, so it shows which calls skip inactive objects without disturbing
  // the search for target.
  GameObject* hidden = GameObject::Create("hidden", b->transform());
  hidden->SetActive(false);

  // A path is resolved from the root straight away, so no miss is logged. The count must be read
  // before the search by bare name, which does log.
  EXPECT_EQ(TransformExtension::FindChilder(root->transform(), "b/target"), target->transform());
  EXPECT_EQ(log_.Count("找不到子节点"), 0);
  // Found by descending into the children. The count of 2 depends on a being created before b;
  // with b first, target would be reached before a miss was logged.
  EXPECT_EQ(TransformExtension::FindChilder(root->transform(), "target"), target->transform());
  // The sub-trees of a and a1 were searched first and missed.
  EXPECT_EQ(log_.Count("找不到子节点target"), 2);

  // With the third argument the search also tests the starting object itself, and the flag says
  // whether inactive objects count.
  EXPECT_EQ(TransformExtension::FindChilder(root->transform(), "root", false), root->transform());
  EXPECT_EQ(TransformExtension::FindChilder(root->transform(), "hidden", false), nullptr);
  EXPECT_EQ(TransformExtension::FindChilder(root->transform(), "hidden", true), hidden->transform());
  EXPECT_EQ(TransformExtension::FindChilder(nullptr, "x", true), nullptr);
  EXPECT_TRUE(log_.Contains("父节点为空！"));

  // The starting object is left out: a, a1, b and target make 4, and hidden makes the fifth once
  // inactive ones are included.
  EXPECT_EQ(TransformExtension::FindAllChildTypes<engine::Transform>(root->transform(), false).size(), 4u);
  EXPECT_EQ(TransformExtension::FindAllChildTypes<engine::Transform>(root->transform(), true).size(), 5u);
}

TEST_F(SceneHelpersTest, DestroyAllChildKeepsTheObject) {
  GameObject* root = GameObject::Create("root");
  // A call without children must pass quietly.
  TransformExtension::DestroyAllChild(root->transform());
  GameObject* child = GameObject::Create("c", root->transform());
  GameObject* grandChild = GameObject::Create("g", child->transform());
  grandChild->SetActive(false);
  // The Refs can be asked whether their objects still live, which the raw pointers cannot once the
  // objects are destroyed. They are read after a frame has run, so nothing is promised about them
  // directly after the call.
  engine::Ref<GameObject> c(child), g(grandChild);
  TransformExtension::DestroyAllChild(root->transform());
  Frames(1);
  EXPECT_FALSE(c);
  EXPECT_FALSE(g);
  EXPECT_TRUE(engine::Alive(root));
  GameObjectExtension::Hide(root);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(SceneHelpersTest, FileHelpers) {
  const std::string dir = (dataDir_ / "x/y").string();
  // Neither x nor y exists yet, so both levels have to be made by one call; the path comes back
  // unchanged.
  EXPECT_EQ(IOExtension::CreateDirIfNotExists(dir), dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_FALSE(IOExtension::DeleteFileIfExists(dir + "/missing.txt"));
  // The temporary stream closes at the end of this statement, so the file is complete on disk and
  // no longer open when it is deleted.
  std::ofstream(dir + "/f.txt") << "x";
  EXPECT_TRUE(IOExtension::DeleteFileIfExists(dir + "/f.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/f.txt"));

  EXPECT_EQ(IOExtension::GetLastDirName("a/b/c"), "c");
  // A single trailing slash is ignored, but a trailing backslash leaves an empty name. Callers
  // with backslash paths must pass them without the last separator.
  EXPECT_EQ(IOExtension::GetLastDirName("a/b/c/"), "c");
  EXPECT_EQ(IOExtension::GetLastDirName("a\\b\\c"), "c");
  EXPECT_EQ(IOExtension::GetLastDirName("a\\b\\c\\"), "");
}

}  // namespace

#include "game/core/extensions/DateTimeExtension.h"

namespace {
// The first pair is 90.7 s apart and is capped at 60. The second pair is given later time first
// and still yields a positive 30 from 30.2 s, so the order of the two times does not matter.
TEST(DateTimeExtensionTest, WholeSecondsClampedToTheMaximum) {
  const Korvel::DateTime t0 = engine::WallClock::Now();
  EXPECT_EQ(Korvel::DateTimeExtension::TimeDuration(t0, t0 + std::chrono::milliseconds(90700), 60), 60);
  EXPECT_EQ(Korvel::DateTimeExtension::TimeDuration(t0 + std::chrono::milliseconds(30200), t0, 60), 30);
}
}  // namespace

#include "engine/ui/Image.h"
#include "game/core/extensions/ImageExtension.h"

namespace {
class ImageExtensionTest : public korvel::test::EngineTest {};

// The calls before RegisterGreyShader must come first: they show that without the shader the image
// keeps its null material and a message is logged.
TEST_F(ImageExtensionTest, GreyMaterialMadeOnceAndClearedForNormal) {
  auto* image = engine::GameObject::Create("icon")->AddComponent<engine::Image>();
  Korvel::ImageExtension::SetSpriteGray(image);
  EXPECT_TRUE(log_.Contains("找不到置灰材质"));
  EXPECT_EQ(image->material, nullptr);

  Korvel::ImageExtension::RegisterGreyShader();
  Korvel::ImageExtension::SetSpriteGray(image);
  ASSERT_NE(image->material, nullptr);
  EXPECT_EQ(image->material->GetInt("_IsGray"), -1);
  // Keeps the handle from the first call, so the comparison after the second one shows that the
  // same material is reused rather than an equal one made.
  const auto first = image->material;
  Korvel::ImageExtension::SetSpriteGray(image);
  EXPECT_EQ(image->material, first);
  Korvel::ImageExtension::SetSpriteNormal(image);
  EXPECT_EQ(image->material, nullptr);
  // A null image is reported in the log and not dereferenced.
  Korvel::ImageExtension::SetSpriteNormal(nullptr);
  EXPECT_TRUE(log_.Contains("图片丢失！"));
}
}  // namespace
