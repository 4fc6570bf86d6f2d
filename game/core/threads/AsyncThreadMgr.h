#pragma once
// Runs an action on the main thread for a caller on another thread, through
// the main thread's synchronisation context, and waits for it.
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/Component.h"
#include "game/core/threads/MainThreadContext.h"

namespace Korvel {

class AsyncThreadMgr : public engine::Component {
 public:
  // Made on first call, which captures the calling thread's context (call it on the main thread).
  static AsyncThreadMgr* Instance();
  void Init();
  // Without an instance the action is dropped silently.
  static void RunOnMainThread(std::function<void()> action);

  void OnDestroy() override;

 private:
  static inline std::mutex lock_;
  static inline AsyncThreadMgr* instance = nullptr;
  static inline std::shared_ptr<MainThreadContext> sync;
  int pumpHook_ = 0;
};

}  // namespace Korvel
