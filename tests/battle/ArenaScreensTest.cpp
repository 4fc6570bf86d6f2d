// The arena screens: the ladder screen with its rows, counters and buttons,
// the result screen, the reward claim and the reward preview.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/battle/BattlePanel_PVPRules.h"
#include "game/battle/BattlePanel_PVP_DailyRewards.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_RankRewards.h"
#include "game/battle/BattlePanel_PVP_Success.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/ExternalReviewsPanel.h"
#include "game/battle/BattlePanel_PVP_SelectMatch.h"
#include "tests/battle/arena/ArenaFixture.h"
#include "tests/support/LogCapture.h"

using namespace Korvel;

namespace {

// Texts of the sections the arena screens use read "section.index".
std::string Languages() {
  // Builds one JSON object whose keys are the section numbers, each holding fifty strings. A label
  // that shows "44.15" therefore names its own source, section 44 and entry 15, and a wrong lookup
  // can be read straight from the failed expectation.
  std::string json = R"({"_languageData": {)";
  bool first = true;
  for (int section : {1, 2, 34, 44, 69}) {
    json += (first ? "\"" : ",\"") + std::to_string(section) + "\": [";
    first = false;
    // The comma goes before each entry except the first, so the array has no trailing comma, which
    // JSON forbids.
    for (int i = 1; i <= 50; ++i) json += (i > 1 ? ",\"" : "\"") + std::to_string(section) + "." + std::to_string(i) + "\"";
    json += "]";
  }
  // The two braces close the inner map and the outer object opened in the first piece.
  return json + "}}";
}

std::string Say(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }

// The constructor writes the sheets and texts and starts a game; a test then builds its standings
// with Ladder and opens a screen, often through Main. Ladder comes first because the screens read
// the arena record it fills.
class ArenaScreensTest : public korvel::test::ArenaFixture {
 protected:
  ArenaScreensTest() {
    // Expected values further down rest on these settings: 5 attempts plus 2 bonus challenges give
    // the allowances 5 and 7, and the victory gold is the 300 a won result pays. Changing a number
    // here means changing those expectations too.
    WriteSheet("AppConst", R"({"NoOperation": 100000, "ArenaSeasonEnd": 7, "ArenaAttempts": 5, "ArenaVipBonusChallenges": 2,
                               "ArenaBotResets": 3, "ArenaBotRefreshTime": 10, "ArenaFloorsUnlocked": 2, "ArenaUnlockHeroCount": 2,
                               "ArenaChallengeCooldown": 10, "BattleVictoryGoldReward": 300})");
    // Bands: the first three single places, then ranges; 11-20 pays only its second daily slot,
    // 21-500 a reward id above 100, and no band reaches past 10000.
    WriteSheet("Arena_Rewards", R"([
      {"ID": 1, "Rank": [0, 1], "Day1": [2, 100], "Day2": [4, 50], "Day3": [0, 0], "Season1": [2, 1000], "Season2": [0, 0], "Season3": [0, 0], "Season4": [0, 0]},
      {"ID": 2, "Rank": [0, 2], "Day1": [2, 90], "Day2": [0, 0], "Day3": [0, 0], "Season1": [2, 900], "Season2": [0, 0], "Season3": [0, 0], "Season4": [0, 0]},
      {"ID": 3, "Rank": [0, 3], "Day1": [2, 80], "Day2": [0, 0], "Day3": [0, 0], "Season1": [2, 800], "Season2": [0, 0], "Season3": [0, 0], "Season4": [0, 0]},
      {"ID": 4, "Rank": [4, 10], "Day1": [2, 70], "Day2": [0, 0], "Day3": [0, 0], "Season1": [2, 700], "Season2": [4, 7], "Season3": [0, 0], "Season4": [0, 0]},
      {"ID": 5, "Rank": [11, 20], "Day1": [0, 0], "Day2": [2, 60], "Day3": [0, 0], "Season1": [2, 600], "Season2": [0, 0], "Season3": [0, 0], "Season4": [0, 0]},
      {"ID": 6, "Rank": [21, 500], "Day1": [101, 1], "Day2": [2, 40], "Day3": [0, 0], "Season1": [2, 400], "Season2": [0, 0], "Season3": [0, 0], "Season4": [0, 0]},
      {"ID": 7, "Rank": [501, 9999], "Day1": [2, 20], "Day2": [0, 0], "Day3": [0, 0], "Season1": [2, 200], "Season2": [0, 0], "Season3": [0, 0], "Season4": [0, 0]},
      {"ID": 8, "Rank": [0, 10000], "Day1": [2, 10], "Day2": [0, 0], "Day3": [0, 0], "Season1": [2, 100], "Season2": [0, 0], "Season3": [0, 0], "Season4": [0, 0]}])");
    // Reward ids 2 and 4, which the bands above pay, have rows here; id 101 of the 21-500 band has
    // none.
    WriteSheet("ResMoney", R"([{"ID": 1, "Quality": 1, "MaxIcon": "ResBig_1"}, {"ID": 2, "Quality": 2, "MaxIcon": "ResBig_2"},
                               {"ID": 3, "Quality": 1, "MaxIcon": "ResBig_3"}, {"ID": 4, "Quality": 3, "MaxIcon": "ResBig_4"}])");
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(Languages(), error));
    Start();
  }
  // A new game with the records the game's start adds: the profile (named "Me") and the review record.
  void Start() {
    // The reference points into the data of the game just created, so the records added below
    // belong to that new game.
    PlayerData& save = *NewGame().data;
    save.playerInfoData = Box<PlayerInfoData>::Make(1003);
    save.playerInfoData->playerName = "Me";
    save.playerInappReviewData = Box<PlayerInappReviewData>::Make();
  }

  // Looks the record up on each call and keeps no reference, so it follows whatever game is
  // current.
  static ArenaRankData& Arena() { return *PlayerDataMgr::Ins()->data->arenaRankData; }
  // A ladder of `entries` places, the player at `place`; scores fall by 10 a place from 5000.
  ArenaRankData& Ladder(int entries, int place) {
    // Replaces the standings completely, so a test may call this several times with different
    // sizes. It also resets the challenge count to 5 and leaves the offers empty.
    ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
    arena.ArenaRankActive = true;
    arena.ChallengeCount = 5;
    arena.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New(entries);
    arena.arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
    // The entries of an earlier call have just been dropped from the list, so ArenaLadder is told
    // to forget before new ones are added.
    ArenaLadder::ForgetEntries();
    // Places run from 1 and are added in order, so place p sits at index p - 1; tests index the
    // list on that rule.
    for (int p = 1; p <= entries; ++p) {
      const bool me = p == place;
      // Place 1 scores 4990 and place 55 scores 4450; past place 500 the scores are negative. The
      // player's entry takes id 1001 and the name "Me", while a robot's id equals its place.
      arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(me ? 1001 : p, p, 5000 - 10 * p, 100 * p,
                                                                 me ? "Me" : "Robot" + std::to_string(p), p % 7, me));
    }
    return arena;
  }
  // Call it after Ladder, which puts the player's entry in. It returns the live entry, so a test
  // can move the player by writing to it.
  ArenaRobotData& Me() { return *GlobalFunction::PlayerArenaData(); }
  // The ladder screen opened with every row made.
  BattlePanel_PVP_Main* Main() {
    // Eleven rows exist right after opening and one more comes each frame, so a full list of 50
    // needs 39 frames; 45 leaves a few spare.
    auto* main = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
    Frames(45);
    // An EXPECT and not an ASSERT, because the fatal form cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(main->initFinish);
    return main;
  }
};

// The allowance is 5, or 5 + 2 = 7 with the monthly card. Counts of 0 and -1 are wrapped in the
// red colour tag, positive ones are plain.
TEST_F(ArenaScreensTest, TheChallengeCountShowsTheAllowanceAndNoneLeftRefuses) {
  struct Case {
    int count;
    bool card;
    const char* shown;
  } cases[] = {{0, false, "<color=red>0</color>/5"}, {3, false, "3/5"}, {2, true, "2/7"}, {-1, true, "<color=red>-1</color>/7"}};
  Ladder(60, 55);
  auto* main = Main();
  for (const Case& c : cases) {
    // The count and the card are written straight into the save, so the labels change only when
    // FlashTickCount redraws them.
    Arena().ChallengeCount = c.count;
    PlayerDataMgr::Ins()->data->storeDataSave->monthlyCard = c.card;
    main->FlashTickCount();
    EXPECT_EQ(Say(main->ChallengeCount_Text), c.shown);
    EXPECT_EQ(Say(main->ArenaChallengeCount_Text), std::to_string(c.count));
  }
  // At 60 frames a second this is about 1.67 s.
  Frames(100);  // past the tips' spacing
  // Earlier tips may already be in the list, so the refusal is measured as one more than this.
  const size_t tips = korvel::test::FloatingTips().size();
  EXPECT_EQ(main->GetBtn_Guide(), main->Challenge_Btn.get());
  // The last case left the count at -1, and that is the state in which the button has to refuse.
  main->Challenge_Btn->onClick.Invoke();
  // Fatal, because back() on an empty list is undefined.
  ASSERT_EQ(korvel::test::FloatingTips().size(), tips + 1);
  EXPECT_EQ(korvel::test::FloatingTips().back(), "2.5");
  EXPECT_EQ(Arena().ChallengeCount, -1) << "nothing taken";
}

// Follows the list without Main's waiting, since the half-built state is what is being checked.
TEST_F(ArenaScreensTest, TheListGrowsOneRowAFrameAndCloseWaitsForIt) {
  Ladder(60, 55);
  auto* main = FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  ASSERT_TRUE(main);
  EXPECT_EQ(main->robotItemList.size(), 11u) << "ten rows at creation and the first later one at once";
  EXPECT_EQ(Say(main->robotItemList[0]->ScoreText), "4,990");
  EXPECT_EQ(Say(main->robotItemList[9]->NameText), "Robot10");
  // The same object, not an equal one: the first list row is also the first top item.
  EXPECT_EQ(main->robotItemList[0].get(), main->topItems[0].get());
  // Eleven rows plus twenty make about 31 of 50, so the close button is pressed while the list is
  // still growing.
  Frames(20);
  main->Close_Btn->onClick.Invoke();
  EXPECT_TRUE(main->isShow()) << "closing waits for the list";
  Frames(25);
  ASSERT_TRUE(main->initFinish);
  // The ladder has 60 entries, but the list stops at 50 rows.
  ASSERT_EQ(main->robotItemList.size(), 50u);
  EXPECT_EQ(Say(main->robotItemList[49]->LevelText), "50");
  // The background alternates with the position: index 49 gets sprite 0 and index 48 sprite 1.
  EXPECT_EQ(main->robotItemList[49]->RobotMainBG_Nimg->curSpriteIndex, 0) << "odd position";
  EXPECT_EQ(main->robotItemList[48]->RobotMainBG_Nimg->curSpriteIndex, 1);
  main->Close_Btn->onClick.Invoke();
  EXPECT_FALSE(main->isShow());

  // A second opening rewrites every row at once.
  Arena().arenaRobotDataList[49]->robotScore = 7;
  // Place 50 scored 4500 at the first opening, so reading "7" proves the row was rewritten. No
  // frames pass before the checks, so the rows must be complete as soon as the screen opens.
  FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  EXPECT_TRUE(main->initFinish);
  EXPECT_EQ(Say(main->robotItemList[49]->ScoreText), "7");
  EXPECT_EQ(main->robotItemList.size(), 50u);
}

TEST_F(ArenaScreensTest, TheOwnRowReads999FromPlace1000AndThePlayerStandsInTheListWithItsLook) {
  // 1000 and 1001 lie on and just past the point where the own row stops showing the real place;
  // 12 is a place that also has a row in the list.
  for (int place : {1000, 1001, 12}) {
    SCOPED_TRACE(place);
    // The player is last in a ladder of exactly that many entries.
    Ladder(place, place);
    auto* main = Main();
    EXPECT_EQ(Say(main->playerItem->LevelText), place >= 1000 ? "999" : std::to_string(place));
    EXPECT_EQ(Say(main->playerItem->NameText), "Me");
    EXPECT_EQ(main->playerItem->LevelBG_Nimg->curSpriteIndex, 0);
    // Only place 12 falls within the listed rows; its row is at index 11.
    if (place < 50) {
      BattlePvp_Main_Item& row = *main->robotItemList[static_cast<size_t>(place - 1)];
      EXPECT_EQ(row.RobotMainBG_Nimg->curSpriteIndex, 2);
      EXPECT_EQ(row.scoreBG_Nimg->curSpriteIndex, 1);
      EXPECT_TRUE(row.PlayerFirePowerBG_Obj->activeSelf());
      EXPECT_FALSE(row.RobotFirePowerBG_Obj->activeSelf());
    }
    // Closed so that the next round's ladder is drawn by a fresh opening.
    main->ClosePanel();
  }
}

TEST_F(ArenaScreensTest, AfterAResultTheOwnRowCountsToItsNewPlaceAndScore) {
  Ladder(60, 55);
  auto* main = Main();
  // The first opening has drawn place 55 on the own row, and this is the value the later count
  // starts from.
  main->ClosePanel();
  // The challenge moved the player up; the arena reopens the screen with its record.
  Me().robotLevel = 45;
  Me().robotScore = 4655;
  // The true in the record keeps the own row at its old values until the result is confirmed; a
  // plain opening would have drawn place 45 at once.
  FunctionMerge::ShowUI<BattlePanel_PVP_Main>(std::make_shared<BattlePanel_PVP_MainData>(true));
  EXPECT_EQ(Say(main->playerItem->LevelText), "55") << "the record keeps the row for the count";
  auto* result = FunctionMerge::ShowUI<BattlePanel_PVP_Success>(std::make_shared<BattlePanel_PVP_SuccessData>(true, 105, -10));
  // Confirming the result is what starts the count on the ladder screen beneath it.
  result->Confirm_Btn->onClick.Invoke();
  EXPECT_FALSE(result->isShow());
  Frames(23);  // 0.38 s of 0.75 s
  // Only a value strictly between both places is required, so the test does not depend on the
  // exact curve of the count.
  const int mid = std::stoi(Say(main->playerItem->LevelText));
  EXPECT_LT(mid, 55);
  EXPECT_GT(mid, 45);
  // Together 48 frames, or 0.8 s, so the 0.75 s count has ended.
  Frames(25);
  EXPECT_EQ(Say(main->playerItem->LevelText), "45");
  EXPECT_EQ(Say(main->playerItem->ScoreText), "4,655");
  // The reached place becomes the starting point for a later count.
  EXPECT_EQ(main->playerItem->oldLevel, 45);
  // From the record on, the immediate refresh leaves the own row alone.
  Me().robotLevel = 44;
  // The entry is moved to 44 first, so a refresh that touched the row would show up as "44".
  main->FlashPlayerItem();
  EXPECT_EQ(Say(main->playerItem->LevelText), "45");
}

// The score is passed as a plain amount and the outcome supplies the sign: 12 on a loss reads
// "-12". The place change is new minus old, so the old place is 55 - (-5) = 60 in the first case
// and 55 - 3 = 52 in the last.
TEST_F(ArenaScreensTest, TheResultShowsTheChangeAndPaysTheWinGoldOnce) {
  struct Case {
    bool win;
    int score, randing;
    int up, look;
    const char *scoreText, *oldPlace;
  } cases[] = {
      {true, 20, -5, 0, 0, "+20", "60"},  // moved up five places
      {false, 12, 0, 1, 1, "-12", "55"},  // kept the place
      {false, 8, 3, 1, 1, "-8", "52"},    // lost places
  };
  Ladder(60, 55);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scoreText);
    // Read anew for each case, because the winning case before has already raised the gold.
    const BigInt gold = PlayerDataMgr::Ins()->GetGold();
    auto* result = FunctionMerge::ShowUI<BattlePanel_PVP_Success>(
        std::make_shared<BattlePanel_PVP_SuccessData>(c.win, c.score, c.randing));
    EXPECT_EQ(result->up_nimg->curSpriteIndex, c.up);
    for (ComSprite* s : {result->randingBg_nimg.get(), result->Line_Nimg.get(), result->MidIBG_Nimg.get()})
      EXPECT_EQ(s->curSpriteIndex, c.look);
    EXPECT_EQ(Say(result->ScoreUp_Text), c.scoreText);
    // Score and place come from the arena record, which the cases do not change. The score has no
    // thousands separator here, unlike on the ladder rows.
    EXPECT_EQ(Say(result->CurScore_Text), "4450");
    EXPECT_EQ(Say(result->newRandlingCount_Text), "55");
    EXPECT_EQ(Say(result->oldRandlingCount_Text), c.oldPlace);
    // The amount is filled in on a loss too; only the reward object around it is hidden.
    EXPECT_EQ(Say(result->awardNum_Text), "300");
    EXPECT_EQ(result->winReward_obj->activeSelf(), c.win);
    EXPECT_EQ(result->FaliiDes_obj->activeSelf(), !c.win);
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + BigInt(c.win ? 300 : 0));
    // Gives a repeated payment a few frames in which it would show.
    Frames(5);
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + BigInt(c.win ? 300 : 0)) << "paid once";
    FunctionMerge::HideUI<BattlePanel_PVP_Success>();
  }
}

// The claim screen's cells, as (resource id, amount) shown.
std::vector<std::pair<int, std::string>> Cells(const BattlePanel_PVP_DailyRewards& claim) {
  // Amounts are compared as the text on the cell, so expected lists hold "70" and not 70.
  std::vector<std::pair<int, std::string>> cells;
  for (const auto& c : claim.smallItemList) cells.emplace_back(c->rewardID, c->amountText->text);
  return cells;
}
using CellList = std::vector<std::pair<int, std::string>>;

// Place 5 lies in the 4-10 band, which pays 70 of id 2 daily, and 700 of id 2 with 7 of id 4 for
// the season.
TEST_F(ArenaScreensTest, BothRewardsWaitingTheDailyClaimComesFirstThenTheSeasonsAndTheFirstDailyClaimAsksForAReview) {
  Ladder(60, 5);
  Arena().CanGetDailyReward = Arena().CanGetSeasonReward = true;
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  // The claim is not opened by the test: showing the ladder with a reward waiting brings it up.
  FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
  auto* claim = FunctionMerge::GetShowingUI<BattlePanel_PVP_DailyRewards>();
  ASSERT_TRUE(claim);
  EXPECT_TRUE(claim->isDaily);
  EXPECT_EQ(Say(claim->RankLevel_Text), "NO.5");
  EXPECT_EQ(Say(claim->Title_Text), "44.3");
  EXPECT_EQ(Say(claim->TodayRewardDesc_Text), "44.4");
  EXPECT_EQ(Cells(*claim), (CellList{{2, "70"}}));
  // One click pays the daily reward, lowers its flag and shows the same panel again for the
  // season, so the claim pointer stays in use below.
  claim->Confirm_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 70);
  EXPECT_FALSE(Arena().CanGetDailyReward);
  // Despite its name, the flag is true once the first daily claim has been made.
  EXPECT_TRUE(Arena().isFirstTakeDailyReward);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>()) << "the first daily claim asks for a review";
  ASSERT_TRUE(claim->isShow()) << "reopened for the season";
  EXPECT_FALSE(claim->isDaily);
  EXPECT_EQ(Say(claim->Title_Text), "44.5");
  EXPECT_EQ(Cells(*claim), (CellList{{2, "700"}, {4, "7"}}));
  claim->Confirm_btn->onClick.Invoke();
  EXPECT_FALSE(claim->isShow());
  EXPECT_FALSE(Arena().CanGetSeasonReward);
  // 70 + 700 = 770; the 7 of id 4 do not count as gems.
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 770);
}

// An empty slot, [0, 0], gives no cell, and the filled ones keep their slot order. Place 300 shows
// two cells, yet only the 40 of id 2 reach the gems.
TEST_F(ArenaScreensTest, TheClaimPaysTheFilledSlotsOfThePlacesBand) {
  struct Case {
    int place;
    CellList cells;
    int64_t gems;
    bool equipmentLog;
  } cases[] = {
      {15, {{2, "60"}}, 60, false},             // only the second slot filled
      {300, {{101, "1"}, {2, "40"}}, 40, true},  // an id above 100 is logged and shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    Ladder(c.place, c.place);
    // Marks the first daily claim as already made, so the review panel must stay closed at the end
    // of the case.
    Arena().isFirstTakeDailyReward = true;
    Arena().CanGetDailyReward = true;
    // Created inside the loop and before the screen opens: the message is logged on opening, and
    // one case must not see another's log.
    korvel::test::LogCapture log;
    const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
    auto* claim = FunctionMerge::ShowUI<BattlePanel_PVP_DailyRewards>(std::make_shared<BattlePanel_PVP_DailyRewardsData>(true));
    EXPECT_EQ(Cells(*claim), c.cells);
    EXPECT_EQ(log.Contains("竞技场奖励是否需要奖励装备"), c.equipmentLog);
    claim->Confirm_btn->onClick.Invoke();
    EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + c.gems);
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  }
}

TEST_F(ArenaScreensTest, APlaceNoBandCoversLogsShowsNothingPaysNothingAndStillLowersTheFlag) {
  // The last band ends at 10000, so place 10001 is the first that none covers.
  Ladder(10001, 10001);
  Arena().CanGetSeasonReward = true;
  korvel::test::LogCapture log;
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  auto* claim = FunctionMerge::ShowUI<BattlePanel_PVP_DailyRewards>(std::make_shared<BattlePanel_PVP_DailyRewardsData>(false));
  EXPECT_TRUE(log.Contains("BUG"));
  EXPECT_TRUE(Cells(*claim).empty());
  EXPECT_EQ(claim->LayoutParent_Trans->childCount(), 1) << "the hidden template alone";
  // Confirming still lowers the flag, so the claim does not wait for ever on a place without a
  // band.
  claim->Confirm_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems);
  EXPECT_FALSE(Arena().CanGetSeasonReward);
}

// Place 15 falls in the 11-20 band, whose amounts are 60 daily and 600 for the season; these tell
// the two tabs apart in the player's own cells.
TEST_F(ArenaScreensTest, ThePreviewListsEveryBandWithMedalsOrRangesAndTheOwnRewardsOfTheSelectedTab) {
  Ladder(60, 15);
  // 3661 s is one hour, one minute and one second, shown as "01:01:01"; the season's two extra
  // days put "2D:" in front.
  Arena().DailyRewardTime = 3661;
  Arena().CompetitionSeasonTime = 2 * 86400 + 3661;
  auto* preview = FunctionMerge::ShowUI<BattlePanel_PVP_RankRewards>();
  ASSERT_EQ(preview->dailyRows.size(), 8u);
  ASSERT_EQ(preview->seasonRows.size(), 8u);
  // A Rank starting with 0 is a single place: 1 to 3 show a medal and no text, 10000 shows its
  // number. The range 501-9999 reads "501+".
  const char* bands[] = {"", "", "", "4-10", "11-20", "21-500", "501+", "10000"};
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const BattlePVP_RankRewards_BigItem& row = *preview->dailyRows[i];
    EXPECT_EQ(Say(row.rankLevelText), bands[i]);
    EXPECT_EQ(row.levelBGType->gameObject()->activeSelf(), i < 3);
    if (i < 3) EXPECT_EQ(row.levelBGType->curSpriteIndex, static_cast<int>(i));
  }
  EXPECT_EQ(preview->dailyRows[0]->cells.size(), 2u);
  EXPECT_EQ(preview->dailyRows[4]->cells.size(), 1u) << "only Day2 filled";
  EXPECT_EQ(preview->seasonRows[3]->cells.size(), 2u);
  EXPECT_EQ(Say(preview->RankLevel_Text), "N0.15");

  // Collects the amounts anew on each call, because switching tabs changes the player's cells.
  auto own = [&] {
    std::vector<int> ids;
    for (const auto& c : preview->playerRewardItemList) ids.push_back(std::stoi(c->amountText->text));
    return ids;
  };
  EXPECT_TRUE(preview->DailyMiddleRobotList_Trans->gameObject()->activeSelf());
  EXPECT_FALSE(preview->SeasonMiddleRobotList_Trans->gameObject()->activeSelf());
  EXPECT_EQ(own(), std::vector<int>{60});
  EXPECT_EQ(Say(preview->RewardTime_Text), "01:01:01");
  EXPECT_EQ(Say(preview->TodayRewardDesc_Text), "44.3");

  // SeasonHide_btn is the button seen while the season tab is not selected; pressing it selects
  // the tab, and SeasonShow_btn takes its place.
  preview->SeasonHide_btn->onClick.Invoke();
  EXPECT_FALSE(preview->ShowDailyReward);
  EXPECT_FALSE(preview->DailyMiddleRobotList_Trans->gameObject()->activeSelf());
  EXPECT_TRUE(preview->SeasonMiddleRobotList_Trans->gameObject()->activeSelf());
  EXPECT_TRUE(preview->SeasonShow_btn->gameObject()->activeSelf());
  EXPECT_FALSE(preview->SeasonHide_btn->gameObject()->activeSelf());
  // The scroll area has to point at the visible list, or dragging would move the hidden one.
  EXPECT_EQ(preview->scrollRect->content.get(), preview->SeasonMiddleRobotList_Trans.get());
  EXPECT_EQ(own(), std::vector<int>{600});
  EXPECT_EQ(Say(preview->TodayRewardDesc_Text), "44.5");
  // The time label is checked only after a few frames, unlike the texts above, which are checked
  // right after the click.
  Frames(8);
  EXPECT_EQ(Say(preview->RewardTime_Text), "2D:01:01:01");

  // The tab survives closing and reopening.
  preview->Close_Btn->onClick.Invoke();
  // Reopened without choosing a tab, so the season's 600 can only come from the kept selection.
  FunctionMerge::ShowUI<BattlePanel_PVP_RankRewards>();
  EXPECT_FALSE(preview->ShowDailyReward);
  EXPECT_EQ(own(), std::vector<int>{600});
}

TEST_F(ArenaScreensTest, TheMatchRowsShowTheOffersInOrderWithMedalsForTheTopThree) {
  ArenaRankData& arena = Ladder(60, 20);
  // The offers are the ladder's own entries, shared and not copied, which lets the rows be
  // compared by pointer below.
  for (int place : {1, 2, 3, 4, 7}) arena.arenaMatchRobotIdList.Add(arena.arenaRobotDataList[static_cast<size_t>(place - 1)]);
  auto* main = Main();
  main->Challenge_Btn->onClick.Invoke();
  auto* select = FunctionMerge::GetShowingUI<BattlePanel_PVP_SelectMatch>();
  ASSERT_TRUE(select);
  ASSERT_EQ(select->mathItemList.size(), 5u);
  EXPECT_EQ(Say(select->TickCount_Text), "5");
  const char* places[] = {"", "", "", "4", "7"};
  // Sprite 0 is the look without a medal, so place n uses sprite n; the reward preview counts its
  // medals from 0 instead.
  const int medals[] = {1, 2, 3, 0, 0};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const BattlePVP_Match_Item& row = *select->mathItemList[i];
    EXPECT_EQ(Say(row.LevelText), places[i]);
    EXPECT_EQ(row.PlayerLevelBGType_Nimg->curSpriteIndex, medals[i]);
    EXPECT_EQ(row.robotData.get(), arena.arenaMatchRobotIdList[i].get());
    EXPECT_EQ(Say(row.ChallengeText), "1.20");
  }
  EXPECT_EQ(Say(select->mathItemList[4]->NameText), "Robot7");
  EXPECT_EQ(select->GetBtn_Guide(), select->mathItemList[0]->ChallengeBtn.get());

  // An offer of the player's own entry is logged and its row keeps what it showed.
  select->ClosePanel();
  // Index 19 is place 20, the player's own entry. It replaces the fifth offer, which was Robot7.
  arena.arenaMatchRobotIdList[4] = arena.arenaRobotDataList[19];
  korvel::test::LogCapture log;
  FunctionMerge::ShowUI<BattlePanel_PVP_SelectMatch>();
  EXPECT_TRUE(log.Contains("BUG：找到了玩家自己"));
  // The panel is reused, so the skipped row still holds the text of its previous opening.
  EXPECT_EQ(Say(select->mathItemList[4]->NameText), "Robot7");
}

// Both buttons are pressed on the same open ladder, and neither may lead into the choice of an
// opponent.
TEST_F(ArenaScreensTest, TheLadderButtonsOpenTheRulesAndTheRewardPreview) {
  Ladder(60, 55);
  auto* main = Main();
  main->Info_btn->onClick.Invoke();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVPRules>());
  main->RewardPriview_Btn->onClick.Invoke();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_RankRewards>());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_SelectMatch>());
}

TEST_F(ArenaScreensTest, ARefreshFromRestCoolsDownForTheSettingLessOneSecondAndReopeningShowsWhatIsLeft) {
  ArenaRankData& arena = Ladder(60, 30);
  // -1 stands for no cooldown running: the refresh button can be pressed and its label is a text,
  // not a time.
  arena.matchFlashTime = -1;
  auto* select = FunctionMerge::ShowUI<BattlePanel_PVP_SelectMatch>();
  ASSERT_TRUE(select);
  EXPECT_TRUE(select->Flash_Btn->interactable);
  EXPECT_EQ(Say(select->FlashTime_Text), "44.15");
  const ArenaRobotData* before = select->mathItemList[0]->robotData.get();
  select->Flash_Btn->onClick.Invoke();
  // The ten-second setting is stored as 10 - 1 = 9, and the label shows it without waiting for a
  // frame.
  EXPECT_EQ(arena.matchFlashTime, 9);
  EXPECT_EQ(Say(select->FlashTime_Text), "00:09") << "the setting less one, at once";
  EXPECT_FALSE(select->Flash_Btn->interactable);
  EXPECT_EQ(select->flashBtnImg->curSpriteIndex, 1);
  EXPECT_EQ(arena.arenaMatchRobotIdList.size(), 5u);
  (void)before;
  // The arena's clock counts the setting down; the screen shows what is left once a second.
  arena.matchFlashTime = 7;
  // 61 frames are just over one second, enough for one update of the label.
  Frames(61);
  EXPECT_EQ(Say(select->FlashTime_Text), "00:07");
  select->Close_Btn->onClick.Invoke();
  // Changed while the screen is closed; the label must show 4 on opening, neither the 7 it last
  // showed nor a new 9.
  arena.matchFlashTime = 4;
  FunctionMerge::ShowUI<BattlePanel_PVP_SelectMatch>();
  EXPECT_EQ(Say(select->FlashTime_Text), "00:04") << "not restarted";
  // 0 ends the cooldown on screen just as -1 does, at the next update.
  arena.matchFlashTime = 0;
  Frames(61);
  EXPECT_TRUE(select->Flash_Btn->interactable);
  EXPECT_EQ(select->flashBtnImg->curSpriteIndex, 0);
  EXPECT_EQ(Say(select->FlashTime_Text), "44.15");
}

TEST_F(ArenaScreensTest, AFinishedChallengeShowsTheResultOverTheLadderAndOnlyAWinPaysItsGoldOnce) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win);
    // Each round starts from new standings, so the win's changes do not reach the loss. The player
    // is at place 30 with 4700, the opponent at place 25 with 4750.
    ArenaRankData& arena = Ladder(60, 30);
    auto* main = Main();
    main->ClosePanel();  // the battle screen has it closed
    GlobalFunction::SetMatchRobotData(arena.arenaRobotDataList[24]);  // place 25
    const BigInt gold = PlayerDataMgr::Ins()->GetGold();
    // Taken before the outcome moves the entry, so it is the text the own row must still show
    // while the result is open.
    const std::string shownBefore = Say(main->playerItem->LevelText);
    if (win) GlobalFunction::OnArenaChanllengeSuccess();
    else GlobalFunction::OnArenaChanllengeFail();
    auto* result = FunctionMerge::GetShowingUI<BattlePanel_PVP_Success>();
    ASSERT_TRUE(result);
    ASSERT_TRUE(main->isShow());
    EXPECT_EQ(result->mPanelData->success, win);
    // Expected values are read from the entry after the outcome, so this test does not repeat the
    // score formula.
    EXPECT_EQ(Say(result->newRandlingCount_Text), std::to_string(Me().robotLevel));
    EXPECT_EQ(Say(result->CurScore_Text), std::to_string(Me().robotScore));
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + BigInt(win ? 300 : 0));
    EXPECT_EQ(Say(main->playerItem->LevelText), shownBefore) << "the own row waits for the confirmation";
    result->Confirm_Btn->onClick.Invoke();
    // 50 frames, about 0.83 s, outlast the own row's 0.75 s count.
    Frames(50);
    EXPECT_EQ(Say(main->playerItem->LevelText), std::to_string(Me().robotLevel));
    EXPECT_EQ(Say(main->playerItem->ScoreText), GlobalFunction::NumberExtension(Me().robotScore));
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + BigInt(win ? 300 : 0)) << "paid once";
    main->ClosePanel();
  }
}

}  // namespace
