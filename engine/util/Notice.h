#pragma once
// A message the player needs (where a damaged file went, a setting dropped, a
// refused line of a run script): logged at error level while the process log
// is on, and printed to stderr on a line of its own while it is off, so that
// the player's build still says it.
#include <string>
#include <string_view>

namespace engine::Log {

void Notice(std::string_view message);

// The notices of one source that may fire every frame (a script line): a
// notice is said the first time, a repeat of the last one only counted, and
// the count said once, when the source says something else, succeeds
// (Settle) or ends (Settle).
class RepeatedNotice {
 public:
  void Say(std::string message);
  // Says how often the last notice came again, if it did; the next notice is said whatever it is.
  void Settle();

 private:
  std::string last_;
  long repeats_ = 0;
};

}  // namespace engine::Log
