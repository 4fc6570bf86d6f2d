/*
 * Sets up the world the arena tests run in: the constructor writes the sheets and matching bands,
 * Arena() makes a new game and empties its ladder, and Ladder() calls Arena() and fills the list.
 * The lookups read the current save through PlayerDataMgr, so a game must exist first. A further
 * call of Arena() or Ladder() replaces the lists, so entries fetched before it no longer belong to
 * the ladder.
 */
#include "tests/battle/arena/ArenaFixture.h"

namespace korvel::test {

using namespace Korvel;

ArenaFixture::ArenaFixture() {
  WriteSheet("AppConst", R"({"NoOperation": 100000, "ArenaSeasonEnd": 7, "ArenaAttempts": 5, "ArenaVipBonusChallenges": 3,
                            "ArenaBotResets": 3, "ArenaBotRefreshTime": 10, "ArenaFloorsUnlocked": 2,
                            "ArenaUnlockHeroCount": 2})");
  WriteSheet("RandomRobotName", R"([{"ID":1,"Name1":[1,1],"Name2":[1,2]}])");
  WriteSheet("StoreManager", R"([{"HeroID":1},{"HeroID":2},{"HeroID":3},{"HeroID":4},{"HeroID":5},{"HeroID":6}])");
  WriteSheet("TacticalDossier", R"([{"ID":1,"HeadIcon":501},{"ID":2,"HeadIcon":502}])");
  Rules({1, 6, 16, 41, 1}, {5, 15, 40, 100, -20});
}

ArenaRankData& ArenaFixture::Arena() {
  PlayerDataMgr& mgr = NewGame();
  ArenaRankData& arena = *mgr.data->arenaRankData;
  arena.ArenaRankActive = true;
  arena.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  arena.arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
  // Both lists were just replaced, so an entry kept from the ladder before must be dropped.
  ArenaLadder::ForgetEntries();
  return arena;
}

ArenaRankData& ArenaFixture::Ladder(int robots, int playerPlace) {
  ArenaRankData& arena = Arena();
  int id = 1;
  for (int place = 1; place <= robots + 1; ++place) {
    // The player takes a place but no robot id, so robots above it have their place as id and
    // those below one less: Ladder(3, 1) puts 1001 at place 1 and robots 1, 2, 3 at places 2, 3,
    // 4.
    const bool player = place == playerPlace;
    arena.arenaRobotDataList.Add(
        Shared<ArenaRobotData>::Make(player ? 1001 : id++, place, 10000 - place, 100, player ? "me" : "robot", 1, player));
  }
  return arena;
}

Shared<ArenaRobotData> ArenaFixture::SharedEntry(int id) {
  for (const auto& e : PlayerDataMgr::Ins()->data->arenaRankData->arenaRobotDataList)
    if (e->robotID == id) return e;
  ADD_FAILURE() << "no entry " << id;
  return {};
}

ArenaRobotData& ArenaFixture::Entry(int id) { return *SharedEntry(id); }

std::vector<int> ArenaFixture::OfferPlaces() {
  std::vector<int> places;
  for (const auto& e : PlayerDataMgr::Ins()->data->arenaRankData->arenaMatchRobotIdList) places.push_back(e->robotLevel);
  return places;
}

void ArenaFixture::Rules(std::vector<int> front, std::vector<int> back) {
  GlobalFunction::Ins()->RangeFrontProptyList = std::move(front);
  GlobalFunction::Ins()->RangeBackProptyList = std::move(back);
}

}  // namespace korvel::test
