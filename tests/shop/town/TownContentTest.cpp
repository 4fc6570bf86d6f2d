// The packed chapter scenes hold every point the routes, rooms and fights
// walk, the city wall, the camera rig and the anchors of the camera's glides.
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/shop/MapUnlockMgr.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/camera/RaycastMgr.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

// Builds the town of both chapters from the packed content and checks that the points, lists and
// objects the game reaches by index or reference are present. No frames are run; the tests look
// only at what the set-up leaves behind. Sizes that later lines index into are asserted first, so
// a short list stops the test instead of being read past its end. The traces name the chapter and
// the room, site or room count, which tells which scene entry to mend.
class TownContentTest : public korvel::test::TownTest {};

TEST_F(TownContentTest, EveryRouteRoomAndFightSiteHasItsPoints) {
  for (int chapter : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapter);
    FreshTown();
    // All eight rooms are owned, the same number the loop below walks through.
    NewGame(8, 2, chapter);
    BuildTown(chapter);
    const RouteController& r = *RouteController::Ins();
    // Point 7 is the eighth entry, hence at least 8; in the same way point 2 of the bus route
    // needs 3.
    EXPECT_GE(r.in_TOCheckCash_Path.size(), 8u) << "the tutorial walks points 1 to 7";
    EXPECT_GE(r.in_BusToDoor.size(), 3u) << "the first boosted customer starts at point 1 heading for point 2";
    // The list holds pointers, so the route vectors are not copied.
    for (const auto* route : {&r.out_TOCheckCash_Path, &r.in_ToShopRoom1_Path, &r.in_ToShopRoom2_Path,
                              &r.out_ToDoor1_Path, &r.out_ToDoor2_Path, &r.pathIn_bus, &r.pathOut_bus})
      EXPECT_FALSE(route->empty());
    ASSERT_EQ(Area_Store_Mgr::Ins()->room.size(), 8u);
    for (int k = 0; k < 8; ++k) {
      SCOPED_TRACE(testing::Message() << "room " << k);
      const Area_Store_Queue& q = *Queue(k);
      EXPECT_GE(q.QueuePosArray.size(), 3u);
      // Asserted because the next line follows lineCheckTrans, and a null one would crash the
      // test.
      ASSERT_TRUE(q.lineCheckTrans && q.lineCheck2Trans && q.lineCheck4Trans);
      EXPECT_GT(q.lineCheckTrans->childCount(), 0);
      const Area_Store_Path& p = *Path(k);
      ASSERT_GE(p.sitPosArr.size(), 3u);
      for (const auto& seat : p.sitDownArr) EXPECT_TRUE(seat[0] && seat[1] && seat[2]);
      EXPECT_FALSE(p.ExitDoorPosArr.empty());
      EXPECT_FALSE(p.combatPatn_Enter.empty());
      EXPECT_FALSE(p.combatPatn_Exit.empty());
      EXPECT_TRUE(p.waitopen);
      EXPECT_GE(p.workerPos.size(), 3u) << "a desk spot per clerk";
      ASSERT_EQ(p.forgingPos.size(), 6u) << "a bench per forger";
      for (const auto& bench : p.forgingPos) EXPECT_FALSE(bench.empty());
    }
    const BattleSystem& b = *BattleSystem::Ins();
    for (int i = 0; i < BattleSystem::maxGameLevel; ++i) {
      SCOPED_TRACE(testing::Message() << "site " << i);
      ASSERT_TRUE(b.RoomCombats[static_cast<size_t>(i)]);
      const MonsterPos& places = b.RoomCombats[static_cast<size_t>(i)]->monsterPosPath;
      // A ring without places would refuse its warriors, so both rings need at least one at every
      // site.
      EXPECT_GT(places.AtkPos_near.Capacity(), 0);
      EXPECT_GT(places.AtkPos_far.Capacity(), 0);
    }
    // The last site needs two points each way: 0 for melee warriors and 1 for archers.
    EXPECT_EQ(b.RoomCombats[8]->in_pos.size(), 2u);
    EXPECT_EQ(b.RoomCombats[8]->out_pos.size(), 2u);
    const auto& flags = RoomMgrController::Ins()->flag_Pos;
    // One flag position per site, indexes 0 to 8.
    ASSERT_EQ(flags.size(), 9u);
    for (const auto& f : flags) EXPECT_TRUE(f);
  }
}

TEST_F(TownContentTest, TheChapterScenesCarryTheCityWallTheCameraRigAndTheAnchors) {
  for (int chapter : {1, 2}) {
    // Pairs of owned rooms and the index of the wall that should show. The first entry spells out
    // its type so that the plain braces after it are read as pairs too.
    for (auto [rooms, stage] : {std::pair{1, 0}, {4, 2}, {8, 4}}) {
      SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", " << rooms << " rooms");
      FreshTown();
      NewGame(rooms, 2, chapter);
      BuildTown(chapter);
      const MapUnlockMgr& wall = *MapUnlockMgr::Ins();
      // One wall more than the sheet has evolution steps, since stage 0 stands before the first
      // step.
      ASSERT_EQ(wall.cityWall.size(), Const_DataGetter::Data().Wall_Evolution.size() + 1);
      for (size_t i = 0; i < wall.cityWall.size(); ++i) {
        ASSERT_TRUE(wall.cityWall[i]);
        // Exactly one wall may be active: with 4 rooms index 2 is on and the others are off.
        EXPECT_EQ(wall.cityWall[i]->activeSelf(), static_cast<int>(i) == stage) << i;
      }
      engine::Camera* cam = engine::Camera::main();
      ASSERT_TRUE(cam);
      EXPECT_EQ(wall.camera_Set.get(), cam->GetComponentInParent<engine::TouchCameraController>());
      EXPECT_TRUE(cam->GetComponent<CameraExcursion>());
      EXPECT_TRUE(cam->GetComponent<RaycastMgr>());
      // BuildTown sets up routes, rooms and fights only, so the effect system is initialised here
      // before its anchors are read.
      EffectSystemMgr::Ins()->OnInit();
      const SceneEffertAnchor* anchors = EffectSystemMgr::Ins()->ModelEffPos();
      ASSERT_TRUE(anchors);
      // One camera anchor per room in both lists, for all eight rooms even when the save owns one.
      EXPECT_EQ(anchors->LookShopRoomPos.size(), 8u);
      EXPECT_EQ(anchors->LookShopRoomworkingArea.size(), 8u);
      EXPECT_TRUE(anchors->LookDoorPos && anchors->LookEnrollment);
    }
  }
}

}  // namespace
