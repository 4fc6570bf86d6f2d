// Forgers on the packed chapter-1 town: paying wood, the success roll and the
// retry after a failure, a forging paid before a restart, the shelf slots
// two forgers carry to, and a forge-time upgrade during a forging.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/save/records/ShopRoomSave.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/bot/ForgeUI.h"
#include "tests/shop/rooms/RoomTest.h"

namespace korvel::test {
namespace {

using namespace Korvel;

constexpr int kCost = 3;

class ForgerTest : public RoomTest {
 protected:
  // Every stage costs kCost logs and succeeds at `rate` percent.
  void Stages(float rate) {
    PatchSheet("StageUp", "{\"CurrentMaterialCost\": " + std::to_string(kCost) +
                              ", \"CraftingSuccessRate\": " + std::to_string(rate) + "}");
  }
  // Room 1 at goods level lv with a 2 s forge time, `wood` logs and n forgers.
  void Town(int wood, int forgers = 1, int lv = 1) {
    NewGame(1);
    ShopRoomSave& r = Record(1);
    r.weap_lv = lv;
    r.forgeLv = forgers;
    r.curforgeTime = 2;
    r.maxVolume_wood = 100000;
    r.volume_wood = wood;
    Prepare(r);
    BuildTown();
    ASSERT_EQ(static_cast<int>(Room(0)->ForgeList.size()), forgers);
  }
  std::function<void(ShopRoomSave&)> Prepare = [](ShopRoomSave&) {};
  AIWaiter_Forger* Forger(int n = 0) { return Room(0)->ForgeList[static_cast<size_t>(n)].get(); }
  int Wood() { return Room(0)->volume_wood(); }
  // Ends the forging under way on the next frame.
  void FinishNow(AIWaiter_Forger* f) {
    f->forgingCD = f->forgingCD_max();
    Frames(1);
  }
  // Every shelf slot but the first `free` holds goods.
  void FillShelves(int free) {
    for (int k = free; k < Area_Store::goodsShelfMaxNum; ++k)
      Room(0)->goodsShelfState[static_cast<size_t>(k)] = GoodsShelfState::idle;
  }
};

TEST_F(ForgerTest, AForgingStartsOnlyWhenTheStockCoversTheCostAndTakesExactlyTheCost) {
  struct Case {
    int wood;
    bool forging;
    int left;
  } const cases[] = {{kCost - 1, false, kCost - 1}, {kCost, true, 0}, {kCost + 4, true, 4}, {0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wood);
    FreshTown();
    Stages(100);
    Town(c.wood);
    AIWaiter_Forger* f = Forger();
    EXPECT_EQ(f->workerState == WorkerState::Forging, c.forging);
    EXPECT_EQ(Wood(), c.left);
    EXPECT_EQ(Record(1).forging[0], c.forging) << "the bed's paid flag";
    ASSERT_TRUE(f->forgeUI) << "the counter is loaded";
    EXPECT_EQ(f->forgeUI->forgeText->text, "0");
  }
}

TEST_F(ForgerTest, AFailureLowersTheLevelToAtLeastOneAndRetriesAfterASecondPayingAgain) {
  struct Case {
    int lv, retryLv;
  } const cases[] = {{1, 1}, {2, 1}, {3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    FreshTown();
    Stages(-1);  // below every draw
    Town(10 * kCost, 1, c.lv);
    AIWaiter_Forger* f = Forger();
    ASSERT_EQ(f->workerState, WorkerState::Forging);
    ASSERT_EQ(Wood(), 9 * kCost);
    FinishNow(f);
    EXPECT_EQ(f->workerState, WorkerState::faill);
    EXPECT_EQ(f->CurSwordLv, c.retryLv);
    EXPECT_FALSE(Record(1).forging[0]);
    EXPECT_EQ(f->curMakeNum, 0) << "a failure makes nothing";
    Frames(55);
    EXPECT_EQ(f->workerState, WorkerState::faill) << "the retry waits a second";
    ASSERT_TRUE(RunUntil([f] { return f->workerState == WorkerState::Forging; }, 0.2f));
    EXPECT_EQ(f->CurSwordLv, c.retryLv);
    EXPECT_EQ(Wood(), 8 * kCost) << "the retry pays again";
  }
}

TEST_F(ForgerTest, ARateOf99OrMoreNeverFailsWhileLowerRatesDo) {
  struct Case {
    float rate;
    bool failures;
  } const cases[] = {{99, false}, {100, false}, {50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    FreshTown();
    Stages(c.rate);
    Town(1000 * kCost);
    FillShelves(0);  // a success waits at the bed
    AIWaiter_Forger* f = Forger();
    int failed = 0, made = 0;
    for (int round = 0; round < 150; ++round) {
      ASSERT_EQ(f->workerState, WorkerState::Forging) << round;
      FinishNow(f);
      if (f->workerState == WorkerState::faill) {
        ++failed;
        ASSERT_TRUE(RunUntil([f] { return f->workerState == WorkerState::Forging; }, 1.2f));
      } else {
        ASSERT_EQ(f->workerState, WorkerState::idle);
        ASSERT_EQ(f->curMakeNum, 1);
        ++made;
        f->curMakeNum = 0;
        f->BeginForging(-1);
      }
    }
    EXPECT_EQ(failed > 0, c.failures) << failed;
    EXPECT_GT(made, 0);
  }
}

TEST_F(ForgerTest, AForgingPaidBeforeARestartIsNotPaidAgain) {
  struct Case {
    const char* what;
    int flags;  // length of the save's flag array
    bool paidBefore;
    int left;
    int logs;
  } const cases[] = {
      {"flagged: no payment", 6, true, 2 * kCost, 0},
      {"not flagged: pays", 6, false, kCost, 0},
      {"a save without this bed's flag pays and logs", 0, false, kCost, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshTown();
    Stages(100);
    Prepare = [&c](ShopRoomSave& r) {
      r.forging = NetArray<bool>(static_cast<size_t>(c.flags));
      if (c.flags > 0) r.forging[0] = c.paidBefore;
    };
    log_.Clear();
    Town(2 * kCost);
    AIWaiter_Forger* f = Forger();
    ASSERT_EQ(f->workerState, WorkerState::Forging);
    EXPECT_EQ(Wood(), c.left);
    EXPECT_EQ(log_.Count("锻造标记越界"), c.logs);
    // The first forging after a start takes only the rest of the forge time.
    EXPECT_GE(f->forgingCD, 0.5f * f->forgingCD_max());
    EXPECT_LE(f->forgingCD, f->forgingCD_max());
    ASSERT_TRUE(RunUntil([f] { return f->workerState != WorkerState::Forging; }, 1.1f));
    if (c.flags > 0) {
      EXPECT_FALSE(Record(1).forging[0]) << "the finished forging clears the flag";
    }
  }
}

TEST_F(ForgerTest, TwoForgersFinishingTogetherNeverCarryToTheSameSlot) {
  // A finished item waits at the bed until the room's next poll finds it a slot.
  struct Case {
    int free, carrying;
  } const cases[] = {{8, 2}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    FreshTown();
    Stages(100);
    Town(10 * kCost, 2);
    FillShelves(c.free);
    AIWaiter_Forger* a = Forger(0);
    AIWaiter_Forger* b = Forger(1);
    ASSERT_EQ(a->workerState, WorkerState::Forging);
    ASSERT_EQ(b->workerState, WorkerState::Forging);
    a->forgingCD = a->forgingCD_max();
    b->forgingCD = b->forgingCD_max();
    Frames(1);
    for (AIWaiter_Forger* f : {a, b}) {
      EXPECT_EQ(f->workerState, WorkerState::idle);
      EXPECT_EQ(f->curMakeNum, 1);
    }
    Frames(31);  // the room's poll starts the carries, one forger after the other
    std::set<int> slots;
    int carrying = 0;
    for (AIWaiter_Forger* f : {a, b}) {
      if (f->workerState != WorkerState::carry) {
        EXPECT_EQ(f->workerState, WorkerState::idle);
        EXPECT_EQ(f->curMakeNum, 1) << "the item waits at the bed";
        EXPECT_EQ(f->toShelfIndex, -1);
        continue;
      }
      ++carrying;
      ASSERT_GE(f->toShelfIndex, 0);
      slots.insert(f->toShelfIndex);
      EXPECT_EQ(Room(0)->goodsShelfState[static_cast<size_t>(f->toShelfIndex)], GoodsShelfState::transit);
    }
    EXPECT_EQ(carrying, c.carrying);
    EXPECT_EQ(static_cast<int>(slots.size()), carrying) << "distinct slots";
    // Each carried item reaches its slot, which then holds goods of the level forged.
    ASSERT_TRUE(RunUntil([a, b] { return a->workerState != WorkerState::carry && b->workerState != WorkerState::carry; },
                         30));
    for (int k : slots) {
      ASSERT_TRUE(Room(0)->curGoodsData[static_cast<size_t>(k)]) << k;
      EXPECT_EQ(Room(0)->curGoodsData[static_cast<size_t>(k)]->level, 1);
      EXPECT_EQ(Room(0)->goodsShelfState[static_cast<size_t>(k)], GoodsShelfState::idle);
      EXPECT_TRUE(Record(1).goodsShelfState[static_cast<size_t>(k)]);
      EXPECT_EQ(Record(1).goodsShelf_lv[static_cast<size_t>(k)], 1);
    }
  }
}

TEST_F(ForgerTest, AForgeTimeUpgradeMovesTheBarOnOnlyWhileForging) {
  Stages(100);
  Town(kCost, 2);
  AIWaiter_Forger* forging = Forger(0);
  AIWaiter_Forger* idle = Forger(1);
  ASSERT_EQ(forging->workerState, WorkerState::Forging);
  ASSERT_EQ(idle->workerState, WorkerState::idle) << "the stock paid for one forging";
  const float before = forging->forgingCD, idleBefore = idle->forgingCD;
  for (AIWaiter_Forger* f : {forging, idle}) f->UpForgeTime(0.25f);
  EXPECT_FLOAT_EQ(forging->forgingCD, before + 0.25f);
  EXPECT_FLOAT_EQ(idle->forgingCD, idleBefore);
}

}  // namespace
}  // namespace korvel::test
