// Room combat in the town: the current point, the rings, the mob cycle, the
// kill progress, the boss challenge and its settlement, the boxes.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattlePanel_Scene_Over.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossBox.h"
#include "game/battle/BossProgre_UI.h"
#include "game/battle/BoxRewaedPanel.h"
#include "game/battle/MapCombat.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/guide/GuideMgr.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/platform/AdsManager.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedAdNetwork.h"

using namespace Korvel;

namespace {

// One analytics event as the hook received it; a test matches it by name and value.
struct Sent {
  std::string name, key, value;
};

// Builds a whole town per test and drives its combat point by direct calls. Site() and Monster()
// look up the current object at each call, because a won challenge makes another point current; a
// test that still needs the beaten point has to keep its own pointer.
class RoomCombatTest : public korvel::test::TownTest {
 protected:
  // The patch is made in the constructor, so it is in place before a test calls Town, which
  // registers a template under the same prefab name.
  RoomCombatTest() { PatchSheet("Monster", R"({"prefab": "TestMonster"})"); }

  // A saved game with rooms 1 to n at a scene level, and the town built on it.
  void Town(int rooms, int level) {
    // The reset comes first so that one test can call Town repeatedly, as the loops over cases do.
    // The recorded events are emptied too, since they would otherwise carry over from the previous
    // town.
    FreshTown();
    NewGame(rooms, level);
    GuideMgr::triggerGuideQue().clear();
    sent_.clear();
    // Installed before BuildTown, so events sent while the town is built are recorded as well.
    EventAnalyticsMgr::SetStringEventHook(
        [this](const std::string& n, const std::string& k, const std::string& v) { sent_.push_back({n, k, v}); });
    // Both templates must be registered before the town is built, because a mob already stands at
    // the point when Town returns. One template carries the Ai_Enemy component, the other is the
    // model that the patched sheet names.
    Pooled("AI_Basic_Monster", R"({"name": "AI_Basic_Monster", "components": [{"type": "Ai_Enemy"}]})");
    Pooled("TestMonster", R"({"name": "TestMonster"})");
    BuildTown();
    // As at chapter start: the scene's managers exist when the home screen opens.
    home_ = FunctionMerge::ShowUI<HomeScreenPanel>();
  }
  BattleSystem& Director() { return *BattleSystem::Ins(); }
  MapCombat* Site() { return Director().battleTab.get(); }
  GameSceneLevel& Save() { return *PlayerDataMgr::Ins()->GetGameSceneLevelSave(); }
  Ai_Enemy* Monster() { return Site()->curMonster(); }
  // Reports the death straight to the director, with no damage dealt first, so the test decides
  // exactly when a kill happens.
  void KillMob() { Director().MonsterDeath(Monster()); }
  // A warrior holding a position at the current point.
  AiMove_Warrior* Posted(bool melee) {
    AiMove_Warrior* ai = Spawned(melee);
    // EXPECT and not ASSERT, because the method returns a value and a fatal assertion needs a void
    // function. After a refusal the test is marked failed but still gets the warrior, without a
    // position.
    EXPECT_TRUE(Site()->CheckCombat(ai));
    return ai;
  }
  // Compares addresses only and never reads through ai, so it can be asked about a warrior that
  // has already left the town.
  static bool InTown(AiMove_Base* ai) {
    const auto& all = AIEngine::Ins()->allAi;
    return std::any_of(all.begin(), all.end(), [ai](const auto& r) { return r.get() == ai; });
  }
  static bool BossStepQueued() {
    const auto& queue = GuideMgr::triggerGuideQue();
    return std::any_of(queue.begin(), queue.end(),
                       [](const GuideQueue& q) { return q.guideStep == GuideStep::BattleBoss; });
  }
  // The key is not compared; an event counts when its name and value both match, wherever it
  // stands in the list.
  bool SentEvent(const std::string& name, const std::string& value) const {
    return std::any_of(sent_.begin(), sent_.end(), [&](const Sent& s) { return s.name == name && s.value == value; });
  }

  HomeScreenPanel* home_ = nullptr;
  std::vector<Sent> sent_;
};

TEST_F(RoomCombatTest, ANewGameFightsAtPointOneWithAMobAndPlacesNoBox) {
  Town(1, 2);
  // The current point's index is one below the scene level: level 2 fights at index 1, level 4 at
  // index 3.
  ASSERT_EQ(Site(), Director().RoomCombats[1].get());
  ASSERT_TRUE(Monster());
  EXPECT_EQ(Monster()->m_monsterType(), MonsterType::M_Mobs);
  // Point 1 has three rows with the boss's last, so a mob has index 0 or 1.
  EXPECT_LT(Site()->curMonsterIndex, 2) << "a mob row, not the boss row";
  EXPECT_TRUE(Monster()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Monster()->transform()->position(), Site()->monsterPosPath.mobsPos);
  // The number of kills to reach is taken from the boss row, the last one of the point.
  EXPECT_EQ(Site()->maxMonsterNum, Site()->MonsterRoomProper.back().monsterNum);
  EXPECT_TRUE(Director().bossBox.empty());
}

TEST_F(RoomCombatTest, UncollectedBoxesOfBeatenRoomsStandAtSceneStart) {
  Town(2, 4);  // rooms 0 and 1 owned: their entries are true; room 2's box waits
  ASSERT_EQ(Director().bossBox.size(), 1u);
  BossBox* box = Director().bossBox[0].get();
  EXPECT_EQ(box->roomIndex, 2);
  EXPECT_EQ(box->curBoxModel->position(), Director().RoomCombats[2]->monsterPosPath.mobsPos);
  // The model follows the parity of the room index: 2 gives the even one, while the box of index 3
  // in a later test gives BossBoxModel_odd.
  EXPECT_EQ(box->curBoxModel->name(), "BossBoxModel_even");
  EXPECT_FALSE(box->box_spine[0]->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(RoomCombatTest, ReachingTheGoalShowsTheBossFaceAndQueuesTheBossStep) {
  Town(1, 2);
  const int goal = Site()->maxMonsterNum;
  // Two short of the goal, so the first kill ends one below it and the second meets it exactly.
  Save().progress = goal - 2;
  // Another sprite is set first, so the 0 expected later proves that reaching the goal changed the
  // picture.
  home_->bossIcon_Nimg->SetSprite(1);
  KillMob();
  EXPECT_FALSE(home_->Boss_btn->gameObject()->activeSelf());
  EXPECT_FALSE(BossStepQueued());
  KillMob();
  EXPECT_EQ(Save().progress, goal);
  EXPECT_TRUE(home_->Boss_btn->gameObject()->activeSelf());
  EXPECT_EQ(home_->bossIcon_Nimg->curSpriteIndex, 0);
  EXPECT_TRUE(BossStepQueued());
  KillMob();
  EXPECT_EQ(Save().progress, goal + 1) << "kills go on counting past the goal";
  // Still one entry after the extra kill: going past the goal does not queue the boss step a
  // second time.
  EXPECT_EQ(GuideMgr::triggerGuideQue().size(), 1u);
}

TEST_F(RoomCombatTest, KillsDuringAChallengeAndBossDeathsAreNotCounted) {
  Town(1, 2);
  Save().progress = Site()->maxMonsterNum;
  Director().monsterProgress->ChallengeBoss();
  ASSERT_TRUE(Director().beginAtkBoss);
  ASSERT_EQ(Monster()->m_monsterType(), MonsterType::M_Boss);
  KillMob();
  // Two separate conditions keep a kill from counting. The first kill falls while beginAtkBoss is
  // set; with the flag cleared by hand, only the monster's type is left to rule out the second.
  Director().beginAtkBoss = false;
  KillMob();  // the boss, after the challenge
  EXPECT_EQ(Save().progress, Site()->maxMonsterNum);
}

TEST_F(RoomCombatTest, ACountdownBelowZeroLosesAndKeepsTheLevelAndTheProgress) {
  Town(1, 2);
  // Three above the goal, so a loss that reset the progress to 0 or cut it back to the goal would
  // show up as a difference.
  const int kills = Site()->maxMonsterNum + 3;
  Save().progress = kills;
  Director().monsterProgress->ChallengeBoss();
  const float time = static_cast<float>(Site()->MonsterRoomProper.back().atkBossTime);
  ASSERT_GT(time, 1);
  EXPECT_EQ(Site()->atkBossDownTime, time);
  EXPECT_EQ(Monster()->transform()->position(), Site()->monsterPosPath.bossPos);
  // Time runs at 60 frames a second. A countdown of 30 s, for example, runs for about 29.9 * 60 =
  // 1794 frames here and has 0.1 s left; the 12 frames that follow are 0.2 s and take it below
  // zero.
  Frames(static_cast<int>((time - 0.1f) * 60));
  EXPECT_TRUE(Director().beginAtkBoss) << "0.1 s left";
  Frames(12);
  EXPECT_FALSE(Director().beginAtkBoss);
  EXPECT_EQ(Save().Level, 2);
  EXPECT_EQ(Save().progress, kills);
  ASSERT_TRUE(Monster());
  EXPECT_EQ(Monster()->m_monsterType(), MonsterType::M_Mobs) << "a new mob stands at once";
  EXPECT_EQ(Site(), Director().RoomCombats[1].get());
  auto* over = FunctionMerge::GetUI<BattlePanel_Scene_Over>();
  ASSERT_TRUE(over);
  EXPECT_TRUE(over->isShow());
  EXPECT_FALSE(over->mPanelData->isWin);
  // 130 frames are about 2.17 s, a little more than the panel's two seconds.
  Frames(130);
  EXPECT_FALSE(over->isShow()) << "the result closes itself after 2 s";
}

TEST_F(RoomCombatTest, AWinAtLevelFourMovesOnLeavesABoxAndClearsTheRingsASecondLater) {
  // With four rooms owned no box stands beforehand, so the one found at the end comes from this
  // win.
  Town(4, 4);
  ASSERT_EQ(Site()->roomIndex, 3);
  // Kept because Site() returns the next point once the move has happened.
  MapCombat* beaten = Site();
  // One warrior on each ring, so the test sees both rings cleared and not just the near one.
  AiMove_Warrior* melee = Posted(true);
  AiMove_Warrior* ranged = Posted(false);
  Save().progress = beaten->maxMonsterNum;
  Director().ChallengeBoss();
  // The settlement is called directly. The level, the progress and the event are settled within
  // this call, while the warriors' removal, the box and the change of point come later.
  beaten->ChallengeBossOver(true);  // the boss died
  EXPECT_EQ(Save().Level, 5) << "won before any death animation";
  EXPECT_EQ(Save().progress, 0);
  // The value ends in the beaten level 4, although the save already says 5.
  EXPECT_TRUE(SentEvent("event_level", "level_1_4"));
  // 50 frames are 0.83 s and the 20 after them bring it to 1.17 s, so the two groups of checks lie
  // on either side of the one-second delay.
  Frames(50);
  EXPECT_TRUE(InTown(melee));
  EXPECT_TRUE(Director().bossBox.empty());
  Frames(20);
  EXPECT_FALSE(InTown(melee));
  EXPECT_FALSE(InTown(ranged));
  EXPECT_EQ(Site(), Director().RoomCombats[4].get());
  ASSERT_EQ(Director().bossBox.size(), 1u);
  EXPECT_EQ(Director().bossBox[0]->roomIndex, 3);
  EXPECT_EQ(Director().bossBox[0]->curBoxModel->name(), "BossBoxModel_odd");
  EXPECT_FALSE(beaten->curMonster());
  EXPECT_TRUE(Site()->curMonster());
}

TEST_F(RoomCombatTest, AWinAtLevelNineShowsTheTeleportAndNoBox) {
  Town(8, 9);  // every room owned: no box waits
  Save().progress = Site()->maxMonsterNum;
  Director().ChallengeBoss();
  Site()->ChallengeBossOver(true);
  Frames(70);
  EXPECT_EQ(Save().Level, 10);
  ASSERT_TRUE(Director().overEff);
  EXPECT_EQ(Director().overEff->transform()->position(), (engine::Vector3{16.52f, 3.8f, -137.35f}));
  EXPECT_TRUE(Director().bossBox.empty());
  EXPECT_FALSE(Director().monsterProgress->barShown);
}

TEST_F(RoomCombatTest, AFullNearRingRefusesMeleeWarriorsEvenWithRoomOnTheFarRing) {
  Town(1, 2);
  const auto& near = Site()->monsterPosPath.AtkPos_near;
  ASSERT_GT(near.Capacity(), 0);
  // The ring is filled by its own capacity, so the test holds for any number of near positions.
  // The far ring stays empty meanwhile, which makes the refusal below a matter of the warrior's
  // kind and not of space.
  for (int i = 0; i < near.Capacity(); ++i) Posted(true);
  EXPECT_EQ(near.Occupancy(), near.Capacity());
  AiMove_Warrior* late = Spawned(true);
  EXPECT_FALSE(Site()->CheckCombat(late));
  // A refused warrior is left without a position, so combatPos tells whether it holds one.
  EXPECT_FALSE(late->combatPos);
  EXPECT_EQ(Site()->monsterPosPath.AtkPos_far.Occupancy(), 0);
  EXPECT_TRUE(Site()->CheckCombat(Spawned(false))) << "an archer still finds a far position";
}

TEST_F(RoomCombatTest, FreeingAPositionTwiceLogsAnError) {
  Town(1, 2);
  AiMove_Warrior* ai = Posted(true);
  auto& near = Site()->monsterPosPath.AtkPos_near;
  // Each entry of AtkPos pairs a position (first) with the battle part of the warrior holding it
  // (second). An empty second means the position is free.
  EXPECT_EQ(near.AtkPos[0].second.get(), ai->ai_Battle.get());
  Site()->WarriorDie(ai);
  EXPECT_FALSE(log_.Contains("错误"));
  EXPECT_FALSE(near.AtkPos[0].second);
  EXPECT_EQ(near.Occupancy(), 0);
  // A second warrior takes the freed position before the first is released again. If the release
  // went by position and not by holder, it would throw out the newcomer.
  AiMove_Warrior* next = Posted(true);
  EXPECT_EQ(next->combatPos.get(), near.AtkPos[0].first.get()) << "the freed position is the first free one";
  Site()->WarriorDie(ai);
  EXPECT_TRUE(log_.Contains("错误"));
  EXPECT_EQ(near.AtkPos[0].second.get(), next->ai_Battle.get()) << "the other warrior keeps its position";
}

TEST_F(RoomCombatTest, MobsFollowInSheetOrderAndEachChangeStepsTheMonsterCounter) {
  Town(1, 2);
  MapCombat* site = Site();
  ASSERT_EQ(site->MonsterRoomProper.size(), 3u);
  // Starting from 0 lets the steps be read off directly: four changes must leave 4, with the
  // events numbered to match.
  Save().FireBaseSendID = 0;
  std::vector<int> rows;
  // Two mob rows and four changes run the cycle twice, as 0, 1, 0, 1 or 1, 0, 1, 0. Town has
  // already put up a mob, so the test checks the alternation and not which row comes first.
  for (int i = 0; i < 4; ++i) {
    Monster_PropertyBase monster;
    // The mob's data comes back through the argument, and its Id must agree with the group row
    // that the point now calls current.
    engine::Transform* model = site->ChangeMobsModel(monster);
    ASSERT_TRUE(model);
    EXPECT_EQ(monster.Id, site->CurMonsterRoomProper().monsterId);
    rows.push_back(site->curMonsterIndex);
  }
  EXPECT_NE(rows[0], rows[1]);
  EXPECT_EQ(rows[0], rows[2]);
  EXPECT_EQ(rows[1], rows[3]);
  EXPECT_LT(*std::max_element(rows.begin(), rows.end()), 2) << "never the boss row";
  // Rows of levels 4 and 5 lift the counter one step per change.
  EXPECT_EQ(Save().FireBaseSendID, 4);
  EXPECT_TRUE(SentEvent("event_monster", "monster_1"));
  EXPECT_TRUE(SentEvent("event_monster", "monster_4"));
}

TEST_F(RoomCombatTest, ClaimingABoxPaysItMarksItAndUpdatesTheBossButton) {
  Town(2, 4);
  ASSERT_EQ(Director().bossBox.size(), 1u);
  BossBox* box = Director().bossBox[0].get();
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  auto* panel = FunctionMerge::ShowUI<BoxRewaedPanel>(std::make_shared<BoxRewaedPanelData>(box));
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->monsterGroup_proper);
  // The group id is one above the room index: index 2 opens row 3, index 1 opens row 2.
  EXPECT_EQ(panel->monsterGroup_proper->id, 3);
  EXPECT_TRUE(panel->double_btn->gameObject()->activeSelf()) << "row 3 shows the doubling";
  EXPECT_FALSE(panel->bg_btn->interactable);
  // The button is put up by hand first; if it were hidden already, finding it hidden after the
  // claim would prove nothing.
  home_->SetBossBtn(true);
  panel->receive_btn->onClick.Invoke();
  EXPECT_FALSE(panel->isShow());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + panel->monsterGroup_proper->awardJewel);
  EXPECT_TRUE(Save().bossBox[2]);
  EXPECT_TRUE(Director().bossBox.empty());
  // The box can still be read after the claim, because it is returned to the pool and not
  // destroyed.
  EXPECT_FALSE(box->gameObject()->activeInHierarchy()) << "back in the pool";
  EXPECT_FALSE(home_->Boss_btn->gameObject()->activeSelf()) << "no box left and the goal not reached";
}

TEST_F(RoomCombatTest, ADoubledClaimPaysTwiceOnlyAfterAWatchedAd) {
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    Town(2, 4);
    auto net = std::make_unique<korvel::test::ScriptedAdNetwork>();
    // The reference is taken before the move, since net is empty afterwards. The object itself
    // does not change address when its unique_ptr is moved.
    korvel::test::ScriptedAdNetwork& ads = *net;
    // The network answers within the click, so the outcome can be checked right after Invoke
    // without running frames.
    ads.atOnce = watched ? EADShowResult::Success : EADShowResult::Fail;
    AdsManager::Ins()->UseNetwork(std::move(net));
    Frames(90);  // past the ad service's one-second guard
    BossBox* box = Director().bossBox.at(0).get();
    const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
    auto* panel = FunctionMerge::ShowUI<BoxRewaedPanel>(std::make_shared<BoxRewaedPanelData>(box));
    const int64_t award = panel->monsterGroup_proper->awardJewel;
    // With an award of 0 the paid and the unpaid outcome would look the same, so the sheet must
    // give a positive one.
    ASSERT_GT(award, 0);
    panel->double_btn->onClick.Invoke();
    ASSERT_EQ(ads.asked, std::vector<AdPlacement>{AdPlacement::ad_BossBox});
    // With an award of 50, for example, a watched ad adds 100 and a failed one adds 0. The failed
    // ad also leaves the panel open, the box standing and its saved entry false.
    EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + (watched ? 2 * award : 0));
    EXPECT_EQ(panel->isShow(), !watched);
    EXPECT_EQ(static_cast<bool>(Save().bossBox[2]), watched);
    EXPECT_EQ(Director().bossBox.size(), watched ? 0u : 1u);
    // The round with the failed ad ends with the panel still open, so it is closed before the next
    // town is built.
    FunctionMerge::HideUI<BoxRewaedPanel>();
  }
}

TEST_F(RoomCombatTest, BoxesOfTheFirstRowsAreClaimedByATapAnywhere) {
  Town(1, 3);  // room 1 owned: the box of room index 1 waits, row id 2
  BossBox* box = Director().bossBox.at(0).get();
  ASSERT_EQ(box->roomIndex, 1);
  auto* panel = FunctionMerge::ShowUI<BoxRewaedPanel>(std::make_shared<BoxRewaedPanelData>(box));
  ASSERT_EQ(panel->monsterGroup_proper->id, 2);
  // For this row both the doubling button and the receive text are hidden, which leaves the
  // background button as the way to claim. It is tried only after 92 frames, about 1.53 s, when
  // the background has appeared.
  EXPECT_FALSE(panel->double_btn->gameObject()->activeSelf());
  EXPECT_FALSE(panel->receive_Text->gameObject()->activeSelf());
  EXPECT_FALSE(panel->BG_obj->activeSelf());
  Frames(92);
  EXPECT_TRUE(panel->BG_obj->activeSelf()) << "the background 1.5 s later";
  ASSERT_TRUE(panel->bg_btn->interactable);
  panel->bg_btn->onClick.Invoke();
  EXPECT_FALSE(panel->isShow());
  EXPECT_TRUE(Save().bossBox[1]);
}

TEST_F(RoomCombatTest, ABoxOutsideTheSavedListIsPaidButMarksNothing) {
  Town(2, 4);
  BossBox* box = Director().bossBox.at(0).get();
  auto* panel = FunctionMerge::ShowUI<BoxRewaedPanel>(std::make_shared<BoxRewaedPanelData>(box));
  const std::vector<bool> before(Save().bossBox.begin(), Save().bossBox.end());
  // Valid indexes end at Length() - 1, so this is the smallest one outside the list. It is changed
  // after the panel has opened, when the reward row has already been chosen from the real index.
  box->roomIndex = Save().bossBox.Length();
  // A capture of its own that starts here, so the search covers the claim and not the building of
  // the town.
  korvel::test::LogCapture log;
  panel->receive_btn->onClick.Invoke();
  EXPECT_TRUE(log.Contains("宝箱的房间序号超出存档范围"));
  EXPECT_EQ(std::vector<bool>(Save().bossBox.begin(), Save().bossBox.end()), before);
  EXPECT_FALSE(panel->isShow());
}

TEST_F(RoomCombatTest, AWinShowsTheBeatenLevelsRowAndALevelWithoutARowKeepsThePreviousOrNone) {
  Town(2, 4);
  // The panel reads the level after the win and shows the one before it, so a saved Level of 4
  // stands for a beaten level 3. Hiding it first makes each call a new opening.
  auto show = [](int level) {
    PlayerDataMgr::Ins()->GetGameSceneLevelSave()->Level = level;
    FunctionMerge::HideUI<BattlePanel_Scene_Over>();
    return FunctionMerge::ShowUI<BattlePanel_Scene_Over>(std::make_shared<BattlePanel_Scene_OverData>(true));
  };
  // This opening has to come first: the panel keeps its row from one opening to the next, so later
  // there would be an earlier row to fall back on.
  auto* over = show(100);  // no row: the first opening has none to show
  EXPECT_FALSE(over->monsterGroup_proper);
  EXPECT_EQ(over->levelNum_Text->text, "99");
  EXPECT_EQ(over->Award1Num_text->text, "");
  EXPECT_EQ(over->Award2Num_text->text, "");
  show(4);
  ASSERT_TRUE(over->monsterGroup_proper);
  const MonsterGroup_PropertyBase& beaten = *over->monsterGroup_proper;
  EXPECT_EQ(beaten.id, 3);
  EXPECT_EQ(over->levelNum_Text->text, "3");
  const std::string gems = GlobalFunction::NumberExtension(beaten.awardJewel);
  // The gold is the mall revenue multiplied by the row's awardGold, while the gems are the row's
  // number as it stands. Both go through the same formatting as on the panel.
  const std::string gold = GlobalFunction::NumberExtension(
      GlobalFunction::Multiplication(PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1), beaten.awardGold));
  EXPECT_EQ(over->Award1Num_text->text, gems);
  EXPECT_EQ(over->Award2Num_text->text, gold);
  show(100);
  EXPECT_EQ(over->monsterGroup_proper, &beaten) << "the previous row stays";
  EXPECT_EQ(over->Award1Num_text->text, gems);
}

TEST_F(RoomCombatTest, TheResultsPartsFadeInAfterTheirDelays) {
  Town(2, 4);
  for (bool win : {true, false}) {
    SCOPED_TRACE(win);
    auto* over = FunctionMerge::ShowUI<BattlePanel_Scene_Over>(std::make_shared<BattlePanel_Scene_OverData>(win));
    ASSERT_TRUE(over->winAward && over->winText && over->fallAward && over->fallText);
    // Index 0 is the title and index 1 the rewards of the outcome being shown.
    AutoShow* parts[] = {win ? over->winText.get() : over->fallText.get(), win ? over->winAward.get() : over->fallAward.get()};
    for (AutoShow* part : parts) {
      ASSERT_TRUE(part->uiAlpha);
      // The parts are hidden through their alpha alone; their objects are active from the start.
      EXPECT_EQ(part->uiAlpha->alpha, 0) << part->gameObject()->name() << " hidden at the opening";
      EXPECT_TRUE(part->gameObject()->activeInHierarchy());
    }
    // hideTime is in seconds. For 0.5 this runs 30 + 2 frames; the two extra make up for the
    // fraction lost in the cast.
    Frames(static_cast<int>(parts[0]->hideTime * 60) + 2);
    EXPECT_EQ(parts[0]->uiAlpha->alpha, 1);
    EXPECT_EQ(parts[1]->uiAlpha->alpha, 0) << "the rewards come later than the title";
    // Only the difference is run, because the title's delay has already passed: 0.5 and then 1.0
    // would need 30 + 2 more frames.
    Frames(static_cast<int>((parts[1]->hideTime - parts[0]->hideTime) * 60) + 2);
    EXPECT_EQ(parts[1]->uiAlpha->alpha, 1);
    Frames(130);
    EXPECT_FALSE(over->isShow());
  }
}

}  // namespace

namespace {

// Gives point 1 a fixed goal of ten kills, so the tests can write texts and fill amounts as plain
// constants.
class BossBarTest : public RoomCombatTest {
 protected:
  BossBarTest() {
    // Point 1's boss row (the sixth row) needs ten kills and pays no gold.
    PatchSheet("MonsterGroup", R"([{}, {}, {}, {}, {}, {"monsterNum": 10, "awardGold": 0}])");
  }
  BossProgre_UI& Bar() { return *Director().monsterProgress; }
};

TEST_F(BossBarTest, TheBarShowsTheKillsOutOfTheGoalAndTheCallToActionOnceReached) {
  Town(1, 2);
  struct Case {
    int kills;
    const char* text;
    float fill;
    bool callToAction;
  };
  // Twelve kills are shown as 10/10 with the fill held at 1. The case with 0 kills comes after the
  // full ones, so the call to action must also go away again and not just appear.
  for (const Case c : {Case{7, "7/10", 0.7f, false}, Case{12, "10/10", 1.0f, true}, Case{10, "10/10", 1.0f, true},
                       Case{0, "0/10", 0.0f, false}}) {
    SCOPED_TRACE(c.text);
    Save().progress = c.kills;
    Bar().SetMonsterProgress();
    EXPECT_TRUE(Bar().barShown);
    EXPECT_EQ(Bar().MonsterLevel_text->text, c.text);
    EXPECT_FLOAT_EQ(Bar().MonsterProgess_fill->fillAmount(), c.fill);
    EXPECT_EQ(Bar().CanAtkBossUI->activeSelf(), c.callToAction);
  }
}

TEST_F(BossBarTest, ATapWithTooFewKillsChangesNothing) {
  Town(1, 2);
  // 9 and 10 are the two sides of the limit for a goal of ten: the same button does nothing at the
  // first and starts the challenge at the second.
  Save().progress = 9;
  Bar().atkBossButton->onClick.Invoke();
  EXPECT_FALSE(Director().beginAtkBoss);
  EXPECT_TRUE(Bar().barShown);
  EXPECT_EQ(Monster()->m_monsterType(), MonsterType::M_Mobs);
  Save().progress = 10;
  Bar().atkBossButton->onClick.Invoke();
  EXPECT_TRUE(Director().beginAtkBoss);
  EXPECT_FALSE(Bar().barShown);
  EXPECT_EQ(Monster()->m_monsterType(), MonsterType::M_Boss);
}

TEST_F(BossBarTest, ThePreviewShowsOnlyTheRewardsTheBoxHolds) {
  Town(1, 2);
  Bar().showAward_btn->onClick.Invoke();
  EXPECT_TRUE(Bar().AwardBG_obj->gameObject()->activeSelf());
  // The patched awardGold of 0 hides this reward, while the gem count below is read from the same
  // boss row.
  EXPECT_FALSE(Bar().Award1_obj->activeSelf()) << "no gold";
  EXPECT_TRUE(Bar().Award2_obj->activeSelf());
  EXPECT_EQ(Bar().award2Num_Text->text, std::to_string(Site()->MonsterRoomProper.back().awardJewel));
  EXPECT_TRUE(Bar().Award3_obj->activeSelf());
}

TEST_F(BossBarTest, AfterTheLastLevelTheBarStaysHidden) {
  Town(1, 2);
  // The first level beyond the last one. The same call shows the bar at level 2, so the level
  // alone keeps it hidden here.
  Save().Level = BattleSystem::maxGameLevel + 1;
  Bar().SetMonsterProgress();
  EXPECT_FALSE(Bar().barShown);
}

}  // namespace

namespace {

using ShopPowerTest = RoomCombatTest;

TEST_F(ShopPowerTest, TheRoomsCombatTimesTheLeastRateTheShopServesAt) {
  Town(0, 2);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetShopTotalPower(), 0) << "no opened room";
  struct Case {
    float forgeTime;
    int forgeLv;
    int expected;
  };
  // 1000 combat; the forges' rate 60 / t / 5 limits unless the time is 0.
  for (const Case c : {Case{30, 2, 400}, Case{60, 9, 200}}) {
    SCOPED_TRACE(c.forgeTime);
    Town(1, 2);
    ShopRoomSave& room = *PlayerDataMgr::Ins()->GetShopRoom_ID(1, -1);
    // The fraction checks the cut to a whole number: 1000.7 * 0.4 is 400.28 and must come out as
    // 400.
    room.curCombatNum = 1000.7f;
    room.curforgeTime = c.forgeTime;
    room.forgeLv = c.forgeLv;
    room.waiterNum = 50;  // the clerks carry more than the forges make
    // The room needs a clerk to serve at all, so one is made when the town has none.
    if (Room(0)->waiterList.empty()) Room(0)->CreateWorker_Waiter(0, false);
    ASSERT_FALSE(Room(0)->waiterList.empty());
    EXPECT_EQ(PlayerDataMgr::Ins()->GetShopTotalPower(), c.expected);
  }
}

}  // namespace
