// The wandering scene monsters in the town: the spawn timer and its chance,
// a monster's power and rewards at each appearance, its removal, the revenue
// buff and its countdown on the home screen, the offer screen with its
// reward slots, hunt and battle, and the last-boss notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/time/Time.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattlePanel_Scene_Over.h"
#include "game/battle/HomePageEventPanel_SceneMonster.h"
#include "game/battle/MonsterDefeatedPanel.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/battle/SceneMonsterBase.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/scene/TagMgr.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/save/records/StoreDataSave.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/tables/rules/SceneMonsterRules.h"
#include "game/tables/sheets/ResMoney.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/EffectSounds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenSupport.h"

namespace korvel::test {

using namespace Korvel;

namespace {

// The rows differ on purpose, 600 s at 20 % against 300 s at 30 %, so a test that defeats one
// monster of each group can tell whose seconds and whose percent the running buff kept.
// RewrtBuffProb is read as seconds, then percent.
constexpr const char* kGroups = R"([
  {"monsgerGroupID": 1, "monsterID": 28, "icon": "5v5Monster_1500", "RewrtBuffID": 0, "RewrtBuffProb": [600, 20],
   "MonsterID": 34, "MonsterCombat": 0.5, "MonsterNum": 1},
  {"monsgerGroupID": 2, "monsterID": 29, "icon": "5v5Monster_1501", "RewrtBuffID": 0, "RewrtBuffProb": [300, 30],
   "MonsterID": 35, "MonsterCombat": 0.5, "MonsterNum": 1}])";

// The steps depend on each other: sheets are written first, then Game() makes the save, Start()
// loads the manager and sets mgr_, Spawned() forces a monster onto the map and Offer() opens its
// screen. A test that needs another event row calls Event() before Start(), because starting
// already reads the row.
class SceneMonstersTest : public TownTest {
 protected:
  // The default row makes the random roll predictable: the first roll has chance 0 and must fail,
  // which adds 100, so the second must succeed. No test here depends on a chance in between.
  SceneMonstersTest() {
    WriteSheet("SceneMonsterGroup", kGroups);
    Event(R"({"InitialRefreshProb": 0, "ProbIncreases": 100, "RefreshCD": 10, "MaxMonsterNum": 1})");
    PatchSheet("AppConst", R"({"RefreshTime5v5": 30, "QuickHunt5v5": 3})");
    EventAnalyticsMgr::SetStringEventHook([this](const std::string& name, const std::string& key, const std::string& value) {
      if (name == "event_monster") sent_.push_back(key + "=" + value);
    });
  }
  // The hook captures this fixture, so it is removed before sent_ goes away; a later event would
  // otherwise write into a destroyed object.
  ~SceneMonstersTest() override { EventAnalyticsMgr::SetStringEventHook(nullptr); }

  // The one event row: group 1, gems and hero experience, no cap to speak of, and the fields given.
  void Event(const std::string& fields) {
    // Each call starts again from these defaults and does not build on the row written before.
    // After Event with only MaxMonsterNum and RefreshCD, the chance is back to 100 with steps of
    // 10, not the constructor's 0 and 100. merge_patch replaces an array whole, so RewardType and
    // RewardNum should be given together to stay the same length.
    nlohmann::json row = nlohmann::json::parse(R"({"buildValue": 0, "monsterId": 1, "DifficultyCoeffi": 1,
        "buildingValueLimit": 0, "InitialRefreshProb": 100, "ProbIncreases": 10, "RefreshCD": 0, "MaxMonsterNum": 1,
        "RewardType": [2, 4], "RewardNum": [7, 200], "MaxPower": 100000000})");
    row.merge_patch(nlohmann::json::parse(fields));
    WriteSheet("SceneMonsterEvent", nlohmann::json::array({row}).dump());
  }
  // The hero is there by default because the spawn countdown stands still without one.
  PlayerDataMgr& Game(bool hero = true) {
    PlayerDataMgr& game = NewGame(1);
    if (hero) game.AddHeroicRoleSave(1, 1);
    return game;
  }
  // The manager from its packed template, started as the chapter scene does.
  Scene5v5Mgr& Start() {
    engine::GameObject* holder = FunctionMerge::LoadGameobj("Scene5v5Mgr");
    EXPECT_TRUE(holder);
    mgr_ = holder->GetComponent<Scene5v5Mgr>();
    mgr_->OnInit();
    return *mgr_;
  }
  // Looked up again on each call, so it follows a test that swaps the whole save, as the seed test
  // does by assigning game.data.
  static SceneMonsterSave& Monsters() { return *PlayerDataMgr::Ins()->GetSceneMonsterSave(-1); }
  // Null while no buff runs. The record is dropped when its time is up, so call this again after
  // running frames instead of keeping the pointer.
  static sceneMonsterStatBuff* Buff() { return Monsters().sceneMonsterStatBuff.get(); }
  // Counts 60 frames to a second. The added half rounds to the nearest frame, so a float error
  // cannot lose one: 1.1 s gives 66 frames and 29.5 s gives 1770.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // A monster shown at once: chance 100 and the countdown spent.
  SceneMonster& Spawned() {
    // Needs Start() first, since mgr_ is null until then, and a free spawn point. With the
    // countdown at 0 the very next frame rolls, and at 100 that roll cannot fail.
    Monsters().curRefreshProb = 100;
    Monsters().refreshCD = 0;
    Frames(1);
    EXPECT_EQ(mgr_->sceneMonsters.size(), 1u);
    return *mgr_->sceneMonsters.at(0);
  }
  HomePageEventPanel_SceneMonster& Offer(SceneMonster& monster) {
    // Opens the screen through the click on the body, so the panel gets its data the way the game
    // hands it over. The monster must therefore still have its model.
    monster.sceneMonsterModel->ClickEvent();
    auto* panel = FunctionMerge::GetShowingUI<HomePageEventPanel_SceneMonster>();
    EXPECT_TRUE(panel);
    return *panel;
  }
  // A missing image or sprite gives an empty name, so a test fails on the comparison instead of
  // crashing.
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image && image->sprite ? image->sprite->name() : "";
  }

  Scene5v5Mgr* mgr_ = nullptr;
  // The event_monster reports in order of sending, each as key=value, for example
  // level_lv=monster_1.
  std::vector<std::string> sent_;
};

TEST_F(SceneMonstersTest, TheChanceGrowsAfterEachFailedRollAMonsterBlocksTheRollsAndItsRemovalStartsOver) {
  Game();
  Scene5v5Mgr& mgr = Start();
  SceneMonsterSave& save = Monsters();
  EXPECT_FLOAT_EQ(save.refreshCD, 10) << "a new save takes the event row's countdown";
  EXPECT_FLOAT_EQ(save.curRefreshProb, 0);
  // The waits stop just short of each roll and then step over it. The first roll falls at 10 s,
  // between 9.9 s and 10.1 s; the second comes 30 s later, at about 40 s, between 39.6 s and 40.1
  // s.
  Seconds(9.9f);
  EXPECT_GT(save.refreshCD, 0);
  Seconds(0.2f);
  EXPECT_TRUE(mgr.sceneMonsters.empty()) << "a chance of 0 never spawns";
  EXPECT_FLOAT_EQ(save.curRefreshProb, 100);
  EXPECT_GT(save.refreshCD, 29.5f) << "a failed roll waits RefreshTime5v5";
  Seconds(29.5f);
  EXPECT_TRUE(mgr.sceneMonsters.empty());
  Seconds(0.5f);
  ASSERT_EQ(mgr.sceneMonsters.size(), 1u) << "at 100 the roll succeeds";
  SceneMonster& monster = *mgr.sceneMonsters[0];
  ASSERT_EQ(save.sceneMonster_Data.Count(), 1);
  // Compares addresses: the monster on the map works on the save's own record, so a change to it
  // is a change to the save.
  EXPECT_EQ(monster.sceneMonster_Data, save.sceneMonster_Data[0].get());
  EXPECT_EQ(monster.sceneMonster_Data->id, 28);
  SceneMonsterBase* base = monster.sceneMonsterModel.get();
  ASSERT_TRUE(base);
  EXPECT_TRUE(base->gameObject()->activeInHierarchy());
  EXPECT_EQ(base->gameObject()->tag(), TagMgr::GetTag(TagType::SceneMonster));
  EXPECT_EQ(base->transform()->position(), mgr.transform()->GetChild(0)->position());
  EXPECT_EQ(base->sceneMonster, &monster);
  ASSERT_TRUE(base->model);
  EXPECT_EQ(base->model->parent(), base->transform()) << "the body stands under the base";
  // The second member marks the spawn point as taken; the removal below must clear it, or no
  // monster could appear there again.
  EXPECT_TRUE(mgr.monsterPos[0].second);

  // One spawn point and MaxMonsterNum 1: nothing more rolls.
  const float spent = save.refreshCD;
  // A full map stops the countdown as well as the rolls: a minute later both the spent countdown
  // and the chance are unchanged.
  Seconds(60);
  EXPECT_EQ(mgr.sceneMonsters.size(), 1u);
  EXPECT_FLOAT_EQ(save.refreshCD, spent);
  EXPECT_FLOAT_EQ(save.curRefreshProb, 100);

  // From here the checks go through base, fetched earlier, because the monster has left the
  // manager's list while its pooled body still exists.
  mgr.MonsterDeath(monster);
  EXPECT_TRUE(mgr.sceneMonsters.empty());
  EXPECT_EQ(save.sceneMonster_Data.Count(), 0);
  EXPECT_FALSE(base->gameObject()->activeInHierarchy()) << "back in the pool";
  EXPECT_FALSE(mgr.monsterPos[0].second);
  EXPECT_FLOAT_EQ(save.refreshCD, 10);
  EXPECT_FLOAT_EQ(save.curRefreshProb, 0);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->monster5v5DeathNum, 1);
  // The number in the value is the running count of defeats, not the monster's id; a second defeat
  // sends monster_2, as the hunt test shows.
  EXPECT_EQ(sent_, std::vector<std::string>{"level_lv=monster_1"});
  ASSERT_TRUE(Buff());
  EXPECT_FLOAT_EQ(Buff()->probat, 20);
}

TEST_F(SceneMonstersTest, NothingCountsDownBeforeTheStartOrWithoutAHero) {
  // Each round lacks one condition: the first has a started manager but no hero, the second a hero
  // but no OnInit. The 5 s countdown and the chance of 100 would produce a monster within the 10 s
  // if either condition alone were enough.
  for (bool hero : {false, true}) {
    Game(hero);
    Monsters().refreshCD = 5;
    Monsters().curRefreshProb = 100;
    engine::GameObject* holder = FunctionMerge::LoadGameobj("Scene5v5Mgr");
    Scene5v5Mgr* mgr = holder->GetComponent<Scene5v5Mgr>();
    if (!hero) mgr->OnInit();  // started, but no hero: the countdown waits too
    Seconds(10);
    EXPECT_FLOAT_EQ(Monsters().refreshCD, 5) << hero;
    EXPECT_TRUE(mgr->sceneMonsters.empty()) << hero;
    // The first round's manager has been started and waits only for a hero. Left alive, it would
    // begin counting in the second round, which adds one, and spoil the check.
    engine::DestroyImmediate(holder);
  }
}

TEST_F(SceneMonstersTest, WithRoomForTwoTheRollsGoOnAndFailForWantOfASpawnPoint) {
  // The chance starts at the default 100 and grows by 10. The roll at 1 s succeeds and leaves the
  // countdown spent, so the next frame rolls again, fails and gives 110 with a 30 s wait; the roll
  // after that wait makes it 120.
  Event(R"({"MaxMonsterNum": 2, "RefreshCD": 1})");
  Game();
  Scene5v5Mgr& mgr = Start();
  Seconds(1.1f);
  ASSERT_EQ(mgr.sceneMonsters.size(), 1u);
  EXPECT_FLOAT_EQ(Monsters().curRefreshProb, 110) << "the next frame rolled again and found no free point";
  Seconds(30);
  EXPECT_FLOAT_EQ(Monsters().curRefreshProb, 120);
  EXPECT_EQ(mgr.sceneMonsters.size(), 1u);
  EXPECT_EQ(Monsters().sceneMonster_Data.Count(), 1);
}

TEST_F(SceneMonstersTest, PowerIsCappedAndGoldRewardsFollowTheRevenueAtEachAppearance) {
  Event(R"({"DifficultyCoeffi": 1.5, "buildingValueLimit": 1000, "RewardType": [1, 2], "RewardNum": [3, 7],
            "MaxPower": 200})");
  // The town value of 2500 over the limit of 1000 counts as 2 whole steps, each worth 0.1, which
  // gives the factor 1.5 + 2 x 0.1 = 1.7 on the fight power.
  PatchSheet("AppConst", R"({"monsterCombatTower_5v5": 0.1})");
  PlayerDataMgr& game = Game();
  game.curPlayerData()->BuildingValue = 2500;
  // The room has to earn something: with a revenue of 0 the gold reward would be 0 whatever its
  // multiplier, and the check on it would prove nothing.
  ShopRoomSave& room = *game.GetShopRoom_ID(1, -1);  // a clerk and a forger: the room sells
  room.forgeLv = 1;
  room.waiterNum = 1;
  room.waiterCd[0] = 5;
  room.curforgeTime = 10;
  Start();
  SceneMonster_Data& data = *Spawned().sceneMonster_Data;
  // A copy of the row with the cap moved out of reach. It shows that the power before capping is
  // above 200, so the 200 on the record does come from MaxPower.
  SceneMonsterEvent_PropertyBase uncapped = SceneMonsterEvent_DataGetter::GetDataByIndex(0);
  uncapped.MaxPower = 100000000;
  ASSERT_GT(TableRules::SceneMonsterPower(uncapped, 2500, game.GetTotalFightPower()), 200) << "q = 2: (1.5 + 0.2) x P";
  EXPECT_EQ(data.combatTower, 200) << "lowered to MaxPower";
  const BigInt revenue = game.GetShoppingMallRevenue(-1);
  ASSERT_GT(revenue, 0);
  ASSERT_EQ(data.RewardNum.Length(), 2);
  // Reward type 1 is gold and its amount multiplies the revenue, here by 3; type 2 is paid as the
  // plain number in the row, here 7.
  EXPECT_EQ(data.RewardNum[0], GlobalFunction::Multiplication(revenue, 3));
  EXPECT_EQ(data.RewardNum[1], BigInt(7));

  // The next start: a richer town and a record saved above the cap, brought back.
  room.waiterCd[0] = 2;
  const BigInt richer = game.GetShoppingMallRevenue(-1);
  ASSERT_NE(richer, revenue);
  data.combatTower = 5000;
  // A saved monster also has to pass the roll when the manager starts, so the chance is set to 100
  // before OnInit runs again.
  Monsters().curRefreshProb = 100;
  mgr_->OnInit();
  ASSERT_EQ(mgr_->sceneMonsters.size(), 1u);
  EXPECT_EQ(mgr_->sceneMonsters[0]->sceneMonster_Data, &data);
  EXPECT_EQ(data.combatTower, 200) << "restored data is capped too";
  EXPECT_EQ(data.RewardNum[0], GlobalFunction::Multiplication(richer, 3));
  EXPECT_EQ(data.RewardNum[1], BigInt(7));
  EXPECT_EQ(Monsters().sceneMonster_Data.Count(), 1) << "restored, not added again";
}

TEST_F(SceneMonstersTest, RestoringTheMidGameSeedNeverReadsPastAListAndLogsEachPositionWithoutAnAmount) {
  bool ok = false;
  auto seed = BinarySerializ::DeserializeObj<PlayerData>(
      (std::filesystem::path(KORVEL_TEST_DATA_DIR) / "save-corpus" / "seeds" / "mid.data").string(), ok);
  ASSERT_TRUE(ok && seed);
  PlayerDataMgr& game = *PlayerDataMgr::Ins();
  game.data = std::move(seed);
  WriteSheet("SceneMonsterEvent", R"([{"buildValue": 0, "monsterId": 1, "InitialRefreshProb": 30, "RefreshCD": 300,
      "MaxMonsterNum": 1, "RewardType": [2, 4, 1], "RewardNum": [10, 200, 4], "MaxPower": 100000000}])");
  Monsters().curRefreshProb = 100;  // the seed's own chance would fail every roll
  Monsters().refreshCD = 50;
  ASSERT_EQ(Monsters().sceneMonster_Data.Count(), 2);
  LogCapture log;
  Scene5v5Mgr& mgr = Start();
  ASSERT_EQ(mgr.sceneMonsters.size(), 1u) << "one spawn point: the second stays in the save";
  SceneMonster_Data& first = *mgr.sceneMonsters[0]->sceneMonster_Data;
  EXPECT_EQ(first.id, 3);
  ASSERT_EQ(first.RewardNum.Length(), 4);
  // The saved record decides how a reward is worked out, and the row supplies the amount at the
  // same position. Position 0 is revenue times 10 although the row has type 2 there, and position
  // 2 is a plain 4 although the row has type 1.
  EXPECT_EQ(first.RewardNum[0], GlobalFunction::Multiplication(game.GetShoppingMallRevenue(-1), 10));
  EXPECT_EQ(first.RewardNum[1], BigInt(200));
  EXPECT_EQ(first.RewardNum[2], BigInt(4));
  EXPECT_EQ(first.RewardNum[3], BigInt(0)) << "no amount in the row, none saved there";
  EXPECT_EQ(log.Count("没有数量"), 1);

  mgr.MonsterDeath(*mgr.sceneMonsters[0]);
  ASSERT_EQ(Monsters().sceneMonster_Data.Count(), 1);
  // The defeat has put the chance back to the row's 30, which could fail the second record's roll.
  Monsters().curRefreshProb = 100;
  log.Clear();
  mgr.OnInit();
  ASSERT_EQ(mgr.sceneMonsters.size(), 1u);
  const SceneMonster_Data& empty = *mgr.sceneMonsters[0]->sceneMonster_Data;
  EXPECT_EQ(empty.id, 0);
  EXPECT_EQ(empty.RewardNum.Length(), 0);
  EXPECT_EQ(log.Count("没有数量"), 0);
}

TEST_F(SceneMonstersTest, ASecondDefeatLengthensTheBuffKeepingItsPercentAndTheCountdownShowsOnTheHomeScreen) {
  Game();
  auto* home = FunctionMerge::ShowUI<HomeScreenPanel>();
  ASSERT_TRUE(home);
  Scene5v5Mgr& mgr = Start();
  const auto& groups = SceneMonsterGroup_DataGetter::GetArray();
  // These two never stood on the map or in the save; they carry just the group row, which is where
  // MonsterDeath finds the buff to give.
  SceneMonster a, b;
  a.sceneMonsterGroup_Proper = groups[0];  // 600 s at 20 %
  b.sceneMonsterGroup_Proper = groups[1];  // 300 s at 30 %
  mgr.MonsterDeath(a);
  mgr.MonsterDeath(b);
  ASSERT_TRUE(Buff());
  // The seconds add up, 600 + 300 = 900, while the percent stays at the first monster's 20 and
  // does not rise to the second's 30.
  EXPECT_FLOAT_EQ(Buff()->downTime, 900);
  EXPECT_FLOAT_EQ(Buff()->probat, 20);
  EXPECT_EQ(mgr.CheckMonsterBuff(SMBuff_State::Buff_ShopRevenue), 20);

  // A pass each second of game time: 2 s shows 1 s left, then it is gone.
  Buff()->downTime = 2;
  Seconds(1);
  ASSERT_TRUE(Buff());
  EXPECT_FLOAT_EQ(Buff()->downTime, 1);
  EXPECT_TRUE(home->MonsterUpSpeed_obj->activeSelf());
  EXPECT_EQ(home->monsterBffTime_text->text, FunctionMerge::TimeToString(1.0f));
  Seconds(1);
  EXPECT_FALSE(Buff());
  EXPECT_FALSE(home->MonsterUpSpeed_obj->activeSelf());
  EXPECT_EQ(mgr.CheckMonsterBuff(SMBuff_State::Buff_ShopRevenue), 0);

  // Half a second left at the start: gone on the first pass, which runs at once.
  mgr.AddRewrtBuff(groups[0], 1);
  Buff()->downTime = 0.5f;
  mgr.OnInit();
  EXPECT_FALSE(Buff());
}

TEST_F(SceneMonstersTest, TheOfferShowsASlotPerRewardWithItsOwnIconAndOpensTheBattle) {
  Game();
  ASSERT_TRUE(FunctionMerge::LoadGameobj("HeroicCombatUI"));
  Start();
  SceneMonster& monster = Spawned();
  // Saved under another row: the slots follow the monster's own rewards, not the row's.
  monster.sceneMonster_Data->awardList = NetArray<int32_t>{4, 2};
  monster.sceneMonster_Data->RewardNum = NetArray<BigInt>{BigInt(200), BigInt(7)};
  HomePageEventPanel_SceneMonster& panel = Offer(monster);
  EXPECT_EQ(panel.mPanelData->sceneMonster, &monster);
  EXPECT_TRUE(panel.Award1_obj->activeSelf());
  EXPECT_TRUE(panel.Award2_obj->activeSelf());
  EXPECT_FALSE(panel.Award3_obj->activeSelf());
  EXPECT_EQ(SpriteOf(panel.Award1Icon_img), ResMoney_DataGetter::GetDataByID(4).MaxIcon);
  EXPECT_EQ(SpriteOf(panel.Award2Icon_img), ResMoney_DataGetter::GetDataByID(2).MaxIcon);
  // Without this, two equal or two empty icon names could satisfy both checks above even if the
  // slots were swapped.
  EXPECT_NE(SpriteOf(panel.Award1Icon_img), SpriteOf(panel.Award2Icon_img));
  EXPECT_EQ(panel.Award1Num_Text->text, GlobalFunction::NumberExtension(BigInt(200)));
  EXPECT_EQ(panel.Award2Num_Text->text, GlobalFunction::NumberExtension(BigInt(7)));
  EXPECT_EQ(SpriteOf(panel.MonsterIcon_img), "5v5Monster_1500");
  EXPECT_EQ(panel.monsterCombatTower_Text->text, GlobalFunction::NumberExtension(BigInt(monster.sceneMonster_Data->combatTower)));
  EXPECT_EQ(panel.AwardBuffDesc_Text->text,
            LanguageMgr::GetTranstion(66, 8, {600, std::string("<color=#7BFF11>+20%</color>")}));
  EXPECT_TRUE(panel.adIcon_obj->activeSelf());

  Press(panel.BeginBattle_btn.get());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<HomePageEventPanel_SceneMonster>());
  auto* battle = FunctionMerge::GetShowingUI<BattlePanel_PVP_Battle>();
  ASSERT_TRUE(battle);
  EXPECT_EQ(BattlePanel_PVP_BattleData::battleType(), BattleType::B_Monster5v5);
  // The battle refers to the same record as the map and the save, not to a copy of it.
  EXPECT_EQ(battle->mPanelData->sceneMonster.sceneMonster_Data, monster.sceneMonster_Data);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<TopDataPanel>());
}

TEST_F(SceneMonstersTest, TheHuntPaysQuickHuntTimesOverAtOnceWithTheAdFreePassAndNothingWhenTheAdFails) {
  PlayerDataMgr& game = Game();
  Start();
  Seconds(2);  // past the ad manager's gap
  SceneMonster& monster = Spawned();
  // Taken before the hunt, because the monster leaves the manager's list with its removal and the
  // record is read once more afterwards.
  SceneMonster_Data* record = monster.sceneMonster_Data;
  const int64_t gems = game.GetJewel();
  const int32_t exp = game.GetResNum(4);

  // Without the pass the stand-in has no video: a tip, and nothing changes.
  HomePageEventPanel_SceneMonster& panel = Offer(monster);
  Press(panel.ImmediatelyRemove_btn.get());
  EXPECT_EQ(FloatingTips(), std::vector<std::string>{LanguageMgr::GetTranstion(2, 9)});
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<HomePageEventPanel_SceneMonster>());
  EXPECT_EQ(game.GetJewel(), gems);
  EXPECT_EQ(mgr_->sceneMonsters.size(), 1u);
  EXPECT_FALSE(Buff());
  FunctionMerge::HideUI<HomePageEventPanel_SceneMonster>();

  // With the pass: no ad mark, and the hunt runs at once; a running buff is lengthened.
  game.GetStoreDataSave()->freeAds = true;
  mgr_->AddRewrtBuff(monster.sceneMonsterGroup_Proper, 1);
  HomePageEventPanel_SceneMonster& free = Offer(monster);
  EXPECT_FALSE(free.adIcon_obj->activeSelf());
  Press(free.ImmediatelyRemove_btn.get());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<HomePageEventPanel_SceneMonster>());
  // QuickHunt5v5 is 3, so the hunt pays 7 x 3 = 21 gems and 200 x 3 = 600 experience. It also adds
  // 600 x 3 = 1800 s to the 600 s already running, 2400 s in all.
  EXPECT_EQ(game.GetJewel(), gems + 7 * 3);
  EXPECT_EQ(game.GetResNum(4), exp + 200 * 3);
  ASSERT_TRUE(Buff());
  EXPECT_FLOAT_EQ(Buff()->downTime, 600 + 1800);
  EXPECT_FLOAT_EQ(Buff()->probat, 20);
  EXPECT_TRUE(mgr_->sceneMonsters.empty());
  EXPECT_EQ(Monsters().sceneMonster_Data.Count(), 0);
  EXPECT_EQ(record->id, 28) << "the beaten record stays readable for its payer";
  EXPECT_EQ(sent_, std::vector<std::string>{"level_lv=monster_1"});

  // No buff running: the hunt leaves QuickHunt5v5 times the row's seconds.
  Buff()->downTime = 0.5f;
  mgr_->OnInit();
  ASSERT_FALSE(Buff());
  HomePageEventPanel_SceneMonster& next = Offer(Spawned());
  Press(next.ImmediatelyRemove_btn.get());
  ASSERT_TRUE(Buff());
  EXPECT_FLOAT_EQ(Buff()->downTime, 1800);
  EXPECT_EQ(sent_.back(), "level_lv=monster_2");
}

TEST_F(SceneMonstersTest, TheLastBossNoticeShowsItsTextsAndEitherButtonClosesIt) {
  Game();
  // Listening has to begin before the panel opens, or its opening sound would be missed.
  HearEffectSounds();
  auto* notice = FunctionMerge::ShowUI<MonsterDefeatedPanel>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(TimesHeard(MusicEffType::M_openUIPanel), 1);
  EXPECT_EQ(notice->Head_text->text, LanguageMgr::GetTranstion(61, 1));
  EXPECT_EQ(notice->dec_Text->text, LanguageMgr::GetTranstion(61, 2));
  EXPECT_EQ(notice->confirm_Text->text, LanguageMgr::GetTranstion(1, 8));
  int closes = 0;
  for (engine::Button* button : {notice->confirm_btn.get(), notice->closeBG_btn.get()}) {
    FunctionMerge::ShowUI<MonsterDefeatedPanel>();
    Press(button);
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<MonsterDefeatedPanel>());
    // The count goes up by exactly one for each button, 1 and then 2, so a press that plays the
    // sound twice or not at all fails.
    EXPECT_EQ(TimesHeard(MusicEffType::M_CloseUIPanel), ++closes);
  }
}

TEST_F(SceneMonstersTest, TheNoticeFollowsOnlyTheResultOfTheLastRoomBoss) {
  for (const auto& [level, shown] : {std::pair{10, true}, std::pair{5, false}}) {
    Game();
    PlayerDataMgr::Ins()->GetGameSceneLevelSave()->Level = level;  // the boss row of id Level - 1
    // The round with level 10 leaves the notice open; without this the level 5 round would find it
    // still showing and fail.
    FunctionMerge::HideUI<MonsterDefeatedPanel>();
    ASSERT_TRUE(FunctionMerge::ShowUI<BattlePanel_Scene_Over>(std::make_shared<BattlePanel_Scene_OverData>(true)));
    // Nothing is pressed here: the result screen closes by itself within this time, and the notice
    // is looked for only after that.
    Seconds(2.5f);
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_Scene_Over>()) << level;
    EXPECT_EQ(FunctionMerge::CheckUIIsShow<MonsterDefeatedPanel>(), shown) << level;
  }
}

}  // namespace
}  // namespace korvel::test
