// The hero battle screen driven by presses: readiness, the one-click lineup,
// the VS splash, the running fight's controls and the scene-monster result.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/Time.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattlePanel_PVP_SelectMatch.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/battle/HeroicBattleSkill_Item.h"
#include "game/battle/HeroicBattle_RoleItem.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/AdsManager.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/battle/BattleScreenFixture.h"
#include "tests/support/ScreenSupport.h"
#include "tests/support/ScriptedAdNetwork.h"

namespace korvel::test {

using namespace Korvel;

namespace {

// Runs one scenario for both battle kinds: the saved lineups come out the same, while the ladder
// power changes in the arena kind alone.
class BattleScreenTest : public BattleScreenFixture {
 protected:
  // Heroes 1, 3 and 4 are of class 1; 1 and 3 are equally strong, so the tie keeps 1 first.
  void OneClickWithFrontLineHeroes(BattleType kind) {
    BattlePanel_PVP_Battle* panel = Open({1, 3, 4}, kind);
    ASSERT_TRUE(panel);
    // The height follows the number of owned heroes: three give 220 here, and the eight of the
    // press-driven test give 330.
    EXPECT_FLOAT_EQ(panel->roleItemBg_Rect->sizeDelta().y, 220);
    std::vector<int32_t> byPower = {1, 3, 4};
    PlayerDataMgr* save = PlayerDataMgr::Ins();
    std::stable_sort(byPower.begin(), byPower.end(),
                     [save](int a, int b) { return save->GetCombatVlue(a) > save->GetCombatVlue(b); });
    if (kind != BattleType::B_PVP) ArenaOpponent();
    // Taken before the press and read after it, so the check sees what the lineup did to this very
    // entry.
    const ArenaRobotData* me = GlobalFunction::PlayerArenaData();
    ASSERT_TRUE(me);
    Press(panel->onclickChose_btn.get());
    // Three owned heroes fill the first three of five slots in order of power, and -1 marks an
    // empty slot.
    const std::vector<int32_t> expected = {byPower[0], byPower[1], byPower[2], -1, -1};
    EXPECT_EQ(panel->autoChoseHeroicID, expected);
    // The arena lineup and the room lineup are both written, whichever battle is open.
    EXPECT_EQ(Saved(Common().myHeroicId_pvp), expected);
    EXPECT_EQ(Saved(Common().myHeroicId_room), expected);
    const int32_t team = SaturateToInt(save->GetArenaTeamPower());
    // Needed for the next check to mean something: with a team power of 0, a followed and an
    // ignored lineup would look alike.
    ASSERT_GT(team, 0);
    EXPECT_EQ(me->robotPower, kind == BattleType::B_PVP ? team : 0) << "the ladder power follows an arena lineup only";
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Mine(slot)) << slot;
    // Slot 3 is the first one left at -1, so no unit may stand there.
    EXPECT_FALSE(Mine(3));
    for (size_t i = 0; i < 3; ++i)
      EXPECT_TRUE(panel->heroicBattle_RoleList[i]->choseUI_obj->activeSelf()) << "on the lineup: " << i;
  }
};

TEST_F(BattleScreenTest, OneClickInAnArenaBattleTellsTheArenaOfEachSlot) { OneClickWithFrontLineHeroes(BattleType::B_PVP); }

TEST_F(BattleScreenTest, OneClickInASceneMonsterBattleTellsTheArenaNothing) {
  OneClickWithFrontLineHeroes(BattleType::B_Monster5v5);
}

TEST_F(BattleScreenTest, ChallengingAnOfferRecordsTheOpponentAndOpensItsArenaBattle) {
  Scene({1, 3, 4}, BattleType::B_Monster5v5);
  StartScreens();
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  arena.ArenaRankActive = true;
  arena.ChallengeCount = 5;
  // Place 2, for example, becomes robot 2 named "rival2". The sixth entry is flagged as the
  // player's own and stays out of the offers. Both lists share the same entry objects, which is
  // what lets the opponent be compared by pointer below.
  for (int place = 1; place <= 6; ++place) {
    auto entry = Shared<ArenaRobotData>::Make(place, place, 2000 - place, 300, "rival" + std::to_string(place), 1, place == 6);
    arena.arenaRobotDataList.Add(entry);
    if (place <= 5) arena.arenaMatchRobotIdList.Add(entry);
  }
  ArenaLadder::ForgetEntries();
  auto* select = FunctionMerge::ShowUI<BattlePanel_PVP_SelectMatch>();
  ASSERT_TRUE(select);
  Frames(1);  // the list lays its rows out
  // Row 1 is the second offer, hence robot 2 and "rival2" in the checks that follow.
  Press(select->mathItemList[1]->ChallengeBtn.get());
  EXPECT_EQ(GlobalFunction::GetMatchRobotData().get(), arena.arenaRobotDataList[1].get());
  EXPECT_FALSE(select->isShow());
  auto* battle = FunctionMerge::GetShowingUI<BattlePanel_PVP_Battle>();
  ASSERT_TRUE(battle);
  // The scene was built for a monster battle, so a kind left over from it would show up here.
  EXPECT_EQ(BattlePanel_PVP_BattleData::battleType(), BattleType::B_PVP);
  EXPECT_EQ(battle->mPanelData->enemyName, "rival2");
  EXPECT_EQ(battle->mPanelData->robotData.robotID, 2);
  EXPECT_EQ(arena.ChallengeCount, 5) << "the fight takes the challenge, not the choice";
}

TEST_F(BattleScreenTest, EachArenaFightTakesAChallengeAndNoneLeftRefuses) {
  BattlePanel_PVP_Battle* panel = Open({1, 3, 4}, BattleType::B_PVP);
  ASSERT_TRUE(panel);
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  arena.ArenaRankActive = true;
  // Two challenges allow exactly the two fights of the loop, and the press after the loop meets a
  // count of 0.
  arena.ChallengeCount = 2;
  Opponents({2, 5});
  Press(panel->onclickChose_btn.get());
  for (int fight = 1; fight <= 2; ++fight) {
    SCOPED_TRACE(fight);
    Press(panel->fight_btn.get());
    // The challenge is taken at the press, before the splash has run: 1 is left after the first
    // fight and 0 after the second.
    EXPECT_EQ(arena.ChallengeCount, 2 - fight);
    Frames(55);  // past the splash: the fight runs
    ASSERT_TRUE(HeroicBattleMgr::BeginSceneBattle());
    // Paused and taken back to readiness, the lineup can fight again.
    Press(panel->returnBattle_btn.get());
    // Leaving through the pause panel does not give the challenge back, as the next round's count
    // shows.
    Press(panel->return1_btn.get());
    EXPECT_TRUE(panel->ReadinessPanel_obj->activeSelf());
  }
  Frames(100);  // tips closer than 1.5 s to the last one are dropped
  Press(panel->fight_btn.get());
  ASSERT_FALSE(FloatingTips().empty());
  EXPECT_EQ(FloatingTips().back(), LanguageMgr::GetTranstion(2, 5));
  EXPECT_EQ(arena.ChallengeCount, 0) << "a refusal takes nothing";
  // The refusal comes before the splash, so the screen must still be at readiness.
  EXPECT_TRUE(panel->ReadinessPanel_obj->activeSelf());
  EXPECT_FALSE(panel->BeginBattle_obj->activeSelf());
}

TEST_F(BattleScreenTest, ASceneMonsterBattleDrivenByPresses) {
  BattlePanel_PVP_Battle* panel = Open({1, 2, 3, 4, 5, 6, 7, 8}, BattleType::B_Monster5v5);
  ASSERT_TRUE(panel);
  // The manager owns the network from the next lines on; this raw pointer is kept just to read
  // which ads were asked for.
  auto* ads = new ScriptedAdNetwork;
  // Every ad request has to fail at once here, because the double claim near the end checks what a
  // failed ad leaves untouched.
  ads->atOnce = EADShowResult::Fail;
  AdsManager::Ins()->UseNetwork(std::unique_ptr<IAdNetwork>(ads));
  // The speed steps are saved data, so the starting step is fixed before the cycle 1, 2, 1 is
  // checked.
  Common().speedx2 = 1;
  EXPECT_FLOAT_EQ(panel->roleItemBg_Rect->sizeDelta().y, 330);
  EXPECT_TRUE(HeroicBattleMgr::openBattlePanel());

  // An empty lineup does not fight.
  for (int i = 0; i < 5; ++i) Common().myHeroicId_room[static_cast<size_t>(i)] = -1;
  Frames(100);  // tips closer than 1.5 s to the last one are dropped
  Press(panel->fight_btn.get());
  ASSERT_FALSE(FloatingTips().empty());
  // Entry 8 is the empty-lineup notice; running out of arena challenges gives entry 5 instead.
  EXPECT_EQ(FloatingTips().back(), LanguageMgr::GetTranstion(2, 8));
  EXPECT_TRUE(panel->ReadinessPanel_obj->activeSelf());

  // Before the fight: the speed button does nothing, pause and back only click.
  panel->DoubleSpeedIcon_btn->onClick.Invoke();
  panel->returnBattle_btn->onClick.Invoke();
  EXPECT_EQ(Common().speedx2, 1);
  EXPECT_FALSE(panel->returnPanel_obj->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  Press(panel->onclickChose_btn.get());
  // Eight owned heroes are enough for all five slots, so no -1 may remain.
  for (int i = 0; i < 5; ++i) EXPECT_GT(Common().myHeroicId_room[static_cast<size_t>(i)], 0) << i;
  EXPECT_EQ(Saved(Common().myHeroicId_pvp), Saved(Common().myHeroicId_room));

  // The splash: opaque for about 0.5 s, faded in about 0.33 s more.
  Press(panel->fight_btn.get());
  EXPECT_TRUE(panel->BeginBattle_obj->activeSelf());
  EXPECT_FALSE(panel->ReadinessPanel_obj->activeSelf());
  // Units are locked in place from the press on, not just once the fight runs.
  EXPECT_FALSE(mgr_->canMoveRole);
  Frames(25);  // about 0.45 s since the press
  EXPECT_FLOAT_EQ(panel->BeginBattle_Alpha->alpha, 1);
  Frames(12);  // about 0.65 s
  EXPECT_LT(panel->BeginBattle_Alpha->alpha, 1);
  // Checked in the middle of the fade: the fight begins when the splash is gone, not when it
  // starts to clear.
  EXPECT_FALSE(HeroicBattleMgr::BeginSceneBattle());
  Frames(14);  // about 0.88 s
  EXPECT_TRUE(HeroicBattleMgr::BeginSceneBattle());
  EXPECT_TRUE(panel->InBattle_obj->activeSelf());
  EXPECT_FALSE(panel->BeginBattle_obj->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // One skill item for each of the five heroes in the lineup.
  EXPECT_EQ(panel->Skill_ItemList.size(), 5u);

  // Speed without the monthly card: 1 -> 2 -> 1.
  Press(panel->DoubleSpeedIcon_btn.get());
  EXPECT_EQ(Common().speedx2, 2);
  // Step 2 means a time scale of 1.5, not 2. The sprite index is one less than the step, so step 2
  // shows sprite 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  EXPECT_EQ(panel->DoubleSpeedIcon_nimg->curSpriteIndex, 1);
  Press(panel->DoubleSpeedIcon_btn.get());
  EXPECT_EQ(Common().speedx2, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // Step 2 is left on deliberately: the pause, the second fight and the final check all rely on
  // it.
  Press(panel->DoubleSpeedIcon_btn.get());
  EXPECT_EQ(Common().speedx2, 2);

  // Pause and continue.
  Press(panel->returnBattle_btn.get());
  EXPECT_TRUE(panel->returnPanel_obj->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  Press(panel->return2_btn.get());
  EXPECT_FALSE(panel->returnPanel_obj->activeSelf());
  // Continuing restores the scale of the chosen step. A plain reset to 1 would lose the player's
  // speed.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);

  // Back to readiness: every unit at full health again.
  AiBattle_ShopManager* front = Mine(0);
  // Half health makes the refill visible, since a unit that was never hurt would pass without one.
  front->battleInfo.curHp = front->battleInfo.maxHp / 2;
  Press(panel->returnBattle_btn.get());
  Press(panel->return1_btn.get());
  EXPECT_TRUE(panel->ReadinessPanel_obj->activeSelf());
  EXPECT_FALSE(HeroicBattleMgr::BeginSceneBattle());
  // The unit is looked up again instead of reusing the earlier pointer, so the check also holds if
  // the lineup was rebuilt.
  EXPECT_EQ(Mine(0)->battleInfo.curHp, Mine(0)->battleInfo.maxHp);
  // Readiness runs at normal speed although step 2 is still saved; the next fight picks the step
  // up again.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // Fight again, at the saved step 2; the monster side is made to fall at once.
  Press(panel->fight_btn.get());
  Frames(60);
  ASSERT_TRUE(HeroicBattleMgr::BeginSceneBattle());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  // Health 1 instead of 0 leaves the defeat to a hit in the fight, so the victory comes by its
  // usual path.
  for (const auto& unit : mgr_->All_Emeny)
    if (unit->Ai_monster) unit->Ai_monster->battleInfo.curHp = 1;
  ASSERT_TRUE(RunUntil([panel] { return panel->Victory_obj->activeSelf(); }, 30));
  ASSERT_TRUE(panel->isWin);
  EXPECT_TRUE(panel->VictoryAward_obj->activeSelf());
  EXPECT_FALSE(panel->FaillBG_obj->activeSelf());
  // Both awards the claim pays, gems and gold, in the monster's order.
  ASSERT_EQ(panel->victoryAward_ItemList.size(), 2u);
  EXPECT_EQ(panel->victoryAward_ItemList[0]->num_text->text, GlobalFunction::NumberExtension(BigInt(30)));
  EXPECT_EQ(panel->victoryAward_ItemList[1]->num_text->text, GlobalFunction::NumberExtension(BigInt(500)));
  // Seconds and percent come from the monster's pair {60, 20}; the percent is already coloured
  // when it is put into the text.
  EXPECT_EQ(panel->otherSkillAward_text->text,
            LanguageMgr::GetTranstion(66, 8, {60, std::string("<color=#7BFF11>+20%</color>")}));
  EXPECT_EQ(PlayerDataMgr::Ins()->data->monster5v5DeathNum, 1);
  // This pointer is read again after the failed ad, to show that the time was not extended.
  const sceneMonsterStatBuff* buff = PlayerDataMgr::Ins()->GetSceneMonsterSave(-1)->sceneMonsterStatBuff.get();
  ASSERT_TRUE(buff) << "the defeat grants its buff";
  EXPECT_FLOAT_EQ(buff->downTime, 60);
  EXPECT_FLOAT_EQ(buff->probat, 20);

  // The double claim needs a watched ad: this one fails.
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  const BigInt gold = PlayerDataMgr::Ins()->GetGold();
  Press(panel->VictoryRewardX2_btn.get());
  // Comparing the whole list also proves that exactly one ad was asked for.
  EXPECT_EQ(ads->asked, std::vector<AdPlacement>{AdPlacement::ad_RoomBossVictory});
  // The screen has to stay open after a failed ad, otherwise the plain claim could no longer be
  // made.
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems);
  EXPECT_FLOAT_EQ(buff->downTime, 60) << "no doubled claim, no longer buff";

  Press(panel->OverReturn_btn.get());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
  // The plain claim pays the single amounts, untouched by the failed attempt to double them.
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 30);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + BigInt(500));
  EXPECT_FALSE(HeroicBattleMgr::openBattlePanel());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Common().speedx2, 2) << "the step stays saved";
}

}  // namespace
}  // namespace korvel::test
