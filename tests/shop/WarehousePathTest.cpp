// A warehouse's layout of spots, collected from its named child nodes.
#include <gtest/gtest.h>

#include "game/shop/storage/Warehouse.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

// Builds a small tree of named nodes and checks which transforms a warehouse picks out of it. The
// WarehousePath sits on the layout object and the Warehouse on another, so the path is assigned
// before OnInit, which fills its lists.
class WarehousePathTest : public korvel::test::EngineTest {};

// A null parent makes a root node. Returning the transform lets calls nest, as in WorkerPos / 0 /
// spot.
engine::Transform* Node(const char* name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent)->transform();
}

TEST_F(WarehousePathTest, TheLayoutsNamedNodesGiveTheSpots) {
  engine::Transform* layout = Node("Layout", nullptr);
  engine::Transform* waitopen = Node("waitopen", layout);
  engine::Transform* workers = Node("WorkerPos", layout);
  engine::Transform* spot0 = Node("spot", Node("0", workers));
  engine::Transform* spot1 = Node("spot", Node("1", workers));
  engine::Transform* stock = Node("warehousePos", layout);
  engine::Transform* place = Node("p0", stock);
  engine::Transform* step = Node("s0", place);
  // This node exists but has no children, while the exit door has no node at all; both must end in
  // an empty list.
  Node("EnterDoorPoints", layout);

  engine::GameObject* house = engine::GameObject::Create("Warehouse");
  auto* warehouse = house->AddComponent<Warehouse>();
  warehouse->warehousePath = layout->gameObject()->AddComponent<WarehousePath>();
  warehouse->OnInit(2);
  const WarehousePath& path = *warehouse->warehousePath;
  EXPECT_EQ(warehouse->index, 2);
  EXPECT_EQ(path.waitopen_Pos.get(), waitopen);
  ASSERT_EQ(path.worker_Pos.size(), 2u);
  EXPECT_EQ(path.worker_Pos[0].get(), spot0) << "a spot is the first child of each child of WorkerPos";
  EXPECT_EQ(path.worker_Pos[1].get(), spot1);
  EXPECT_EQ(path.workerSit_Pos.size(), 2u);
  EXPECT_TRUE(path.EnterDoor_Pos.empty());
  EXPECT_TRUE(path.ExitDoor_Pos.empty()) << "an absent node gives no spots";
  // The path is two levels deep: the outer list holds places such as p0, the inner one the steps
  // below each.
  ASSERT_EQ(path.warehouse_Path.size(), 1u);
  ASSERT_EQ(path.warehouse_Path[0].size(), 1u);
  EXPECT_EQ(path.warehouse_Path[0][0].get(), step);
}

}  // namespace
