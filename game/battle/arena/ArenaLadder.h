#pragma once
// The arena calls that the saved game makes: challenge tickets, the unlock
// check and the robots' drift. The tickets are complete; the unlock and the
// drift come with the arena's own work, and until then each call is counted
// (robotDrifts, unlockChecks) and changes nothing.
#include <cstdint>

namespace Korvel {

class ArenaLadder {
 public:
  ArenaLadder() = delete;

  // Adds tickCount challenges; a negative amount is logged and added all the same.
  static void AddArenaTick(int32_t tickCount);
  // One drift of every robot on the ladder.
  static void Arena_UpdateRobot();
  // Switches the arena on once its conditions hold.
  static void CheckArenaUnlock();

  // Calls made so far in this running game.
  static int robotDrifts();
  static int unlockChecks();
};

}  // namespace Korvel
