#pragma once
// A fixed set of worker threads taking jobs from one queue in order. With one
// thread the jobs run strictly one after another in the order queued. The
// destructor lets every queued job finish before the threads stop.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Korvel {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // A job that throws is logged and the worker goes on.
  void Post(std::function<void()> job);
  // Blocks until every job queued so far has finished.
  void Drain();

 private:
  void Work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace Korvel
