/*
 * Workers share one mutex-guarded queue. Post adds a job and wakes one of them, Drain sleeps until
 * the queue is empty and no job is running, and the destructor raises the stop flag, wakes all and
 * joins them.
 */
#include "game/core/threads/WorkerPool.h"

#include "engine/util/Log.h"

namespace Korvel {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::Drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to do
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Counted before the lock is released, so Drain does not take an empty queue for idleness
    // while this job still runs. Unlocking lets Post and the other workers proceed meanwhile.
    ++running_;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("后台任务出错:") + e.what());
    } catch (...) {
      engine::Log::Error("后台任务出错");
    }
    lock.lock();
    --running_;
    if (jobs_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace Korvel
