// The triggered guide steps in the packed game: a saved game past the
// first-run guide is written with the town's save code, the game boots into
// chapter 1 from it, a step is asked for as its feature asks, and a player
// taps whatever the guide shows (the hand when it shows, else the overlay's
// background) until the step is over.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/camera/TouchCameraController.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossProgre_UI.h"
#include "game/battle/MapCombat.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/InitGameGuide.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/CraftsmanHousePanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/RecruitManagerPanel.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/store/StorePanel.h"
#include "game/screens/TechnologySkillPanel.h"
#include "game/tables/sheets/TechBuilding.h"
#include "game/save/SaveMgr.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/tables/sheets/AppConst.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/WaitOpen.h"
#include "game/shop/storage/Warehouse.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

constexpr float kFrame = 1.0f / 60;

class TriggeredGuideTest : public korvel::test::TownTest {
 protected:
  TriggeredGuideTest() {
    InitGameGuide::Routines() = [] {
      auto all = InitGameGuide::FirstRunRoutines();
      all.merge(InitGameGuide::TriggeredRoutines());
      return all;
    }();
    GuideMgr::triggerGuideQue().clear();
    GuideMgr::isBeginGuide = GuideMgr::isBeginTrgGuide = false;
  }
  ~TriggeredGuideTest() override {
    EventAnalyticsMgr::SetStringEventHook(nullptr);
    GuideMgr::triggerGuideQue().clear();
    GuideMgr::isBeginTrgGuide = false;
  }

  // A game past the first-run guide owning rooms 1 to n at a scene level,
  // with every triggered step done but the ones given.
  PlayerDataMgr& Game(int rooms, int sceneLevel, std::set<GuideStep> open) {
    PlayerDataMgr& mgr = NewGame(rooms, sceneLevel);
    mgr.data->playerInappReviewData->isReviewed = true;
    for (int s = 100; s <= 106; ++s)
      mgr.GetGuideRateDic().Set(s, !open.count(static_cast<GuideStep>(s)));
    return mgr;
  }
  // Writes the game and boots into its chapter from it.
  void Boot() {
    ASSERT_TRUE(BinarySerializ::SerializeObj((engine::Paths::persistentDataPath() / "PlayerData.data").string(),
                                             *PlayerDataMgr::Ins()->data));
    BootFromFolder();
  }
  // Boots into the chapter of the data folder's save.
  void BootFromFolder() {
    // The game's own assets and settings, as the phone boots.
    engine::Runtime::Reset();
    engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
    GameConfig::SetGameSetting(nullptr);
    GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(GameScenes::kFirstScene);
    ASSERT_TRUE(runtime().RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Chapter_1"; }, kFrame,
                                   1200));
    Frames(2);
    EventAnalyticsMgr::SetStringEventHook([this](const std::string& name, const std::string&, const std::string& value) {
      if (name == "event_guide") ids_.push_back(value);
    });
  }

  GameGuidePanel* Overlay() { return FunctionMerge::GetShowingUI<GameGuidePanel>(); }
  static bool Active(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
  bool HandShown() {
    GameGuidePanel* o = Overlay();
    return o && Active(o->HandSpine_obj);
  }
  bool Running() { return GuideMgr::isBeginTrgGuide; }

  // The player: every quarter second a tap on the hand when it shows, else on
  // the background while a line shows; `onHand` sees each hand as it shows.
  void Play(float seconds, const std::function<void(int hand)>& onHand = nullptr) {
    bool handWas = false;
    int sinceTap = 0;
    for (float t = 0; t < seconds && Running(); t += kFrame) {
      Frames(1);
      GameGuidePanel* o = Overlay();
      if (o && Active(o->DialogBG_obj) && o->descText != lastLine_) {
        lastLine_ = o->descText;
        lines_.push_back(lastLine_);
      }
      const bool shown = HandShown();
      if (shown && !handWas) {
        ++hands_;
        if (onHand) onHand(hands_);
      }
      handWas = shown;
      if (++sinceTap < 15 || !o) continue;
      sinceTap = 0;
      if (shown)
        EXPECT_TRUE(engine::EventSystem::Click(o->Hand_btn->gameObject())) << "hand " << hands_;
      else if (Active(o->DialogBG_obj))
        EXPECT_TRUE(engine::EventSystem::Click(o->Bg_btn->gameObject()));
    }
  }
  bool Done(GuideStep step) { return PlayerDataMgr::Ins()->CheckGuideRate(step); }
  bool TouchOn() {
    engine::TouchCameraController* touch = CameraExcursion::Ins()->mobileTouchCamera.get();
    return touch && touch->enabled();
  }

  std::vector<std::string> ids_;
  std::vector<std::string> lines_;
  std::string lastLine_;
  int hands_ = 0;
};

TEST_F(TriggeredGuideTest, Step100LeadsToTheSecondRoomsBuildButtonAndBuildsIt) {
  PlayerDataMgr& mgr = Game(1, 3, {GuideStep::BuildSecondRoom});
  mgr.GetGameSceneLevelSave()->bossBox[1] = true;
  const auto& second = StoreBasicInfo_DataGetter::GetDataByID(2);
  mgr.SetGold(second.BuildGoldCost * 2 - mgr.GetGold(), false, -1);
  mgr.SetBuildingValue(std::max(0, second.ConstructionReq - mgr.GetBuildingVlue()));
  Boot();
  // The sign's refresh asks for the step; it starts with no screen open.
  ASSERT_TRUE(runtime().RunUntil([this] { return Running(); }, kFrame, 150)) << "step 100 starts within the chapter's first seconds";
  EXPECT_EQ(GuideMgr::curTriggerGuide, GuideStep::BuildSecondRoom);
  EXPECT_TRUE(Done(GuideStep::BuildSecondRoom)) << "the flag is set as the script begins";
  EXPECT_FALSE(TouchOn());
  Play(30, [&](int hand) {
    WaitOpen* sign = Area_Store_Mgr::Ins()->RoomAt(1)->waitOpen.get();
    EXPECT_EQ(hand, 1);
    EXPECT_TRUE(sign->gameObject()->activeInHierarchy()) << "the hand points at the standing sign";
  });
  EXPECT_FALSE(Running());
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_6"});
  EXPECT_EQ(lines_, (std::vector<std::string>{LanguageMgr::GetTranstion(112, 11), LanguageMgr::GetTranstion(112, 12)}));
  EXPECT_EQ(hands_, 1);
  ASSERT_NE(PlayerDataMgr::Ins()->GetShopRoom_ID(2, -1), nullptr) << "the hand's tap built room 2";
  EXPECT_EQ(Overlay(), nullptr) << "nothing else queued: the overlay closes";
  EXPECT_TRUE(TouchOn()) << "the town camera's touch is back";
  EXPECT_TRUE(GuideMgr::triggerGuideQue().empty());
}

// Step 101 with hero 1 owned says nothing: its id and flag, and the step
// queued behind it starts in the same moment. Both were asked for while a
// screen was open, and start within about a second of its closing.
TEST_F(TriggeredGuideTest, Step101WithHeroOneOwnedEndsAtOnceAndTheNextQueuedStepStarts) {
  PlayerDataMgr& mgr = Game(1, 2, {GuideStep::unlockShopManager, GuideStep::BattleBoss});
  mgr.AddHeroicRoleSave(1, 0);
  Boot();
  FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(0, true));
  GuideMgr::CheckTriggerGuide(GuideStep::unlockShopManager);
  GuideMgr::CheckTriggerGuide(GuideStep::BattleBoss);
  Frames(90);
  EXPECT_FALSE(Running()) << "nothing starts over an open screen";
  EXPECT_TRUE(ids_.empty());
  FunctionMerge::HideUI<StoreRoomPanel>();
  ASSERT_TRUE(runtime().RunUntil([this] { return !ids_.empty(); }, kFrame, 75)) << "within about a second";
  EXPECT_EQ(ids_, (std::vector<std::string>{"guide_1_8", "guide_1_7"}));
  EXPECT_TRUE(Done(GuideStep::unlockShopManager));
  EXPECT_TRUE(Running());
  EXPECT_EQ(GuideMgr::curTriggerGuide, GuideStep::BattleBoss) << "the next queued step begun";
  ASSERT_EQ(GuideMgr::triggerGuideQue().size(), 1u) << "101's entry is gone";
  Frames(60);
  EXPECT_EQ(Overlay()->descText, LanguageMgr::GetTranstion(112, 23)) << "step 106's line, none of 101's";
}

// Step 101 from the home screen's gem shop to the bronze chest's draw; the
// recruitment screen, closed with hero 1 at level 1, asks for step 102,
// which leads through the first room's screen to the hero's level-up.
TEST_F(TriggeredGuideTest, Steps101And102RecruitTheFirstHeroAndRaiseItsLevel) {
  PlayerDataMgr& game = Game(3, 4, {GuideStep::unlockShopManager, GuideStep::UpShopManager});
  game.data->heroExpGold = 1000000;
  Boot();
  GuideMgr::CheckTriggerGuide(GuideStep::unlockShopManager);
  ASSERT_TRUE(Running());
  Play(30);
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_8"});
  EXPECT_EQ(lines_, std::vector<std::string>{LanguageMgr::GetTranstion(112, 13)});
  EXPECT_EQ(hands_, 2) << "the gem shop, then the bronze chest";
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<StorePanel>());
  RecruitManagerPanel* recruit = FunctionMerge::GetShowingUI<RecruitManagerPanel>();
  ASSERT_NE(recruit, nullptr) << "the chest opens the recruitment screen";
  EXPECT_EQ(recruit->mPanelData->boxIndex, 1);
  EXPECT_EQ(recruit->mPanelData->count, 1);
  EXPECT_EQ(Overlay(), nullptr);

  // The player collects the hero and closes the screen.
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  ASSERT_TRUE(runtime().RunUntil([&] { return recruit->CloseReady(); }, kFrame, 600));
  ASSERT_NE(mgr.GetHeroicRoleSave(1), nullptr);
  ASSERT_EQ(mgr.GetHeroicRoleSave(1)->Level, 1);
  // The recruitment screen stands above the store it was opened from.
  ASSERT_TRUE(engine::EventSystem::Click(recruit->Close_btn->gameObject()));
  ASSERT_TRUE(runtime().RunUntil([this] { return Running(); }, kFrame, 150)) << "step 102 follows the closing";
  EXPECT_EQ(GuideMgr::curTriggerGuide, GuideStep::UpShopManager);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<StorePanel>()) << "the recruitment screen closed the store first";
  lines_.clear();
  hands_ = 0;
  std::vector<std::string> tips;
  Play(40, [&](int) {
    GameGuidePanel* o = Overlay();
    tips.push_back(Active(o->HeadTips_obj) ? o->HeadTips_Text->text : "");
  });
  EXPECT_TRUE(Done(GuideStep::UpShopManager));
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_8"}) << "step 102 sends no id";
  EXPECT_EQ(lines_, (std::vector<std::string>{LanguageMgr::GetTranstion(112, 14), LanguageMgr::GetTranstion(112, 15)}));
  EXPECT_EQ(hands_, 4) << "the room, its manager icon, the level-up and the close button";
  EXPECT_EQ(tips, (std::vector<std::string>{"", LanguageMgr::GetTranstion(58, 23), LanguageMgr::GetTranstion(58, 24),
                                            LanguageMgr::GetTranstion(58, 24)}));
  EXPECT_EQ(mgr.GetHeroicRoleSave(1)->Level, 2) << "the level-up was paid";
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ManagerDataPanel>()) << "its close button was tapped";
  EXPECT_FALSE(Running());
}

// A tap that reaches the town as the step's first hand shows opens a room's
// screen, which hides the home screen the hand points into: the step brings
// the home screen back and goes on to the recruitment screen.
TEST_F(TriggeredGuideTest, Step101GoesOnWhenTheHomeScreenIsHiddenUnderItsHand) {
  Game(3, 4, {GuideStep::unlockShopManager});
  Boot();
  GuideMgr::CheckTriggerGuide(GuideStep::unlockShopManager);
  ASSERT_TRUE(Running());
  Play(30, [](int hand) {
    if (hand == 1) FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(0, true));
  });
  EXPECT_FALSE(Running());
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<RecruitManagerPanel>()) << "the bronze chest was opened";
  EXPECT_EQ(hands_, 3) << "the gem shop (twice: hidden, then back) and the bronze chest";
}

// Step 103: the windmill's production gathered at once and collected by
// the hand, then the tech tree's button and its first item.
TEST_F(TriggeredGuideTest, Step103CollectsTheWindmillsPointsAndOpensTheTechTree) {
  PlayerDataMgr& game = Game(4, 5, {GuideStep::unlockTechnical});
  game.GetTechSkillSave()->techPointlv = 1;
  game.GetTechSkillSave()->cur_gatherTechPoint = 0;
  Boot();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int before = mgr.data->techSkillPoint;
  GuideMgr::CheckTriggerGuide(GuideStep::unlockTechnical);
  ASSERT_TRUE(Running());
  EXPECT_EQ(mgr.GetTechSkillSave()->cur_gatherTechPoint, TechBuilding_DataGetter::GetDataByIndex(0).Efficiency)
      << "one production gathered as the step begins";
  int collected = -1;
  Play(30, [&](int hand) {
    if (hand == 2) collected = mgr.data->techSkillPoint - before;
  });
  EXPECT_FALSE(Running());
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_7"});
  EXPECT_EQ(lines_, (std::vector<std::string>{LanguageMgr::GetTranstion(112, 16), LanguageMgr::GetTranstion(112, 17)}));
  EXPECT_EQ(hands_, 3) << "the collect tip, the tech tree button, the first tech item";
  EXPECT_EQ(collected, TechBuilding_DataGetter::GetDataByIndex(0).Efficiency) << "the tip's tap collected the pile";
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<TechnologySkillPanel>());
  EXPECT_TRUE(TouchOn());
}

// Step 105 with a craftsman house already raised and staffed: its id and
// flag only.
TEST_F(TriggeredGuideTest, Step105WithARaisedAndStaffedHouseEndsAtOnce) {
  PlayerDataMgr& game = Game(2, 3, {GuideStep::upCraftsmanHouse});
  WarehouseSave* house = game.GetWarehousSave(1, 1);
  ASSERT_NE(house, nullptr);
  house->level = 1;
  house->Num = 2;
  Boot();
  GuideMgr::CheckTriggerGuide(GuideStep::upCraftsmanHouse);
  Frames(30);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Done(GuideStep::upCraftsmanHouse));
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_10"});
  EXPECT_EQ(Overlay(), nullptr) << "nothing said";
}

// Step 105 points at the craftsman house of the built room with the least
// wood (the first such room record), through its screen's hire button.
struct WoodCase {
  std::vector<int> wood;   // per room record, rooms 1 to n
  std::vector<int> unbuilt;  // record positions with room level 0
  int room, house;
  friend void PrintTo(const WoodCase& c, std::ostream* os) {
    *os << "wood";
    for (int w : c.wood) *os << " " << w;
    *os << " -> room " << c.room << ", house " << c.house;
  }
};

class Step105Test : public TriggeredGuideTest, public ::testing::WithParamInterface<WoodCase> {};

TEST_P(Step105Test, PointsAtTheHouseOfTheRoomWithTheLeastWood) {
  const WoodCase& c = GetParam();
  PlayerDataMgr& game = Game(static_cast<int>(c.wood.size()), 9, {GuideStep::upCraftsmanHouse});
  game.SetGold(BigInt("1000000000000") - game.GetGold(), false, -1);
  game.SetBuildingValue(100000);
  for (auto& room : *game.GetAllShopRoomData(-1)) room->forgeLv = 0;  // no forger takes wood meanwhile
  Boot();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int hired = mgr.GetWarehousSave(c.house, 1)->Num;
  // The stocks as the step is asked for (the chapter's start moves them).
  auto& rooms = *mgr.GetAllShopRoomData(-1);
  for (size_t i = 0; i < c.wood.size(); ++i) rooms[i]->volume_wood = c.wood[i];
  for (int i : c.unbuilt) rooms[static_cast<size_t>(i)]->roomLevel = 0;
  GuideMgr::CheckTriggerGuide(GuideStep::upCraftsmanHouse);
  ASSERT_TRUE(Running());
  std::vector<std::string> tips;
  int screenHouse = -1;
  Play(40, [&](int hand) {
    GameGuidePanel* o = Overlay();
    tips.push_back(Active(o->HeadTips_obj) ? o->HeadTips_Text->text : "");
    if (hand == 2)
      if (auto* screen = FunctionMerge::GetShowingUI<CraftsmanHousePanel>()) screenHouse = screen->roomIndex();
  });
  EXPECT_FALSE(Running());
  EXPECT_EQ(InitGameGuide::Ins()->shoproomIndex, c.room);
  EXPECT_EQ(InitGameGuide::Ins()->warehouseIndex, c.house);
  EXPECT_EQ(screenHouse, c.house) << "the craftsman screen of that house";
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_10"});
  EXPECT_EQ(lines_, (std::vector<std::string>{LanguageMgr::GetTranstion(112, 20), LanguageMgr::GetTranstion(112, 21),
                                              LanguageMgr::GetTranstion(112, 22)}));
  EXPECT_EQ(tips, (std::vector<std::string>{LanguageMgr::GetTranstion(58, 11), LanguageMgr::GetTranstion(58, 13),
                                            LanguageMgr::GetTranstion(58, 14)}));
  EXPECT_EQ(mgr.GetWarehousSave(c.house, 1)->Num, hired + 1) << "the hire button's tap was paid";
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<CraftsmanHousePanel>()) << "the last hand closed it";
  EXPECT_FALSE(Active(Overlay() ? Overlay()->HeadTips_obj : engine::Ref<engine::GameObject>()));
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, Step105Test,
    ::testing::Values(WoodCase{{40, 12, 30}, {}, 1, 1},              // the least
                      WoodCase{{40, 12, 30, 12}, {}, 1, 1},          // a tie: the lower position
                      WoodCase{{40, 40, 5}, {}, 2, 0},               // position 2 is supplied by house 0
                      WoodCase{{30, 30, 30, 30, 8, 20}, {}, 4, 2},   // position 4: house 2
                      WoodCase{{30, 30, 30, 30, 30, 8}, {}, 5, 3},   // position 5: house 3
                      WoodCase{{12, 40, 12}, {0}, 0, 0}));           // an unbuilt record holding the least counts

// Step 106: the camera at the boss of the point fought, and the hand's tap
// on the bar's challenge button starts the challenge.
TEST_F(TriggeredGuideTest, Step106ChallengesTheBossThroughTheBarsButton) {
  PlayerDataMgr& game = Game(1, 2, {GuideStep::BattleBoss});
  game.GetGameSceneLevelSave()->progress = 1000;
  Boot();
  GuideMgr::CheckTriggerGuide(GuideStep::BattleBoss);
  ASSERT_TRUE(Running());
  bool begunBeforeTap = true;
  Play(30, [&](int) { begunBeforeTap = BattleSystem::Ins()->beginAtkBoss; });
  EXPECT_FALSE(Running());
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_7"});
  EXPECT_EQ(lines_, std::vector<std::string>{LanguageMgr::GetTranstion(112, 23)});
  EXPECT_EQ(hands_, 1);
  EXPECT_FALSE(begunBeforeTap);
  EXPECT_TRUE(BattleSystem::Ins()->beginAtkBoss) << "the hand's tap started the challenge";
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_TRUE(TouchOn());
}

// A step left halfway by a restart does not come back: its flag was saved as
// it began, so the next run's request for it is ignored.
TEST_F(TriggeredGuideTest, AStepInterruptedByARestartDoesNotComeBack) {
  Game(1, 2, {GuideStep::BattleBoss});
  Boot();
  GuideMgr::CheckTriggerGuide(GuideStep::BattleBoss);
  ASSERT_TRUE(Running());
  Frames(30);  // its line typing, nothing tapped
  SaveMgr::SaveOnLeave();
  FileWriteQueue::Flush();
  GuideMgr::triggerGuideQue().clear();  // the process ends
  GuideMgr::isBeginTrgGuide = false;
  ids_.clear();
  BootFromFolder();
  EXPECT_TRUE(Done(GuideStep::BattleBoss));
  GuideMgr::CheckTriggerGuide(GuideStep::BattleBoss);
  Frames(90);
  EXPECT_TRUE(GuideMgr::triggerGuideQue().empty());
  EXPECT_FALSE(Running());
  EXPECT_TRUE(ids_.empty());
}

// Step 104 leads from the home screen's arena button through the ladder and
// the first offer to the battle screen, with a hand on a card for each of
// the first three heroes owned, then on the fight button; the saved lineup
// is emptied before the first card. With fewer heroes than the arena needs
// the queue passes the step over, so it is begun as the director begins it.
class Step104Test : public TriggeredGuideTest, public ::testing::WithParamInterface<int> {};

TEST_P(Step104Test, PointsAtACardForEachHeroUpToThree) {
  const int heroes = GetParam();
  const int rooms = std::max(Const_DataGetter::Data().ArenaFloorsUnlocked, Const_DataGetter::Data().TowerFloorsUnlocked);
  PlayerDataMgr& game = Game(rooms, 6, {GuideStep::unlockArena});
  // Two heroes: the arena stays locked at the chapter's start.
  for (int hero = 1; hero <= std::min(heroes, 2); ++hero) game.AddHeroicRoleSave(hero, 1);
  game.data->battleComData->myHeroicId_pvp = NetArray<int32_t>{1, 0, 0, 0, 2};
  Boot();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  ASSERT_FALSE(ArenaLadder::Active());
  if (heroes >= Const_DataGetter::Data().ArenaUnlockHeroCount) {
    // The third hero unlocks the arena; the end of its unlock banner asks for the step.
    for (int hero = 3; hero <= heroes; ++hero) mgr.AddHeroicRoleSave(hero, 1);
    ASSERT_TRUE(ArenaLadder::Active());
    ASSERT_TRUE(runtime().RunUntil([this] { return Running(); }, kFrame, 900)) << "the step follows the banner";
  } else {
    ArenaLadder::OnArenaRankSystemActive();
    GuideMgr::CheckTriggerGuide(GuideStep::unlockArena);
    Frames(90);
    EXPECT_FALSE(Running()) << "passed over with too few heroes";
    // Begun over the room screen, which the step closes.
    FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(0, true));
    GuideMgr::BeginTriggerGuide(GuideStep::unlockArena, nullptr);
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<StoreRoomPanel>()) << "the room screen is closed as the step begins";
  }
  ASSERT_TRUE(Running());
  EXPECT_EQ(GuideMgr::curTriggerGuide, GuideStep::unlockArena);
  const int challenges = ArenaLadder::Active()->ChallengeCount;
  ASSERT_GT(challenges, 0);
  std::vector<int32_t> lineupAtFirstCard;
  Play(60, [&](int hand) {
    if (hand == 4) lineupAtFirstCard = mgr.data->battleComData->myHeroicId_pvp.items();
  });
  EXPECT_FALSE(Running());
  EXPECT_EQ(ids_, std::vector<std::string>{"guide_1_12"});
  EXPECT_EQ(lines_, (std::vector<std::string>{LanguageMgr::GetTranstion(112, 18), LanguageMgr::GetTranstion(112, 19)}));
  const int cards = std::min(heroes, 3);
  EXPECT_EQ(hands_, 4 + cards) << "the arena button, the challenge, the first offer, the cards, the fight";
  EXPECT_EQ(lineupAtFirstCard, std::vector<int32_t>(5, 0));
  const auto& lineup = mgr.data->battleComData->myHeroicId_pvp.items();
  EXPECT_EQ(std::count_if(lineup.begin(), lineup.end(), [](int32_t id) { return id > 0; }), cards)
      << "each card's tap put its hero in the lineup";
  EXPECT_EQ(ArenaLadder::Active()->ChallengeCount, challenges - 1) << "the fight button's tap took a challenge";
}

INSTANTIATE_TEST_SUITE_P(Heroes, Step104Test, ::testing::Values(1, 2, 3, 4));

}  // namespace
