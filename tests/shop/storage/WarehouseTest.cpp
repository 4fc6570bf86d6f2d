// Warehouses and timberjacks on the packed chapter-1 town: the state and crew
// from the save, the opening with the shop rooms, the logs of one swing, the
// room a load goes to, and the wood counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/guide/GuideMgr.h"
#include "game/shop/bot/WoodUI.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/wild/WildResTab.h"
#include "tests/shop/storage/WoodTown.h"

namespace korvel::test {
namespace {

using namespace Korvel;

class WarehouseTest : public WoodTown {
 protected:
  // Null entries are skipped, and activeSelf reads an object's own flag, whatever the state of its
  // parents.
  static int Shown(const std::vector<engine::Ref<engine::GameObject>>& objs) {
    return static_cast<int>(
        std::count_if(objs.begin(), objs.end(), [](const auto& o) { return o && o->activeSelf(); }));
  }
  static int SeatsShown(const Warehouse* w) {
    int n = 0;
    for (const auto& s : w->sitModel) n += s && s->activeSelf();
    return n;
  }
  // The count must be exactly 1, so a timberjack listed twice fails this check just as a missing
  // one does.
  static bool OnList(const Area_Store* room, const AIWaiter_Timberjack* jack) {
    return std::count_if(room->volumeWood_Delivery.begin(), room->volumeWood_Delivery.end(),
                         [jack](const auto& t) { return t.get() == jack; }) == 1;
  }
};

TEST_F(WarehouseTest, ARoomUnlockOpensItsWarehouseForTwoRoomsOfItsColumnOnce) {
  // Warehouse 2, for example, opens with room index 4 and serves rooms 4 and 6, two apart in one
  // column. Room index 2 is the second room of warehouse 0, and unlocking it opens nothing, hence
  // house -1.
  struct Case {
    int room, house, first, second;
  } const cases[] = {{0, 0, 0, 2}, {1, 1, 1, 3}, {4, 2, 4, 6}, {5, 3, 5, 7}, {2, -1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    FreshTown();
    NewGame(8, 9);
    BuildWoodTown();
    ASSERT_EQ(WarehouseMgr::Ins()->warehouseList.size(), 4u);
    for (int w = 0; w < 4; ++w) ASSERT_FALSE(House(w)->gameObject()->activeSelf()) << "level 0 in the save";
    Area_Store_LvMgr::Ins()->UnlockRoom(c.room);
    // All four warehouses are checked, not just the expected one, so an unlock that opens a
    // neighbour as well is caught.
    for (int w = 0; w < 4; ++w) {
      Warehouse* house = House(w);
      const bool opened = w == c.house;
      EXPECT_EQ(house->gameObject()->activeSelf(), opened) << w;
      EXPECT_EQ(house->roomState, opened ? RoomState::_open : RoomState::_lock) << w;
      EXPECT_EQ(house->ai_lumberjack_List.size(), opened ? 1u : 0u) << w;
      EXPECT_EQ(Crew(w).level, opened ? 1 : 0) << w;
    }
    if (c.house < 0) continue;
    Warehouse* house = House(c.house);
    EXPECT_EQ(house->shopRoom1.get(), Room(c.first));
    EXPECT_EQ(house->shopRoom2.get(), Room(c.second));
    ASSERT_TRUE(house->model);
    // The address is kept to compare after the second unlock; a building loaded again would be a
    // different object.
    engine::GameObject* building = house->model.get();
    EXPECT_EQ(SeatsShown(house), 1);
    // Opening again loads no second building and hires nobody.
    WarehouseMgr::Ins()->UnlockWarehouse(c.house);
    EXPECT_EQ(house->model.get(), building);
    EXPECT_EQ(house->ai_lumberjack_List.size(), 1u);
  }
}

TEST_F(WarehouseTest, TheSaveGivesTheStateTheCrewAndEachTimberjacksLoad) {
  // A level above 0 opens the warehouse, 0 locks it and -1 leaves it waiting. The hire count of 2
  // brings nobody while it is not open. With 8 hired and six seats, 6 timberjacks appear and the 2
  // left over are logged.
  struct Case {
    const char* what;
    int level, num;
    RoomState state;
    int jacks;
    int logs;  // of slots past the six seats
  } const cases[] = {
      {"locked", 0, 2, RoomState::_lock, 0, 0},
      {"waiting to be unlocked", -1, 2, RoomState::_waitUnlock, 0, 0},
      {"open with two timberjacks", 3, 2, RoomState::_open, 2, 0},
      {"a hire count past the seats", 1, 8, RoomState::_open, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshTown();
    NewGame(1);
    Crew(0).level = c.level;
    Crew(0).Num = c.num;
    Crew(0).Capacity = 4;
    // Index 1 is the load of the second timberjack. The first must come up with 0, which shows
    // that the loads are matched by position in the crew.
    Crew(0).value_wood[1] = 3;
    // The log is emptied just before the build, so that the count below covers only messages from
    // building the town.
    log_.Clear();
    BuildWoodTown();
    Warehouse* house = House(0);
    EXPECT_EQ(house->roomState, c.state);
    EXPECT_EQ(house->gameObject()->activeSelf(), c.level > 0);
    ASSERT_EQ(static_cast<int>(house->ai_lumberjack_List.size()), c.jacks);
    EXPECT_EQ(SeatsShown(house), c.jacks);
    EXPECT_EQ(log_.Count("工人位置越界"), c.logs);
    // The checks below read the second timberjack, which the locked and waiting cases do not have.
    if (c.jacks < 2) continue;
    EXPECT_EQ(Jack(0, 0)->value_wood, 0);
    EXPECT_EQ(Jack(0, 1)->value_wood, 3);
    EXPECT_EQ(Shown(Jack(0, 1)->woodObjs), 3) << "one piece per log";
    EXPECT_EQ(Jack(0, 1)->curMaxVolume(), 4);
    EXPECT_EQ(Jack(0, 1)->woodObjs.size(), 4u) << "reading the capacity grows the stack to it";
  }
}

TEST_F(WarehouseTest, ASwingAddsEveryLogItsDamageCoversButTakesOneUnitFromTheTree) {
  // A log takes 10 damage. A swing of 25 gives 2 logs and its last 5 are lost, so the next log
  // starts again from 10. A swing of 5 gives no log but leaves 5 to go. A swing of 55 would cover
  // 5 logs, and the capacity of 4 limits it to 4.
  struct Case {
    float proficiency;
    int logs;
  } const cases[] = {{5, 0}, {10, 1}, {25, 2}, {30, 3}, {55, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proficiency);
    FreshTown();
    NewGame(1);
    Crew(0).level = 1;
    Crew(0).Proficiency = c.proficiency;
    Crew(0).Capacity = 4;
    BuildWoodTown();
    AIWaiter_Timberjack* jack = Jack(0);
    ASSERT_TRUE(jack);
    ASSERT_EQ(jack->resMaxHp(), 10) << "the packed damage per log";
    // With begin cleared, the test drives the work by hand: it sets the tree and the remaining
    // damage and then ends one swing itself.
    jack->begin = false;
    std::vector<WildResTab*> trees = Trees(true);
    ASSERT_FALSE(trees.empty());
    WildResTab* tree = trees.front();
    tree->resMun = tree->resMun_max = 8;
    // The tie is set on both sides, the timberjack's target and the tree's collector, as it would
    // be while cutting.
    jack->wildResTab = tree;
    tree->curAi_Collect = jack;
    jack->resHp = static_cast<float>(jack->resMaxHp());
    jack->AtkAnimatEnd();
    Frames(70);  // the log's flight
    EXPECT_EQ(jack->value_wood, c.logs);
    EXPECT_EQ(Crew(0).value_wood[0], c.logs);
    EXPECT_EQ(Shown(jack->woodObjs), c.logs);
    // The tree goes from 8 to 7 whether the swing gave 1 log or 4, and keeps its 8 when no log
    // came loose.
    EXPECT_EQ(tree->resMun, c.logs > 0 ? 7 : 8);
    EXPECT_FLOAT_EQ(jack->resHp, c.logs > 0 ? 10.0f : 10.0f - c.proficiency) << "damage past the last log is dropped";
  }
}

TEST_F(WarehouseTest, TheLoadGoesToTheRoomWithLessWoodPerForgerCountingLoadsUnderWay) {
  // The rooms compare wood divided by forgers: 10 / 1 against 10 / 2 picks the second, 4 / 1
  // against 10 / 2 the first, and 5 against 5 the second. With no wood and no forgers the value is
  // 0 / 0, which is not a number; comparing it as smaller is false, so the second room wins.
  struct Case {
    const char* what;
    int stock1, forgers1, stock2, forgers2;
    bool underWay1;  // another timberjack brings a load to the first room
    int chosen;      // room index, -1 none
  } const cases[] = {
      {"fewer per forger in the second", 10, 1, 10, 2, false, 2},
      {"fewer per forger in the first", 4, 1, 10, 2, false, 0},
      {"a tie goes to the second", 5, 1, 10, 2, false, 2},
      {"a load under way counts", 0, 1, 3, 1, true, 2},
      {"a full room is passed over", 100, 1, 50, 1, false, 2},
      {"no forgers and no wood never compares smaller", 0, 0, 50, 1, false, 2},
      {"only the first has room", 10, 1, 100, 1, false, 0},
      {"both full", 100, 1, 100, 1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshTown();
    // The cost of 1000 is far above the capacity of 100, so the stocks cannot change through
    // forging while rooms are compared.
    PatchSheet("StageUp", R"({"CurrentMaterialCost": 1000})");  // nobody forges
    NewGame(3);
    Crew(0).level = 1;
    Crew(0).Num = 2;
    Crew(0).Capacity = 4;
    Record(1).forgeLv = c.forgers1;
    Record(3).forgeLv = c.forgers2;
    for (int id : {1, 3}) Record(id).maxVolume_wood = 100;
    BuildWoodTown();
    Record(1).volume_wood = c.stock1;
    Record(3).volume_wood = c.stock2;
    AIWaiter_Timberjack* jack = Jack(0, 0);
    AIWaiter_Timberjack* other = Jack(0, 1);
    jack->begin = other->begin = false;
    jack->value_wood = 4;
    // The other timberjack is put on the first room's list by hand. Without counting its load, the
    // first room's 0 would beat the second's 3.
    if (c.underWay1) Room(0)->volumeWood_Delivery.emplace_back(other);
    EXPECT_EQ(jack->CheckNeedResRoom2(), c.chosen >= 0);
    if (c.chosen < 0) continue;
    EXPECT_EQ(jack->curShopRoom.get(), Room(c.chosen));
    EXPECT_TRUE(OnList(Room(c.chosen), jack));
    // The two rooms have indexes 0 and 2, so 2 - chosen is the one not chosen.
    EXPECT_FALSE(OnList(Room(2 - c.chosen), jack));
    // Choosing again leaves the old list first: the timberjack is on one list once.
    jack->CheckNeedResRoom2();
    EXPECT_EQ(OnList(Room(0), jack) + OnList(Room(2), jack), 1);
  }
}

TEST_F(WarehouseTest, AWarehouseWhoseSecondRoomIsNotBuiltServesOnlyItsFirst) {
  NewGame(1);
  Crew(0).level = 1;
  Record(1).maxVolume_wood = 20;
  BuildWoodTown();
  AIWaiter_Timberjack* jack = Jack(0);
  jack->begin = false;
  jack->value_wood = 2;
  EXPECT_FALSE(House(0)->shopRoom2->shopRoomSave) << "room index 2 is not owned";
  // The capacity is 20. At 19 a single free place is enough, even for a load of 2; at 20 both
  // checks refuse, as there is no second room to turn to.
  for (int stock : {19, 20}) {
    Record(1).volume_wood = stock;
    EXPECT_EQ(jack->CheckNeedResRoom_StartWork(), stock < 20);
    EXPECT_EQ(jack->CheckNeedResRoom2(), stock < 20);
  }
}

TEST_F(WarehouseTest, ALoadLargerThanTheFreeSpaceLeavesTheRestForTheOtherRoom) {
  PatchSheet("StageUp", R"({"CurrentMaterialCost": 1000})");
  NewGame(3);
  Crew(0).level = 1;
  Crew(0).Capacity = 4;
  Crew(0).value_wood[0] = 4;
  Record(1).forgeLv = Record(3).forgeLv = 1;
  // With one forger each, 18 against 90 sends the load of 4 to the first room. It takes 2 to reach
  // 20, and the other 2 go on to the second room, which rises from 90 to 92.
  Record(1).maxVolume_wood = 20;
  Record(1).volume_wood = 18;
  Record(3).maxVolume_wood = 100;
  Record(3).volume_wood = 90;
  BuildWoodTown();
  AIWaiter_Timberjack* jack = Jack(0);
  ASSERT_TRUE(RunUntil([this] { return Record(1).volume_wood == 20; }, 60));
  EXPECT_EQ(jack->value_wood, 2) << "what did not fit stays on its back";
  EXPECT_EQ(jack->curShopRoom.get(), Room(2));
  EXPECT_TRUE(OnList(Room(2), jack));
  // The first room's list must be empty by now, or the rest of the load would still count as on
  // its way there.
  EXPECT_TRUE(Room(0)->volumeWood_Delivery.empty());
  ASSERT_TRUE(RunUntil([this] { return Record(3).volume_wood == 92; }, 60));
  EXPECT_EQ(jack->value_wood, 0);
  EXPECT_EQ(Crew(0).value_wood[0], 0);
  EXPECT_TRUE(Room(2)->volumeWood_Delivery.empty());
}

TEST_F(WarehouseTest, TheCounterTurnsRedBelowOneItemsCostAndAsksForTheCraftsmanHouseStep) {
  PatchSheet("StageUp", R"({"CurrentMaterialCost": 3})");
  NewGame(1);
  Record(1).maxVolume_wood = 20;
  BuildTown();
  Area_Store* room = Room(0);
  ASSERT_TRUE(room->woodUI);
  auto& queue = GuideMgr::triggerGuideQue();
  // The queue is reached through a static call and may hold steps from building the town, so it is
  // emptied before counting.
  queue.clear();
  // One item costs 3 wood. A stock of 3 still pays for one and stays green; 2 does not and turns
  // red. Only the red case asks for the step, which is why exactly one entry is expected after
  // both.
  struct Case {
    int stock;
    const char* text;
  } const cases[] = {{3, "<color=#51F126>3</color>/20"}, {2, "<color=#FF2E2E>2</color>/20"}};
  for (const Case& c : cases) {
    Record(1).volume_wood = c.stock;
    room->woodUI->SetCurWoodNum(room);
    EXPECT_EQ(room->woodUI->woodNum_Text->text, c.text);
  }
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].guideStep, GuideStep::upCraftsmanHouse);
  // Once the step is done, a red counter asks for nothing.
  queue.clear();
  PlayerDataMgr::Ins()->GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::upCraftsmanHouse), true);
  room->woodUI->SetCurWoodNum(room);
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace korvel::test
