// The room set on the packed chapter-1 town: which room can be bought, what
// buying one asks of the next, and the markers of the positions not yet shops.
#include <gtest/gtest.h>

#include "game/save/records/GameSceneLevel.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "tests/shop/rooms/RoomTest.h"
#include "tests/support/LogCapture.h"

namespace korvel::test {
namespace {

using namespace Korvel;

class RoomSetTest : public RoomTest {
 protected:
  // Writes one letter per room by using the state's number as an index into "owl", so 0 gives o, 1
  // gives w and 2 gives l. Reordering the enum would change the letters.
  static std::string States() {
    std::string out;
    for (const auto& r : Area_Store_Mgr::Ins()->room) out += "owl"[static_cast<int>(r->roomState)];
    return out;
  }
  GameSceneLevel& Level() { return *PlayerDataMgr::Ins()->GetGameSceneLevelSave(); }
  // An empty string stands for a marker that is missing or hidden; otherwise the name is cut
  // before its bracket.
  static std::string Marker(const Area_Store_LvMgr::Marker& m) {
    const engine::GameObject* g = m.get();
    if (!g || !g->activeInHierarchy()) return "";
    const std::string& name = g->name();
    return name.substr(0, name.find('('));
  }
};

TEST_F(RoomSetTest, ARoomCanBeBoughtOnlyAsTheNextRoomBelowTheSceneLevelWithItsBossBox) {
  // o: open, w: can be bought now, l: locked.
  struct Case {
    const char* what;
    int owned, sceneLevel;
    bool box3;
    const char* states;
  } const cases[] = {
      {"three owned rooms: room 3 is asked, rooms 4 to 7 are locked", 3, 9, true, "ooowllll"},
      {"its id must be below the scene level", 3, 4, true, "ooolllll"},
      {"its boss box must be taken", 3, 9, false, "ooolllll"},
  };
  // With three rooms owned the candidate is index 3, whose id is 4. At scene level 9 the id is
  // below the level, but at level 4 it is not, and the room stays locked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshTown();
    NewGame(c.owned, c.sceneLevel);
    // The boss box has the same index as the room it opens, and it is set before BuildTown so that
    // the first states already take it into account.
    Level().bossBox[3] = c.box3;
    BuildTown();
    EXPECT_EQ(States(), c.states);
  }
}

TEST_F(RoomSetTest, BuyingARoomAsksTheNextOneOnlyWhileItsIdStaysBelowTheSceneLevel) {
  struct Case {
    const char* what;
    int owned, sceneLevel;
    const char* after;
  } const cases[] = {
      {"room 5 bought at scene level 8 asks room 6", 5, 8, "oooooowl"},
      {"room 6 bought at scene level 8 asks nothing", 6, 8, "oooooool"},
      {"room 7 bought asks nothing", 7, 9, "oooooooo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshTown();
    NewGame(c.owned, c.sceneLevel);
    // With all boxes taken, the scene level alone decides whether the next room is asked.
    for (int i = 0; i < Level().bossBox.Length(); ++i) Level().bossBox[static_cast<size_t>(i)] = true;
    BuildTown();
    // UnlockRoom takes an index, so 5 buys the room with id 6. The next has id 7, below level 8,
    // and is asked; after index 6 the next id is 8, which is not below 8.
    Area_Store_Mgr::Ins()->UnlockRoom(c.owned);
    EXPECT_EQ(States(), c.after);
    EXPECT_TRUE(PlayerDataMgr::Ins()->GetShopRoom_ID(c.owned + 1)) << "the save owns the room";
  }
  LogCapture log;
  // Indices end at 7, so 8 must be logged as an error.
  Area_Store_Mgr::Ins()->UnlockRoom(8);
  EXPECT_TRUE(log.Contains("解锁房间有误"));
}

TEST_F(RoomSetTest, ATakenBossBoxTurnsTheFightMarkerIntoAReadyToBuyMarker) {
  // Ids 1 and 2 are owned, ids 3 and 4 lie below the scene level, id 5 is at it and id 6 is past
  // it, so the positions from 2 to 5 cover each kind of marker.
  NewGame(2, 5);
  Level().bossBox[2] = true;
  Level().bossBox[3] = false;
  BuildTown();
  Area_Store_LvMgr* looks = Area_Store_LvMgr::Ins();
  EXPECT_EQ(Marker(looks->waitUnlock[2]), "waitUnlockRoom_1");
  EXPECT_EQ(Marker(looks->waitUnlock[3]), "battleRoom_2");
  EXPECT_EQ(Marker(looks->combatRoom[4]), "battleRoom_1") << "the fight of the scene level";
  EXPECT_EQ(Marker(looks->lockRoom[5]), "LockRoom_2");
  EXPECT_EQ(Marker(looks->lockRoom[1]), "") << "an owned room has no marker";
  Level().bossBox[3] = true;
  // CheckBattleRoom reads the boxes again and swaps the marker at position 3, while its neighbours
  // at 2 and 4 have to stay as they were.
  looks->CheckBattleRoom();
  EXPECT_EQ(Marker(looks->waitUnlock[3]), "waitUnlockRoom_2");
  EXPECT_EQ(Marker(looks->waitUnlock[2]), "waitUnlockRoom_1");
  EXPECT_EQ(Marker(looks->combatRoom[4]), "battleRoom_1");
}

}  // namespace
}  // namespace korvel::test
