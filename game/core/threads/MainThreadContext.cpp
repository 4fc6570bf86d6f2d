/*
 * Send queues an item under the mutex and sleeps until it is marked done. Pump sets both done and
 * ran, while Close sets done alone, which is how Send tells a finished callback from a dropped
 * one.
 */
#include "game/core/threads/MainThreadContext.h"

#include <atomic>


namespace Korvel {

MainThreadContext::MainThreadContext() : owner_(std::this_thread::get_id()) {}

MainThreadContext::~MainThreadContext() { Close(); }

bool MainThreadContext::Send(std::function<void()> fn) {
  // Queuing here would deadlock: the owner would wait for a pump that only it performs.
  if (std::this_thread::get_id() == owner_) {
    if (fn) fn();
    return true;
  }
  auto item = std::make_shared<Item>();
  item->fn = std::move(fn);
  std::unique_lock lock(mutex_);
  if (closed_) return false;
  queue_.push_back(item);
  doneCv_.wait(lock, [&] { return item->done; });
  return item->ran;
}

void MainThreadContext::Pump() {
  std::deque<std::shared_ptr<Item>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole queue lets callbacks run without the mutex; items sent meanwhile wait for
    // the next Pump.
    batch.swap(queue_);
  }
  for (auto& item : batch) {
    try {
      if (item->fn) item->fn();
    } catch (...) {
      std::lock_guard lock(mutex_);
      item->done = item->ran = true;
      doneCv_.notify_all();
      throw;
    }
    std::lock_guard lock(mutex_);
    item->done = item->ran = true;
    doneCv_.notify_all();
  }
}

void MainThreadContext::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  for (auto& item : queue_) item->done = true;
  queue_.clear();
  doneCv_.notify_all();
}

int CurrentThreadNumber() {
  static std::atomic<int> next{1};
  thread_local int number = next++;
  return number;
}

}  // namespace Korvel
