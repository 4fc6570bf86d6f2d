/*
 * Keeps the application's focus, quit flag, version and platform in one Runtime extension and
 * passes lifecycle events on. An event goes first to the components found by Receivers, through
 * Broadcast, and then to the registered listeners. Both rounds run over a snapshot, so handlers
 * may add or remove objects and listeners meanwhile.
 */
#include "engine/platform/Application.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeState.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/util/Log.h"

namespace engine::Application {

namespace {

struct AppState {
  bool focused = true;
  bool quit = false;
  std::string version = "1.0.0";
  RuntimePlatform platform = RuntimePlatform::Android;
  // One counter serves the three listener lists, so an id is unique across them and RemoveListener
  // needs no kind.
  int nextId = 1;
  std::vector<std::pair<int, std::function<void(bool)>>> focus, pause;
  std::vector<std::pair<int, std::function<void()>>> quitFns;
};

AppState& S() { return Runtime::Get().Extension<AppState>(); }

// Components of active objects, awake ones only.
std::vector<Ref<Component>> Receivers() {
  std::vector<Ref<Component>> out;
  for (GameObject* g : Runtime::Get().AllObjects(false))
    for (auto& c : g->components())
      if (detail::Access::bk(c.get()).awoken && !detail::Access::bk(c.get()).destroyed) out.emplace_back(c.get());
  return out;
}

template <class Fn>
void Broadcast(const char* what, Fn&& fn) {
  // The list is complete before the first call; a component whose Ref has since become null is
  // skipped.
  for (auto& r : Receivers())
    if (Component* c = r.get()) detail::SafeCall(c, what, [&] { fn(c); });
}

}  // namespace

void SetFocus(bool hasFocus) {
  // Stored before anyone is told, so a handler that asks isFocused() gets the new value.
  S().focused = hasFocus;
  Broadcast("OnApplicationFocus", [&](Component* c) { c->OnApplicationFocus(hasFocus); });
  // A listener removed during this loop is still called this once, because the copy holds it.
  auto copy = S().focus;
  for (auto& [id, fn] : copy) fn(hasFocus);
}

void SetPause(bool paused) {
  Broadcast("OnApplicationPause", [&](Component* c) { c->OnApplicationPause(paused); });
  auto copy = S().pause;
  for (auto& [id, fn] : copy) fn(paused);
}

void Quit() {
  if (S().quit) return;
  // Set before the broadcast, so a handler that calls Quit() again returns at the check above
  // instead of starting a second round.
  S().quit = true;
  Broadcast("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  auto copy = S().quitFns;
  for (auto& [id, fn] : copy) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a quit listener: ") + e.what());
    }
  }
  // Comes last so that settings changed by quit handlers and listeners are saved too.
  PlayerPrefs::Save();
}

bool quitRequested() { return S().quit; }
bool isFocused() { return S().focused; }

int AddFocusListener(std::function<void(bool)> fn) {
  int id = S().nextId++;
  S().focus.emplace_back(id, std::move(fn));
  return id;
}
int AddPauseListener(std::function<void(bool)> fn) {
  int id = S().nextId++;
  S().pause.emplace_back(id, std::move(fn));
  return id;
}
int AddQuitListener(std::function<void()> fn) {
  int id = S().nextId++;
  S().quitFns.emplace_back(id, std::move(fn));
  return id;
}
void RemoveListener(int id) {
  auto& s = S();
  std::erase_if(s.focus, [id](auto& p) { return p.first == id; });
  std::erase_if(s.pause, [id](auto& p) { return p.first == id; });
  std::erase_if(s.quitFns, [id](auto& p) { return p.first == id; });
}

const std::string& version() { return S().version; }
void setVersion(std::string v) { S().version = std::move(v); }
RuntimePlatform platform() { return S().platform; }
void setPlatform(RuntimePlatform p) { S().platform = p; }

}  // namespace engine::Application
