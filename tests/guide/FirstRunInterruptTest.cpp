// The first-run guide interrupted at each of its sub-steps, one fresh run per
// moment, played on to its end: by the back key (which does nothing while the
// overlay holds a step), and by code closing the screen a hand points into
// (the guide brings its target back or steps back to one that is there).
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/platform/Input.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/UIMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/quest/QuestPanel.h"
#include "tests/guide/FirstRunPlayer.h"

using namespace Korvel;

namespace {

// A moment of the first run: the guide rate, the sub-step counter while that
// sub-step waits (the script raises it before it hands on), and the hand of
// the sub-step (from 0) while it shows, or -1 for the sub-step's start; with
// due, the moment the hand is waited for (the earlier ones tapped, it not yet
// shown).
struct Moment {
  const char* name;
  int rate;
  int guideCount;
  int hand;
  bool due = false;
};

std::ostream& operator<<(std::ostream& os, const Moment& m) { return os << m.name; }

class FirstRunInterruptTest : public korvel::test::FirstRunPlayer {
 protected:
  // Plays the first run from an empty folder; at the moment, once, runs
  // interrupt; then plays on. True when the guide ended (rate 6).
  bool PlayInterruptedAt(const Moment& m, const std::function<void()>& interrupt) {
    moment_ = m;
    interrupt_ = interrupt;
    BootToChapter1();
    PlayUntil([this] { return Rate() >= 6; }, 300);
    EXPECT_TRUE(fired_) << "the run never reached " << m.name;
    return Rate() == 6;
  }

  bool AtSubStep() {
    return Overlay() && InitGameGuide::HasInstance() && Rate() == moment_.rate && GuideCount() == moment_.guideCount;
  }
  // Counted here, before the player's tap of this frame: a hand may be
  // tapped away in the frame it showed.
  void AfterFrame() override {
    if (afterwards_ && --framesToCheck_ == 0) std::exchange(afterwards_, nullptr)();
    const bool shown = HandShown();
    if (shown && !handSeen_ && AtSubStep()) ++handsHere_;
    handSeen_ = shown;
    if (fired_ || !AtSubStep()) return;
    if (moment_.hand >= 0 && !(moment_.due ? !shown && handsHere_ == moment_.hand && (handsHere_ > 0 || pending())
                                           : shown && handsHere_ == moment_.hand + 1))
      return;
    fired_ = true;
    sinceTap_ = 0;  // no tap of the player's comes before the check
    interrupt_();
  }
  // A hand sequence waits for its first hand.
  bool pending() { return InitGameGuide::Ins()->delay_hand; }
  // Runs check three frames after the interruption.
  void CheckAfterwards(std::function<void()> check) {
    afterwards_ = std::move(check);
    framesToCheck_ = 3;
  }

  Moment moment_{};
  std::function<void()> interrupt_;
  std::function<void()> afterwards_;
  int framesToCheck_ = 0;
  int handsHere_ = 0;
  bool handSeen_ = false;
  bool fired_ = false;
};

class BackKeyAtEverySubStep : public FirstRunInterruptTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(BackKeyAtEverySubStep, DoesNothingAndTheGuideGoesOnToItsEnd) {
  EXPECT_TRUE(PlayInterruptedAt(GetParam(), [this] {
    auto& stack = GlobalFunction::AndroidReturnKeyEvent();
    engine::Ref<engine::Button> top = stack.empty() ? nullptr : stack.back();
    const int shown = UIMgr::Ins()->GetShowUICount();
    engine::Input::PressKey(engine::KeyCode::Escape);
    CheckAfterwards([top, shown] {
      EXPECT_EQ(UIMgr::Ins()->GetShowUICount(), shown) << "the back key closed a screen";
      if (top) EXPECT_TRUE(top->gameObject()->activeInHierarchy()) << "the back key's button is still up";
    });
  })) << "stopped at step " << Rate() << ", sub-step counter " << GuideCount();
}

INSTANTIATE_TEST_SUITE_P(
    FirstRun, BackKeyAtEverySubStep,
    ::testing::Values(Moment{"OpeningGlide", 1, 1, -1}, Moment{"Narration", 1, 2, -1},
                      Moment{"WelcomeLines", 1, 3, -1}, Moment{"BuildSign", 2, 1, 0}, Moment{"RoomView", 2, 1, 1},
                      Moment{"RoomUpgrade", 2, 1, 2}, Moment{"SeatUpgrade", 2, 1, 3}, Moment{"ClerkTab", 2, 1, 4},
                      Moment{"FirstClerk", 2, 1, 5}, Moment{"RoomClose", 2, 1, 6}, Moment{"Step2Line", 2, 2, -1},
                      Moment{"StatueGlide", 3, 1, -1}, Moment{"Statue", 3, 2, 0}, Moment{"CarrierEffect", 3, 2, 1},
                      Moment{"SpeedUp", 3, 2, 2}, Moment{"StatueAgain", 3, 2, 3}, Moment{"StatueLine", 3, 3, -1},
                      Moment{"CustomersLine", 3, 4, -1}, Moment{"QueueGlide", 3, 5, -1},
                      Moment{"ClerkLine", 3, 6, -1}, Moment{"QuestLine", 5, 1, -1}, Moment{"QuestsButton", 5, 2, 0},
                      Moment{"FirstQuest", 5, 2, 1}, Moment{"AfterQuestLine", 5, 3, -1},
                      Moment{"QuestText", 5, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen each of these hands points into, closed by code while its hand shows.
struct Closed {
  Moment at;
  std::function<void()> close;
};

std::ostream& operator<<(std::ostream& os, const Closed& c) { return os << c.at.name; }

class TargetScreenClosedByCode : public FirstRunInterruptTest, public ::testing::WithParamInterface<Closed> {};

TEST_P(TargetScreenClosedByCode, TheGuideBringsItBackAndGoesOnToItsEnd) {
  EXPECT_TRUE(PlayInterruptedAt(GetParam().at, GetParam().close))
      << "stopped at step " << Rate() << ", sub-step counter " << GuideCount();
}

const auto kCloseRoom = [] { FunctionMerge::HideUI<StoreRoomPanel>(); };
const auto kCloseHome = [] { FunctionMerge::HideUI<HomeScreenPanel>(); };

INSTANTIATE_TEST_SUITE_P(
    FirstRun, TargetScreenClosedByCode,
    ::testing::Values(Closed{{"RoomScreenBeforeSeatUpgrade", 2, 1, 3, true}, kCloseRoom},
                      Closed{{"RoomScreenAtSeatUpgrade", 2, 1, 3}, kCloseRoom},
                      Closed{{"RoomScreenBeforeClose", 2, 1, 6, true}, kCloseRoom},
                      Closed{{"StatueScreenBeforeSpeedUp", 3, 2, 2, true},
                             [] { FunctionMerge::HideUI<RecruitmentSpeedPanel>(); }},
                      Closed{{"QuestScreenBeforeFirstQuest", 5, 2, 1, true}, [] { FunctionMerge::HideUI<QuestPanel>(); }},
                      Closed{{"HomeScreenBeforeQuestsButton", 5, 2, 0, true}, kCloseHome},
                      Closed{{"HomeScreenAtQuestsButton", 5, 2, 0}, kCloseHome},
                      Closed{{"HomeScreenBeforeQuestText", 5, 4, 0, true}, kCloseHome}),
    [](const auto& info) { return std::string(info.param.at.name); });

}  // namespace
