// Seats, doors and the queue of a room.
#include <algorithm>

#include "engine/time/Time.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/bubbles/BubbleType.h"
#include "game/tables/sheets/AppConst.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

class SeatsQueueTest : public korvel::test::TownTest {
 protected:
  SeatsQueueTest() {
    // Seated customers without goods outwait every queue clock here.
    PatchSheet("AppConst", R"({"shoppingWaitTimeout": 600})");
    NewGame(4);
    // No wood: the forgers make no goods, so nobody is served out of a seat.
    for (int id = 1; id <= 4; ++id) PlayerDataMgr::Ins()->GetShopRoom_ID(id)->volume_wood = 0;
    BuildTown();
  }
  // A customer let into room k through its door, walked to its seat.
  AiMove_Warrior* Seated(int k) {
    AiMove_Warrior* ai = Spawned();
    EXPECT_TRUE(Area_Store_Mgr::Ins()->EnterDoor(k, ai));
    EXPECT_TRUE(RunUntil([ai] { return ai->shoppingState == ShoppingState::onDesk; }, 5));
    return ai;
  }
  // A customer sent to room k's check point, walked until it stands on its
  // place in the queue, was let in or was turned away.
  AiMove_Warrior* Arriving(int k) {
    AiMove_Warrior* ai = Spawned();
    ai->transform()->setPosition(Queue(k)->lineCheckPoint);
    ai->SetRoomIndex(k);
    Room(k)->CheckQueueLine(ai);
    EXPECT_TRUE(RunUntil(
        [this, ai, k] {
          const auto q = QueueOf(k);
          const bool queued = std::find(q.begin(), q.end(), ai) != q.end();
          return (queued && ai->aiState == AiState::stop) || ai->inRoom || !ai->haveAllWrap;
        },
        5));
    return ai;
  }
  std::vector<AiMove_Base*> QueueOf(int k) {
    std::vector<AiMove_Base*> out;
    for (const auto& r : Queue(k)->inQueueAiList()) out.push_back(r.get());
    return out;
  }
  int Reviews(BubbleType type) {
    int n = 0;
    for (const auto& r : *PlayerDataMgr::Ins()->GetAppraiseSaveList(-1)) n += r->id == static_cast<int>(type);
    return n;
  }
};

TEST_F(SeatsQueueTest, SeatsFillInSeatOrder) {
  AiMove_Warrior* a = Seated(2);
  AiMove_Warrior* b = Seated(2);
  AiMove_Warrior* c = Seated(2);
  EXPECT_EQ((std::vector<int>{a->sitIndex, b->sitIndex, c->sitIndex}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(a->transform()->position(), Path(2)->sitPosArr[0]->position()) << "put exactly on the seat";
  EXPECT_EQ(Path(2)->CurAiCount, 3);
  EXPECT_FALSE(Area_Store_Mgr::Ins()->EnterDoor(2, Spawned())) << "no free seat: not let in";
  // Seat 1 freed while seats 0 and 2 stay taken: the next customer gets seat 1.
  Path(2)->NextComein(b);
  EXPECT_EQ(Path(2)->isCanComeIn[1].get(), nullptr);
  AiMove_Warrior* d = Seated(2);
  EXPECT_EQ(d->sitIndex, 1);
  EXPECT_TRUE(d->inRoom);
  EXPECT_EQ(d->queueIndex, -1);
}

TEST_F(SeatsQueueTest, AFourthCustomerIsTurnedAwayFromAQueueOfThree) {
  for (int i = 0; i < 3; ++i) Seated(2);
  AiMove_Warrior* q0 = Arriving(2);
  AiMove_Warrior* q1 = Arriving(2);
  AiMove_Warrior* q2 = Arriving(2);
  EXPECT_EQ((std::vector<int>{q0->queueIndex, q1->queueIndex, q2->queueIndex}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(q2->transform()->position(), Queue(2)->QueuePosArray[2]);
  EXPECT_TRUE(Queue(2)->IsCurLineQueueFull());
  AiMove_Warrior* turned = Arriving(2);
  EXPECT_EQ(Queue(2)->GetQueueCount(), 3);
  EXPECT_EQ(Room(2)->curPopulationLoss, 1) << "counted, not yet published within the first minute";
  EXPECT_EQ(Room(2)->populationLoss, 0);
  EXPECT_FALSE(turned->haveAllWrap) << "a customer that skipped can unlock no soldier card";
  EXPECT_TRUE(q0->haveAllWrap);
  EXPECT_EQ(Reviews(BubbleType::QueueFull_Room), 1);
  // Room 2 is not one of the first two: it skips to room 4 (not owned) and so goes to the fight.
  EXPECT_EQ(Heading(turned), Path(2)->ExitDoorPosArr.back());
}

TEST_F(SeatsQueueTest, TheFirstTurnedAwayAfterAMinutePublishesTheCountWithItself) {
  for (int i = 0; i < 3; ++i) Seated(2);
  for (int i = 0; i < 3; ++i) Arriving(2);
  Arriving(2);
  Arriving(2);
  EXPECT_EQ(Room(2)->curPopulationLoss, 2);
  // A minute on the engine clock, the last queued customer kept from timing out.
  PlayerDataMgr::Ins()->data->DialogueDisplay = false;
  Frames(61 * 60);
  PlayerDataMgr::Ins()->data->DialogueDisplay = true;
  ASSERT_EQ(QueueOf(2).size(), 3u);
  ASSERT_GT(engine::Time::time() - Room(2)->populationLossTime, 60.0f);
  Arriving(2);
  EXPECT_EQ(Room(2)->populationLoss, 3);
  EXPECT_EQ(Room(2)->curPopulationLoss, 0);
  EXPECT_FLOAT_EQ(Room(2)->populationLossTime, engine::Time::time());
  Arriving(2);
  EXPECT_EQ(Room(2)->populationLoss, 3) << "within a minute of the publication it only counts";
  EXPECT_EQ(Room(2)->curPopulationLoss, 1);
}

TEST_F(SeatsQueueTest, AFullQueueSendsOutOfTownAtTheFirstTwoRoomsOrAfterAFight) {
  struct Case {
    int room;
    bool fought;
    bool leavesTown;
  } cases[] = {{0, false, true}, {1, false, true}, {2, false, false}, {3, false, false}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << (c.fought ? " after a fight" : ""));
    AiMove_Warrior* ai = Spawned();
    ai->ai_Battle->isFought = c.fought;
    RoomMgrController::Ins()->QuqueIsFull(RoomType::_shopRoom, c.room, ai);
    EXPECT_EQ(ai->roomIndex, c.room);
    EXPECT_EQ(Heading(ai), c.leavesTown ? Queue(c.room)->lineCheck4Point : Path(c.room)->ExitDoorPosArr.back());
  }
}

TEST_F(SeatsQueueTest, FreedSeatsAreFilledFromTheQueue) {
  AiMove_Warrior* seat0 = Seated(2);
  Seated(2);
  AiMove_Warrior* seat2 = Seated(2);
  AiMove_Warrior* p0 = Arriving(2);
  AiMove_Warrior* p1 = Arriving(2);
  AiMove_Warrior* p2 = Arriving(2);
  // Seat 2 frees: the customer on place 1 goes in, the one on place 2 moves up to place 1.
  Path(2)->NextComein(seat2);
  EXPECT_EQ(p1->queueIndex, -1);
  EXPECT_TRUE(p1->inRoom);
  EXPECT_EQ(p1->sitIndex, 2);
  EXPECT_EQ(QueueOf(2), (std::vector<AiMove_Base*>{p0, p2}));
  EXPECT_EQ(p2->queueIndex, 1);
  EXPECT_EQ(Heading(p2), Queue(2)->QueuePosArray[1]);
  // With one customer queued on place 0 and one queued behind: seat 0 frees and the head goes in.
  Path(2)->NextComein(seat0);
  EXPECT_EQ(p0->sitIndex, 0);
  EXPECT_EQ(QueueOf(2), (std::vector<AiMove_Base*>{p2}));
}

TEST_F(SeatsQueueTest, ACustomerSentToItsPlaceWhileASeatIsFreeWalksIn) {
  Seated(2);
  AiMove_Warrior* ai = Arriving(2);
  EXPECT_EQ(ai->queueIndex, -1);
  EXPECT_EQ(ai->sitIndex, 1);
  EXPECT_TRUE(QueueOf(2).empty());
  EXPECT_EQ(Queue(2)->GetQueueCount(), 0);
}

TEST_F(SeatsQueueTest, TheWayOutOfASeatDependsOnTheQueue) {
  AiMove_Warrior* seat0 = Seated(2);
  Seated(2);
  Seated(2);
  Arriving(2);
  // One queued: seat 0's own way (the queued customer takes the seat first).
  Path(2)->NextComein(seat0);
  EXPECT_EQ(NextPoint(seat0), Path(2)->sitDownArr[0][1]->position());
  EXPECT_FALSE(seat0->inRoom);
  AiMove_Warrior* again = Path(2)->isCanComeIn[0].get() ? dynamic_cast<AiMove_Warrior*>(Path(2)->isCanComeIn[0].get()) : nullptr;
  ASSERT_TRUE(again);
  RunUntil([again] { return again->shoppingState == ShoppingState::onDesk; }, 5);
  Arriving(2);
  Arriving(2);
  Arriving(2);
  ASSERT_EQ(Queue(2)->GetQueueCount(), 3);
  // Three queued, two left after one goes in: seat 2's way.
  Path(2)->NextComein(again);
  EXPECT_EQ(Queue(2)->GetQueueCount(), 2);
  EXPECT_EQ(NextPoint(again), Path(2)->sitDownArr[2][1]->position());
  // Then along the exit door points, and on to the next room of the column.
  ASSERT_TRUE(RunUntil([this, again] { return Heading(again) == Path(2)->ExitDoorPosArr.back(); }, 5));
}

TEST_F(SeatsQueueTest, GivingUpAtTheSeatFreesItAtOnce) {
  AiMove_Warrior* a = Seated(2);
  Seated(2);
  Seated(2);
  AiMove_Warrior* queued = Arriving(2);
  Path(2)->Timeout_exit(a);
  EXPECT_EQ(queued->sitIndex, 0) << "the queued customer takes the seat before the first has left";
  EXPECT_FALSE(a->inRoom);
  EXPECT_EQ(Path(2)->CurAiCount, 3);
  // Out along the door, then the skip of this room as after a full queue.
  ASSERT_TRUE(RunUntil([this, a] { return Heading(a) == Path(2)->ExitDoorPosArr.back() && a->aiState == AiState::move &&
                                    a->targetLineList_vect3->size() == 1; },
                       10));
}

TEST_F(SeatsQueueTest, OnlyTheLastOfThreeQueuedTimesOut) {
  const float popTime = Const_DataGetter::Data().QueuePopTime;
  for (int i = 0; i < 3; ++i) Seated(2);
  AiMove_Warrior* p0 = Arriving(2);
  AiMove_Warrior* p1 = Arriving(2);
  Frames(static_cast<int>((popTime + 2) * 60));
  EXPECT_EQ(QueueOf(2).size(), 2u) << "two queued never time out";
  AiMove_Warrior* p2 = Arriving(2);
  Frames(static_cast<int>((popTime - 1) * 60));
  EXPECT_EQ(QueueOf(2).size(), 3u);
  ASSERT_TRUE(RunUntil([this] { return QueueOf(2).size() == 2; }, 2));
  EXPECT_EQ(QueueOf(2), (std::vector<AiMove_Base*>{p0, p1}));
  EXPECT_EQ(p2->shoppingState, ShoppingState::toExit);
  EXPECT_EQ(Reviews(BubbleType::low_transaction_speed), 1) << "no free goods in the room";
  EXPECT_EQ(Heading(p2), Path(2)->ExitDoorPosArr.back());
}

TEST_F(SeatsQueueTest, ANewLastCustomerRestartsTheClock) {
  const float popTime = Const_DataGetter::Data().QueuePopTime;
  AiMove_Warrior* s = Seated(2);
  Seated(2);
  Seated(2);
  Arriving(2);
  Arriving(2);
  AiMove_Warrior* first = Arriving(2);
  Frames(static_cast<int>((popTime - 5) * 60));
  Path(2)->NextComein(s);  // the head goes in: two left
  AiMove_Warrior* second = Arriving(2);
  EXPECT_EQ(QueueOf(2).back(), second);
  Frames(static_cast<int>((popTime - 5) * 60));
  const auto queued = QueueOf(2);
  EXPECT_EQ(queued.size(), 3u) << "the clock started again for the new last customer";
  EXPECT_EQ(std::count(queued.begin(), queued.end(), first), 1);
  ASSERT_TRUE(RunUntil([this] { return QueueOf(2).size() == 2; }, 6));
  EXPECT_EQ(second->shoppingState, ShoppingState::toExit);
}

TEST_F(SeatsQueueTest, WithFreeGoodsTheTimeOutWaitsForItsBubble) {
  const float popTime = Const_DataGetter::Data().QueuePopTime;
  // Goods put out once the seats are taken, and no clerk to hand them over,
  // stay free.
  for (const auto& clerk : Room(2)->waiterList) clerk->setEnabled(false);
  for (int i = 0; i < 3; ++i) Seated(2);
  Room(2)->curGoodsData[0] = std::make_shared<ShelfGoodsData>();
  Room(2)->curGoodsData[0]->level = 1;
  for (int i = 0; i < 3; ++i) Arriving(2);
  PlayerDataMgr::Ins()->data->DialogueDisplay = false;  // every bubble refused
  Frames(static_cast<int>((popTime + 5) * 60));
  EXPECT_EQ(QueueOf(2).size(), 3u);
  EXPECT_GE(Queue(2)->queueTime, popTime) << "the clock is not reset while the bubble is refused";
  PlayerDataMgr::Ins()->data->DialogueDisplay = true;
  Frames(1);
  EXPECT_EQ(QueueOf(2).size(), 2u);
  EXPECT_EQ(Reviews(BubbleType::QueueTimeout_Room), 1);
}

}  // namespace
