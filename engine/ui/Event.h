#pragma once
// A control's event (a button's click, a slider's change): listeners added in
// code, plus the calls a template bound. Invoking runs the bound calls first,
// then the listeners in the order they were added; a listener may add or
// remove listeners while it runs (changes apply from the next invoke).
#include <functional>
#include <utility>
#include <vector>

#include "engine/templates/FieldIO.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  int AddListener(Listener fn) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  // Code's listeners only; bound calls stay, as in the editor.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return int(listeners_.size()); }
  void Invoke(Args... args) {
    auto bound = persistent;
    for (const PersistentCall& c : bound) c.Invoke();
    auto copy = listeners_;
    for (auto& [id, fn] : copy)
      if (fn) fn(args...);
  }

  std::vector<PersistentCall> persistent;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
