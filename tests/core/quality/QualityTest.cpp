#include "engine/camera/Screen.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "game/core/quality/AutoMachCanvasScaler.h"
#include "game/core/quality/FPSDisplay.h"
#include "game/core/quality/IphoneXSetting.h"
#include "game/core/quality/QualityMgr.h"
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
    engine::QualitySettings::SetQualityLevel(c.level == 0 ? 2 : 0);  // something else first
    const int before = engine::QualitySettings::GetQualityLevel();
    QualityMgr::Ins()->Init();
    EXPECT_FLOAT_EQ(QualityMgr::Ins()->checkTimes, 20);
    // The idle mode's slowed clock must not read as a fast device.
    engine::Time::setTimeScale(0.01f);
    const float dt = 1.0f / static_cast<float>(c.fps);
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
  EXPECT_EQ(exact.GetFPS(), 4);
}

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
    g->SetActive(false);
    g->transform()->setLocalPosition({0, 100, 0});
    g->AddComponent<IphoneXSetting>();
    g->SetActive(true);  // adapted when it comes alive
    EXPECT_EQ(g->transform()->localPosition().y, c.y) << c.height;
  }
}

}  // namespace
