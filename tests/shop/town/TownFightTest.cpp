// Warriors leaving the last room fight at the current site on the packed
// content: the body clips' events land their hits and end their attacks,
// the monster's clips hit back.
#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

class TownFightTest : public korvel::test::TownTest {
 protected:
  TownFightTest() {
    NewGame(1);
    BuildTown();
  }
  MapCombat* Site() { return BattleSystem::Ins()->battleTab.get(); }
};

TEST_F(TownFightTest, AWarriorFromTheLastRoomFightsTheSitesMonsterThroughTheClips) {
  ASSERT_NE(Site(), nullptr);
  // The site put up its first mob from the packed templates.
  Ai_Enemy* monster = Site()->monsterPosPath.monster.get();
  ASSERT_NE(monster, nullptr);
  ASSERT_TRUE(monster->monsterInfo);
  AiMove_Warrior* ai = Spawned();
  ai->SetRoomIndex(0);
  Ai_WarriorBase* w = ai->ai_Battle.get();
  w->battleInfo.curHp = w->battleInfo.maxHp = 1000000;
  w->battleInfo.hit = 1;
  RoomMgrController::Ins()->ExitDoorOverEvent(ai);
  ASSERT_TRUE(RunUntil([w] { return w->beginBattle; }, 30));
  EXPECT_EQ(ai->ai_Monster.get(), monster);
  EXPECT_EQ(Site()->monsterPosPath.AtkPos_near.AtkPos[0].second.get(), w);
  const int32_t full = monster->monsterInfo->curHp;
  ASSERT_TRUE(RunUntil([&] { return monster->monsterInfo->curHp < full && w->battleInfo.curHp < 1000000; }, 20));
  // Each attack ends through its clip: the warrior is waiting on its cooldown again at some frame.
  EXPECT_TRUE(RunUntil([w] { return !w->beginAtk; }, 5));
}

}  // namespace
