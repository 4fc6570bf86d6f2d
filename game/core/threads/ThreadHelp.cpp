/*
 * Moves work in two directions. QueueOnMainThread appends to one of two lists on the current host,
 * and that host's Update empties them on the main thread. RunAsync claims one of a limited number
 * of slots and posts to a shared worker pool, where RunAction gives the slot back. The static host
 * pointer has its own lock, taken before either list lock.
 */
#include "game/core/threads/ThreadHelp.h"

#include <chrono>

#include "engine/Engine.h"
#include "game/core/threads/WorkerPool.h"

namespace Korvel {

namespace {
WorkerPool& Workers() {
  static WorkerPool pool(ThreadHelp::maxThreads);
  return pool;
}
}  // namespace

ThreadHelp* ThreadHelp::Instance() {
  Initialize();
  std::lock_guard lock(currentLock_);
  return _current;
}

void ThreadHelp::Initialize() {
  uint64_t world = engine::Runtime::Get().generation();
  // A new generation value gets a new host; the same value, or a requested quit, creates nothing.
  if (initializedWorld_ == world || engine::Application::quitRequested()) return;
  initializedWorld_ = world;
  mainThread_ = std::this_thread::get_id();
  gameTime_ = engine::Time::timeAsDouble();
  engine::GameObject* host = engine::GameObject::Create("ThreadHelp");
  host->AddComponent<ThreadHelp>();
  engine::DontDestroyOnLoad(host);
}

void ThreadHelp::Awake() {
  std::lock_guard lock(currentLock_);
  _current = this;
  initializedWorld_ = engine::Runtime::Get().generation();
  mainThread_ = std::this_thread::get_id();
}

void ThreadHelp::OnDisable() {
  std::lock_guard lock(currentLock_);
  // A host that has already been replaced must not clear its successor's pointer.
  if (_current == this) _current = nullptr;
}

double ThreadHelp::GameTimeNow() {
  if (std::this_thread::get_id() == mainThread_) return engine::Time::timeAsDouble();
  return gameTime_.load();  // the main thread's copy of this frame
}

void ThreadHelp::QueueOnMainThread(Action taction, std::any tparam) { QueueOnMainThread(std::move(taction), std::move(tparam), 0); }

void ThreadHelp::QueueOnMainThread(Action taction, std::any tparam, float time) {
  // Held until the item is stored, so OnDisable cannot clear the host pointer between the check
  // and the push.
  std::lock_guard lock(currentLock_);
  ThreadHelp* current = _current;
  if (!current) {
    engine::Log::Error("ThreadHelp 尚未初始化，任务被丢弃");
    return;
  }
  // Only exactly 0 takes the immediate list. A negative delay goes to the delayed list with a due
  // time already past, so the next check runs it.
  if (time != 0) {
    std::lock_guard d(current->delayedLock_);
    current->_delayed.push_back({GameTimeNow() + time, std::move(taction), std::move(tparam)});
  } else {
    std::lock_guard a(current->actionsLock_);
    current->_actions.push_back({std::move(taction), std::move(tparam)});
  }
}

void ThreadHelp::Update() {
  double now = engine::Time::timeAsDouble();
  gameTime_ = now;
  bool anyActions;
  {
    std::lock_guard a(actionsLock_);
    anyActions = !_actions.empty();
    if (anyActions) {
      _currentActions.clear();
      // Swapping under the lock and running outside it lets an action queue further work without
      // deadlocking; what it adds to this list runs in a later Update.
      _currentActions.swap(_actions);
    }
  }
  // An item that throws ends this step; the engine logs it.
  if (anyActions)
    for (auto& item : _currentActions) item.action(item.param);

  bool anyDue = false;
  {
    std::lock_guard d(delayedLock_);
    if (!_delayed.empty()) {
      _currentDelayed.clear();
      std::vector<DelayedQueueItem> waiting;
      // With now at 10.0, an item due at 9.8 moves to the current batch and one due at 10.5 stays
      // waiting. Both lists keep the order of queuing, not of due time.
      for (auto& item : _delayed) (item.time <= now ? _currentDelayed : waiting).push_back(std::move(item));
      _delayed.swap(waiting);
      anyDue = !_currentDelayed.empty();
    }
  }
  if (anyDue)
    for (auto& item : _currentDelayed) item.action(item.param);
}

void ThreadHelp::RunAsync(std::function<void()> a) {
  Initialize();
  for (;;) {
    int running = numThreads_.load();
    if (running < maxThreads) {
      // The slot is claimed before posting. If two callers both read 7, one raises the count to 8
      // and the other's exchange fails, so it reads again and waits. A weak exchange may also fail
      // for no reason, which the loop absorbs.
      if (numThreads_.compare_exchange_weak(running, running + 1)) break;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  Workers().Post([job = std::move(a)] { RunAction(job); });
}

void ThreadHelp::RunAction(const std::function<void()>& action) {
  try {
    if (action) action();
  } catch (...) {
  }
  --numThreads_;
}

}  // namespace Korvel
