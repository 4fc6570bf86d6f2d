// The hero battle screen in an arena challenge: the chosen opponent's team
// and power, the ladder screen closed under it, a challenge taken by each
// fight and none fought without one.
#include <gtest/gtest.h>

#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/tables/sheets/Arena_HeroBattle.h"
#include "tests/battle/HeroBattleFixture.h"
#include "tests/support/ScreenSupport.h"

namespace korvel::test {

using namespace Korvel;

namespace {

class ArenaBattleScreenTest : public HeroBattleFixture {};

TEST_F(ArenaBattleScreenTest, TheChallengeFightsTheChosenTeamAndTakesATicketEachFight) {
  Scene({1, 2, 3, 4, 5});
  StartScreens();
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  arena.ChallengeCount = 2;
  const Shared<ArenaRobotData>& robot = GlobalFunction::GetMatchRobotData();
  robot->robotPower = 400;
  FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  auto record = std::make_shared<BattlePanel_PVP_BattleData>(BattleType::B_PVP, *robot->robotName, *robot);
  BattlePanel_PVP_Battle* panel = FunctionMerge::ShowUI<BattlePanel_PVP_Battle>(record);
  ASSERT_TRUE(panel);

  // The opening: the opponent's team, made once and kept on its entry, and its power.
  const Arena_HeroBattle_PropertyBase& row = Arena_HeroBattle_DataGetter::GetDataByIndex(ArenaLadder::GetPVP_Index());
  EXPECT_EQ(panel->mPanelData->pvpEnemyIDList.size(), static_cast<size_t>(row.heroCap.at(0)));
  EXPECT_EQ(panel->mPanelData->pvpEnemyIDList, robot->pvpHeroIDList.items());
  EXPECT_EQ(panel->mPanelData->enemyFightPower, 400);
  EXPECT_EQ(mgr_->All_Emeny.size(), robot->pvpHeroIDList.size());
  EXPECT_EQ(panel->EnemyCombatTower_Text->text, GlobalFunction::NumberExtension(400));
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Main>()) << "the ladder closes under the battle";

  // Each fight takes a challenge, a second one after going back to readiness too.
  Press(panel->onclickChose_btn.get());
  Press(panel->fight_btn.get());
  EXPECT_EQ(arena.ChallengeCount, 1);
  Frames(60);
  ASSERT_TRUE(HeroicBattleMgr::BeginSceneBattle());
  Press(panel->returnBattle_btn.get());
  Press(panel->return1_btn.get());
  ASSERT_TRUE(panel->ReadinessPanel_obj->activeSelf());
  Press(panel->fight_btn.get());
  EXPECT_EQ(arena.ChallengeCount, 0);
  Frames(60);
  Press(panel->returnBattle_btn.get());
  Press(panel->return1_btn.get());

  // None left: the tip, and the fight does not start.
  Frames(100);  // tips closer than 1.5 s to the last one are dropped
  Press(panel->fight_btn.get());
  ASSERT_FALSE(FloatingTips().empty());
  EXPECT_EQ(FloatingTips().back(), LanguageMgr::GetTranstion(2, 5));
  EXPECT_TRUE(panel->ReadinessPanel_obj->activeSelf());
  EXPECT_FALSE(panel->BeginBattle_obj->activeSelf());
  EXPECT_EQ(arena.ChallengeCount, 0);
}

}  // namespace

}  // namespace korvel::test
