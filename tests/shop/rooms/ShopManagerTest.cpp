// The manager figure's stroll along its room's walking points.
#include <gtest/gtest.h>

#include "game/shop/bot/AiMove_ShopManager.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "tests/shop/rooms/RoomTest.h"

namespace korvel::test {
namespace {

using namespace Korvel;

class ShopManagerTest : public RoomTest {
 protected:
  AiMove_ShopManager* Figure(int id) {
    auto* figure = engine::GameObject::Create("Manager")->AddComponent<AiMove_ShopManager>();
    figure->Init(nullptr, id);
    return figure;
  }
};

TEST_F(ShopManagerTest, RoomSevensWalkEndsAtItsLastPointWhileOthersGoRound) {
  NewGame(7);
  BuildTown();
  struct Case {
    int id;
    int next;
    bool walks;
  } const cases[] = {{7, 3, false}, {3, 0, true}};
  // The figure is put on the last of 4 points, index 3, heading forward. In room 7 CheckPath
  // leaves it at 3 and makes it idle; in room 3 it wraps to 0 and keeps moving.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    AiMove_ShopManager* figure = Figure(c.id);
    ASSERT_EQ(figure->path.size(), 4u);
    figure->curPosIndex = 3;
    figure->dir = true;
    figure->CheckPath();
    EXPECT_EQ(figure->curPosIndex, c.next);
    EXPECT_EQ(figure->aiState == AiState::move, c.walks);
    if (!c.walks) {
      EXPECT_EQ(figure->roleState, RoleState::idle);
      EXPECT_GE(figure->idleTime, 4);
      EXPECT_LE(figure->idleTime, 8);
    }
  }
}

TEST_F(ShopManagerTest, OnASinglePointTheFigureWalksThereAndPauses) {
  NewGame(1);
  BuildTown();
  auto& points = Path(0)->rolePath;
  // The list is cut before Figure runs Init, so the figure gets a walk of one point.
  points.resize(1);
  AiMove_ShopManager* figure = Figure(1);
  // Starting 2 units away forces a real walk, as arrival is judged at 0.31. The zero idle time
  // lets it set off within the first second.
  figure->transform()->setPosition(points[0]->position() + engine::Vector3{2, 0, 0});
  figure->idleTime = 0;
  ASSERT_TRUE(RunUntil([&] { return figure->roleState == RoleState::move; }, 1));
  ASSERT_TRUE(RunUntil([&] { return figure->roleState == RoleState::idle; }, 10));
  EXPECT_LT(engine::Vector3::Distance(figure->transform()->position(), points[0]->position()), 0.31f);
  // The bound sits just under 4, the shortest pause accepted in the test above, to allow for time
  // already run off.
  EXPECT_GE(figure->idleTime, 3.9f);
}

}  // namespace
}  // namespace korvel::test
