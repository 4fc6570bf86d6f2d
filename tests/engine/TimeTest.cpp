/*
 * Drives the engine's clocks, timers, coroutines and fixed steps with frames of chosen length, so
 * the elapsed time is known exactly enough to assert on. Scaled time follows the time scale and
 * the frame cap, while real time ignores both, and several tests rest on that difference.
 * Components declared inside the tests record what their routines and updates saw. The last test
 * switches the wall clock between a simulated mode that follows the frames and a fixed one that
 * does not.
 */
#include "engine/core/RuntimeState.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TimeTest : public korvel::test::EngineTest {};

TEST_F(TimeTest, ScaledTimerAtIdleScaleFiresHundredTimesLaterInRealTime) {
  Time::setTimeScale(0.01f);
  int fired = 0;
  Timer::After(1.0f, [&] { ++fired; });
  // At scale 0.01, 99 real seconds are 0.99 game seconds, just short of the 1 s delay; 1.2 more
  // bring it to 1.002.
  runtime().RunFor(99.0f, 0.1f);
  EXPECT_EQ(fired, 0);
  runtime().RunFor(1.2f, 0.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimeTest, RealTimeRoutineRunsWhileGameIsPaused) {
  Time::setTimeScale(0);
  struct Host : Component {
    int stage = 0;
    Routine Run() {
      stage = 1;
      co_await WaitForSecondsRealtime{2};
      stage = 2;
      co_await WaitForSeconds{1};  // game time: never passes while paused
      stage = 3;
    }
  };
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Run());
  EXPECT_EQ(h->stage, 1);  // runs at once up to its first wait
  // 1.9 s is short of the 2 s real-time wait; the next 0.2 s passes it, although game time stands
  // still.
  runtime().RunFor(1.9f, 0.1f);
  EXPECT_EQ(h->stage, 1);
  runtime().RunFor(0.2f, 0.1f);
  EXPECT_EQ(h->stage, 2);
  runtime().RunFor(10, 0.1f);
  EXPECT_EQ(h->stage, 2);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
}

TEST_F(TimeTest, RoutineStopsWithItsObjectAndWaitsForChildren) {
  struct Host : Component {
    std::vector<std::string> log;
    Routine Child() {
      log.push_back("child start");
      co_await NextFrame{};
      co_await NextFrame{};
      log.push_back("child end");
    }
    Routine Parent() {
      // Awaiting a child suspends the parent until the child has finished, so the parent's next
      // entry comes after "child end".
      co_await Child();
      log.push_back("parent after child");
      co_await WaitUntil{[this] { return flag; }};
      log.push_back("flag");
      co_await WaitForSeconds{100};
      log.push_back("never");
    }
    bool flag = false;
  };
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Parent());
  Frames(3);
  EXPECT_EQ(h->log, (std::vector<std::string>{"child start", "child end", "parent after child"}));
  h->flag = true;
  Frames(1);
  EXPECT_EQ(h->log.back(), "flag");
  h->gameObject()->SetActive(false);
  // Deactivating the object drops its routine even in the middle of the 100 s wait.
  EXPECT_EQ(Routines::RunningCount(), 0);
}

// A routine that starts many others while the tick steps it (the list of
// routines grows under the tick) and nested routines finishing meanwhile:
// each runs its steps once per frame, and the finished ones leave the list.
TEST_F(TimeTest, RoutinesStartedDuringATickRunFromTheNextFrameAndFinishedOnesLeave) {
  struct Host : Component {
    int steps = 0;
    std::vector<int> started;
    Routine Worker(int id) {
      started.push_back(id);
      co_await NextFrame{};
      ++steps;
    }
    Routine Spawner() {
      co_await NextFrame{};
      for (int i = 0; i < 64; ++i) StartCoroutine(Worker(i));
      co_await NextFrame{};
      ++steps;
    }
  };
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Spawner());
  Frames(1);
  EXPECT_EQ(h->started.size(), 64u) << "each runs at once up to its first wait";
  EXPECT_EQ(h->steps, 0) << "none is stepped again in the tick that started it";
  // 64 workers plus the spawner, which is suspended at its second wait; the next frame steps each
  // of them once, giving 65 steps.
  EXPECT_EQ(Routines::RunningCount(), 65);
  Frames(1);
  EXPECT_EQ(h->steps, 65);
  EXPECT_EQ(Routines::RunningCount(), 0);
  EXPECT_TRUE(detail::State().routines.empty()) << "finished routines are swept at the end of the frame";
}

TEST_F(TimeTest, RepeatingTimerCatchesUpAndOwnerEndsIt) {
  GameObject* owner = GameObject::Create("o");
  int fired = 0;
  Timer::Every(0.25f, [&] { ++fired; }, TimeKind::Scaled, owner);
  runtime().RunFrame(1.0f / 60);
  runtime().RunFrame(0.3f);  // 0.3 s late: one tick
  EXPECT_EQ(fired, 1);
  // About 0.6 s have now passed: beyond the second due time at 0.5 s, short of the third at 0.75
  // s.
  runtime().RunFrame(0.3f);
  EXPECT_EQ(fired, 2);
  // With its owner gone the timer must stop; the 2 s that follow would otherwise bring about eight
  // more calls.
  Destroy(owner);
  runtime().RunFor(2, 0.1f);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimeTest, ClocksFixedStepsAndDeltaCap) {
  Time::setFixedDeltaTime(0.02f);
  struct Fixed : Component {
    int steps = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
      ++steps;
      // Inside FixedUpdate, deltaTime reads as the fixed step, not the frame's length.
      fixedDelta = Time::deltaTime();
    }
  };
  Fixed* f = GameObject::Create("f")->AddComponent<Fixed>();
  runtime().RunFrame(0.01f);  // Start only; fixed steps from here on
  runtime().RunFor(1.0f, 0.01f);
  // 1 s in steps of 0.02 s is 50; the tolerance of one absorbs rounding in the accumulated time.
  EXPECT_NEAR(f->steps, 50, 1);
  EXPECT_FLOAT_EQ(f->fixedDelta, 0.02f);
  runtime().RunFrame(5.0f);  // a hitch: game time advances by at most the cap
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
}

TEST_F(TimeTest, WallClockModes) {
  using namespace std::chrono;
  auto start = WallClock::Clock::from_time_t(1'700'000'000);
  WallClock::UseSimulated(start);
  runtime().RunFor(10, 0.5f);
  EXPECT_EQ(duration_cast<seconds>(WallClock::Now() - start).count(), 10);
  // Taken before the offset changes: moving the user's clock shifts Now by 18000 s but must leave
  // the monotonic reading untouched.
  double mono = WallClock::MonotonicSeconds();
  WallClock::SetUserOffset(hours(5));  // the user moves the phone's clock
  EXPECT_EQ(duration_cast<seconds>(WallClock::Now() - start).count(), 10 + 5 * 3600);
  EXPECT_DOUBLE_EQ(WallClock::MonotonicSeconds(), mono);
  WallClock::UseFixed(start);
  runtime().RunFor(10, 0.5f);
  // Frames do not move a fixed clock. The five-hour offset outlives the change of mode, so it is
  // subtracted here and below.
  EXPECT_EQ(WallClock::Now() - hours(5), start);
  WallClock::Advance(seconds(30));
  EXPECT_EQ(duration_cast<seconds>(WallClock::Now() - hours(5) - start).count(), 30);
}

}  // namespace
