// The chapter scene controller: the repair pass over the save, the start-up
// sequence and its order, the once-per-start checks, the per-frame
// countdowns, and the city wall.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/util/WallClock.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/ui/UIMgr.h"
#include "game/guide/GuideMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/shop/MapUnlockMgr.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/store/DailyRewardMonthlyCardPanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/LogCapture.h"

using namespace Korvel;

namespace {

// The packed templates, with the ones the scene's own content does not
// provide yet made empty, and any of them hidden on request.
class SceneTemplates : public IAssetLoader {
 public:
  explicit SceneTemplates(std::unique_ptr<IAssetLoader> packed) : packed_(std::move(packed)) {}
  // Read on each load, so a test must fill it before the scene that asks for the name is opened.
  std::set<std::string> hidden;

  // Hidden names come first and give null even when the packed loader has them; then the packed
  // template; last an empty object that carries just the requested name, so a start-up step finds
  // something to create.
  std::shared_ptr<engine::Template> LoadObjPfefab(const std::string& name) override {
    if (hidden.count(name)) return nullptr;
    if (auto t = packed_->LoadObjPfefab(name)) return t;
    std::string error;
    return engine::Template::Decode(name, R"({"name": ")" + name + R"("})", &error);
  }
  // Goes through LoadObjPfefab rather than packed_->LoadGameobj, so hiding and the empty fallback
  // hold for both ways of loading.
  engine::GameObject* LoadGameobj(const std::string& name) override {
    auto t = LoadObjPfefab(name);
    return t ? t->Instantiate() : nullptr;
  }
  std::shared_ptr<engine::Sprite> LoadTexture(const std::string& ab, const std::string& tex) override {
    return packed_->LoadTexture(ab, tex);
  }
  std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> LoadAllTexture(const std::string& ab) override {
    return packed_->LoadAllTexture(ab);
  }
  void UnloadAsset(const std::string& ab) override { packed_->UnloadAsset(ab); }
  void ForceUnloadAsset(const std::string& ab) override { packed_->ForceUnloadAsset(ab); }
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& ab, AssetType type) override {
    return packed_->GetAssetBundle(ab, type);
  }

 private:
  std::unique_ptr<IAssetLoader> packed_;
};

class SceneChapterColTest : public korvel::test::SaveAccessorTest {
 protected:
  SceneChapterColTest() {
    StandStill();
    OverlayTemplates();
  }
  static void StandStill() {
    engine::WallClock::UseFixed(std::chrono::time_point_cast<std::chrono::seconds>(engine::WallClock::Now()));
  }
  // The fixed clock is static state and would otherwise carry over into later tests.
  ~SceneChapterColTest() override { engine::WallClock::UseSystem(); }

  // A new world for the next case of a table, with the same sheets.
  void NextWorld() {
    // Whatever a case relies on is set up again after FreshWorld: clock, event hook, screens and
    // templates. templates_ then points at the new overlay.
    FreshWorld();
    StandStill();
    EventAnalyticsMgr::SetStringEventHook(
        [this](const std::string& n, const std::string& k, const std::string& v) { events_.push_back({n, k, v}); });
    korvel::test::StartScreens();
    OverlayTemplates();
  }
  void OverlayTemplates() {
    // A reference to the manager's own loader: it is moved into the overlay and then replaced by
    // it, so the overlay wraps whatever was installed before.
    auto& loader = AssetMgr::Ins()->assetLoader;
    auto overlay = std::make_unique<SceneTemplates>(std::move(loader));
    // Taken before the move empties the unique_ptr; the pointer does not own the overlay and lasts
    // only as long as AssetMgr holds it.
    templates_ = overlay.get();
    loader = std::move(overlay);
  }

  // Room 1: base values, a shelf step at levels 5 and 50, and ten stage rows
  // whose numbers tell the run index r apart (upgrade power 1 + r, advance
  // power 100 × (r + 1)).
  void RoomSheets(const std::string& shelfLevels = "[5, 50]", const std::string& attributes = "[1, 0.5]") {
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"DailyIncome":"7","BasePower":3,"UpgradeCost":"11","WarehouseCapacity":20,
        "ShelfModelLv":)" + shelfLevels + R"(},{"ID":2,"DailyIncome":"8","BasePower":4,"UpgradeCost":"12"}])");
    std::string stages = "[";
    // Ten rows for the same ID, one for each run of ten levels up to 100: row r = 1 gives +2 per
    // upgrade and +200 for the advance at level 20.
    for (int r = 0; r < 10; ++r)
      stages += (r ? "," : "") + std::string(R"({"ID":1,"UpgradeExpense":"2","PowerGainUpgrade":)") +
                std::to_string(1 + r) + R"(,"PowerGainAdvance":)" + std::to_string(100 * (r + 1)) +
                R"(,"IncomeUpgrade":"10","IncomeAdvance":"1000","AddWarehouseCapacity":5,"AttributeType":)" + attributes +
                "}";
    WriteSheet("StageUp", stages + "]");
    WriteSheet("ForgeTime", R"([{"ID":1,"BaseExpense":"100","GrowthCost":"10","GrowthCoefficient":0.5,
        "CraftingDuration":10,"TimeReductionPerLv":0.25,"MaxLevel":20},{"ID":2,"MaxLevel":5}])");
    WriteSheet("WaiterBase", R"([{"ID":1,"unlockCost":"50","BuyTime":3,"upReduceTime":0.1,"BasicCost":"5",
        "IncreaseCost":"2","maxLv":10}])");
    WriteSheet("HandymanAtt", R"([{"id":1,"baseConst":"9","Capacity":4,"MaxLv":30,"Proficiency":2},
        {"id":2,"MaxLv":30},{"id":3,"MaxLv":30},{"id":4,"MaxLv":30}])");
  }

  ShopRoomSave& AddRoom(int id, int level) {
    ChapterData& c = Chapter();
    if (c.shopRoomSaveList.IsNull()) c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    auto room = Box<ShopRoomSave>::Make();
    room->id = id;
    room->roomLevel = level;
    room->skillLv = NetArray<int32_t>(4);
    ShopRoomSave& made = *room;
    c.shopRoomSaveList.Add(std::move(room));
    return made;
  }

  // A chapter scene of the packed game with a finished tutorial.
  SceneChapterCol& OpenScene() {
    // Guide step 6 counts as finished; a value of 5 makes the start-up begin a new game.
    PlayerDataMgr::Ins()->data->CurGameGuide = 6;
    // Start-up runs inside AddComponent, so the scene can be inspected as soon as this returns.
    return *engine::GameObject::Create("Chapter")->AddComponent<SceneChapterCol>();
  }

  SceneTemplates* templates_ = nullptr;
};

TEST_F(SceneChapterColTest, ARoomIsRebuiltFromItsLevelCappedAt100) {
  RoomSheets();
  NewGame();
  // Power: base 3, then 8 upgrades of run 0 (+1 each), the advance of run 0 at
  // level 10 (+100), upgrades of run 1 (+2 each), the advance of run 1 at 20 (+200).
  struct Case {
    // Ten levels hold nine upgrades and one advance, except the first run, which starts at level 1
    // and has eight upgrades. At 100 that is 8 × 1, nine upgrades each for runs 1 to 9 (2 + ... +
    // 10 = 54) and advances of 100 × 55. Income counts 89 upgrades of 10 and ten advances of 1000.
    // Each advance adds 5 wood, so 20 + 10 × 5 = 70.
    int level, power;
    int64_t income;
    int wood, weapon;
  } cases[] = {
      {1, 3, 7, 20, 1},
      {10, 3 + 8 + 100, 7 + 80 + 1000, 25, 2},
      {11, 3 + 8 + 100 + 2, 7 + 90 + 1000, 25, 2},
      {20, 3 + 8 + 100 + 18 + 200, 7 + 170 + 2000, 30, 2},
      {100, 3 + 8 + 9 * 54 + 100 * 55, 7 + 890 + 10000, 70, 3},
      {150, 3 + 8 + 9 * 54 + 100 * 55, 7 + 890 + 10000, 70, 3},
  };
  for (const Case& c : cases) {
    Chapter().shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    ShopRoomSave& room = AddRoom(1, c.level);
    // AddRoom gives just the id, the level and zeroed skill levels, so the numbers below have to
    // be rebuilt by this call.
    SceneChapterCol::CheckGameData();
    SCOPED_TRACE(c.level);
    EXPECT_EQ(room.roomLevel, std::min(c.level, 100));
    EXPECT_EQ(room.curCombatNum, c.power);
    EXPECT_EQ(room.curIncome, BigInt(c.income));
    EXPECT_EQ(room.maxVolume_wood, c.wood);
    // The price is linear in the level: 11 + 2 × 9 = 29 at level 10.
    EXPECT_EQ(room.upRoomGold, BigInt(11 + 2 * (std::min(c.level, 100) - 1)));
    EXPECT_EQ(room.weap_lv, c.weapon);
    EXPECT_EQ(room.forgeBedModelLv, c.weapon);
    // Goods levels count from 1, array entries from 0; only the entry of the current level is
    // compared.
    EXPECT_EQ(room.goodsPrice[static_cast<size_t>(c.weapon - 1)], room.curIncome);
    EXPECT_EQ(room.goodsPropwer[static_cast<size_t>(c.weapon - 1)], c.power);
    // Attribute type 1 with share 0.5 lands in entry 0 and takes half the gained power, base
    // excluded: at level 10 that is 108 × 0.5 = 54.
    EXPECT_FLOAT_EQ(room.combatAddinfo[0], (c.power - 3) * 0.5f);
  }
}

TEST_F(SceneChapterColTest, ARoomsForgeClerksAndForgingSlotsAreRepaired) {
  RoomSheets();
  NewGame();
  ShopRoomSave& first = AddRoom(1, 1);
  // Four slots are extended to six, and the first is switched on even while forgeLv is 0.
  first.forging = NetArray<bool>(4);
  first.forgeLv = 0;
  first.forgeTimeLv = 40;
  first.waiterLv = NetArray<int32_t>{-3, 0, 12};
  ShopRoomSave& second = AddRoom(2, 1);
  second.forgeLv = 9;
  second.forgeTimeLv = 0;
  SceneChapterCol::CheckGameData();

  ASSERT_EQ(first.forging.Length(), 6);
  EXPECT_EQ(first.forging.items(), (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(first.forgeLv, 0) << "the first room's forger comes with the tutorial";
  // Levels above the limits are cut, 9 to 6 here and 40 to MaxLevel 20 below, while a forge time
  // level of 0 is raised to 1.
  EXPECT_EQ(second.forgeLv, 6);
  EXPECT_EQ(first.forgeTimeLv, 20);
  EXPECT_EQ(second.forgeTimeLv, 1);
  // 100 + (20 × 10) × 1.5; 10 - 0.25 × 19.
  EXPECT_EQ(first.upForgeTimeGold, BigInt(400));
  EXPECT_FLOAT_EQ(first.curforgeTime, 5.25f);
  // A room as built and as levelled shows the price the repair pass gives after a restart.
  EXPECT_EQ(ShopRoomSave(2).upForgeTimeGold, second.upForgeTimeGold);
  PlayerDataMgr::Ins()->UpdateShopRoomTime(2);
  const BigInt levelled = second.upForgeTimeGold;
  SceneChapterCol::CheckGameData();
  EXPECT_EQ(second.upForgeTimeGold, levelled);
  // Clerk levels are held between 0 and maxLv, so -3 becomes 0 and 12 becomes 10.
  EXPECT_EQ(first.waiterLv.items(), (std::vector<int32_t>{0, 0, 10}));
  ASSERT_EQ(first.waiterUpGold.Length(), 3) << "prices made for every clerk slot";
  // An unhired clerk at level 0 costs the unlockCost of 50; at level 10 the price is 5 + 2 × 10 =
  // 25 and the time is 3 - 0.1 × 10 = 2.
  EXPECT_EQ(first.waiterUpGold[0], BigInt(50));
  EXPECT_EQ(first.waiterUpGold[1], BigInt(50));
  EXPECT_EQ(first.waiterUpGold[2], BigInt(25));
  EXPECT_FLOAT_EQ(first.waiterCd[2], 2.0f);
}

TEST_F(SceneChapterColTest, IndicesPastTheirArraysAreLoggedAndKeptInside) {
  // Nine shelf steps up to level 10 would take the goods level to 10 of 8;
  // attribute type 12 names no attribute of nine.
  RoomSheets("[2, 3, 4, 5, 6, 7, 8, 9, 10]", "[1, 0.5, 12, 1]");
  NewGame();
  ShopRoomSave& room = AddRoom(1, 10);
  room.skillLv = NetArray<int32_t>{};
  korvel::test::LogCapture log;
  SceneChapterCol::CheckGameData();
  // The level stops at the length of the goods arrays, so the price lands in the last entry, 7.
  EXPECT_EQ(room.weap_lv, 8);
  EXPECT_EQ(room.goodsPrice.Length(), 8);
  EXPECT_EQ(room.goodsPrice[7], room.curIncome);
  EXPECT_EQ(room.combatAddinfo.Length(), 9);
  EXPECT_EQ(room.skillLv.Length(), 4);
  EXPECT_TRUE(log.Contains("goodsPrice"));
  EXPECT_TRUE(log.Contains("combatAddinfo"));
}

TEST_F(SceneChapterColTest, CrewsRiseWithOwnedRoomsAndTheSceneLevelStaysInTwoToTen) {
  RoomSheets();
  NewGame();
  // Five owned rooms raise three of the four crews below; the fourth stays at level 0.
  for (int id = 1; id <= 5; ++id) AddRoom(id, 1);
  ChapterData& c = Chapter();
  c.warehouseSaveList = NetList<Box<WarehouseSave>>::New();
  for (int i = 0; i < 4; ++i) {
    auto crew = Box<WarehouseSave>::Make();
    crew->level = 0;
    crew->Num = 0;
    c.warehouseSaveList.Add(std::move(crew));
  }
  SceneChapterCol::CheckGameData();
  std::vector<int> levels;
  for (auto& crew : c.warehouseSaveList) levels.push_back(crew->level);
  EXPECT_EQ(levels, (std::vector<int>{1, 1, 1, 0}));
  // A raised crew gets one worker and takes its price from the first HandymanAtt row, whose
  // baseConst is 9.
  EXPECT_EQ(c.warehouseSaveList[0]->Num, 1);
  EXPECT_EQ(c.warehouseSaveList[0]->upConst, BigInt(9));
  EXPECT_EQ(c.warehouseSaveList[0]->value_wood.Length(), 6);

  // Naming std::pair in the first element fixes the list's type, so the others can be plain
  // braces. A level of 1 rises to 2 and 12 falls to 10.
  for (auto [saved, kept] : {std::pair{1, 2}, {12, 10}, {10, 10}, {5, 5}}) {
    c.gameSceneLevel->Level = saved;
    c.gameSceneLevel->bossBox = NetArray<bool>{};
    SceneChapterCol::CheckGameData();
    EXPECT_EQ(c.gameSceneLevel->Level, kept) << saved;
    // The nine boxes come out alike for all four levels, so they do not follow Level.
    EXPECT_EQ(c.gameSceneLevel->bossBox.items(),
              (std::vector<bool>{true, true, true, true, true, false, false, false, false}));
  }
}

TEST_F(SceneChapterColTest, TheStartUpRunsInsideTheWildResourceLoadInItsOrder) {
  RoomSheets();
  NewGame();
  AddRoom(1, 1);
  SceneChapterCol& scene = OpenScene();
  EXPECT_TRUE(scene.GameBegin);
  EXPECT_EQ(SceneChapterCol::Ins(), &scene);
  // The exact order is the contract: the first and the last step stand outside the wild resource
  // load, as they also run when that load fails, and everything between depends on it.
  EXPECT_EQ(scene.startupSteps,
            (std::vector<std::string>{"Scene5v5Mgr.OnInit", "CheckGameData", "TechSkillManage.InitSkillBonus",
                                      "WordUIMgr.OnInit", "RouteController.OnInit", "EffectSystemMgr.OnInit",
                                      "RoomMgrController.OnInit", "BattleSystem.OnInit", "AIEngine.OnInit",
                                      "TopDataPanel", "HomeScreenPanel", "AdsEventMgr_Left.Init",
                                      "AdsEventMgr_Right.Init", "PlayMusicBG", "QuestManage.OnInit",
                                      "WitchToggle.OnInit", "CameraExcursion.OnInit", "GuideMgr.OnInit", "SceneManager_sceneLoaded",
                                      "Init", "WindmillUI.OnInit", "GoddessUI.OnInit", "MoveCamera",
                                      "ArenaRankData.Init", "RecruitmentSpeedSceneUI.OnInit"}));
  // The bar places first (the world UI reads them from child 0), then OtherBtn.
  ASSERT_EQ(scene.WordCanvas->transform()->childCount(), 2);
  EXPECT_EQ(scene.WordCanvas->transform()->GetChild(1)->name(), "OtherBtn(Clone)") << "OtherBtn under the canvas";
  EXPECT_EQ(scene.Fog_1->transform()->parent(), MapUnlockMgr::Ins()->transform());
}

TEST_F(SceneChapterColTest, AMissingStoredTemplateMeansTheStartUpNeverRuns) {
  RoomSheets();
  NewGame();
  // Must be set before OpenScene. The name then gives null instead of the empty fallback, and only
  // the two steps outside the load are recorded.
  templates_->hidden = {"daditu_1"};
  SceneChapterCol& scene = OpenScene();
  EXPECT_FALSE(scene.GameBegin);
  EXPECT_EQ(scene.startupSteps, (std::vector<std::string>{"Scene5v5Mgr.OnInit", "RecruitmentSpeedSceneUI.OnInit"}));
}

TEST_F(SceneChapterColTest, AnUnfinishedTutorialMakesANewGame) {
  RoomSheets();
  NewGame();
  AddRoom(1, 30);
  AddRoom(2, 1);
  PlayerDataMgr::Ins()->data->CurGameGuide = 5;
  // The scene is created by hand because OpenScene would set the guide step to 6.
  SceneChapterCol& scene = *engine::GameObject::Create("Chapter")->AddComponent<SceneChapterCol>();
  ASSERT_TRUE(scene.GameBegin);
  EXPECT_NE(std::find(scene.startupSteps.begin(), scene.startupSteps.end(), "PlayerData.Init"),
            scene.startupSteps.end());
  EXPECT_EQ(PlayerDataMgr::Ins()->data->CurGameGuide, 1) << "the tutorial starts over";
  EXPECT_EQ(Chapter().shopRoomSaveList.Count(), 0) << "the tutorial builds the first room again";
}

TEST_F(SceneChapterColTest, RetentionIsSentOnDaysTwoToSevenAndFourteen) {
  RoomSheets();
  for (auto [daysAgo, event] : {std::pair{1, "Retention_2"}, {13, "Retention_14"}, {7, ""}, {0, ""}}) {
    NextWorld();
    NewGame();
    AddRoom(1, 1);
    // A first day n days ago makes today day n + 1: 1 gives Retention_2, 13 gives Retention_14,
    // while 7 and 0 mean days 8 and 1, which send nothing.
    PlayerDataMgr::Ins()->data->playGameDay = GameNow().AddDays(-daysAgo);
    events_.clear();
    OpenScene();
    bool sent = false;
    for (const auto& e : events_)
      if (e.name.rfind("Retention_", 0) == 0) {
        EXPECT_EQ(e.name, event) << daysAgo;
        sent = true;
      }
    EXPECT_EQ(sent, *event != 0) << daysAgo;
    EXPECT_GT(PlayerDataMgr::Ins()->data->playGameDay, GameNow().AddDays(-1)) << "counted from today on";
  }
}

TEST_F(SceneChapterColTest, AMonthlyCardPastItsBoughtDaysIsSwitchedOffElseItsDailyGiftOpensAfterADay) {
  RoomSheets();
  struct Case {
    // The limit is the number of bought days: 45 of 60 stays active, 31 of 30 and 61 of 60 end.
    // The gift needs an active card and more than a day since the last reward, so 1.5 opens it and
    // 0.5 does not; the ended cards show none even after 2 days.
    int boughtDaysAgo, daysBought;
    double rewardDaysAgo;
    bool active, giftOpens;
  } cases[] = {{31, 30, 2, false, false}, {10, 30, 1.5, true, true}, {10, 30, 0.5, true, false},
               {45, 60, 1.5, true, true}, {61, 60, 2, false, false}};
  for (const Case& c : cases) {
    NextWorld();
    NewGame();
    AddRoom(1, 1);
    StoreDataSave& store = *PlayerDataMgr::Ins()->GetStoreDataSave();
    store.monthlyCard = true;
    store.monthlyCardMaxDay = c.daysBought;
    store.monthlyCardTime = GameNow().AddDays(-c.boughtDaysAgo);
    store.monthlyCardReceiveAwardTime = GameNow().AddDays(-c.rewardDaysAgo);
    SceneChapterCol& scene = OpenScene();
    SCOPED_TRACE(c.boughtDaysAgo);
    EXPECT_EQ(store.monthlyCard, c.active);
    EXPECT_EQ(UIMgr::Ins()->CheckUIIsShow<DailyRewardMonthlyCardPanel>(), c.giftOpens);
    EXPECT_EQ(std::count(scene.startupSteps.begin(), scene.startupSteps.end(), "DailyRewardMonthlyCardPanel"),
              c.giftOpens ? 1 : 0);
  }
}

TEST_F(SceneChapterColTest, TheGuideStartKeepsAFinishedChaptersQueueAndMovesAFirstStartToTheChaptersGuide) {
  RoomSheets();
  struct Case {
    // Exactly 6 in chapter 1 and 11 in chapter 2 keep the queue. Chapter 2 at 6 moves to 11 and
    // chapter 1 at 7 stays at 7, but both lose the queued step.
    int chapter, rate;
    int rateAfter;
    bool queueKept;
  } cases[] = {{1, 6, 6, true}, {2, 11, 11, true}, {2, 6, 11, false}, {1, 7, 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " rate " << c.rate);
    NextWorld();
    NewGame();
    PlayerData& save = *PlayerDataMgr::Ins()->data;
    if (c.chapter == 2) save.AddChapter(2);
    save.curChapter = c.chapter;
    save.CurGameGuide = c.rate;
    // The queue is static, so each case fills it anew and the test empties it at the end.
    GuideMgr::triggerGuideQue() = {{GuideStep::BuildSecondRoom, nullptr}};
    GuideMgr::Ins()->OnInit();
    EXPECT_EQ(save.CurGameGuide, c.rateAfter);
    EXPECT_EQ(GuideMgr::triggerGuideQue().size(), c.queueKept ? 1u : 0u);
  }
  GuideMgr::triggerGuideQue().clear();
}

TEST_F(SceneChapterColTest, TheArenaLadderIsBuiltAtStartWhenAbsent) {
  RoomSheets();
  NewGame();
  AddRoom(1, 1);
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  ASSERT_TRUE(arena.arenaRobotDataList.IsNull());
  events_.clear();
  OpenScene();
  ASSERT_EQ(arena.arenaRobotDataList.Count(), 1001) << "a thousand robots and the player";
  EXPECT_EQ(arena.ChallengeCount, 5);
  EXPECT_EQ(arena.playerLastSendScore, 1000);
  int places = 0, players = 0;
  for (int i = 0; i < arena.arenaRobotDataList.Count(); ++i) {
    const ArenaRobotData& e = *arena.arenaRobotDataList[static_cast<size_t>(i)];
    // A place counts only if robotLevel equals the position from 1, so a sum of 1001 proves the
    // ladder has no gap or double.
    places += e.robotLevel == i + 1;
    players += e.isPlayer;
    if (i > 0) EXPECT_GE(arena.arenaRobotDataList[static_cast<size_t>(i - 1)]->robotScore, e.robotScore);
  }
  EXPECT_EQ(places, 1001);
  EXPECT_EQ(players, 1);
  bool sent = false;
  for (const auto& e : events_) sent |= e.name == "event_arena" && e.value == "arena_1000";
  EXPECT_TRUE(sent);
  // A second start keeps the ladder.
  const ArenaRobotData* first = arena.arenaRobotDataList[0].get();
  OpenScene();
  EXPECT_EQ(arena.arenaRobotDataList[0].get(), first);
}

TEST_F(SceneChapterColTest, PendingBoughtGemsAreCreditedOnceAtChapterStart) {
  RoomSheets();
  PlayerDataMgr& mgr = NewGame();
  AddRoom(1, 1);
  // SetJewel takes a change, not a total: adding 100 minus the current balance makes it 100
  // whatever a new game grants.
  mgr.SetJewel(100 - mgr.GetJewel(), false);
  mgr.data->PurchasedJewel = 450;
  OpenScene();
  EXPECT_EQ(mgr.GetJewel(), 550);
  EXPECT_EQ(mgr.data->PurchasedJewel, 0);
  // Nothing is left pending for the next start.
  OpenScene();
  EXPECT_EQ(mgr.GetJewel(), 550);
}

TEST_F(SceneChapterColTest, TheSpeedUpAndDoubleIncomeCountDownEachFrame) {
  RoomSheets();
  WriteSheet("AppConst", R"({"NoOperation": 600})");  // no idle mode while the countdowns run
  WriteSheet("CustomerComeAds", R"([{"Time": 2, "Type": 1}, {"Time": 2, "Type": 1}])");
  NewGame();
  AddRoom(1, 1);
  CustomerFlowSave& flow = *PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  flow.curAddSpeedId = 2;
  // One of two seconds is left, and BeginAddSpeedCustomer below keeps that value instead of
  // restarting it.
  flow.downTime = 1;
  flow.downTime_max = 2;
  StoreDataSave& store = *PlayerDataMgr::Ins()->GetStoreDataSave();
  store.DoubleIncome_DownTime = 0.5f;
  SceneChapterCol& scene = OpenScene();
  engine::GameObject* bellTower = engine::GameObject::Create("zhonglou_Eff");
  Area_Store_LvMgr::Ins()->zhonglou_Eff = bellTower;
  Area_Store_LvMgr::Ins()->BeginAddSpeedCustomer(true);
  EXPECT_TRUE(bellTower->activeSelf());
  RecruitmentSpeedSceneUI* icon = scene.recruitmentSpeedSceneUI.get();
  ASSERT_NE(icon, nullptr);
  icon->ShowIcon();
  // Half a second passes: 1 - 0.5 = 0.5 s left, a fill of 0.5 / 2 = 0.25, and the double income of
  // 0.5 s falls to about 0.
  Frames(30, 1.0f / 60);
  EXPECT_NEAR(flow.downTime, 0.5f, 1e-4);
  EXPECT_NEAR(icon->fillAmount, 0.25f, 1e-4);
  EXPECT_NEAR(store.DoubleIncome_DownTime, 0, 1e-4);
  // The statue's screen open over the running speed-up shows its marker.
  RecruitmentSpeedPanel& statue = *FunctionMerge::ShowUI<RecruitmentSpeedPanel>();
  EXPECT_EQ(statue.upSpeed_Nbtn->imgState, ImgState::maxLv);
  // The remaining 0.5 s is 30 frames; the extra one carries the countdown past 0 despite rounding.
  Frames(31, 1.0f / 60);
  EXPECT_EQ(flow.curAddSpeedId, -1);
  EXPECT_EQ(statue.upSpeed_Nbtn->imgState, ImgState::green) << "the end redraws the open screen at once";
  EXPECT_FALSE(icon->shown);
  EXPECT_FALSE(bellTower->activeSelf());
  EXPECT_LT(store.DoubleIncome_DownTime, 0) << "ends a little below 0 and stays";
  // The first value below 0 ends the countdown, so later frames do not subtract further.
  const float after = store.DoubleIncome_DownTime;
  Frames(5);
  EXPECT_EQ(store.DoubleIncome_DownTime, after);
}

TEST_F(SceneChapterColTest, TheCityWallShowsTheStageOfTheOwnedRooms) {
  WriteSheet("AppConst", R"({"Wall_Evolution": [2, 5]})");
  NewGame();
  MapUnlockMgr& wall = *MapUnlockMgr::Ins();
  std::vector<engine::GameObject*> stages;
  for (int i = 0; i < 3; ++i) {
    stages.push_back(engine::GameObject::Create("wall"));
    wall.cityWall.emplace_back(stages.back());
  }
  // The argument is a room index from 0 and the sheet's numbers are room counts: index 1 means two
  // rooms and reaches stage 1, index 3 means four and stays there, index 4 means five and reaches
  // stage 2.
  for (auto [lastRoom, shown] : {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {8, 2}}) {
    wall.SetCityWallPos(lastRoom);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stages[i]->activeSelf(), i == shown) << lastRoom << " " << i;
  }
  // At start-up the stage follows the current chapter's owned rooms.
  for (auto [owned, shown] : {std::pair{0, 0}, {2, 1}, {5, 2}}) {
    Chapter().shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    for (int id = 1; id <= owned; ++id) AddRoom(id, 1);
    wall.OnInit();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stages[i]->activeSelf(), i == shown) << owned << " " << i;
  }
}

}  // namespace
