/*
 * Keeps one list of callbacks per running game under increasing ids, and passes each step name to
 * them in the order they were added.
 */
#include "game/core/boot/BootTrace.h"

#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace Korvel::BootTrace {

namespace {
struct Watchers {
  int nextId = 1;
  std::vector<std::pair<int, Listener>> listeners;
};
Watchers& S() { return engine::Runtime::Get().Extension<Watchers>(); }
}  // namespace

int AddListener(Listener listener) {
  int id = S().nextId++;
  S().listeners.emplace_back(id, std::move(listener));
  return id;
}

void RemoveListener(int id) { std::erase_if(S().listeners, [id](auto& p) { return p.first == id; }); }

void StepBegins(std::string_view step) {
  // Iterating a copy lets a listener add or remove listeners during the call; one removed then
  // still hears this step.
  auto copy = S().listeners;
  for (auto& [id, fn] : copy) fn(step);
}

}  // namespace Korvel::BootTrace
