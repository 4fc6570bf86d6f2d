// The overlay's typing box, its taps, the hand's mirroring and the hand-over
// of a first-run start while a triggered step runs.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/guide/DialogBoxItem.h"
#include "tests/guide/GuideTest.h"

using namespace Korvel;

namespace {

class GuideOverlayTest : public korvel::test::GuideTest {
 protected:
  // The game is started first, so the overlay opens over the home screen at rate 6 with no
  // first-run step due.
  GameGuidePanel& Open() {
    StartGame();
    return *FunctionMerge::ShowUI<GameGuidePanel>();
  }
};

// Two frames at 60 fps make 33 ms and show nothing, while six show two letters. At 10 fps two
// frames are 200 ms, yet they bring two letters and not four, because time left over after a
// letter is not carried on. At time scale 0.001, 600 frames are ten seconds of real time but 10 ms
// of game time.
TEST_F(GuideOverlayTest, ALetterComesInTheFirstFrameBeyondFiftyMillisecondsOfGameTime) {
  struct Case {
    const char* name;
    std::string line;
    float dt, timeScale;
    int frames;
    std::string shown;
  } cases[] = {
      {"60 fps: two frames are not enough", "abc", 1.0f / 60, 1, 2, ""},
      {"60 fps: a letter every third frame", "abc", 1.0f / 60, 1, 6, "ab"},
      {"10 fps: a letter a frame, the rest dropped", "abc", 0.1f, 1, 2, "ab"},
      {"characters, not bytes", "你好吗", 0.1f, 1, 2, "你好"},
      {"time scale near 0: typing nearly stops", "abc", 1.0f / 60, 0.001f, 600, ""},
  };
  // One panel serves all cases, so each new line must also clear what the case before left in the
  // box.
  GameGuidePanel& panel = Open();
  for (const Case& c : cases) {
    engine::Time::setTimeScale(c.timeScale);
    panel.SetGuideText(c.line, nullptr, 0, 1);
    Frames(c.frames, c.dt);
    EXPECT_EQ(ShownLine(), c.shown) << c.name;
  }
}

TEST_F(GuideOverlayTest, ATapWhileTypingCompletesTheLineAndTheNextTapAdvances) {
  GameGuidePanel& panel = Open();
  DialogBoxItem& box = *panel.dialogBoxItem1;
  int advanced = 0;
  panel.SetGuideText("Hello", [&] { ++advanced; }, 0, 1);
  // Three frames bring out one letter of five at most, so the first tap surely meets an unfinished
  // line.
  Frames(3);
  TapBackground();
  EXPECT_EQ(ShownLine(), "Hello");
  EXPECT_FALSE(box.arrow->activeSelf()) << "completed by a tap: no arrow";
  EXPECT_EQ(advanced, 0);
  TapBackground();
  EXPECT_EQ(advanced, 1);

  panel.SetGuideText("Hi", [&] { ++advanced; }, 0, 1);
  // TypeOut runs 120 frames, or two seconds, far more than two letters need.
  TypeOut();
  EXPECT_TRUE(box.arrow->activeSelf()) << "completed by itself";
  TapBackground();
  EXPECT_EQ(advanced, 2) << "a complete line advances at the first tap";

  // The empty line has no last letter to reach, so it still counts as typing after two seconds.
  // The first tap completes it and the second advances, which takes the count from 2 to 3.
  panel.SetGuideText("", [&] { ++advanced; }, 0, 1);
  TypeOut();
  TapBackground();
  EXPECT_EQ(advanced, 2) << "an empty line never completes by itself";
  TapBackground();
  EXPECT_EQ(advanced, 3);
}

// The last two arguments of SetGuideText are the expression and the character. The second call
// names character 2, and must also put away the figure and name plate of character 1 from the
// first.
TEST_F(GuideOverlayTest, TheSpeakerShowsWithTheirNamePlateAndAnimatesForExpressionOne) {
  GameGuidePanel& panel = Open();
  DialogBoxItem& box = *panel.dialogBoxItem1;
  panel.SetGuideText("a", nullptr, 1, 1);
  EXPECT_TRUE(box.GirlRole_obj->activeSelf());
  EXPECT_FALSE(box.otherRole_obj->activeSelf());
  EXPECT_TRUE(box.girlName_text->gameObject()->activeSelf());
  EXPECT_FALSE(box.otherRoleName_text->gameObject()->activeSelf());
  // Stops the test when no animation plays on track 0, since the next line reads through the
  // entry.
  ASSERT_TRUE(box.roleSpine->AnimationState().GetCurrent(0));
  EXPECT_EQ(box.roleSpine->AnimationState().GetCurrent(0)->animationName, "animation");
  panel.SetGuideText("b", nullptr, 0, 2);
  EXPECT_FALSE(box.GirlRole_obj->activeSelf());
  EXPECT_TRUE(box.otherRole_obj->activeSelf());
  EXPECT_TRUE(box.otherRoleName_text->gameObject()->activeSelf());
  EXPECT_FALSE(box.girlName_text->gameObject()->activeSelf());
}

TEST_F(GuideOverlayTest, TheHandMirrorsNearTheRightEdgeAndTheBottom) {
  GameGuidePanel& panel = Open();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // A control at an anchored position of the overlay, measured as the hand's parent is.
  engine::GameObject* control = engine::RectTransform::CreateObject("Control", panel.transform());
  auto* rect = static_cast<engine::RectTransform*>(control->transform());
  rect->setAnchorMin({0, 0});
  rect->setAnchorMax({0, 0});
  // The hand turns over within a quarter of the screen's height of the right edge or the bottom;
  // the height is the measure for both. On a screen of 1080 by 1920, for example, x = 602 mirrors
  // and x = 598 does not, and y = 478 flips the hand upside down. The last case meets both
  // conditions at once.
  struct Case {
    float x, y;
    float sx, sy;
  } cases[] = {{w / 2, h / 2, 1, 1},
               {w - h / 4 + 2, h / 2, -1, 1},
               {w - h / 4 - 2, h / 2, 1, 1},
               {w / 2, h / 4 - 2, 1, -1},
               {w - h / 4 + 2, h / 4 - 2, -1, -1}};
  for (const Case& c : cases) {
    rect->setAnchoredPosition({c.x, c.y});
    panel.SetHandPos(control->transform());
    EXPECT_TRUE(panel.HandSpine_obj->activeSelf());
    const engine::Vector3 scale = panel.handSpine->localScale();
    EXPECT_EQ(scale.x, c.sx) << c.x << "," << c.y;
    EXPECT_EQ(scale.y, c.sy) << c.x << "," << c.y;
  }
  // A null target takes the hand away, and through the other entry point it must not bring it
  // back.
  panel.SetHandPos(nullptr);
  EXPECT_FALSE(panel.HandSpine_obj->activeSelf());
  panel.SetHandPos2(nullptr);
  EXPECT_FALSE(panel.HandSpine_obj->activeSelf());
}

TEST_F(GuideOverlayTest, AHandOnATownObjectStandsOverTheScreenPointOneUnitAboveIt) {
  GameGuidePanel& panel = Open();
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  eye->setTag("MainCamera");
  // The camera looks along z at the origin. The shop stands at y = -1, so the point one unit above
  // it is (0, 0), in the middle of the view whatever the camera's size.
  eye->transform()->setPosition({0, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  engine::GameObject* shop = engine::GameObject::Create("Shop");
  shop->transform()->setPosition({0, -1, 0});
  panel.SetHandPos2(shop->transform());
  EXPECT_TRUE(panel.HandSpine_obj->activeSelf());
  // One unit above the shop is the point the camera looks at: the canvas's centre.
  auto* canvas = dynamic_cast<engine::RectTransform*>(FunctionMerge::GetUI<HomeScreenPanel>()->transform()->parent()->parent());
  // The cast gives null if the object two levels above the home screen is not a RectTransform.
  ASSERT_TRUE(canvas);
  const engine::Vector2 at = panel.handParent_Rect->anchoredPosition();
  // The hand's parent is measured from the canvas's corner, so the centre is half the width and
  // half the height.
  EXPECT_NEAR(at.x, canvas->rect().width / 2, 1e-2);
  EXPECT_NEAR(at.y, canvas->rect().height / 2, 1e-2);
}

TEST_F(GuideOverlayTest, AFirstRunStartWhileATriggeredStepRunsOnlyNotesTheRequest) {
  GameGuidePanel& panel = Open();
  // Open leaves the rate at 6, past the first run; at 1 the first step is due again.
  PlayerDataMgr::Ins()->data->CurGameGuide = 1;
  InitGameGuide::Routines()[GuideStep::FirstSigninGame] = [this](InitGameGuide&) { entered_.push_back(1); };
  // The flag stands in for a running triggered step. While it is set, GuidStart leaves just
  // BeginGuide behind. Once it is cleared, the same call enters the script, which does not end its
  // step, so isBeginGuide is still true at the end.
  GuideMgr::isBeginTrgGuide = true;
  panel.GuidStart();
  EXPECT_TRUE(panel.BeginGuide);
  EXPECT_TRUE(entered_.empty());
  EXPECT_FALSE(GuideMgr::isBeginGuide);
  GuideMgr::isBeginTrgGuide = false;
  panel.GuidStart();
  EXPECT_EQ(entered_, std::vector<int>{1});
  EXPECT_TRUE(GuideMgr::isBeginGuide);
  EXPECT_TRUE(panel.Bg_btn->gameObject()->activeSelf());
}

}  // namespace
