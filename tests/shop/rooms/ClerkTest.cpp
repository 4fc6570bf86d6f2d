// Clerks on the packed chapter-1 town: claiming desks, carrying, the idle
// bubbles and the rest spot.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/shop/bubbles/AiBubble.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/bubbles/WarriorUI_Emj.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "tests/shop/rooms/RoomTest.h"

namespace korvel::test {
namespace {

using namespace Korvel;

class ClerkTest : public RoomTest {};

TEST_F(ClerkTest, OfTwoIdleClerksOneCarriesAndTheOtherFirstSpeaksAfter35Seconds) {
  NewGame(1);
  // The save is filled in before BuildTown, so the town is built with these values already in
  // place.
  for (int i = 0; i < 3; ++i) Record(1).waiterCd[static_cast<size_t>(i)] = 100;
  Stock(1, 0, 1);
  BuildTown();
  ASSERT_TRUE(Room(0)->CreateWorker_Waiter(0, false));
  ASSERT_TRUE(Room(0)->CreateWorker_Waiter(1, false));
  // Both clerks are hired on the same frame, so one start time serves for whichever of them stays
  // idle.
  const float hired = engine::Time::time();
  AIWaiter_Clerk* clerks[] = {Clerk(0, 0), Clerk(0, 1)};
  auto carrying = [&] {
    int n = 0;
    for (auto* c : clerks) n += c->workerState != WorkerState::idle;
    return n;
  };
  AiMove_Warrior* ai = Seat(0);
  ASSERT_TRUE(ai);
  ASSERT_TRUE(RunUntil([&] { return ai->shoppingState == ShoppingState::PrepareCD; }, 20));
  EXPECT_EQ(carrying(), 1);
  // The test doesn't fix which clerk takes the job; it picks out the idle one by its state.
  AIWaiter_Clerk* idle = clerks[0]->workerState == WorkerState::idle ? clerks[0] : clerks[1];
  EXPECT_EQ(idle->toShelfIndex, -1);

  const BubbleCooldowns::Key notWarrior{BubbleType::NotWarrior, 1};
  // A bubble counts as spoken once its key is in the cooldown table, whatever time is stored
  // there.
  auto spoke = [&] { return BubbleCooldowns::Get().bubbleDialogueCD.count(notWarrior) > 0; };
  // Nothing may have been said so far, so that the wait below stops at the moment of the first
  // bubble and the time can be compared with 35 seconds.
  EXPECT_FALSE(spoke());
  ASSERT_TRUE(RunUntil(spoke, 40));
  EXPECT_NEAR(engine::Time::time() - hired, 35, 0.05f);
  EXPECT_LT(idle->checkBubble, 0.1f) << "the bubble timer starts again";
  EXPECT_EQ(carrying(), 1) << "the other still serves";

  // A clerk upgrade cuts its customers' running service by twice the saving.
  AIWaiter_Clerk* serving = idle == clerks[0] ? clerks[1] : clerks[0];
  AiBubble* bar = ai->aiBase_Col->_aiBubble.get();
  ASSERT_TRUE(bar);
  const float left = bar->Cur_CDDownTime;
  // No frame runs between these calls, so the countdown changes through the upgrade alone: a
  // saving of 3 takes off 6.
  serving->UpWaiter(3);
  EXPECT_FLOAT_EQ(bar->Cur_CDDownTime, left - 6);
  idle->UpWaiter(3);
  EXPECT_FLOAT_EQ(bar->Cur_CDDownTime, left - 6) << "not its customer";
}

TEST_F(ClerkTest, WithNothingToServeAClerkGoesOnceToItsRestSpotAndShowsNoGoods) {
  NewGame(1);
  BuildTown();
  ASSERT_TRUE(Room(0)->CreateWorker_Waiter(0, false));
  AIWaiter_Clerk* clerk = Clerk(0, 0);
  ASSERT_TRUE(RunUntil([&] { return clerk->Ai_Emo_notShelf.get() != nullptr; }, 20));
  const auto& rest = Path(0)->putaway_ToSit[0];
  EXPECT_LT(engine::Vector3::Distance(clerk->transform()->position(), rest->position()), 0.31f);
  WarriorUI_Emj* emo = clerk->Ai_Emo_notShelf.get();
  ASSERT_GE(emo->Emoticons_arr.size(), 5u);
  EXPECT_EQ(emo->icon->sprite, emo->Emoticons_arr[4]);
  // Later idle spells leave it where it stands.
  clerk->transform()->setPosition(Path(0)->workerPos[1]->position());
  Frames(120);
  EXPECT_EQ(clerk->transform()->position(), Path(0)->workerPos[1]->position());
}

}  // namespace
}  // namespace korvel::test
