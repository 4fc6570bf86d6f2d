/*
 * Ties a component to a shared main-thread context. The first Instance call creates both and pumps
 * the context from a frame-begin hook, RunOnMainThread sends through it, and OnDestroy unhooks and
 * closes it. One mutex guards the static pointers and is released before Send or Close is called.
 */
#include "game/core/threads/AsyncThreadMgr.h"

#include "engine/Engine.h"

namespace Korvel {

AsyncThreadMgr* AsyncThreadMgr::Instance() {
  std::lock_guard lock(lock_);
  if (!instance) {
    sync = std::make_shared<MainThreadContext>();
    engine::GameObject* host = engine::GameObject::Create("AsyncThreadMgr");
    instance = host->AddComponent<AsyncThreadMgr>();
    // The context runs what was sent to it at the start of every frame.
    std::weak_ptr<MainThreadContext> context = sync;
    instance->pumpHook_ = engine::Runtime::Get().AddFrameBeginHook([context] {
      if (auto c = context.lock()) c->Pump();
    });
  }
  return instance;
}

void AsyncThreadMgr::Init() { engine::DontDestroyOnLoad(gameObject()); }

void AsyncThreadMgr::OnDestroy() {
  engine::Runtime::Get().RemoveHook(pumpHook_);
  std::shared_ptr<MainThreadContext> old;
  {
    std::lock_guard lock(lock_);
    if (instance != this) return;
    instance = nullptr;
    old = std::move(sync);
  }
  if (old) old->Close();
}

void AsyncThreadMgr::RunOnMainThread(std::function<void()> action) {
  // This copy keeps the context alive after lock_ is released. Send may block until the next pump,
  // so holding lock_ through it would stall Instance or OnDestroy on the very thread that pumps.
  std::shared_ptr<MainThreadContext> context;
  {
    std::lock_guard lock(lock_);
    if (!instance || !sync) return;
    context = sync;
  }
  context->Send([action = std::move(action)] {
    engine::Log::Error("开始在UI线程执行任务" + std::to_string(CurrentThreadNumber()));
    if (action) action();
  });
}

}  // namespace Korvel
