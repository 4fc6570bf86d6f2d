#pragma once
// The main thread's synchronisation context: other threads send it a callback
// and wait until the main thread has run it (in Pump, which its owner calls
// once per frame). Sent from the main thread itself, the callback runs at once.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Korvel {

class MainThreadContext {
 public:
  // Made on the main thread.
  MainThreadContext();
  ~MainThreadContext();
  // Runs fn on the main thread and returns after it has run (false when the
  // context closed first and fn was dropped).
  bool Send(std::function<void()> fn);
  void Pump();
  // Drops what waits and releases the waiting threads.
  void Close();

 private:
  struct Item {
    std::function<void()> fn;
    bool done = false;
    bool ran = false;
  };
  std::thread::id owner_;
  std::mutex mutex_;
  std::condition_variable doneCv_;
  std::deque<std::shared_ptr<Item>> queue_;
  bool closed_ = false;
};

// A small number naming the calling thread in logs.
int CurrentThreadNumber();

}  // namespace Korvel
