/*
 * Walks an object along point lists with a simulated frame clock and checks its motion, its facing
 * and the callbacks run on arrival. SimpleMoveBase takes the move orders and queues the callbacks,
 * while SimpleNavigate on the same object holds the points, the speed and the arrived flag.
 * Arrival and callbacks fall on different frames: the walker is first marked as arrived, then the
 * queue is worked off one callback per frame. The tests therefore count frames exactly.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shop/navigation/AILogic.h"
#include "game/shop/navigation/SimpleMoveBase.h"
#include "game/shop/navigation/SimpleNavigate.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60;

class SimpleNavigateTest : public korvel::test::EngineTest {
 protected:
  // Init runs once both components are on the object, and the walker starts at the origin, which
  // the distances in the tests assume.
  SimpleNavigateTest() {
    auto* go = engine::GameObject::Create("Walker");
    mover = go->AddComponent<SimpleMoveBase>();
    walker = go->AddComponent<SimpleNavigate>();
    mover->Init();
  }
  Vector3 Pos() const { return walker->transform()->position(); }
  SimpleMoveBase* mover;
  SimpleNavigate* walker;
};

TEST_F(SimpleNavigateTest, WalksAtItsSpeedAndArrivesAtTheLastPoint) {
  walker->SetMoveSpeed(6);
  int arrived = 0;
  mover->MoveToTarget(std::vector<Vector3>{{1, 0, 0}, {1, 0, 2}}, [&] { ++arrived; });
  // At speed 6 one frame of 1/60 s covers 0.1 units.
  Frames(1);
  EXPECT_NEAR(Pos().x, 0.1f, 1e-5f);
  // The route is 1 + 2 = 3 units long, about 30 frames at this speed; the rest leaves time for the
  // arrival check and the callback.
  Frames(60);
  EXPECT_TRUE(walker->IsArrived());
  EXPECT_FALSE(walker->m_startMove);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(Vector3::Distance(Pos(), {1, 0, 2}), 0, 1e-5f);
  // Arrival empties the points.
  EXPECT_EQ(walker->m_pointCount, 0);
  EXPECT_EQ(walker->m_endIndex, 0);
}

TEST_F(SimpleNavigateTest, AZeroTimeMoveRunsAtAThousandUnitsASecond) {
  // Ten units in zero seconds has no finite speed, so a fixed high speed stands in for the
  // division.
  mover->MoveToTargetByTime(Vector3{10, 0, 0}, 0, nullptr);
  EXPECT_FLOAT_EQ(walker->m_moveByTime_Speed, 1000);
  EXPECT_EQ(walker->simpleNavigateMoveModel, SimpleNavigateMoveModel::MoveByTime);
  // A timed list covers the lead-in to its first point too.
  mover->MoveToTargetByTime(std::vector<Vector3>{{3, 0, 4}, {3, 0, 8}}, 3, nullptr);
  // The lead-in from the origin to (3,0,4) is 5 units and the next leg 4, so 9 units in 3 seconds
  // give speed 3; without the lead-in it would be 4/3.
  EXPECT_FLOAT_EQ(walker->m_moveByTime_Speed, 3);
}

TEST_F(SimpleNavigateTest, APointWithinStopDistanceIsPassedOnTheFirstFrame) {
  mover->MoveToTarget(std::vector<Vector3>{{0.05f, 0, 0}, {5, 0, 0}}, nullptr);
  Frames(1);
  EXPECT_EQ(walker->m_curIndex, 1);
  EXPECT_FALSE(walker->IsArrived());
}

TEST_F(SimpleNavigateTest, QueuedCallbacksRunOnePerFrameOldestFirst) {
  std::vector<std::string> order;
  // At this speed a frame could cover about 1.67 units, more than the 0.5 to go, so the step has
  // to end on the point instead of overshooting it.
  walker->SetMoveSpeed(100);
  mover->EnqueueArrivedAction([&] { order.push_back("a"); });
  mover->EnqueueArrivedAction([&] { order.push_back("b"); });
  mover->MoveToTarget(Vector3{0.5f, 0, 0}, [&] { order.push_back("c"); });
  Frames(1);  // lands on the point
  Frames(1);  // within stop distance: arrived
  EXPECT_TRUE(walker->IsArrived());
  // The arrival frame itself runs no callback; the first one waits for the next frame.
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, std::vector<std::string>{"a"});
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  // Further frames on the emptied queue must neither repeat a callback nor log an error.
  Frames(3);
  EXPECT_EQ(order.size(), 3u);
  EXPECT_FALSE(log_.Contains("移动逻辑出错"));
}

TEST_F(SimpleNavigateTest, ATimedMoveArrivesAndItsCallbackRunsOnALaterFrame) {
  int done = 0;
  mover->MoveToTargetByTime(Vector3{2, 0, 0}, 0.5f, [&] { ++done; });
  int frames = 0;
  // The cap of 100 frames makes a walker that never arrives fail the assertion below instead of
  // looping forever.
  while (!walker->IsArrived() && frames < 100) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(walker->IsArrived());
  // Two units in half a second take 30 frames; the tolerance of two frames covers rounding and the
  // extra frame that notices the arrival.
  EXPECT_NEAR(frames * kFrame, 0.5f, 2 * kFrame);
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(done, 1);
}

TEST_F(SimpleNavigateTest, AFailingCallbackIsLoggedAndStopsTheQueue) {
  int later = 0;
  mover->EnqueueArrivedAction([] { throw std::runtime_error("boom"); });
  mover->EnqueueArrivedAction([&] { ++later; });
  // Arrived is called directly, so the queue runs without any walking.
  walker->Arrived();
  Frames(1);
  EXPECT_TRUE(log_.Contains("Walker: 移动逻辑出错-2:boom"));
  // The exception sets the count to zero but leaves the second callback in the list. With a zero
  // count the queue rests, which is why three more frames change nothing.
  EXPECT_EQ(mover->m_arrivedActionCount, 0);
  Frames(3);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(mover->arrivedActionList.size(), 1u);
  // The next queued callback counts the queue again.
  mover->EnqueueArrivedAction(nullptr);
  Frames(1);
  EXPECT_EQ(later, 1);
}

TEST_F(SimpleNavigateTest, CountWithoutCallbacksIsLogged) {
  // Setting the count by hand makes it disagree with the empty list. This case logs code -1, while
  // a throwing callback logs -2.
  mover->m_arrivedActionCount = 1;
  walker->Arrived();
  Frames(1);
  EXPECT_TRUE(log_.Contains("Walker: 移动逻辑出错-1"));
}

TEST_F(SimpleNavigateTest, PauseResumeAndStop) {
  walker->SetMoveSpeed(6);
  mover->MoveToTarget(Vector3{0, 0, 10}, nullptr);
  Frames(1);
  mover->Pause();
  const Vector3 paused = Pos();
  Frames(10);
  EXPECT_EQ(Pos(), paused);
  walker->Resume();
  walker->Resume();  // a second resume is no pause to undo
  EXPECT_TRUE(walker->m_startMove);
  Frames(1);
  EXPECT_GT(Pos().z, paused.z);
  walker->Arrived();
  // Stop drops the points and ends the motion but keeps the arrived flag; InitParm is what clears
  // it.
  mover->Stop();
  EXPECT_FALSE(walker->m_startMove);
  EXPECT_TRUE(walker->m_pointList.empty());
  EXPECT_TRUE(walker->IsArrived());
  walker->InitParm();
  EXPECT_FALSE(walker->IsArrived());
}

TEST_F(SimpleNavigateTest, TurnsTowardTheNextPointByABlendOfFacings) {
  walker->SetMoveSpeed(1);
  walker->RotationSpeed = 30;  // weight clamps to 0.5 per frame
  mover->MoveToTarget(Vector3{10, 0, 0}, nullptr);
  Frames(1);
  Vector3 f = walker->transform()->forward();
  // Halfway between +z (unit) and the raw offset (about 9.98 along +x), normalised.
  Vector3 expected = Vector3::Lerp({0, 0, 1}, {10 - 1.0f / 60, 0, 0}, 0.5f).normalized();
  // The offset is blended at its full length, so the blend is about (4.99, 0, 0.5), or (0.995, 0,
  // 0.1) once normalised. A weight of one half thus turns the walker almost all the way;
  // normalising the offset first would give 45 degrees.
  EXPECT_NEAR(f.x, expected.x, 1e-4f);
  EXPECT_NEAR(f.z, expected.z, 1e-4f);
  walker->SetEnableRotate(false);
  Frames(1);
  EXPECT_NEAR(walker->transform()->forward().x, f.x, 1e-6f);
}

TEST_F(SimpleNavigateTest, QueriesAndMissingPoints) {
  EXPECT_EQ(walker->GetTargetPoint(), Vector3::zero());
  EXPECT_TRUE(log_.Contains("请先设置路径点！"));
  // An index outside the list gives the zero vector and a log line, so a caller can't tell it from
  // a real point at the origin by the value alone.
  EXPECT_EQ(walker->GetCurIndexPostion(3), Vector3::zero());
  EXPECT_TRUE(log_.Contains("下标越界！"));
  // Started without points: logs each frame and heads for the origin.
  walker->transform()->setPosition({1, 0, 0});
  // The log is cleared so that the count below covers just the two frames of this move.
  log_.Clear();
  walker->StartMove();
  Frames(2);
  EXPECT_EQ(log_.Count("请先设置路径点！"), 2);
  EXPECT_LT(Pos().x, 1);

  walker->MoveToTarget(std::vector<Vector3>{{0, 0, 3}, {0, 0, 6}});
  // Pausing keeps the walker out of the way while the position and next point are set by hand.
  walker->Pause();
  walker->transform()->setPosition({0, 0, 0});
  EXPECT_EQ(walker->GetTargetPoint(), (Vector3{0, 0, 6}));
  EXPECT_EQ(walker->GetCurIndexPostion(0), (Vector3{0, 0, 3}));
  // The sum starts at the walker's own position: 3 units to the first point and 3 to the second.
  EXPECT_FLOAT_EQ(walker->GetTotalDistanc(walker->m_pointList), 6);
  walker->ResetMoveByTimeSpeed(2);
  // The same 6 units spread over 2 seconds give speed 3.
  EXPECT_FLOAT_EQ(walker->m_moveByTime_Speed, 3);
  walker->m_nextPoint = {0, 0, 3};
  // The result is a direction of length one, not scaled by the 3 units to go. On the point itself
  // there is no direction, so it is zero.
  EXPECT_EQ(walker->GetDesiredVelocity(), (Vector3{0, 0, 1}));
  walker->m_nextPoint = {0, 0, 0};
  EXPECT_EQ(walker->GetDesiredVelocity(), Vector3::zero());
}

TEST_F(SimpleNavigateTest, ActionStateHolder) {
  auto* logic = engine::GameObject::Create("Logic")->AddComponent<AILogic>();
  EXPECT_EQ(logic->_aiActionState, AiActionState::None);
  logic->SetAiActionState(AiActionState::Walk);
  EXPECT_EQ(logic->_aiActionState, AiActionState::Walk);
}

}  // namespace
