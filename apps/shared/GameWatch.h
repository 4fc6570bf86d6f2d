#pragma once
// Lines a run prints of what the game does by itself: each screen that shows
// or hides ("screen shown StoreRoomPanel at 62.5s") and each analytics event
// it sends ("analytics event_monster monster_lv=monster_3 at 80s").
#include <string>
#include <vector>

namespace korvel::app {

class GameWatch {
 public:
  // Attaches to the game's analytics events (text and number values);
  // detaches when destroyed.
  GameWatch();
  ~GameWatch();
  GameWatch(const GameWatch&) = delete;
  GameWatch& operator=(const GameWatch&) = delete;

  // The simulated seconds the next lines are stamped with.
  void SetTime(double now) { now_ = now; }
  // Compares the showing screens with those of the last call; call after each frame.
  void PollScreens();

 private:
  double now_ = 0;
  int doubleListener_ = 0;
  std::vector<std::string> showing_;  // type names, in the screen manager's order
};

}  // namespace korvel::app
