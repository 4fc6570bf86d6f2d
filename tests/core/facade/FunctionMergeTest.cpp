/*
 * Drives the facade's shortcuts for icons, templates, pooled combat numbers, weighted picks,
 * distance searches and animations. The fixture declares a few sprite bundles and templates and
 * then starts the asset system, so the loaders run their real path from arguments to bundle and
 * sprite name. Loads complete within the call, which is why results and callbacks are checked on
 * the next line. Misses are tested beside hits: they return null or -1, or leave the target as it
 * was.
 */
#include <stdexcept>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/core/BundleTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

// The sprites and templates are declared ahead of StartAssets, and image_ is the shared target of
// the icon tests. It keeps its last sprite between calls, so those checks depend on their order.
class FunctionMergeTest : public korvel::test::BundleTest {
 protected:
  FunctionMergeTest() {
    Sprites("CellType", {"Cell100x100_4", "Cell60x60_2"});
    Sprites("roleIcon100x100", {"role_92"});
    Sprites("roleIcon90x90", {"role90x90_1003"});
    Sprites("roomIcon_2", {"room_1"});
    Template("Banner", R"({"name": "Banner"})");
    Template("CombatFloatText", R"({"name": "CombatFloatText", "components": [{"type": "CombatFloatText"}]})");
    StartAssets();
    image_ = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
  }
  // An empty text stands for no sprite, so a failed load shows up as a failed comparison and not
  // as a null access.
  std::string SpriteName() const { return image_->sprite ? image_->sprite->name() : ""; }
  engine::Image* image_;
};

TEST_F(FunctionMergeTest, IconLoadersNameTheirBundlesAndSprites) {
  // Neither argument goes into the name as given: size 128 ends at the 100x100 cell and type 7 at
  // number 4.
  FunctionMerge::CellType(image_, 128, 7);
  EXPECT_EQ(SpriteName(), "Cell100x100_4");
  FunctionMerge::CellType(image_, 60, 2);
  EXPECT_EQ(SpriteName(), "Cell60x60_2");

  int called = 0;
  FunctionMerge::RoleIcon92x92(image_, "role_92", [&] { ++called; });  // from the 100-pixel bundle
  EXPECT_EQ(SpriteName(), "role_92");
  EXPECT_EQ(called, 1);

  // Size and hero ID make up both names: 90 and 1003 lead to role90x90_1003 in roleIcon90x90.
  FunctionMerge::LoadHeroIcon(image_, 90, 1003);
  EXPECT_EQ(SpriteName(), "role90x90_1003");

  auto save = std::make_unique<PlayerData>();
  // The chapter picks the bundle, so 2 leads to roomIcon_2. A save has to be in place before
  // RoomIcon_ is called.
  save->curChapter = 2;
  PlayerDataMgr::Ins()->data = std::move(save);
  FunctionMerge::RoomIcon_(image_, "room_1");
  EXPECT_EQ(SpriteName(), "room_1");

  // A missing sprite leaves the image as it was and skips the callback.
  FunctionMerge::RoleIcon92x92(image_, "role_0", [&] { ++called; });
  // A different kind of miss from role_0: the fixture declares no 32-pixel bundle at all, while
  // role_0 is absent from one that exists. Both must leave room_1 showing and the count at 1.
  FunctionMerge::RoleIcon32x32(image_, "role_32", [&] { ++called; });
  EXPECT_EQ(SpriteName(), "room_1");
  EXPECT_EQ(called, 1);
  std::shared_ptr<engine::Sprite> got;
  FunctionMerge::LoadSprite("CellType", "Cell60x60_2", [&](std::shared_ptr<engine::Sprite> s) { got = s; });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name(), "Cell60x60_2");
}

TEST_F(FunctionMergeTest, TemplatesAreMadeAnewAtEachCallAndMissingOnesDoNothing) {
  auto* parent = engine::GameObject::Create("Parent");
  // Moved off the origin so that local and world positions differ: the banner must read (1, 2, 0)
  // locally although it stands at x = 11 in the world.
  parent->transform()->setPosition({10, 0, 0});
  engine::GameObject* seen = nullptr;
  engine::GameObject* a = FunctionMerge::LoadGameobj("Banner", parent->transform(), Vector3{1, 2, 0},
                                                     Vector3{2, 2, 2}, [&](engine::GameObject* g) { seen = g; });
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(seen, a);
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_EQ(a->transform()->localPosition(), (Vector3{1, 2, 0}));
  EXPECT_EQ(a->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_NE(FunctionMerge::LoadGameobj("Banner"), a);
  // The callback fails the test if it runs, so a missing template must give null without calling
  // back.
  EXPECT_EQ(FunctionMerge::LoadGameobj("Nothing", parent->transform(), [](engine::GameObject*) { FAIL(); }), nullptr);
}

TEST_F(FunctionMergeTest, CombatNumbersComeFromTheirPool) {
  // The pool has to be set up before a number is requested from it.
  PoolMgr::Ins()->Init();
  CombatFloatText* number = FunctionMerge::CombatFloatText();
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(number->gameObject()->activeSelf());
  EXPECT_EQ(number->transform()->parent(), PoolMgr::Ins()->transform());
  EXPECT_NE(FunctionMerge::CombatFloatText(), number);  // still handed out
  // Despawning hides the object and returns it to the pool. The second number is still out, so the
  // next request must give back this very one.
  FunctionMerge::Despawn(number->transform());
  EXPECT_FALSE(number->gameObject()->activeSelf());
  EXPECT_EQ(FunctionMerge::CombatFloatText(), number);
}

TEST_F(FunctionMergeTest, WeightedPicksFollowTheirWeights) {
  // Weights that are all zero and an empty list both give -1, so callers must check before using
  // the result as an index.
  EXPECT_EQ(FunctionMerge::CheckWeight(std::vector<int>{0, 0}), -1);
  EXPECT_EQ(FunctionMerge::CheckWeight(std::vector<int>{}), -1);
  int counts[3] = {0, 0, 0};
  // Uses the result as an index without a check, which works because the weights add up to 10 and
  // so -1 cannot come up. Entries 1 and 2 are each expected about 200 times, five standard
  // deviations above the limit of 150.
  for (int i = 0; i < 400; ++i) ++counts[FunctionMerge::CheckWeight(std::vector<int>{0, 5, 5})];
  EXPECT_EQ(counts[0], 0);
  EXPECT_GT(counts[1], 150);
  EXPECT_GT(counts[2], 150);
  // Of equal values the first index is returned; a value not in the list gives -1.
  EXPECT_EQ(FunctionMerge::GetIndex(std::vector<int>{4, 7, 7}, 7), 1);
  EXPECT_EQ(FunctionMerge::GetIndex(std::vector<int>{4}, 9), -1);
}

TEST_F(FunctionMergeTest, TheNearestObjectWithinReach) {
  auto at = [](float x) {
    auto* g = engine::GameObject::Create("P");
    g->transform()->setPosition({x, 0, 0});
    return g;
  };
  engine::Transform* me = at(0)->transform();
  EXPECT_EQ(FunctionMerge::GetShortDistance({}, me), nullptr);
  EXPECT_EQ(FunctionMerge::GetShortDistance({at(1000), at(-2000)}, me), nullptr);  // 1000 or more away
  engine::GameObject* first = at(-3);
  engine::GameObject* tie = at(3);
  // first and tie are both 3 away, on opposite sides. The earlier entry wins, so a later one must
  // be strictly nearer; the transform list below reverses the order and tie wins there.
  EXPECT_EQ(FunctionMerge::GetShortDistance({at(5), first, tie}, me), first);
  std::vector<engine::Transform*> transforms{tie->transform(), first->transform()};
  EXPECT_EQ(FunctionMerge::GetShortDistance(transforms, me), tie->transform());

  // A root object has no parent and gives null, whereas a null argument throws. A null result
  // therefore means a root.
  EXPECT_EQ(FunctionMerge::Parent(first->transform()), nullptr);
  engine::Transform* none = nullptr;
  EXPECT_THROW(FunctionMerge::Parent(none), std::invalid_argument);
  first->transform()->setLocalScale({3, 3, 3});
  // Starts from position (-3, 0, 0) and scale 3, so both values really have to change.
  FunctionMerge::Reset(first->transform());
  EXPECT_EQ(first->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(first->transform()->localScale(), Vector3::one());
}

TEST_F(FunctionMergeTest, AnAnimationWithoutASkinNameKeepsTheSkin) {
  auto data = std::make_shared<engine::SkeletonData>("Hero");
  // The list includes "default", so a fall back to it when no skin is named would be visible in
  // the check after Run.
  data->skins = {"default", "gold"};
  data->animations = {{"Idle", 1, true, {}}, {"Run", 1, true, {}}};
  auto* spine = engine::GameObject::Create("Hero")->AddComponent<engine::SkeletonAnimation>();
  spine->skeletonData = data;
  FunctionMerge::PlayAnimation(spine, "Idle", true, "gold");
  EXPECT_EQ(spine->skin(), "gold");
  // Leaves the skin argument out: the animation and its loop flag change while gold stays on.
  FunctionMerge::PlayAnimation(spine, "Run", false);
  EXPECT_EQ(spine->skin(), "gold");
  auto current = spine->AnimationState().GetCurrent(0);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->animationName, "Run");
  EXPECT_FALSE(current->loop);
}

}  // namespace
