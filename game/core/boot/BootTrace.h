#pragma once
// Lets a watcher (the developer console, a test) see each start-up step as it
// begins, by name, in the order the steps run.
#include <functional>
#include <string_view>

namespace Korvel::BootTrace {

using Listener = std::function<void(std::string_view step)>;

int AddListener(Listener listener);
void RemoveListener(int id);
void StepBegins(std::string_view step);

}  // namespace Korvel::BootTrace
