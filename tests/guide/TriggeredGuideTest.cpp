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

}  // namespace
