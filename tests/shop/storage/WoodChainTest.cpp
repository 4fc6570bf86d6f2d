// The whole chain on the packed chapter-1 town for an hour of simulated
// time: timberjacks cut and deliver wood, forgers pay it and shelve goods,
// clerks fetch them and customers pay. Every frame is watched; at the end the
// wood, goods and gold must add up.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "game/shop/TechSkillManage.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/wild/WildResTab.h"
#include "tests/shop/storage/WoodTown.h"

namespace korvel::test {
namespace {

using namespace Korvel;

constexpr int kRooms = 2;
constexpr float kStep = 0.2f;  // seconds a frame: an hour is 18000 frames

// Holds the last frame's view of one room next to running totals. The totals grow from differences
// between two frames, so the view must be updated in each frame after it has been compared.
struct RoomWatch {
  int stock = 0;
  int deliveries = 0, outOfBounds = 0;
  int starts = 0;              // forgings begun
  int shelved = 0, taken = 0;  // goods put on and taken off the shelves
  int sales = 0;
  // These pointers are compared for identity only and own nothing; null means the slot was empty.
  std::array<const ShelfGoodsData*, Area_Store::goodsShelfMaxNum> slots{};
};

class WoodChainTest : public WoodTown {
 protected:
  // The gold a customer's sale credits as it starts to change its gear.
  BigInt Credit(const AiMove_Base* ai) {
    const ShopRoomSave& save = *Room(ai->roomIndex)->shopRoomSave;
    const int lv = ai->curChoseGoods_level;
    const BigInt base = lv == save.weap_lv ? save.curIncome : save.goodsPrice[static_cast<size_t>(lv - 1)];
    const BigInt price = TechSkillManage::GetShopRoomRevenue_AllBuff(save.id, base);
    return ai->superSoider ? BigInt(price * 2) : price;
  }
};

TEST_F(WoodChainTest, AnHourOfCuttingForgingShelvingAndSellingAddsUp) {
  NewGame(kRooms, 3);
  for (int w = 0; w < kRooms; ++w) Crew(w).level = 1;
  for (int id = 1; id <= kRooms; ++id) {
    Record(id).forgeLv = 1;
    Record(id).waiterNum = 1;
    Record(id).volume_wood = 0;
  }
  BuildWoodTown();
  AIEngine::Ins()->OnInit();

  std::array<RoomWatch, kRooms> rooms{};
  std::map<const AIWaiter_Forger*, WorkerState> forgers;
  std::map<const AIWaiter_Timberjack*, int> loads;
  std::map<const WildResTab*, int> units;
  std::map<const AiMove_Base*, ShoppingState> customers;
  int chopped = 0, unloaded = 0, unitsTaken = 0;
  BigInt credited;
  const BigInt goldBefore = PlayerDataMgr::Ins()->GetGold();
  // Loads and tree units are taken before the first frame, so wood already carried is not counted
  // as cut.
  for (int w = 0; w < kRooms; ++w)
    for (const auto& j : House(w)->ai_lumberjack_List) loads[j.get()] = j->value_wood;
  for (bool left : {true, false})
    for (WildResTab* t : Trees(left)) units[t] = t->resMun;

  for (int frame = 0; frame < static_cast<int>(3600 / kStep); ++frame) {
    Frames(1, kStep);
    for (int r = 0; r < kRooms; ++r) {
      Area_Store* room = Room(r);
      RoomWatch& watch = rooms[static_cast<size_t>(r)];
      const int stock = room->volume_wood();
      if (stock > watch.stock) ++watch.deliveries;
      if (stock < 0 || stock > room->volume_Max()) ++watch.outOfBounds;
      watch.stock = stock;
      for (const auto& f : room->ForgeList) {
        // A forger seen for the first time is entered as idle, so one that is already forging then
        // still counts as a start. On later frames try_emplace keeps the stored state, and the
        // reference updates it in place.
        WorkerState& before = forgers.try_emplace(f.get(), WorkerState::idle).first->second;
        if (before != WorkerState::Forging && f->workerState == WorkerState::Forging) ++watch.starts;
        before = f->workerState;
      }
      for (size_t k = 0; k < watch.slots.size(); ++k) {
        const ShelfGoodsData* goods = room->curGoodsData[k].get();
        // A slot counts as changed when it holds a different object. If one item replaces another
        // between two frames, it adds to both taken and shelved.
        if (goods == watch.slots[k]) continue;
        if (watch.slots[k]) ++watch.taken;
        if (goods) ++watch.shelved;
        watch.slots[k] = goods;
      }
    }
    for (auto& [jack, load] : loads) {
      // A growing load is wood cut and a shrinking load is wood handed to a room.
      if (jack->value_wood > load) chopped += jack->value_wood - load;
      if (jack->value_wood < load) unloaded += load - jack->value_wood;
      load = jack->value_wood;
    }
    for (auto& [tree, left] : units) {
      // Only falls are added up; when a tree grows back, the stored count just follows it.
      if (tree->resMun < left) unitsTaken += left - tree->resMun;
      left = tree->resMun;
    }
    for (const auto& c : AIEngine::Ins()->allAi) {
      const AiMove_Base* ai = c.get();
      if (!ai) continue;
      // A new customer is entered with its present state, so a sale is counted on a change into
      // changeWeapon. The gold is worked out in that same frame, from the customer's current room
      // and goods level.
      ShoppingState& before = customers.try_emplace(ai, ai->shoppingState).first->second;
      if (before != ShoppingState::changeWeapon && ai->shoppingState == ShoppingState::changeWeapon) {
        credited += Credit(ai);
        ++rooms[static_cast<size_t>(ai->roomIndex)].sales;
      }
      before = ai->shoppingState;
    }
  }

  int stocks = 0, paid = 0;
  for (int r = 0; r < kRooms; ++r) {
    SCOPED_TRACE(r);
    const RoomWatch& watch = rooms[static_cast<size_t>(r)];
    Area_Store* room = Room(r);
    EXPECT_GT(watch.deliveries, 0) << "wood was delivered";
    EXPECT_GT(watch.starts, 0) << "goods were forged";
    EXPECT_GT(watch.shelved, 0) << "goods were shelved";
    EXPECT_GT(watch.sales, 0) << "goods were sold";
    EXPECT_EQ(watch.outOfBounds, 0) << "the stock stayed within 0 and its capacity";
    stocks += room->volume_wood();
    paid += watch.starts * room->roomStage_proper->CurrentMaterialCost;
    EXPECT_LE(watch.shelved, watch.starts) << "every shelved item was forged";
    EXPECT_LE(watch.starts - watch.shelved, 2) << "one forging and one carry at most under way";
    EXPECT_LE(watch.sales, watch.taken) << "every sale took goods off a shelf";
    EXPECT_LE(watch.taken - watch.sales, 3) << "at most one item per seat is on its way";
    // Live shelves, their goods and the save agree; the save lets a slot go
    // only when the sale of its goods ends.
    int held = 0, selling = 0;
    for (size_t k = 0; k < watch.slots.size(); ++k) {
      const bool goods = room->curGoodsData[k] != nullptr;
      held += goods;
      if (goods) {
        EXPECT_TRUE(room->shopRoomSave->goodsShelfState[k]) << k;
        EXPECT_EQ(room->goodsShelfState[k], GoodsShelfState::idle) << k;
      } else {
        // The live slot is empty but the save still marks it as filled, so its goods are with a
        // customer whose sale has not ended.
        selling += room->shopRoomSave->goodsShelfState[k];
      }
      if (room->goodsShelfState[k] == GoodsShelfState::transit) {
        const auto& f = room->ForgeList.front();
        EXPECT_EQ(f->toShelfIndex, static_cast<int>(k)) << "a slot awaits only the item carried to it";
      }
    }
    EXPECT_EQ(room->curGoodsNum, held);
    EXPECT_LE(selling, watch.taken - watch.sales) << "only goods taken and not yet sold";
  }
  // Both stocks start at 0, so this balance is exact. If 10 logs were unloaded and 2 forgings cost
  // 3 each, 4 would have to remain; a forging that paid twice or a lost log would break it.
  EXPECT_EQ(stocks, unloaded - paid) << "the stocks hold what was unloaded less what each forging paid once";
  EXPECT_GT(unitsTaken, 0);
  // The two can differ because a strong swing lands several logs and takes a single unit from the
  // tree.
  EXPECT_LE(unitsTaken, chopped) << "one unit per landed log at most";
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold() - goldBefore, credited) << "the gold is exactly what the sales credited";
}

}  // namespace
}  // namespace korvel::test
