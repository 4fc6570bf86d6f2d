// The first-run guide on the packed game from a fresh data folder: booted as
// the phone boots, played by a player who taps whatever the guide shows (the
// pointing hand through the screen when it shows, else the guide's
// background), through steps 1 to 5 to the open town; and a game left during
// step 3 that starts over.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCameraController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/WarriorUI_Dialog.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/InitGameGuide.h"
#include "game/platform/AdsEventMgr_Right.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/quest/QuestPanel.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/WaitOpen.h"
#include "game/store/AFKModePanel.h"
#include "tests/guide/FirstRunPlayer.h"

using namespace Korvel;

namespace {

// Where each hand of the first run should lie, in the order the hands show.
struct HandTarget {
  const char* name;
  // Called when the hand appears, not when the list is built: the screens and town objects it
  // looks up need not exist before then.
  std::function<engine::Transform*()> find;
  bool town;  // a town object, pointed at one unit above it
};

// Passes null on, so that a missing target fails the check in CheckHand with the hand's name
// instead of crashing.
engine::Transform* Node(engine::Component* c) { return c ? c->transform() : nullptr; }
engine::Transform* Node(engine::GameObject* g) { return g ? g->transform() : nullptr; }

// The position in this list is the hand's number in CheckHand, so a hand added to or taken from
// the guide shifts the entries after it, and the check made there for hand 5 too.
std::vector<HandTarget> FirstRunHands() {
  auto room = [](int slot) {
    // The slot is captured by value because the returned function runs long after this call has
    // ended.
    return [slot]() -> engine::Transform* {
      auto* screen = FunctionMerge::GetShowingUI<StoreRoomPanel>();
      return screen ? Node(screen->GetBtn_Guide(slot)) : nullptr;
    };
  };
  auto statueScreen = [](int slot) {
    return [slot]() -> engine::Transform* {
      auto* screen = FunctionMerge::GetShowingUI<RecruitmentSpeedPanel>();
      return screen ? Node(screen->GetBtn_Guide(slot)) : nullptr;
    };
  };
  auto home = [](int slot) {
    return [slot]() -> engine::Transform* {
      auto* screen = FunctionMerge::GetShowingUI<HomeScreenPanel>();
      return screen ? Node(screen->GetBtn_Guide(slot)) : nullptr;
    };
  };
  // Shared by two entries, since the guide points at the statue twice.
  auto statue = []() -> engine::Transform* { return Node(Area_Store_LvMgr::Ins()->zhonglou_Eff.get()); };
  return {
      {"build button", [] { return Node(Area_Store_Mgr::Ins()->RoomAt(0)->waitOpen->OpenBtn.get()); }, true},
      {"room view", [] { return EffectSystemMgr::Ins()->ModelEffPos()->LookShopRoomPos[0].get(); }, true},
      {"room upgrade", room(0), false},
      {"seat upgrade", room(1), false},
      {"clerk tab", room(2), false},
      {"first clerk", room(3), false},
      {"room close", [] { return FunctionMerge::GetShowingUI<StoreRoomPanel>()->GetTrans_Guide(0); }, false},
      {"statue", statue, true},
      {"carrier effect", statueScreen(0), false},
      {"speed-up", statueScreen(1), false},
      {"statue again", statue, true},
      {"quests button", home(0), false},
      {"first quest", [] { return Node(FunctionMerge::GetShowingUI<QuestPanel>()->GetBtn_Guide(0)); }, false},
      {"quest text", home(6), false},
  };
}

class FirstRunGuideTest : public korvel::test::FirstRunPlayer {
 protected:
  // Hooked before any test body boots the game, so the first guide id is caught.
  FirstRunGuideTest() { Watch(); }
  // The analytics hook and the hand count, again after a restart.
  void Watch() {
    guideIds_.clear();
    handsShown_ = 0;
    handWasShown_ = false;
    // Each id is stored with the time of its event, which lets the test compare it with the
    // customers' and bubbles' times.
    EventAnalyticsMgr::SetStringEventHook([this](const std::string& name, const std::string&, const std::string& value) {
      if (name == "event_guide") guideIds_.push_back({value, now_});
    });
  }
  // The hook captures this and is set through a static call, so it would outlive the fixture if it
  // were not removed.
  ~FirstRunGuideTest() override { EventAnalyticsMgr::SetStringEventHook(nullptr); }

  // What the test watches each frame: new customers, sub-step entries.
  void AfterFrame() override {
    // The insert succeeds just once per pointer, so a customer is recorded on the first frame it
    // is seen, with the guide step of that moment.
    for (const auto& ai : AIEngine::Ins()->allAi)
      if (AiMove_Base* a = ai.get(); a && seen_.insert(a).second) customers_.push_back({now_, Rate()});
    // The script raises its counter before it hands on, so 5 is what it reads while sub-step 4
    // waits. The negative start value makes this keep the first such frame.
    if (Rate() == 3 && InitGameGuide::Ins()->GuideCount == 5 && subStep4At_ < 0) subStep4At_ = now_;
    // The bubbles are recognised by their translated text, and a time once stored is not
    // overwritten while the bubble stays up.
    for (WarriorUI_Dialog* d : engine::FindObjectsOfType<WarriorUI_Dialog>())
      if (d->text)
        for (int i : {9, 10})
          if (d->text->text == LanguageMgr::GetTranstion(57, i) && !bubbleAt_.count(i)) bubbleAt_[i] = now_;
  }
  void HandAppeared() override { CheckHand(); }

  // The hand's button covers its target's screen point.
  void CheckHand() {
    // Counted before the range check, so a surplus hand also breaks the comparison of handsShown_
    // with the list's size in the test.
    const size_t k = handsShown_++;
    if (k >= hands_.size()) {
      ADD_FAILURE() << "a hand more than the first run shows, at " << now_;
      return;
    }
    if (k == 5) {  // after the clerk tab, which sets no tip of its own
      GameGuidePanel* o = Overlay();
      EXPECT_TRUE(Active(o->HeadTips_obj));
      EXPECT_EQ(o->HeadTips_Text->text, LanguageMgr::GetTranstion(58, 5)) << "the seat's tip stays";
    }
    const HandTarget& h = hands_[k];
    engine::Transform* target = h.find();
    // A fatal assertion leaves just this function, and the run plays on; the hand is still
    // counted, so later hands keep their places in the list.
    ASSERT_NE(target, nullptr) << h.name << " at " << now_ << " in step " << Rate();
    engine::Vector2 point;
    // A town object is projected through the main camera from one unit above its position, while a
    // UI target gives the centre of its own rectangle.
    if (h.town) {
      point = engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(),
                                                               target->position() + engine::Vector3{0, 1, 0});
    } else {
      point = engine::EventSystem::ScreenCenterOf(target->gameObject());
    }
    auto* hand = dynamic_cast<engine::RectTransform*>(Overlay()->Hand_btn->transform());
    engine::Canvas* canvas = hand->gameObject()->GetComponentInParent<engine::Canvas>();
    // The hand's rectangle has to be tested with the camera of its own root canvas, which need not
    // be the main camera that projected a town target. Without a root canvas the camera is null.
    const engine::Camera* cam = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->eventCamera() : nullptr;
    // The point may lie anywhere within the button, so a hand drawn slightly off centre passes as
    // long as a tap on the target's point would fall on it.
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(hand, point, cam))
        << "hand " << k << " (" << h.name << ") misses its target's point (" << point.x << ", " << point.y << ")";
  }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, at] : guideIds_) ids.push_back(id);
    return ids;
  }
  // Gives the time of the first event with this id, or -1 when it was not sent.
  double IdAt(const std::string& id) const {
    for (const auto& [i, at] : guideIds_)
      if (i == id) return at;
    return -1;
  }

  struct Customer {
    double at;
    // The guide step when the customer was first seen, which tells the guide's own customers from
    // the generator's.
    int rate;
  };
  std::vector<std::pair<std::string, double>> guideIds_;
  std::vector<Customer> customers_;
  std::set<AiMove_Base*> seen_;
  std::vector<HandTarget> hands_ = FirstRunHands();
  size_t handsShown_ = 0;
  double subStep4At_ = -1;
  std::map<int, double> bubbleAt_;  // when the tutorial bubbles (57, 9) and (57, 10) first showed
};

TEST_F(FirstRunGuideTest, ANewPlayerIsLedThroughTheFiveStepsToTheOpenTown) {
  BootToChapter1();
  ASSERT_EQ(Rate(), 1);
  ASSERT_NE(Overlay(), nullptr) << "the guide opens with the chapter";
  // Checked before any play, while the guide is still at step 1.
  EXPECT_EQ(Area_Store_Mgr::Ins()->RoomAt(0)->waitOpen->gameObject()->activeSelf(), false)
      << "the build sign waits for step 2";

  int queuedDuringGuide = 0;
  PlayUntil(
      [&] {
        // Runs again and again from step 2 up to the end of step 5. Adding up the queue's size
        // after each request means that even an entry that is gone a moment later leaves the sum
        // above 0.
        if (Rate() >= 2 && Rate() < 6) {
          GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom);
          queuedDuringGuide += static_cast<int>(GuideMgr::triggerGuideQue().size());
        }
        return Rate() >= 6;
      },
      240);
  ASSERT_EQ(Rate(), 6) << "stopped at step " << Rate() << " after " << handsShown_ << " hands";
  EXPECT_EQ(queuedDuringGuide, 0) << "the trigger queue ignores every request during the guide";
  // Too few hands shows here as well as too many; CheckHand by itself reports just the surplus.
  EXPECT_EQ(handsShown_, hands_.size());

  // The ids in order; nothing between 1_5_3 and 1_5_5.
  std::vector<std::string> want = {"guide_1_1"};
  for (const char* id : {"1_1_2", "1_1_3", "1_1_4", "1_1_5", "1_2_1", "1_2_2", "1_2_3", "1_2_4", "1_2_5", "1_2_6",
                         "1_3_1", "1_3_2", "1_3_3", "1_3_4", "1_3_5", "1_4_1", "1_4_2", "1_4_3", "1_4_4", "1_5_1",
                         "1_5_2", "1_5_3", "1_5_5", "1_5_6"})
    want.push_back(std::string("guide_") + id);
  // Compares the whole list, so a missing, repeated or misplaced id fails, as would a 1_5_4.
  EXPECT_EQ(Ids(), want);

  // Step 3: three customers 0.5 s apart, none of the generator's own before
  // the step ends, the first of those on the first frames after it.
  ASSERT_GE(customers_.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(customers_[i].rate, 3) << "customer " << i;
  // Times are taken once per frame, so each end of an interval can be late by a frame; hence the
  // tolerance of two frames.
  EXPECT_NEAR(customers_[1].at - customers_[0].at, 0.5, 2 * kFrame);
  EXPECT_NEAR(customers_[2].at - customers_[1].at, 0.5, 2 * kFrame);
  EXPECT_GE(customers_[3].rate, 4) << "the generator holds its own customers until step 3 ends";
  EXPECT_NEAR(customers_[3].at, IdAt("guide_1_4_3"), 2 * kFrame);
  EXPECT_NEAR(subStep4At_ - IdAt("guide_1_4_1"), 4.5, 2 * kFrame) << "sub-step 4 follows 4.5 s after sub-step 3";
  // Checked first because operator[] on the map would insert a time of 0 for a bubble that was not
  // seen.
  ASSERT_TRUE(bubbleAt_.count(9) && bubbleAt_.count(10));
  EXPECT_NEAR(bubbleAt_[9] - customers_[0].at, 4.5, 2 * kFrame) << "the first customer's bubble";
  // The third customer comes 1 s after the first, so this bubble is due 6.5 s after the first
  // customer, 2 s after the other bubble.
  EXPECT_NEAR(bubbleAt_[10] - customers_[2].at, 5.5, 2 * kFrame) << "the third customer's bubble";

  // The open town: room 1 with its forger and clerk, the overlay closed, the
  // town's camera free, the right-side ad events begun, the statue marked.
  const ShopRoomSave* room = PlayerDataMgr::Ins()->GetShopRoom_ID(1, -1);
  ASSERT_NE(room, nullptr);
  EXPECT_GE(room->forgeLv, 1);
  EXPECT_GE(room->waiterNum, 1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_TRUE(CameraExcursion::Ins()->mobileTouchCamera->enabled());
  EXPECT_TRUE(AdsEventMgr_Right::Ins()->isBegin);
  EXPECT_TRUE(SceneChapterCol::Ins()->recruitmentSpeedSceneUI->shown);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<HomeScreenPanel>());
  // Follows from the tap on the room upgrade, the third hand of the list.
  EXPECT_EQ(room->roomLevel, 2) << "the room's upgrade was paid";
}

TEST_F(FirstRunGuideTest, AGameLeftDuringStep3StartsOverAsANewGame) {
  BootToChapter1();
  PlayUntil([&] { return Rate() == 3; }, 180);
  ASSERT_EQ(Rate(), 3);
  // Left alone for longer than the idle time: the idle screen stays shut and
  // requests for triggered steps are ignored.
  for (int f = 0; f < 130 * 60; ++f) Frame();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom);
  EXPECT_TRUE(GuideMgr::triggerGuideQue().empty());
  ASSERT_EQ(Rate(), 3) << "the guide waits for its player";

  SaveMgr::SaveOnLeave();
  // The file is read right below, so writes still in the queue have to reach the disk first.
  FileWriteQueue::Flush();
  std::ifstream in(engine::Paths::persistentDataPath() / "PlayerData.data", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  PlayerDataRead saved = DecodePlayerData(bytes.str());
  // Fatal, because the next line reads through saved.data.
  ASSERT_EQ(saved.outcome, PlayerDataRead::Outcome::Read) << saved.error;
  // The save really holds step 3, so the restart at step 1 below comes from how the game treats
  // such a save, not from a save that was lost.
  EXPECT_EQ(saved.data->CurGameGuide, 3);

  engine::Runtime::Reset();
  // Before the boot, so that the ids and hands of the first game are dropped and the new game's
  // first id is not missed.
  Watch();
  BootToChapter1();
  EXPECT_EQ(Rate(), 1) << "the guide starts over";
  EXPECT_EQ(PlayerDataMgr::Ins()->GetShopRoom_ID(1, -1), nullptr) << "with a new game: room 1 is not built";
  ASSERT_NE(Overlay(), nullptr);
  // Stops as soon as one id has arrived, which is why the list is expected to hold exactly one.
  PlayUntil([&] { return !guideIds_.empty(); }, 10);
  EXPECT_EQ(Ids(), std::vector<std::string>{"guide_1_1"});
}

}  // namespace
