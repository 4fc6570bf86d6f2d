/*
 * Lays out markers as children of one object and checks the routes found between them. A route
 * starts at the marker nearest the start point and steps from marker to marker toward the target,
 * ending early where the next marker is too far off. The search reads positions cached by
 * InitNodeArray, so a route needs that call first, and again after a marker has moved.
 */
#include <vector>

#include "game/shop/navigation/NodeNavigate.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

class NodeNavigateTest : public korvel::test::EngineTest {
 protected:
  // Marker i becomes child i of the navigator's object; the moved-marker test relies on this order
  // when it takes GetChild(1).
  NodeNavigate* Navigator(const std::vector<Vector3>& markers) {
    auto* root = engine::GameObject::Create("Nav");
    for (size_t i = 0; i < markers.size(); ++i) {
      auto* marker = engine::GameObject::Create("node" + std::to_string(i), root->transform());
      marker->transform()->setPosition(markers[i]);
      marker->AddComponent<Node>();
    }
    return root->AddComponent<NodeNavigate>();
  }
};

struct PathCase {
  const char* what;
  std::vector<Vector3> markers;
  Vector3 start, target;
  std::vector<Vector3> path;
};

TEST_F(NodeNavigateTest, GreedyPathsOverTheMarkers) {
  const std::vector<PathCase> cases = {
      {"a chain of steps under 2 units",
       {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}},
       {0.1f, 0, 0.2f},
       {4.4f, 0, 0},
       {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}}},
      {"a gap of 3 units stops at the start", {{0, 0, 0}, {3, 0, 0}}, {0, 0, 0}, {3, 0, 0}, {{0, 0, 0}}},
      {"start and end on one marker", {{0, 0, 0}, {5, 0, 0}}, {4, 0, 0}, {6, 0, 0}, {{5, 0, 0}}},
      {"equally near markers: the earlier one starts", {{-0.5f, 0, 0}, {0.5f, 0, 0}, {2, 0, 0}},
       {0, 0, 0}, {2, 0, 0}, {{-0.5f, 0, 0}, {0.5f, 0, 0}, {2, 0, 0}}},
      {"a branch nearer the end is taken",
       {{0, 0, 0}, {0, 0, 1.5f}, {1.5f, 0, 0}, {3, 0, 0}},
       {0, 0, 0},
       {3, 0, 0},
       {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}}},
      {"a single marker is its own path", {{2, 0, 2}}, {0, 0, 0}, {9, 0, 9}, {{2, 0, 2}}},
  };
  // In the branch case both (0,0,1.5) and (1.5,0,0) lie 1.5 from the first marker, but they are
  // about 3.35 and 1.5 from the target, so the second is taken although it comes later in the
  // array.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NodeNavigate* nav = Navigator(c.markers);
    nav->InitNodeArray();
    auto path = nav->GetMoveList(c.start, c.target);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, c.path);
  }
}

TEST_F(NodeNavigateTest, SearchNeedsTheMarkerArray) {
  NodeNavigate* nav = Navigator({{0, 0, 0}, {1, 0, 0}});
  // Before InitNodeArray the result has no value at all, which callers can tell apart from the
  // empty path of a navigator without markers.
  EXPECT_FALSE(nav->GetMoveList({0, 0, 0}, {1, 0, 0}).has_value());
  // No markers at all: an empty path rather than a read past the array.
  NodeNavigate* empty = Navigator({});
  empty->InitNodeArray();
  auto none = empty->GetMoveList({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST_F(NodeNavigateTest, MovedMarkersCountAfterAFreshInit) {
  NodeNavigate* nav = Navigator({{0, 0, 0}, {3, 0, 0}});
  nav->InitNodeArray();
  // The 3-unit gap is too long for one step, so the path holds just the starting marker.
  EXPECT_EQ(nav->GetMoveList({0, 0, 0}, {3, 0, 0})->size(), 1u);
  nav->transform()->GetChild(1)->setPosition({1.5f, 0, 0});
  // The cached positions still say 3 until the array is made again.
  EXPECT_EQ(nav->GetMoveList({0, 0, 0}, {3, 0, 0})->size(), 1u);
  nav->InitNodeArray();
  EXPECT_EQ(*nav->GetMoveList({0, 0, 0}, {1.5f, 0, 0}), (std::vector<Vector3>{{0, 0, 0}, {1.5f, 0, 0}}));
}

}  // namespace
