// The sub-step engine: dialogue lines from the step's row with their guide
// codes, hand targets on the hand timer, and the guide codes themselves.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/guide/DialogBoxItem.h"
#include "game/shop/camera/CameraExcursion.h"
#include "tests/guide/GuideTest.h"

using namespace Korvel;

namespace {

// The tests write small step scripts in the re-entry pattern: a script fills guideProcess, hands
// it to a sequencer with a continuation, and is entered again when the last line or target is
// done. GuideCount tells the script which sub-step it is in.
class GuideSequencerTest : public korvel::test::GuideTest {
 protected:
  // Starts a triggered step whose script is `routine` (re-entered by its continuations).
  InitGameGuide& Run(GuideStep step, InitGameGuide::StepRoutine routine) {
    // The game must be up before the guide is, and the script registered before StartGuid, which
    // enters it within the call. Scripts hold the test's locals by reference, so they may run only
    // while the test body does.
    StartGame();
    InitGameGuide::Routines()[step] = std::move(routine);
    InitGameGuide& guide = *InitGameGuide::Ins();
    guide.Init();
    guide.StartGuid(step);
    return guide;
  }
  // Looks the script up again by its step, so a continuation need not hold the script itself.
  static void Again(InitGameGuide& guide, GuideStep step) { InitGameGuide::Routines()[step](guide); }
  // The values of the guide's own events in the order sent; events of another name or key are left
  // out.
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (const Event& e : events_)
      if (e.name == "event_guide" && e.key == "guide_num") codes.push_back(e.value);
    return codes;
  }
  static void ExpectAt(engine::Transform* hand, engine::Transform* target) {
    EXPECT_NEAR(hand->position().x, target->position().x, 1e-3);
    EXPECT_NEAR(hand->position().y, target->position().y, 1e-3);
  }
  // The control is a child of the overlay, so its position can be compared with the hand's. The
  // overlay must exist by then.
  engine::Transform* Control(const char* name) {
    return engine::RectTransform::CreateObject(name, InitGameGuide::Ins()->GuidePanel()->transform())->transform();
  }
};

// The row's six lines are split four and two between sub-steps. GuideDescCount starts at -1 and
// moves by two for each line, a section and an index, so six lines leave it at 11.
TEST_F(GuideSequencerTest, FourLinesSendTheirFourCodesAsTheyComeUpAndLaterLinesWithoutCodesSendNothing) {
  int done = 0;
  InitGameGuide& guide = Run(GuideStep::BuildSecondRoom, [&](InitGameGuide& g) {
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    if (g.GuideCount == 0) {
      p.AddDialogBoxGuide(4);
      for (const char* id : {"1_1_2", "1_1_3", "1_1_4", "1_1_5"}) p.AddDialogBoxGuide_Send(id);
      // Raised before the sequencer gets the continuation, so that coming back finds the next
      // branch. Left as it was, the script would ask for the same four lines again.
      ++g.GuideCount;
      g.SetDialogBoxText(&p, [&g] { Again(g, GuideStep::BuildSecondRoom); });
    } else if (g.GuideCount == 1) {
      p.AddDialogBoxGuide(2);
      ++g.GuideCount;
      g.SetDialogBoxText(&p, [&g] { Again(g, GuideStep::BuildSecondRoom); });
    } else {
      ++done;
    }
  });
  std::vector<std::string> expected;
  for (const char* id : {"guide_1_1_2", "guide_1_1_3", "guide_1_1_4", "guide_1_1_5"}) {
    expected.push_back(id);
    // Checked before the line has typed out or been tapped, so the code must go out as the line
    // appears. On each pass the list holds one code more.
    EXPECT_EQ(Codes(), expected) << "sent as the line comes up";
    TypeOut();
    TapBackground();
  }
  TypeOut();
  EXPECT_EQ(ShownLine(), "6.4") << "the later sub-step's first line";
  TapBackground();
  TypeOut();
  TapBackground();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(guide.GuideDescCount, 11);
  EXPECT_EQ(Codes(), expected) << "its lines carry no codes";
}

TEST_F(GuideSequencerTest, TheSecondLineOfAStepGoesOnInItsRowAfterAnEarlierSubStepsLine) {
  // Row 6 (step 100): line k says "6.k" by character 1 (even k) or 2.
  Run(GuideStep::BuildSecondRoom, [&](InitGameGuide& g) {
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    // Each entry asks for a single line, and GuideCount stays at 1 from the first entry on. The
    // place in the row is kept in GuideDescCount and not in the sub-step, so the second entry goes
    // on with 6.1 and does not repeat 6.0.
    p.AddDialogBoxGuide(1);
    if (g.GuideCount < 1) ++g.GuideCount;
    g.SetDialogBoxText(&p, [&g] { Again(g, GuideStep::BuildSecondRoom); });
  });
  DialogBoxItem& box = *Overlay()->dialogBoxItem1;
  TypeOut();
  EXPECT_EQ(ShownLine(), "6.0");
  EXPECT_TRUE(box.GirlRole_obj->activeSelf());
  TapBackground();
  TypeOut();
  EXPECT_EQ(ShownLine(), "6.1") << "Desc[2], Desc[3]";
  EXPECT_TRUE(box.otherRole_obj->activeSelf()) << "NPC[1]";
  ASSERT_TRUE(box.role2Spine->AnimationState().GetCurrent(0)) << "Emoji[1]";
  EXPECT_EQ(box.role2Spine->AnimationState().GetCurrent(0)->animationName, "animation");
  EXPECT_EQ(InitGameGuide::Ins()->GuideDescCount, 3);
}

TEST_F(GuideSequencerTest, ARowShortOfLinesStopsTheStepWithATrace) {
  // Replaces the fixture's twelve rows before the step starts. The row holds one pair, section 91
  // and text 1, which is "1.0"; the second of the two lines asked for would need Desc[2] and
  // Desc[3].
  WriteSheet("GameGuide", R"([{"ID": 1, "Desc": [91, 1], "NPC": [1], "Emoji": [0]}])");
  Run(GuideStep::FirstSigninGame, [&](InitGameGuide& g) {
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    p.AddDialogBoxGuide(2);
    ++g.GuideCount;
    g.SetDialogBoxText(&p, [] {});
  });
  TypeOut();
  TapBackground();
  EXPECT_TRUE(log_.Contains("引导对话缺少文本: 步骤 1"));
  EXPECT_EQ(ShownLine(), "1.0") << "the first line stays";
}

TEST_F(GuideSequencerTest, AHandTapRunsItsActionOnceWithTheListenerGoneAndTheTargetsFollowInOrder) {
  std::vector<std::string> taps;
  // Starts at -1, so a 0 at the end can come only from the action having run.
  int listenersDuringAction = -1;
  int done = 0;
  engine::Ref<engine::Transform> first, second;
  InitGameGuide& guide = Run(GuideStep::upCraftsmanHouse, [&](InitGameGuide& g) {
    if (g.GuideCount > 0) {
      ++done;
      return;
    }
    first = Control("First");
    second = Control("Second");
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    // Targets are given as functions and not as pointers, so they are looked up when the hand
    // needs them.
    p.AddHandGuide([&] { return first.get(); }, [&] {
      listenersDuringAction = Overlay()->Hand_btn->onClick.listenerCount();
      taps.push_back("first");
    }, 0.5f, false);
    p.AddHandGuide([&] { return second.get(); }, [&] { taps.push_back("second"); }, 0, false);
    ++g.GuideCount;
    g.SetHandPosAndEvent(&p, [&g] { Again(g, GuideStep::upCraftsmanHouse); });
  });
  GameGuidePanel& panel = *Overlay();
  // 27 frames are 0.45 s and 6 more make 0.55 s, on either side of the 0.5 s delay.
  Frames(27);
  EXPECT_FALSE(panel.HandSpine_obj->activeSelf()) << "hidden while its delay runs";
  Frames(6);
  EXPECT_TRUE(panel.HandSpine_obj->activeSelf());
  ExpectAt(panel.handParent_Rect.get(), first.get());
  TapHand();
  // The second tap finds no listener, because the first target's was removed before its action
  // ran. This keeps a double tap from running an action twice or from skipping the next target.
  TapHand();
  EXPECT_EQ(taps, std::vector<std::string>{"first"});
  EXPECT_EQ(listenersDuringAction, 0);
  EXPECT_FALSE(panel.HandSpine_obj->activeSelf()) << "hidden until the next target's delay ends";
  // The second target has no delay, so one frame is enough to show the hand and take the tap. It
  // is the last target, so its tap also runs the continuation, which enters the script with
  // GuideCount 1.
  Frames(1);
  TapHand();
  EXPECT_EQ(taps, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(guide.GuideCount, 1);
}

TEST_F(GuideSequencerTest, AtTimeScaleZeroAHandDelayNeverRunsOut) {
  engine::Ref<engine::Transform> target;
  Run(GuideStep::BattleBoss, [&](InitGameGuide& g) {
    target = Control("Target");
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    p.AddHandGuide([&] { return target.get(); }, nullptr, 0.1f, false);
    g.SetHandPosAndEvent(&p, nullptr);
  });
  // The delay counts game time. Ten seconds of frames at scale 0 add nothing to it, and after that
  // 8 frames, or 0.13 s, are enough for the 0.1 s.
  engine::Time::setTimeScale(0);
  Frames(600);
  EXPECT_FALSE(Overlay()->HandSpine_obj->activeSelf());
  engine::Time::setTimeScale(1);
  Frames(8);
  EXPECT_TRUE(Overlay()->HandSpine_obj->activeSelf());
}

TEST_F(GuideSequencerTest, ASecondHandDelayShowsThePendingTargetAtOnceAndArmsItsOwn) {
  engine::Ref<engine::Transform> a, b;
  InitGameGuide& guide = Run(GuideStep::BattleBoss, [&](InitGameGuide& g) {
    a = Control("A");
    b = Control("B");
    // The two targets stand far apart, so a hand at the wrong one cannot pass ExpectAt's tolerance
    // of 0.001.
    a->setPosition({100, 200, 0});
    b->setPosition({300, 400, 0});
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    p.AddHandGuide([&] { return a.get(); }, nullptr, 5, false);
    g.SetHandPosAndEvent(&p, nullptr);
    // The process is emptied and filled again while A still waits out its 5 s. Asking for B's
    // delay then shows A at once instead of losing it, and B's own 1 s starts from there: at 54
    // frames, or 0.9 s, the hand is still on A, and at 66 frames, or 1.1 s, on B.
    p.OnInit();
    p.AddHandGuide([&] { return b.get(); }, nullptr, 1, false);
    g.SetHandPosAndEvent(&p, nullptr);
  });
  GameGuidePanel& panel = *Overlay();
  EXPECT_TRUE(log_.Contains("引导延迟事件有误,当前已有一个延迟事件"));
  EXPECT_TRUE(panel.HandSpine_obj->activeSelf());
  ExpectAt(panel.handParent_Rect.get(), a.get());
  EXPECT_TRUE(guide.delay_hand);
  Frames(54);
  ExpectAt(panel.handParent_Rect.get(), a.get());
  Frames(12);
  ExpectAt(panel.handParent_Rect.get(), b.get());
  EXPECT_FALSE(guide.delay_hand);
}

TEST_F(GuideSequencerTest, AnAbsentHandTargetHidesTheHandUntilItIsBackAndSaysWhereTheStepWaitsOnce) {
  engine::Ref<engine::Transform> target;
  int tapped = 0, done = 0;
  Run(GuideStep::unlockTechnical, [&](InitGameGuide& g) {
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    // Set by hand so that the trace below has a sub-step other than 0 to name.
    g.GuideCount = 2;
    p.AddHandGuide([&] { return target.get(); }, [&] { ++tapped; }, 0, false);
    g.SetHandPosAndEvent(&p, [&] { ++done; });
  });
  // The target is still null, so for a second and a half the sequencer keeps looking without
  // showing the hand. The trace must be written once and not on each look.
  Frames(90);
  EXPECT_FALSE(Overlay()->HandSpine_obj->activeSelf());
  EXPECT_EQ(log_.Count("引导手指目标不存在: 步骤 103 子步骤 2 目标 0"), 1) << "said once, however long it waits";
  target = Control("back");
  Frames(40);
  ASSERT_TRUE(Overlay()->HandSpine_obj->activeSelf()) << "the hand shows once its target is back";
  ExpectAt(Overlay()->handParent_Rect.get(), target.get());
  TapHand();
  EXPECT_EQ(tapped, 1);
  EXPECT_EQ(done, 1);
}

// A target that has gone sends the sequence back to the last earlier target
// that is there; with none there, to the nearest whose restore brings it back.
TEST_F(GuideSequencerTest, ALostTargetStepsBackToAnEarlierTargetOrOneItsRestoreBringsBack) {
  engine::Ref<engine::Transform> first, second, third;
  std::vector<int> taps;
  int restored = 0, done = 0;
  Run(GuideStep::unlockTechnical, [&](InitGameGuide& g) {
    GuideProcess& p = *g.guideProcess;
    p.OnInit();
    // Target 0 alone has a restore. It puts a new object into the same reference its target
    // function reads, so the next look finds it.
    p.AddHandGuide([&] { return first.get(); }, [&] { taps.push_back(0); }, 0, false, [&] {
      ++restored;
      first = Control("first again");
    });
    p.AddHandGuide([&] { return second.get(); }, [&] { taps.push_back(1); }, 0, false);
    p.AddHandGuide([&] { return third.get(); }, [&] { taps.push_back(2); }, 0, false);
    g.SetHandPosAndEvent(&p, [&] { ++done; });
  });
  // Created after the step has started, so the sequence first waits on an absent target with
  // nothing earlier to go back to.
  first = Control("first");
  second = Control("second");
  Frames(2);
  TapHand();  // target 0
  Frames(2);
  ExpectAt(Overlay()->handParent_Rect.get(), second.get());
  TapHand();  // target 1; target 2 is not there: back to 1
  Frames(2);
  ASSERT_TRUE(Overlay()->HandSpine_obj->activeSelf());
  ExpectAt(Overlay()->handParent_Rect.get(), second.get());
  EXPECT_TRUE(log_.Contains("引导退回目标 1"));
  // Now no target is left, so going back to one that is there is impossible and the restore of
  // target 0 is the way on.
  engine::Destroy(first->gameObject());
  engine::Destroy(second->gameObject());
  Frames(1);
  TapHand();  // target 1 again; 2 and the earlier ones gone: 0 is restored
  Frames(2);
  EXPECT_EQ(restored, 1);
  ExpectAt(Overlay()->handParent_Rect.get(), first.get());
  // Targets 1 and 2 are put back before the tap, so from the restored target 0 the sequence runs
  // forward to its end.
  third = Control("third");
  second = Control("second again");
  TapHand();
  Frames(2);
  TapHand();
  Frames(2);
  TapHand();
  // In order: 0, then 1; target 2 is missing, so 1 again; nothing is left, so 0 after its restore;
  // then 1 and 2. An action runs again each time its target is tapped again, and the continuation
  // waits for the tap on target 2.
  EXPECT_EQ(taps, (std::vector<int>{0, 1, 1, 0, 1, 2}));
  EXPECT_EQ(done, 1);
}

TEST_F(GuideSequencerTest, AnEmptyProcessLogsItsSequencersErrorAndTheStepStaysPut) {
  Run(GuideStep::BuildSecondRoom, [&](InitGameGuide& g) {
    GameGuidePanel* panel = g.GuidePanel();
    panel->HideThisPanelAllUI();
    panel->SetBgActive(true);
    // OnInit with nothing added leaves the process empty. The dialogue sequencer is called with
    // this process and with null, hence two of its errors; the hand sequencer is called once. A
    // continuation run by mistake would leave its number in entered_.
    g.guideProcess->OnInit();
    g.SetDialogBoxText(g.guideProcess.get(), [&] { entered_.push_back(1); });
    g.SetHandPosAndEvent(g.guideProcess.get(), [&] { entered_.push_back(2); });
    g.SetDialogBoxText(nullptr, nullptr);
  });
  Frames(10);
  EXPECT_EQ(log_.Count("对话框步骤有误"), 2);
  EXPECT_EQ(log_.Count("手指点击步骤有误"), 1);
  EXPECT_TRUE(entered_.empty());
  EXPECT_EQ(InitGameGuide::Ins()->GuideCount, 0);
  EXPECT_TRUE(Overlay()->Bg_btn->gameObject()->activeSelf()) << "the background stays up";
}

TEST_F(GuideSequencerTest, TheGuideCodesCarryTheirPrefixes) {
  StartGame();
  InitGameGuide& guide = *InitGameGuide::Ins();
  guide.SendClick("1_6");
  guide.SendClick_1(1);
  guide.SendClick_1(2, 3);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"guide_1_6", "guide_1_1", "guide_1_2_3"}));
  EXPECT_TRUE(log_.Contains("新手引导打点-1_6"));
  // The trace of SendClick_1 has a dash after the 1 where that of SendClick("1_6") has an
  // underscore, so the two calls to SendClick_1 alone are counted.
  EXPECT_EQ(log_.Count("新手引导打点-1-"), 2);
}

TEST_F(GuideSequencerTest, StartingAStepResetsItsCountersAndSwitchesTheTouchControllerOffUntilItEnds) {
  StartGame();
  CameraExcursion* camera = CameraExcursion::Ins();
  camera->mobileTouchCamera = camera->gameObject()->AddComponent<engine::TouchCameraController>();
  InitGameGuide& guide = *InitGameGuide::Ins();
  // Left-over values make the reset visible. Without it the script would skip its first sub-step
  // because GuideCount is not 0, and no line would come up.
  guide.GuideCount = 4;
  guide.GuideDescCount = 7;
  ScriptTriggered(GuideStep::unlockArena);
  GuideMgr::BeginTriggerGuide(GuideStep::unlockArena, nullptr);
  EXPECT_EQ(guide.curGuide, 10);
  EXPECT_EQ(guide.GuideDescCount, 1) << "reset to -1, then its first line";
  EXPECT_EQ(guide.GuideCount, 1);
  EXPECT_FALSE(camera->mobileTouchCamera->enabled());
  Finish(GuideStep::unlockArena);
  EXPECT_TRUE(camera->mobileTouchCamera->enabled());
}

}  // namespace
