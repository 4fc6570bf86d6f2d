#pragma once
// The arena on sheets of the test's own: a new game whose arena is unlocked,
// with a ladder laid out by the test.
#include <string>
#include <vector>

#include "game/battle/arena/ArenaLadder.h"
#include "game/core/global/GlobalFunction.h"
#include "tests/save/SaveAccessorTest.h"

namespace korvel::test {

class ArenaFixture : public SaveAccessorTest {
 protected:
  ArenaFixture();

  // A new game with the arena unlocked and an empty ladder.
  Korvel::ArenaRankData& Arena();
  // A ladder of robots 1..robots at places 1..robots + 1 (scores falling by
  // one from 10000) with the player's entry at playerPlace.
  Korvel::ArenaRankData& Ladder(int robots, int playerPlace);
  // An entry of the ladder by its robot id (1001 for the player).
  Korvel::ArenaRobotData& Entry(int id);
  Korvel::Shared<Korvel::ArenaRobotData> SharedEntry(int id);
  // The places of the offers, in their order.
  static std::vector<int> OfferPlaces();
  // The matching rule's bands, as start-up reads them.
  static void Rules(std::vector<int> front, std::vector<int> back);
};

}  // namespace korvel::test
