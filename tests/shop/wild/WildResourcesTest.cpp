// Trees of the town: planting by group, units and level models, the stump
// and regrowth, and the rooms whose unlock plants again.
#include <cmath>
#include <string>
#include <vector>

#include "game/core/facade/FunctionMerge.h"
#include "game/shop/wild/WildResGroup.h"
#include "game/shop/wild/WildResTab.h"
#include "game/shop/wild/WildResourceMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "tests/shop/support/ShopTest.h"
#include "tests/support/ScreenSupport.h"

using namespace Korvel;

namespace {

// Five level models; the first child is the stump, the last the full tree.
constexpr const char* kTree = R"({"name": "Tree", "components": [{"type": "WildResTab"}], "children": [
  {"name": "stump"}, {"name": "lv3"}, {"name": "lv2"}, {"name": "lv1"}, {"name": "full"}]})";

// Plants trees from small sheets written by the fixture and checks their units, shown model,
// regrowth and replanting; the last test does the same with the packed content. Setup order
// matters: the sheets and the pooled template come first, then the groups are added to the
// manager, and OnInit plants them. A tree by itself comes from Tree(), which bypasses manager and
// group. Model indices run against the child order, index 0 being the full tree and index 4 the
// stump.
class WildResourcesTest : public korvel::test::ShopTest {
 protected:
  WildResourcesTest() {
    Thresholds("[80, 60, 40, 0]");
    // Pod p: one kind of p + 1 units (a fixed count) and a cool-down of 10 s.
    std::string rows = "[";
    // Pod 1 gets 2 units and pod 8 gets 9, so the unit count of a planted tree already tells which
    // pod it was drawn from.
    for (int pod = 1; pod <= 8; ++pod) {
      if (pod > 1) rows += ",";
      rows += R"({"ID":)" + std::to_string(pod) + R"(,"PodID":)" + std::to_string(pod) + R"(,"MinHP":)" +
              std::to_string(pod + 1) + R"(,"MaxHP":)" + std::to_string(pod + 1) + R"(,"Cooldown":10})";
    }
    WriteSheet("ResourceSpawner", rows + "]");
    Pooled("Tree", kTree);
  }
  // The text is spliced into the sheet as it stands, so it must be a JSON array. It has to be
  // written before the tree that is to follow it is made.
  void Thresholds(const std::string& visual) {
    WriteSheet("WarehouseConst", R"([{"VisualLarge":)" + visual + "}]");
  }
  // The manager with eight groups of `spots` spots each, not yet initialised.
  WildResourceMgr* Town(int spots = 2) {
    WildResourceMgr* mgr = WildResourceMgr::Ins();
    for (int g = 0; g < WildResourceMgr::kGroups; ++g) {
      auto* node = engine::GameObject::Create("Group_" + std::to_string(g), mgr->transform());
      for (int k = 0; k < spots; ++k) {
        auto* spot = engine::GameObject::Create("Spot_" + std::to_string(k), node->transform());
        spot->transform()->setLocalPosition({static_cast<float>(10 * g), 0, static_cast<float>(3 * k)});
        // Made before anything is planted, so it stays child 0 of the spot; the planting test
        // finds it again with GetChild(0).
        engine::GameObject::Create("collectPos", spot->transform())->transform()->setLocalPosition({1, 0, 0});
      }
      // The position in this list decides the pod: group g is planted from pod g + 1, so the
      // groups must be added in order.
      mgr->wildResGroupList_All.emplace_back(node->AddComponent<WildResGroup>());
    }
    return mgr;
  }
  // A lone tree of the given units, on a spot of its own.
  WildResTab* Tree(int units, int cooldown = 10) {
    // Equal minimum and maximum pin the unit count. The row lives in the fixture because OnInit
    // takes its address; a local would be gone while the tree is still in use. A second call
    // overwrites the row of the first tree.
    row_ = ResourceSpawner_PropertyBase{1, 1, units, units, cooldown};
    auto* spot = engine::GameObject::Create("Spot");
    engine::GameObject::Create("collectPos", spot->transform());
    engine::GameObject* tree = FunctionMerge::Spawn("Tree", spot->transform());
    auto* tab = tree->GetComponent<WildResTab>();
    // The group is null, so hits, models and regrowth are tested here with no group taking part.
    tab->OnInit(nullptr, &row_);
    return tab;
  }
  // The model shown, by its index in model_lv; -1 none, -2 several.
  static int Shown(const WildResTab* tab) {
    int shown = -1;
    // Only -1 accepts an index. With models 1 and 3 active, the first sets 1 and the second turns
    // it into -2; a third would leave it at -2.
    for (size_t i = 0; i < tab->model_lv.size(); ++i)
      if (tab->model_lv[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
  static int Trees(const WildResGroup* g) {
    int n = 0;
    // A destroyed tree leaves its entry in the list with an empty reference, so the size of the
    // list is not the number of living trees.
    for (const auto& t : g->wildResTabList) n += t ? 1 : 0;
    return n;
  }

  ResourceSpawner_PropertyBase row_;
};

// The template lists the stump first, yet it must end up last in model_lv, so that the index rises
// as the wood is used up.
TEST_F(WildResourcesTest, ATreeTakesItsModelsAndSpotFromTheTemplate) {
  WildResTab* tab = Tree(10);
  ASSERT_EQ(tab->model_lv.size(), 5u);
  EXPECT_EQ(tab->model_lv.front()->name(), "full");
  EXPECT_EQ(tab->model_lv.back()->name(), "stump");
  EXPECT_EQ(tab->collectPos->name(), "collectPos");
  EXPECT_EQ(tab->resMun, 10);
  EXPECT_EQ(tab->resMun_max, 10);
  EXPECT_FALSE(tab->die());
  EXPECT_EQ(Shown(tab), 0);
}

// Units left after each take, down to 1, and the model then shown.
TEST_F(WildResourcesTest, TheModelFollowsTheShareOfWoodLeft) {
  struct Case {
    const char* thresholds;
    // Entry 0 is the model at 9 units left and entry 8 the model at 1 unit left.
    std::vector<int> shownAt9To1;
  };
  // Model i needs a share strictly above threshold i, and the first match wins. At 8 of 10 the
  // share is 80, not above 80, so model 1 shows. With a last threshold of 20, 2 units (20) match
  // nothing and no model shows, hence the -1. With 75 first, 8 units still show model 0.
  for (const Case& c : {Case{"[80, 60, 40, 0]", {0, 1, 1, 2, 2, 3, 3, 3, 3}},
                        Case{"[80, 60, 40, 20]", {0, 1, 1, 2, 2, 3, 3, -1, -1}},
                        Case{"[75, 50, 25, 0]", {0, 0, 1, 1, 2, 2, 2, 3, 3}}}) {
    // Each case starts in a new world, so the template has to be pooled again, and the thresholds
    // go in before the tree is spawned.
    FreshWorld();
    Thresholds(c.thresholds);
    Pooled("Tree", kTree);
    WildResTab* tab = Tree(10);
    std::vector<int> shown, index;
    for (int left = 9; left >= 1; --left) {
      EXPECT_FALSE(tab->Collected()) << c.thresholds << " at " << left;
      shown.push_back(Shown(tab));
    }
    EXPECT_EQ(shown, c.shownAt9To1) << c.thresholds;
    // The tenth take uses the last unit: only this one returns true, and it shows the stump
    // whatever the thresholds are.
    EXPECT_TRUE(tab->Collected()) << c.thresholds;
    EXPECT_EQ(Shown(tab), 4) << c.thresholds;
    EXPECT_TRUE(tab->die());
    EXPECT_EQ(tab->curModelIndex, 4);
  }
}

// The tab keeps curModelIndex beside the active flags of the models. With the default thresholds
// both must give the same run, since the hit animation is played by index.
TEST_F(WildResourcesTest, TheIndexOfTheShownModelIsKept) {
  WildResTab* tab = Tree(10);
  std::vector<int> index;
  for (int left = 9; left >= 1; --left) {
    tab->Collected();
    index.push_back(tab->curModelIndex);
  }
  EXPECT_EQ(index, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3, 3}));
}

TEST_F(WildResourcesTest, AOneUnitTreeIsUsedUpAtOnceAndRegrowsAfterItsCooldown) {
  // One unit and a cool-down of 2 s, so a single take leads straight to the stump and starts the
  // wait.
  WildResTab* tab = Tree(1, 2);
  EXPECT_TRUE(tab->Collected());
  EXPECT_TRUE(tab->die());
  EXPECT_FLOAT_EQ(tab->refreshCD, 2);
  Frames(110);  // 1.83 s
  EXPECT_TRUE(tab->die());
  EXPECT_EQ(Shown(tab), 4);
  // Now 122 frames have passed, about 2.03 s, just over the cool-down; the tree is back with its
  // unit and its full model.
  Frames(12);
  EXPECT_FALSE(tab->die());
  EXPECT_EQ(tab->resMun, 1);
  EXPECT_EQ(tab->curModelIndex, 0);
  EXPECT_EQ(Shown(tab), 0);
}

TEST_F(WildResourcesTest, AHitPlaysOnTheAnimatorOfTheShownModel) {
  WildResTab* tab = Tree(10);
  auto controller = MoveStates();
  controller->clips.push_back({"Hit", 0.5f, false, {}});
  controller->states.push_back({"Hit", "Hit", 1});
  // Child order: stump, lv3, lv2, lv1, full; the model of index i is child 4 - i.
  for (engine::Transform* child : tab->transform()->children())
    child->gameObject()->AddComponent<engine::Animator>()->setRuntimeAnimatorController(controller);
  // The animators were added after Tree() had initialised the tab, so it is initialised again to
  // pick them up.
  tab->OnInit(nullptr, &row_);
  tab->Collected();
  tab->Collected();  // 8 of 10: model 1
  ASSERT_EQ(tab->curModelIndex, 1);
  tab->PlayTreeHitAnimta();
  // The animators are held in child order, the reverse of model_lv. Model 1 is therefore child 4 -
  // 1 = 3, the only one that may play "Hit".
  for (int i = 0; i < 5; ++i) {
    const std::string playing = tab->animators[static_cast<size_t>(i)]->GetCurrentAnimatorStateInfo(0).name;
    EXPECT_EQ(playing, i == 3 ? "Hit" : "Idle") << "child " << i;
  }
}

TEST_F(WildResourcesTest, StartPlantsEveryGroupFromItsPod) {
  WildResourceMgr* mgr = Town();
  mgr->OnInit();
  ASSERT_EQ(mgr->ResourceSpawnerArrDic.size(), 8u);
  for (int g = 0; g < WildResourceMgr::kGroups; ++g) {
    const WildResGroup* group = mgr->wildResGroupList_All[static_cast<size_t>(g)].get();
    ASSERT_EQ(Trees(group), 2) << g;
    for (size_t k = 0; k < 2; ++k) {
      const WildResTab* tab = group->wildResTabList[k].get();
      EXPECT_EQ(tab->Res_proper->PodID, g + 1);
      // Pod g + 1 has g + 2 units: group 0 plants trees of 2, group 7 trees of 9.
      EXPECT_EQ(tab->resMun, g + 2);
      EXPECT_EQ(tab->transform()->parent(), group->resPos[k].get());
      // Measured from the spot, so the distances between groups and spots drop out and only the
      // scatter of at most half a unit on x and z is left.
      const engine::Vector3 local = tab->transform()->localPosition();
      EXPECT_LE(std::abs(local.x), 0.5f);
      EXPECT_LE(std::abs(local.z), 0.5f);
      EXPECT_EQ(local.y, 0);
      EXPECT_EQ(tab->collectPos.get(), group->resPos[k]->GetChild(0));
    }
  }
}

TEST_F(WildResourcesTest, OnlyRooms013And5PlantAgainAndOnlyTheirPair) {
  // Indexed by room: room 3 refills groups 4 and 5, while an empty entry means that the unlock
  // plants nothing.
  const std::vector<std::vector<int>> planted = {{0, 1}, {2, 3}, {}, {4, 5}, {}, {6, 7}, {}, {}};
  for (int room = 0; room < 8; ++room) {
    FreshWorld();
    // The pool has to be filled again after FreshWorld; the spawner rows written by the
    // constructor still serve.
    Pooled("Tree", kTree);
    WildResourceMgr* mgr = Town();
    mgr->OnInit();
    // One tree of every group is lost.
    for (auto& g : mgr->wildResGroupList_All) engine::DestroyImmediate(g->wildResTabList[1]->gameObject());
    mgr->UnlockWildRes(room);
    std::vector<int> full;
    // Each group was left with one tree of two, so a count of 2 shows that this unlock replanted
    // it.
    for (int g = 0; g < WildResourceMgr::kGroups; ++g)
      if (Trees(mgr->wildResGroupList_All[static_cast<size_t>(g)].get()) == 2) full.push_back(g);
    EXPECT_EQ(full, planted[static_cast<size_t>(room)]) << "room " << room;
  }
}

TEST_F(WildResourcesTest, PlantingAFullGroupAddsNoTreeAndALostTreeIsReplacedOnItsSpot) {
  WildResourceMgr* mgr = Town(3);
  mgr->OnInit();
  WildResGroup* group = mgr->wildResGroupList_All[2].get();
  WildResTab* kept = group->wildResTabList[0].get();
  // Planting twice must change nothing: the list keeps its size and slot 0 still holds the very
  // same tree.
  group->UnlockWildRes();
  group->UnlockWildRes();
  EXPECT_EQ(group->wildResTabList.size(), 3u);
  EXPECT_EQ(group->wildResTabList[0].get(), kept);

  // Destroyed at once, so the reference is already empty when the group looks for free slots. The
  // new tree takes slot 1 and spot 1 instead of being appended.
  engine::DestroyImmediate(group->wildResTabList[1]->gameObject());
  group->UnlockWildRes();
  ASSERT_EQ(group->wildResTabList.size(), 3u);
  EXPECT_EQ(Trees(group), 3);
  EXPECT_EQ(group->wildResTabList[1]->transform()->parent(), group->resPos[1].get());
}

TEST_F(WildResourcesTest, AGroupWhosePodHasNoRowsIsLeftEmptyWithALog) {
  // Replaces the fixture's eight rows before OnInit reads them, leaving pod 1 alone with something
  // to plant.
  WriteSheet("ResourceSpawner", R"([{"ID":1,"PodID":1,"MinHP":3,"MaxHP":3,"Cooldown":5}])");
  WildResourceMgr* mgr = Town();
  mgr->OnInit();
  EXPECT_EQ(Trees(mgr->wildResGroupList_All[0].get()), 2);
  for (int g = 1; g < WildResourceMgr::kGroups; ++g) EXPECT_EQ(Trees(mgr->wildResGroupList_All[static_cast<size_t>(g)].get()), 0);
  // Groups 1 to 7 each log once, although each has two spots: the message counts groups, not
  // trees.
  EXPECT_EQ(log_.Count("ResourceSpawner 中找不到PodID"), 7);
}

TEST_F(WildResourcesTest, CollectedEndReturnsTheTreeAndSaysWhenTheGroupIsEmpty) {
  WildResourceMgr* mgr = Town(1);
  mgr->OnInit();
  WildResGroup* group = mgr->wildResGroupList_All[0].get();
  WildResTab* tab = group->wildResTabList[0].get();
  // With a single spot this empties the group. The entry is erased, unlike that of a destroyed
  // tree, and the object is only switched off, so tab may still be read below.
  group->CollectedEnd(tab);
  EXPECT_TRUE(group->wildResTabList.empty());
  EXPECT_FALSE(tab->gameObject()->activeSelf());
  EXPECT_EQ(log_.Count("待处理"), 1);
}

// The shipped groups and trees, from the packed content.
TEST_F(WildResourcesTest, ThePackedTreeGroupsPlantBothSides) {
  korvel::test::StartScreens();
  PoolMgr::Ins()->poolItemDic.erase("Tree");  // the shipped tree, not the fixture's
  engine::GameObject* made = FunctionMerge::LoadGameobj("WildResMgr");
  ASSERT_TRUE(made);
  auto* mgr = made->GetComponent<WildResourceMgr>();
  ASSERT_TRUE(mgr);
  mgr->OnInit();
  ASSERT_EQ(mgr->wildResGroupList_All.size(), 8u);
  // Turns the groups of one side into their positions in the full list. A group missing from that
  // list adds no number, so the comparison fails.
  auto indices = [mgr](const std::vector<engine::Ref<WildResGroup>>& side) {
    std::vector<int> out;
    for (const auto& g : side)
      for (size_t i = 0; i < mgr->wildResGroupList_All.size(); ++i)
        if (mgr->wildResGroupList_All[i] == g) out.push_back(static_cast<int>(i));
    return out;
  };
  EXPECT_EQ(indices(mgr->wildResGroupList_left), (std::vector<int>{0, 1, 4, 5}));
  EXPECT_EQ(indices(mgr->wildResGroupList_right), (std::vector<int>{2, 3, 6, 7}));
  for (const auto& g : mgr->wildResGroupList_All) {
    // Without a spot the next check would compare 0 with 0 and pass on an empty group.
    ASSERT_GE(g->resPos.size(), 1u);
    ASSERT_EQ(Trees(g.get()), static_cast<int>(g->resPos.size())) << g->gameObject()->name();
    for (const auto& tab : g->wildResTabList) {
      EXPECT_EQ(tab->model_lv.size(), 5u);
      EXPECT_TRUE(tab->collectPos);
      EXPECT_EQ(Shown(tab.get()), 0);
    }
  }
}

}  // namespace
