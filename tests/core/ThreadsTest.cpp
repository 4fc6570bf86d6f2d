/*
 * Tests the job pool, the main-thread queue and the blocking hand-over from a worker to the main
 * thread. Jobs run on real threads, so their results are seen through atomics, promises or joins.
 * Queued items run when the test steps frames, so a worker that waits for the main thread needs
 * this thread to keep stepping. The job slots are shared by all tests, hence the check when each
 * one ends.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "game/core/threads/AsyncThreadMgr.h"
#include "game/core/threads/ThreadHelp.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;
using namespace std::chrono_literals;

namespace {

class ThreadsTest : public korvel::test::CoreTest {
 protected:
  // Polls at most 10000 times with 1 ms sleeps, so a stuck job fails the check below instead of
  // hanging the run.
  ~ThreadsTest() override {
    // No job of one test may still hold a slot in the next.
    for (int i = 0; i < 10000 && ThreadHelp::numThreads() > 0; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(ThreadHelp::numThreads(), 0);
  }
};

TEST_F(ThreadsTest, NinthJobWaitsUntilOneOfEightHasFinished) {
  // The jobs share their state with the test, so they may outlive its body;
  // they run until released, also when a check below fails.
  struct Shared {
    std::atomic<bool> go{false};
    std::atomic<int> started{0};
  };
  auto shared = std::make_shared<Shared>();
  struct Release {
    std::shared_ptr<Shared> s;
    // ASSERT_EQ returns from the body early; without this destructor the jobs would then spin for
    // good and keep all eight slots.
    ~Release() { s->go = true; }
  } release{shared};
  for (int i = 0; i < 8; ++i)
    ThreadHelp::RunAsync([shared] {
      ++shared->started;
      while (!shared->go) std::this_thread::sleep_for(1ms);
    });
  for (int i = 0; i < 5000 && shared->started < 8; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(shared->started.load(), 8);
  auto ninthReturned = std::make_shared<std::atomic<bool>>(false);
  std::thread caller([ninthReturned] {
    ThreadHelp::RunAsync([] {});
    *ninthReturned = true;
  });
  std::this_thread::sleep_for(300ms);  // three polls of the waiting caller
  EXPECT_FALSE(ninthReturned->load());
  EXPECT_EQ(ThreadHelp::numThreads(), 8);
  shared->go = true;
  caller.join();
  EXPECT_TRUE(ninthReturned->load());
}

TEST_F(ThreadsTest, FailingJobsFreeTheirSlots) {
  for (int i = 0; i < 8; ++i) ThreadHelp::RunAsync([] { throw std::runtime_error("job failed"); });
  auto ran = std::make_shared<std::promise<void>>();
  auto done = ran->get_future();
  // If all eight slots stayed taken, this ninth call would block; a smaller leak shows in the
  // fixture's destructor.
  ThreadHelp::RunAsync([ran] { ran->set_value(); });
  EXPECT_EQ(done.wait_for(5s), std::future_status::ready);
}

TEST_F(ThreadsTest, ItemsQueuedFromAWorkerRunOnTheNextFrameInOrder) {
  ThreadHelp::Initialize();
  std::vector<int> ran;
  std::thread::id mainThread = std::this_thread::get_id();
  bool onMain = true;
  std::thread worker([&] {
    // The number goes along as the item's payload, since the captured loop variable is gone by the
    // time the item runs.
    for (int i : {1, 2})
      ThreadHelp::QueueOnMainThread([&](const std::any& p) {
        ran.push_back(std::any_cast<int>(p));
        onMain = onMain && std::this_thread::get_id() == mainThread;
      }, i);
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(onMain);
}

TEST_F(ThreadsTest, DelayedItemCountsGameTime) {
  ThreadHelp::Initialize();
  engine::Time::setTimeScale(0.01f);
  bool ran = false;
  ThreadHelp::QueueOnMainThread([&](const std::any&) { ran = true; }, {}, 0.5f);
  // At scale 0.01, 45 s make 0.45 s of game time, short of the 0.5 s delay; 10 s more make 0.55 s.
  engine::Runtime::Get().RunFor(45, 0.1f);
  EXPECT_FALSE(ran);
  engine::Runtime::Get().RunFor(10, 0.1f);
  EXPECT_TRUE(ran);
}

TEST_F(ThreadsTest, FailingItemEndsTheStepAndDelayedItemsWait) {
  ThreadHelp::Initialize();
  std::vector<std::string> ran;
  ThreadHelp::QueueOnMainThread([&](const std::any&) { ran.push_back("delayed"); }, {}, 0.001f);
  ThreadHelp::QueueOnMainThread([&](const std::any&) { throw std::runtime_error("item failed"); }, {});
  ThreadHelp::QueueOnMainThread([&](const std::any&) { ran.push_back("after the failure"); }, {});
  Frames(1);
  EXPECT_TRUE(ran.empty());
  Frames(1);
  // The delayed item comes one frame late, and the item queued behind the failing one has not run
  // at all.
  EXPECT_EQ(ran, (std::vector<std::string>{"delayed"}));
}

TEST_F(ThreadsTest, MainThreadRunsWhatAWorkerSendsAndTheWorkerWaits) {
  bool dropped = false;
  AsyncThreadMgr::RunOnMainThread([&] { dropped = true; });  // no instance yet: dropped
  EXPECT_FALSE(dropped);

  AsyncThreadMgr::Instance()->Init();
  std::thread::id ranOn;
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    AsyncThreadMgr::RunOnMainThread([&] { ranOn = std::this_thread::get_id(); });
    returned = true;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(returned.load());
  // Joining first would deadlock, because the worker waits for a frame that only this thread can
  // run.
  runtime().RunUntil([&] { return returned.load(); }, 1.0f / 60, 100000);
  worker.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(log_.Count("开始在UI线程执行任务"), 1);
  // On the main thread itself it runs at once.
  bool now = false;
  AsyncThreadMgr::RunOnMainThread([&] { now = true; });
  EXPECT_TRUE(now);
}

TEST_F(ThreadsTest, WaitingSenderIsReleasedWhenTheHostGoes) {
  AsyncThreadMgr::Instance();
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    AsyncThreadMgr::RunOnMainThread([] {});
    returned = true;
  });
  // Gives the worker time to start waiting; no frame runs, so only the reset can release it.
  std::this_thread::sleep_for(20ms);
  engine::Runtime::Reset();
  worker.join();
  EXPECT_TRUE(returned.load());
}

}  // namespace
