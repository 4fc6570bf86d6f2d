// The customers' road: routes, the room decision, the column of rooms and
// the way to the fight.
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/RoomFlag.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

// Puts customers at chosen points of a built town, calls the routing code on them and compares the
// path they get with the scene's own route points. A test writes the save with NewGame before
// BuildTown, because owned rooms and scene level decide which rooms and which fight site the town
// has. NextPoint and Heading read a planned path without waiting, while RunUntil and SeatedRoom
// run frames until the walk reaches a state. Scene levels count from 1 and site indexes from 0, so
// level 2 means site 1.
class RoutesTest : public korvel::test::TownTest {
 protected:
  RoomMgrController& Rooms() { return *RoomMgrController::Ins(); }
  // A customer standing outside the rooms, coming from room `from` (-1: the cash desk).
  AiMove_Warrior* Outside(int from, bool melee = true) {
    AiMove_Warrior* ai = Spawned(melee);
    // Only the room index is set here; no walk is started, so the test chooses the routing call
    // itself.
    ai->SetRoomIndex(from);
    return ai;
  }
  // Walks until the customer sits in a room (its room index) or holds a fight position (-1).
  int SeatedRoom(AiMove_Base* ai, float seconds = 20) {
    // The result of the wait is dropped, so running out of time also gives -1. A test that needs a
    // real arrival at the fight checks AtFight afterwards.
    RunUntil([ai] { return ai->shoppingState == ShoppingState::onDesk || ai->combatPos; }, seconds);
    return ai->shoppingState == ShoppingState::onDesk ? ai->roomIndex : -1;
  }
  // Ends a visit as the sale does: the customer leaves its seat.
  void EndVisit(AiMove_Base* ai) {
    // SeatedRoom stops at onDesk, so a state left there would end the next wait at once with the
    // old room.
    ai->shoppingState = ShoppingState::toExit;
    Path(ai->roomIndex)->NextComein(ai);
  }
  MapCombat* Site() { return BattleSystem::Ins()->battleTab.get(); }
  // combatPos can be set while the warrior is still walking to it, so arrival also needs the
  // stopped state.
  bool AtFight(AiMove_Base* ai) { return ai->combatPos && ai->aiState == AiState::stop; }
};

TEST_F(RoutesTest, AFreshCustomerWalksFromTheEntranceIntoRoomZero) {
  NewGame(1);
  BuildTown();
  AiMove_Warrior* ai = Spawned();
  RouteController::Ins()->GoToCheskCash_Path(ai);
  // Checked before a single frame runs: the customer already stands on the first point of the
  // route.
  EXPECT_EQ(ai->transform()->position(), RouteController::Ins()->in_TOCheckCash_Path[0]->position());
  EXPECT_EQ(SeatedRoom(ai), 0);
  EXPECT_EQ(ai->sitIndex, 0);
}

TEST_F(RoutesTest, FromTheCashDeskTheLessLoadedFirstRoomWins) {
  // The expected room is the one with fewer customers, seated plus queued: 3+0 against 2+0 picks
  // room 1, and 2+1 against 2+1 is a tie for room 0. In the first row room 0 carries 6 against 0
  // and still wins, because room 1 is not owned.
  struct Case {
    const char* what;
    int rooms;
    int seated0, queued0, seated1, queued1;
    int room;
  } cases[] = {
      {"only room 0 owned", 1, 3, 3, 0, 0, 0},
      {"a tie goes to room 0", 2, 2, 1, 2, 1, 0},
      {"room 1 carries less", 2, 3, 0, 2, 0, 1},
      {"room 0 carries less", 2, 1, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world per case keeps the counts and queues written below from leaking into the next
    // one.
    FreshTown();
    NewGame(c.rooms);
    BuildTown();
    // Counts and queue entries are written directly, so the load is exact without walking
    // customers to their places.
    Path(0)->CurAiCount = c.seated0;
    Path(1)->CurAiCount = c.seated1;
    for (int i = 0; i < c.queued0; ++i) Queue(0)->_inQueueAiList.push_back(Spawned());
    for (int i = 0; i < c.queued1; ++i) Queue(1)->_inQueueAiList.push_back(Spawned());
    AiMove_Warrior* ai = Outside(-1);
    Rooms().ExitDoorOverEvent(ai);
    EXPECT_EQ(ai->shoppingState, ShoppingState::outRoom);
    EXPECT_EQ(NextPoint(ai), Queue(c.room)->lineCheckPoint);
    // The room decides the fighting style: the customer spawns as melee and must be an archer once
    // sent to room 1.
    EXPECT_EQ(ai->MeleeWarr, c.room == 0);
  }
}

TEST_F(RoutesTest, EachColumnVisitsItsRoomsThenGoesToTheFight) {
  NewGame(4, 2);
  BuildTown();
  for (bool melee : {true, false}) {
    SCOPED_TRACE(melee ? "melee" : "ranged");
    AiMove_Warrior* ai = Spawned();
    RouteController::Ins()->GoToCheskCash_Path(ai);
    // Set before any frame runs, so the load is in place when the customer reaches the cash desk
    // and a room is chosen.
    if (!melee) Path(0)->CurAiCount = 3;  // room 0 full: the customer takes room 1 and turns archer
    std::vector<int> visited;
    for (int room; (room = SeatedRoom(ai)) >= 0;) {
      visited.push_back(room);
      // The pretended load has done its work once the first room is chosen, so it is taken back.
      if (!melee && visited.size() == 1) Path(0)->CurAiCount = 0;
      EndVisit(ai);
    }
    // Columns step by two rooms: with four owned, the even one is 0, 2 and the odd one 1, 3.
    EXPECT_EQ(visited, melee ? (std::vector<int>{0, 2}) : (std::vector<int>{1, 3}));
    EXPECT_EQ(ai->MeleeWarr, melee);
    ASSERT_TRUE(RunUntil([&] { return AtFight(ai); }, 20));
    const auto& ring = melee ? Site()->monsterPosPath.AtkPos_near : Site()->monsterPosPath.AtkPos_far;
    // Both passes share one town. The archer still gets place 0, because the melee warrior before
    // it stands in the other ring.
    EXPECT_EQ(ai->combatPos.get(), ring.AtkPos[0].first.get());
    EXPECT_EQ(ring.aiList.back().get(), ai);
    EXPECT_EQ(ai->ai_Battle->battleRoomIndex, 1);
    // Holds warriors still on their way to a site, so it must be empty after the arrival.
    EXPECT_TRUE(Rooms().goToBattlePath.empty());
  }
}

TEST_F(RoutesTest, AFullQueueSkipsToTheNextRoomOfTheColumn) {
  // Six rooms make the even column 0, 2, 4, so there is an owned room left after room 2 is
  // skipped.
  NewGame(6);
  BuildTown();
  AiMove_Warrior* ai = Outside(0);
  Rooms().QuqueIsFull(RoomType::_shopRoom, 2, ai);
  // The skip first leads past room 2's exit door; only then does the walk go on to room 4.
  EXPECT_EQ(Heading(ai), Path(2)->ExitDoorPosArr.back());
  EXPECT_EQ(SeatedRoom(ai), 4);
}

TEST_F(RoutesTest, LeavingTownEndsAtTheTownEdgeAndRemovesTheCustomer) {
  NewGame(2);
  BuildTown();
  AiMove_Warrior* ai = Outside(1);
  Rooms().QuqueIsFull(RoomType::_shopRoom, 1, ai);
  EXPECT_EQ(Heading(ai), Queue(1)->lineCheck4Point);
  // An odd room: out by the odd column's exit, then the last leg, then gone.
  const auto& routes = *RouteController::Ins();
  // The waits run one after the other, so they also prove the order of the two legs.
  EXPECT_TRUE(RunUntil([&] { return NextPoint(ai) == routes.out_ToDoor2_Path[0]->position(); }, 10));
  EXPECT_TRUE(RunUntil([&] { return NextPoint(ai) == routes.out_TOCheckCash_Path[0]->position(); }, 10));
  ASSERT_TRUE(RunUntil([ai] { return !ai->gameObject()->activeSelf(); }, 20));
  // Only one customer was spawned, so an empty list means that this one was taken out.
  EXPECT_TRUE(AIEngine::Ins()->allAi.empty());
}

TEST_F(RoutesTest, AFullRingSendsTheWarriorOutOfTown) {
  NewGame(2);
  BuildTown();
  auto& ring = Site()->monsterPosPath.AtkPos_near;
  // A place counts as taken when its second member holds a warrior, so filling these leaves no
  // free place without any walking.
  for (auto& entry : ring.AtkPos) entry.second = Spawned()->ai_Battle;
  AiMove_Warrior* ai = Outside(0);
  Rooms().Combat(ai);
  EXPECT_FALSE(ai->combatPos);
  // The site is at index 1, so the way out is room 1's fight exit although the warrior came from
  // room 0.
  EXPECT_EQ(NextPoint(ai), Path(Site()->roomIndex)->combatPatn_Exit[0]->position());
  EXPECT_EQ(Heading(ai), Path(Site()->roomIndex)->combatPatn_Exit.back()->position());
}

TEST_F(RoutesTest, AWalkerTurnsBackWhenTheSiteMovesOn) {
  NewGame(4, 4);  // site 3, beside room 3
  BuildTown();
  ASSERT_EQ(Site()->roomIndex, 3);
  AiMove_Warrior* ai = Outside(2);
  Rooms().ToCombat(ai);
  EXPECT_EQ(ai->ai_Battle->battleRoomIndex, 3);
  // Site 3 is odd and beside room 2 + 1: straight to the end of room 3's fight route.
  EXPECT_EQ(Heading(ai), Path(3)->combatPatn_Enter.back()->position());
  EXPECT_EQ(ai->targetLineList_vect3->size(), 1u);
  EXPECT_EQ(Rooms().goToBattlePath.size(), 1u);
  // The site advances to 4 while it walks: re-planned before the site changes, it still heads for site 3 ...
  PlayerDataMgr::Ins()->GetGameSceneLevelSave()->Level = 5;
  // The new site comes from the saved level: level 5 gives site 4.
  BattleSystem::Ins()->SetCurBattlePos();
  ASSERT_EQ(Site()->roomIndex, 4);
  EXPECT_EQ(Heading(ai), Path(3)->combatPatn_Enter.back()->position());
  // ... and there turns back through room 3's fight exit and exit door, then walks room 4's route.
  ASSERT_TRUE(RunUntil([ai] { return ai->targetLineList_vect3 && ai->targetLineList_vect3->size() == 2; }, 10));
  EXPECT_EQ(NextPoint(ai), Path(3)->combatPatn_Exit[0]->position());
  EXPECT_EQ(Heading(ai), Path(3)->ExitDoorPosArr.back());
  // The target changes only at the turn. Until then the warrior kept site 3 and its place in
  // goToBattlePath.
  EXPECT_EQ(ai->ai_Battle->battleRoomIndex, 4);
  EXPECT_TRUE(Rooms().goToBattlePath.empty());
  ASSERT_TRUE(RunUntil([this, ai] { return NextPoint(ai) == Path(4)->combatPatn_Enter[0]->position(); }, 10));
  ASSERT_TRUE(RunUntil([&] { return AtFight(ai); }, 20));
  EXPECT_EQ(ai->combatPos.get(), Site()->monsterPosPath.AtkPos_near.AtkPos[0].first.get());
}

TEST_F(RoutesTest, AfterTheLastSiteWarriorsWalkIntoTheTeleportAndLeave) {
  // Level 10 lies one past the last site, index 8 at level 9, so there is no fight left to join.
  NewGame(2, 10);
  BuildTown();
  ASSERT_TRUE(BattleSystem::Ins()->overEff);
  EXPECT_FALSE(Rooms().Room_Flag) << "no flag once every site is cleared";
  AiMove_Warrior* ai = Spawned();
  ai->SetRoomIndex(0);
  Rooms().ExitDoorOverEvent(ai);
  // Point 0 of in_pos is for melee warriors; archers use point 1.
  EXPECT_EQ(Heading(ai), BattleSystem::Ins()->RoomCombats[8]->in_pos[0]->position());
  ASSERT_TRUE(RunUntil([ai] { return !ai->gameObject()->activeSelf(); }, 30));
  EXPECT_TRUE(AIEngine::Ins()->allAi.empty());
}

TEST_F(RoutesTest, AtTheFinalSiteAFullRingSendsArchersToTheirExitPoint) {
  NewGame(2, 9);
  BuildTown();
  auto& ring = Site()->monsterPosPath.AtkPos_far;
  for (auto& entry : ring.AtkPos) entry.second = Spawned()->ai_Battle;
  AiMove_Warrior* ai = Outside(1, false);
  Rooms().ExitDoorOverEvent(ai);
  // The full ring does not change the first leg: the archer walks to the entry point and is turned
  // to the exit point from there.
  EXPECT_EQ(Heading(ai), BattleSystem::Ins()->RoomCombats[8]->in_pos[1]->position());
  ASSERT_TRUE(RunUntil([ai] { return Heading(ai) == BattleSystem::Ins()->RoomCombats[8]->out_pos[1]->position(); }, 20));
}

TEST_F(RoutesTest, TheFlagStandsAtTheCurrentFightAndCountsItsWarriors) {
  for (int rooms : {1, 2}) {
    SCOPED_TRACE(testing::Message() << rooms << " rooms");
    FreshTown();
    NewGame(rooms, 3);
    BuildTown();
    RoomFlag* flag = Rooms().Room_Flag.get();
    ASSERT_TRUE(flag);
    // Level 3 is site 2, so the flag hangs on position 2.
    EXPECT_EQ(flag->transform()->parent(), Rooms().flag_Pos[2]->transform());
    EXPECT_EQ(flag->leftFlagObj->activeSelf(), rooms > 1) << "the far count shows with more than one room";
    EXPECT_EQ(flag->rightText->text, "0/10");
    const int places = Site()->monsterPosPath.AtkPos_near.Capacity();
    // With a single place the first warrior would already fill the ring, and the white and red
    // texts could not be told apart.
    ASSERT_GT(places, 1);
    ASSERT_TRUE(Site()->CheckCombat(Spawned()));
    EXPECT_EQ(flag->rightText->text, "<color=#FFFFFF>1/" + std::to_string(places) + "</color>");
    // Starts at 1 because one warrior already holds a place. With 4 places, three more turn the
    // text into a red 4/4.
    for (int i = 1; i < places; ++i) ASSERT_TRUE(Site()->CheckCombat(Spawned()));
    EXPECT_EQ(flag->rightText->text, "<color=#FF0000>" + std::to_string(places) + "/" + std::to_string(places) + "</color>");
    EXPECT_FALSE(Site()->CheckCombat(Spawned())) << "a full near ring refuses a melee warrior";
    EXPECT_TRUE(Site()->CheckCombat(Spawned(false))) << "even with room in the far ring for archers";
  }
}

}  // namespace
