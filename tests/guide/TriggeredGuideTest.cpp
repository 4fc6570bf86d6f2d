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

}  // namespace
