/*
 * Checks how the game adapts to its device: a quality level chosen from frame rates, a frame
 * counter, a canvas match factor taken from the screen's shape, and elements lowered on tall or
 * notched screens. Apart from the frame counter, each test runs a table of cases. The screen is
 * set up before the layout components are added, activated or initialised, because that is when
 * they read it.
 */
#include "engine/camera/Screen.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "game/core/quality/AutoMachCanvasScaler.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/quality/FPSDisplay.h"
#include "game/core/quality/IphoneXCutRact.h"
#include "game/core/quality/IphoneXSetting.h"
#include "game/core/quality/QualityMgr.h"
#include "game/core/ui/UIMgr.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class QualityTest : public korvel::test::EngineTest {};

TEST_F(QualityTest, SteadyFrameRatesChooseTheQualityLevel) {
  struct Case {
    int fps;
    int level;
  } cases[] = {{60, 2}, {52, 1}, {40, 0}};
  for (const auto& c : cases) {
    engine::Runtime::Reset();
    // Expecting 0 starts from 2 and expecting 1 or 2 starts from 0, so the last comparison cannot
    // pass unless the manager really changed the level.
    engine::QualitySettings::SetQualityLevel(c.level == 0 ? 2 : 0);  // something else first
    const int before = engine::QualitySettings::GetQualityLevel();
    QualityMgr::Ins()->Init();
    EXPECT_FLOAT_EQ(QualityMgr::Ins()->checkTimes, 20);
    // The idle mode's slowed clock must not read as a fast device.
    engine::Time::setTimeScale(0.01f);
    const float dt = 1.0f / static_cast<float>(c.fps);
    // With a sample every 20 s, 179 s holds eight (the last at 160 s) and 181 s holds nine (180
    // s). The spare second on either side absorbs rounding in the summed frame times.
    Frames(c.fps * 179, dt);  // eight samples: nothing decided yet
    EXPECT_EQ(QualityMgr::Ins()->recordCheckCount, 8) << c.fps;
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), before) << c.fps;
    Frames(c.fps * 2, dt);  // the ninth
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level) << c.fps;
    EXPECT_EQ(QualityMgr::Ins()->recordCheckCount, 0);
    EXPECT_EQ(QualityMgr::Ins()->totalFPS, 0);
  }
}

TEST(FPSDisplayTest, AWindowClosesOnlyOnceItsTimeExceedsHalfASecond) {
  // Thirty frames of 1/60 s add up to a little over 0.5 s in single precision.
  FPSDisplay fps;
  for (int i = 0; i < 29; ++i) fps.Update(1.0f / 60);
  EXPECT_EQ(fps.GetFPS(), 0);
  fps.Update(1.0f / 60);
  EXPECT_EQ(fps.GetFPS(), 60);
  EXPECT_EQ(fps.m_FrameCount, 0);
  EXPECT_EQ(fps.timePassed, 0);

  FPSDisplay exact;
  exact.Update(0.25f);
  exact.Update(0.25f);  // exactly 0.5 s: still open
  EXPECT_EQ(exact.GetFPS(), 0);
  exact.Update(0.25f);
  // Three frames in 0.75 s: 3 / 0.75 = 4.
  EXPECT_EQ(exact.GetFPS(), 4);
}

// The design's width over height is 720 / 1280 = 0.5625. 1080 x 2400 gives 0.45 and takes the
// width factor, 1536 x 2048 gives 0.75 and takes the height factor. The flag swaps the two, except
// at exactly 0.5625.
TEST_F(QualityTest, TheCanvasMatchFollowsTheScreensShape) {
  struct Case {
    int width, height;
    bool rever;
    float match;
  } cases[] = {
      {1080, 1920, false, 0.25f}, {1080, 1920, true, 0.25f},   // the design's shape: by width both ways
      {1080, 2400, false, 0.25f}, {1080, 2400, true, 0.75f},   // taller than the design
      {1536, 2048, false, 0.75f}, {1536, 2048, true, 0.25f},   // a tablet, wider than the design
  };
  for (const auto& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    auto* g = engine::GameObject::Create("Canvas");
    auto* canvas = g->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {720, 1280};
    auto* scaler = g->AddComponent<AutoMachCanvasScaler>();
    scaler->MatchWidth = 0.25f;
    scaler->MatchHeight = 0.75f;
    scaler->Init(c.rever);
    EXPECT_EQ(canvas->matchWidthOrHeight, c.match) << c.width << "x" << c.height << " " << c.rever;
  }
  auto* bare = engine::GameObject::Create("NoCanvas")->AddComponent<AutoMachCanvasScaler>();
  bare->SetScaler(true);  // nothing to change
}

TEST_F(QualityTest, TallScreensLowerMarkedElements) {
  struct Case {
    int width, height;
    float y;
  } cases[] = {{1000, 2000, 100}, {1000, 2220, 55}, {1000, 2400, 33}};
  for (const auto& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    auto* g = engine::GameObject::Create("Top");
    // The object stays inactive until it is in place, so the height of 100 is there when the
    // component first reads it.
    g->SetActive(false);
    g->transform()->setLocalPosition({0, 100, 0});
    g->AddComponent<IphoneXSetting>();
    g->SetActive(true);  // adapted when it comes alive
    EXPECT_EQ(g->transform()->localPosition().y, c.y) << c.height;
  }
}

// The bar is the screen's height less the safe area's, in canvas units. At 1080 / 720 = 1.5 pixels
// a unit, 2400 - 2280 = 120 pixels make 80 units and 2400 - 2340 = 60 make 40, whether the safe
// area starts at y 0 or 60.
TEST_F(QualityTest, ANotchLowersTheTopEdgeByHalfTheStatusBar) {
  struct Case {
    engine::Rect safe;
    bool notch;
    float statusBar;
  } cases[] = {{{0, 0, 1080, 2400}, false, 0}, {{0, 0, 1080, 2280}, true, 80}, {{0, 60, 1080, 2340}, true, 40}};
  for (const auto& c : cases) {
    engine::Runtime::Reset();
    engine::Screen::SetResolution(1080, 2400);
    engine::Screen::SetSafeArea(c.safe);
    // The UI root's canvas: 1600 units high on this screen (by width from 720 x 1280).
    auto* root = engine::GameObject::Create("UIRoot");
    root->AddComponent<UIMgr>();
    auto* canvas = engine::RectTransform::CreateObject("Canvas", root->transform());
    auto* scaler = canvas->AddComponent<engine::Canvas>();
    scaler->referenceResolution = {720, 1280};
    scaler->Refresh();
    auto* bar = engine::RectTransform::CreateObject("TopBar", canvas->transform());
    auto* rect = static_cast<engine::RectTransform*>(bar->transform());
    // Stretched anchors without a size difference start offsetMax at zero, so the offset measured
    // below is wholly the component's: -40 for a bar of 80.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    bar->AddComponent<IphoneXCutRact>();
    EXPECT_EQ(GlobalFunction::Ins()->hasNotch, c.notch);
    EXPECT_NEAR(GlobalFunction::Ins()->GetStatusBarHeight(), c.statusBar, 1e-3);
    EXPECT_NEAR(rect->offsetMax().y, -c.statusBar / 2, 1e-3);
    EXPECT_TRUE(log_.Contains(c.notch ? "是否是刘海屏：True" : "是否是刘海屏：False"));
  }
}

}  // namespace
