#pragma once
// Hands work from other threads back to the main thread, at once or after a
// delay of game-speed time, and runs jobs on worker threads, at most 8 at a
// time. The host object is made on first use (on the main thread) and kept
// across scene loads.
#include <any>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Component.h"

namespace Korvel {

class ThreadHelp : public engine::Component {
 public:
  using Action = std::function<void(const std::any&)>;
  struct NoDelayedQueueItem {
    Action action;
    std::any param;
  };
  struct DelayedQueueItem {
    double time = 0;  // game time at which it is due
    Action action;
    std::any param;
  };

  static constexpr int maxThreads = 8;

  static ThreadHelp* Instance();
  static void Initialize();
  // Any thread. Run by the main thread on a later frame; with a delay, once
  // the game time has reached now + time.
  static void QueueOnMainThread(Action taction, std::any tparam);
  static void QueueOnMainThread(Action taction, std::any tparam, float time);
  // Waits (polling every 100 ms) while 8 jobs run, then starts the job on a worker.
  static void RunAsync(std::function<void()> a);
  // The worker's side: runs the job, drops what it throws, frees its slot.
  static void RunAction(const std::function<void()>& action);
  static int numThreads() { return numThreads_.load(); }

  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  static double GameTimeNow();

  std::mutex actionsLock_;
  std::vector<NoDelayedQueueItem> _actions;
  std::mutex delayedLock_;
  std::vector<DelayedQueueItem> _delayed;
  std::vector<NoDelayedQueueItem> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;

  static inline std::atomic<int> numThreads_{0};
  static inline std::mutex currentLock_;
  static inline ThreadHelp* _current = nullptr;
  static inline std::atomic<uint64_t> initializedWorld_{0};
  static inline std::atomic<double> gameTime_{0};
  static inline std::thread::id mainThread_;
};

}  // namespace Korvel
