// The customer generator: the spawn timer, pre-seating, boosted customers,
// taking customers apart and the rooms' combat bonuses.
#include "game/battle/BattleInfo.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RouteController.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

// Sheets and the save are prepared first, then BuildTown makes the rooms, and only then does
// OnInit start the generator, because pre-seating happens inside OnInit and needs the rooms'
// seats.
class GeneratorTest : public korvel::test::TownTest {
 protected:
  // Customers per minute of flow levels 1 and 2.
  void Flow(int level1, int level2) {
    // Flow(6, 12) writes [{"Come": 6}, {"Come": 12}], which makes the spawn interval 60 / 6 = 10 s
    // at level 1 and 60 / 12 = 5 s at level 2.
    PatchSheet("CustomerCome", "[{\"Come\": " + std::to_string(level1) + "}, {\"Come\": " + std::to_string(level2) + "}]");
  }
  AIEngine& Engine() { return *AIEngine::Ins(); }
};

TEST_F(GeneratorTest, TheFirstCustomerComesOnTheFirstFrameTheTutorialAllows) {
  Flow(6, 12);
  NewGame(1).data->CurGameGuide = 3;  // before the log cabin: on hold, and no pre-seating
  BuildTown();
  Engine().OnInit();
  ASSERT_TRUE(Engine().CreateAi);
  EXPECT_TRUE(Engine().Guide);
  Frames(120);
  EXPECT_TRUE(Engine().allAi.empty());
  Engine().Guide = false;  // the tutorial's statue step
  // The hold leaves no wait behind: one frame after it ends the first customer is there, and the
  // timer then starts on a full interval.
  Frames(1);
  ASSERT_EQ(Engine().allAi.size(), 1u);
  EXPECT_FLOAT_EQ(Engine().m_GeneraAI_Time, 10.0f);
  AiMove_Base* first = Engine().allAi[0].get();
  EXPECT_EQ(NextPoint(first), RouteController::Ins()->in_TOCheckCash_Path[0]->position());
  EXPECT_EQ(first->gameObject()->name().rfind("AiSoldierBasic_", 0), 0u);
  Frames(180);  // 7 s left
  // The flow rises from 6 to 12 a minute: the panel takes the old interval less the new one off the wait.
  PlayerDataMgr::Ins()->UpCustomerFlowLv();
  // The new interval is 5 s, so 10 - 5 = 5 s come off the 7 s left and 2 s remain.
  Engine().UpGeneraAiTime(10.0f - PlayerDataMgr::Ins()->GetGenerateAiTime());
  EXPECT_NEAR(Engine().m_GeneraAI_Time, 2.0f, 1e-3f);
  // At 60 frames a second this is about 1.92 s of the 2 s left, just too early for the second
  // customer; the 0.2 s allowed below covers the rest.
  Frames(115);
  EXPECT_EQ(Engine().allAi.size(), 1u);
  ASSERT_TRUE(RunUntil([this] { return Engine().allAi.size() == 2; }, 0.2f));
  EXPECT_FLOAT_EQ(Engine().m_GeneraAI_Time, 5.0f) << "set to the new interval, not added";
}

TEST_F(GeneratorTest, PreSeatingSpreadsOverTheRoomsInListOrder) {
  Flow(5, 5);
  NewGame(3);
  BuildTown();
  // One seat of each room is taken: two free seats each.
  for (int k = 0; k < 3; ++k) {
    Path(k)->isCanComeIn[0] = Spawned();
    Path(k)->CurAiCount = 1;
  }
  // The customers made above only hold seats; taken off the list, they leave it to the pre-seated
  // ones.
  Engine().allAi.clear();
  Engine().OnInit();
  ASSERT_EQ(Engine().allAi.size(), 5u);
  std::vector<int> rooms, seats;
  std::vector<bool> melee;
  for (const auto& ai : Engine().allAi) {
    rooms.push_back(ai->roomIndex);
    seats.push_back(ai->sitIndex);
    melee.push_back(ai->MeleeWarr);
    EXPECT_EQ(ai->shoppingState, ShoppingState::onDesk);
    EXPECT_TRUE(ai->inRoom);
    EXPECT_EQ(ai->transform()->position(), Path(ai->roomIndex)->sitPosArr[ai->sitIndex]->GetChild(0)->position());
  }
  // Each pass gives every room one customer in its lowest free seat: seat 1 in rooms 0, 1 and 2,
  // then seat 2 in rooms 0 and 1. The flow of 5 is used up there, so room 2 keeps a free seat and
  // ends at 1 + 1 = 2.
  EXPECT_EQ(rooms, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(seats, (std::vector<int>{1, 1, 1, 2, 2}));
  // The body type goes with the room and not with the order of arrival: room 1 is ranged, while
  // the third and fourth customers, in rooms 2 and 0, are both melee.
  EXPECT_EQ(melee, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_EQ((std::vector<int>{Path(0)->CurAiCount, Path(1)->CurAiCount, Path(2)->CurAiCount}),
            (std::vector<int>{3, 3, 2}));
}

TEST_F(GeneratorTest, OneRoomGetsTwoPreSeatedCustomersOverTwoPasses) {
  Flow(10, 10);
  NewGame(1);
  BuildTown();
  Engine().OnInit();
  // The flow would allow 10, but there are only two passes and each seats one customer per room.
  ASSERT_EQ(Engine().allAi.size(), 2u);
  EXPECT_EQ(Path(0)->CurAiCount, 2);
  EXPECT_EQ(Path(0)->isCanComeIn[0].get(), Engine().allAi[0].get());
  EXPECT_EQ(Path(0)->isCanComeIn[1].get(), Engine().allAi[1].get());
  EXPECT_EQ(Path(0)->StudyingList.size(), 2u);
}

TEST_F(GeneratorTest, PreSeatingWaitsForTheEndOfTheTutorial) {
  Flow(10, 10);
  struct Case {
    int chapter, step;
    // The step that ends the tutorial depends on the chapter: step 6 seats customers in chapter 1
    // but not in chapter 2, which needs step 11.
    size_t seated;
  } cases[] = {{1, 5, 0}, {1, 10, 0}, {2, 6, 0}, {2, 11, 2}, {1, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " step " << c.step);
    FreshTown();
    NewGame(1, 2, c.chapter).data->CurGameGuide = c.step;
    BuildTown(c.chapter);
    AIEngine::Ins()->OnInit();
    EXPECT_EQ(AIEngine::Ins()->allAi.size(), c.seated);
  }
}

TEST_F(GeneratorTest, TheFirstOfABoostedSeriesStartsAtTheBusStop) {
  NewGame(1);
  BuildTown();
  const auto& bus = RouteController::Ins()->in_BusToDoor;
  // The first of the series heads for point 2 of the path, so three points are needed.
  ASSERT_GE(bus.size(), 3u);
  Engine().allAi.clear();
  for (int i = 0; i < 3; ++i) Engine().AdditionalCustomers(i);
  ASSERT_EQ(Engine().allAi.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    AiMove_Base* ai = Engine().allAi[static_cast<size_t>(i)].get();
    EXPECT_TRUE(ai->superSoider);
    EXPECT_EQ(ai->transform()->position(), bus[i == 0 ? 1 : 0]->position()) << i;
    EXPECT_EQ(ai->m_curIndex, i == 0 ? 2 : 0) << i;
  }
  // At the cash desk the marker goes.
  AiMove_Base* ai = Engine().allAi[0].get();
  ASSERT_TRUE(RunUntil([ai] { return ai->roomIndex == -1; }, 10));
  EXPECT_FALSE(ai->superSoiderIcon);
}

TEST_F(GeneratorTest, RemovingACustomerItDoesNotKnowStillPoolsIt) {
  NewGame(1);
  BuildTown();
  AiMove_Warrior* kept = Spawned();
  AiMove_Warrior* stranger = Spawned();
  // Takes the stranger, spawned last, off the list while its objects live on.
  Engine().allAi.pop_back();
  Engine().DestroyAi(stranger);
  EXPECT_TRUE(log_.Contains("多出来的人"));
  EXPECT_FALSE(stranger->gameObject()->activeSelf());
  // The model is checked apart from the root because activeSelf is an object's own flag and does
  // not follow its parent's.
  EXPECT_FALSE(stranger->m_modelTrans->gameObject()->activeSelf());
  Engine().DestroyAi(kept);
  EXPECT_TRUE(Engine().allAi.empty());
  EXPECT_FALSE(kept->gameObject()->activeSelf());
}

TEST_F(GeneratorTest, RoomBonusesGoToTheirBattleNumbers) {
  ShopRoomSave save;
  save.combatAddinfo = NetArray<float>(9);
  for (size_t i = 0; i < 9; ++i) save.combatAddinfo[i] = 10.9f * static_cast<float>(i + 1);
  BattleInfo info;
  // A value the bonus must overwrite: current and maximum health both end at 5, not 77 + 5.
  info.maxHp = 77;
  // Pairs of (attribute id, amount); only the ids are read, 0 and 10 add nothing.
  AIEngine::SetSoldierInfo(info, save, {1, 99, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 0, 0, 10, 0}, 0.5f);
  // Id n reads slot n - 1, and the scaled amount loses its fraction even where the field is a
  // float: id 4 gives 43.6 * 0.5 = 21.8, stored as 21. The 99 paired with id 1 has no effect.
  EXPECT_EQ(info.curHp, 5);  // trunc(10.9 * 0.5)
  EXPECT_EQ(info.maxHp, 5);
  EXPECT_EQ(info.hit, 10);
  EXPECT_EQ(info.defensive, 16);
  EXPECT_FLOAT_EQ(info.HitRate, 21);
  EXPECT_FLOAT_EQ(info.Evasion, 27);
  EXPECT_FLOAT_EQ(info.criticalRate, 32);
  EXPECT_FLOAT_EQ(info.CriticalHit, 38);
  EXPECT_FLOAT_EQ(info.parry, 43);
  EXPECT_EQ(info.defDrop_parry, 20 + 49);  // on top of the record's default 20
}

}  // namespace
