// The templates' small animation components: one-shot zooms that stop at
// their end scale, the wait-then-fade hide, the move that needs its parent
// switch, the shaded text with its shadow, the idle players' waits, and the
// backdrop and followers.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/anim/ComAnima_UI.h"
#include "game/screens/anim/Followers.h"
#include "game/screens/anim/MotionTextConfig.h"
#include "game/screens/anim/OneShotSetters.h"
#include "game/screens/anim/RandAnim.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

// Builds single objects with one animation component each, steps the engine by a set number of
// frames and reads back scale, alpha, position, colour or vertices. Anima applies a test's
// settings before the first frame runs, because the components start from them. Frame counts stand
// for time at 60 frames a second unless a test passes its own frame length. One-shot animations
// clear their begin flag at the end, and RunUntilStopped waits for that.
class AnimComponentsTest : public korvel::test::EngineTest {
 protected:
  // A running animator of the type, set up by set before its first frame.
  Vt::ComAnima_UI& Anima(Vt::AnimaType type, const std::function<void(Vt::ComAnima_UI&)>& set = nullptr) {
    engine::GameObject* g = engine::RectTransform::CreateObject("Anima");
    auto* a = g->AddComponent<Vt::ComAnima_UI>();
    a->type = type;
    // No frame has run since the component was added, so its start sees these settings and not the
    // defaults.
    if (set) set(*a);
    return *a;
  }
  // Frames until the animator stops, at most max; the frames run.
  int RunUntilStopped(Vt::ComAnima_UI& a, int max = 600) {
    for (int f = 1; f <= max; ++f) {
      Frames(1);
      if (!a.begin) return f;
    }
    // Still running after max frames. Callers test for a result above 0, so an animation that
    // never stops fails there.
    return -1;
  }
};

TEST_F(AnimComponentsTest, OneShotZoomsStopAtTheirEndScale) {
  struct Case {
    // One case grows and the other shrinks, since the stop test has to look in a different
    // direction for each.
    float from, to;
  } cases[] = {{0, 1}, {1.2f, 0.8f}};
  for (const Case& c : cases) {
    Vt::ComAnima_UI& a = Anima(Vt::AnimaType::放大缩小, [&](Vt::ComAnima_UI& z) {
      z.zoomIn.loop = false;
      z.zoomIn.max_min = {c.from, c.to};
    });
    ASSERT_GT(RunUntilStopped(a), 0) << c.from;
    const float end = a.transform()->localScale().x;
    // One frame's step is 5 x the fixed step: it stops within one step past the end.
    const float step = 5 * engine::Time::fixedDeltaTime() + 1e-4f;
    // The scale is not set back to the exact end value, so the allowed range lies beyond it in the
    // direction of travel. With a fixed step of 0.02 s, growing to 1 may end anywhere from 1 to
    // just under 1.1, give or take rounding.
    if (c.to > c.from) {
      EXPECT_GE(end, c.to - 1e-4f);
      EXPECT_LT(end, c.to + step);
    } else {
      EXPECT_LE(end, c.to + 1e-4f);
      EXPECT_GT(end, c.to - step);
    }
    Frames(10);
    EXPECT_FLOAT_EQ(a.transform()->localScale().x, end) << "stopped";
  }
}

TEST_F(AnimComponentsTest, ALoopingZoomPulsesBetweenItsBounds) {
  Vt::ComAnima_UI& a = Anima(Vt::AnimaType::放大缩小);
  // Both start outside the reachable scales, so the first frame replaces them.
  float low = 10, high = 0;
  for (int f = 0; f < 300; ++f) {
    Frames(1);
    const float s = a.transform()->localScale().x;
    low = std::min(low, s);
    high = std::max(high, s);
  }
  EXPECT_TRUE(a.begin);
  EXPECT_GT(high, 1.2f);
  EXPECT_LT(high, 1.4f);
  EXPECT_LT(low, 1.0f) << "turns back from above 1.2 down past 1";
}

TEST_F(AnimComponentsTest, ADefaultHideWaitsASecondThenFadesAndHides) {
  Vt::ComAnima_UI& a = Anima(Vt::AnimaType::消失);
  Frames(54);  // 0.9 s
  ASSERT_TRUE(a.canvasGroup);
  EXPECT_FLOAT_EQ(a.canvasGroup->alpha, 1);
  EXPECT_TRUE(a.gameObject()->activeSelf());
  // Makes 66 frames, 1.1 s in all: the one second wait is over and the fade has had time to
  // finish.
  Frames(12);
  EXPECT_FALSE(a.gameObject()->activeSelf());
  EXPECT_FALSE(a.begin);
  // Shown again it stays: the start runs once.
  a.gameObject()->SetActive(true);
  // Two seconds are longer than the whole first wait and fade, so a second start would have hidden
  // it again.
  Frames(120);
  EXPECT_TRUE(a.gameObject()->activeSelf());
}

TEST_F(AnimComponentsTest, AMoveNeedsItsParentSwitch) {
  for (bool follow : {false, true}) {
    Vt::ComAnima_UI& a = Anima(Vt::AnimaType::移动, [&](Vt::ComAnima_UI& m) {
      m.followParent = follow;
      m.move.speed = 1;
      m.move.end_pos = {0, 10};
    });
    auto* rect = static_cast<engine::RectTransform*>(a.transform());
    Frames(30);
    // Without the parent switch the object must not move at all, although speed and end position
    // are set the same way.
    EXPECT_EQ(rect->anchoredPosition().y != 0, follow) << follow;
    if (follow) {
      EXPECT_GT(rect->anchoredPosition().y, 0);
      EXPECT_LE(rect->anchoredPosition().y, 10);
    }
  }
}

TEST_F(AnimComponentsTest, ShadedTextTopToBottomAndItsShadowDoublesTheVertices) {
  engine::GameObject* g = engine::RectTransform::CreateObject("Title");
  static_cast<engine::RectTransform*>(g->transform())->setSizeDelta({200, 40});
  auto* text = g->AddComponent<engine::Text>();
  text->text = "Ab";
  auto* shade = g->AddComponent<MotionTextConfig>();
  const std::vector<engine::UIVertex> plain = engine::TextMesh::Build(*text);
  // Two letters with four corners each.
  ASSERT_EQ(plain.size(), 8u);
  for (const engine::UIVertex& v : plain) {
    // Vertex 1 is an upper corner of the first letter. Corners at exactly its height count as top
    // and the others as bottom, which works because both letters share one top edge.
    const bool top = v.position.y == plain[1].position.y;
    EXPECT_EQ(v.color, top ? shade->topColor : shade->bottomColor) << v.position.y;
  }

  shade->useEffect = true;
  const std::vector<engine::UIVertex> shadowed = engine::TextMesh::Build(*text);
  // The shadow's 8 vertices come first and the text's 8 after them. Later vertices are drawn over
  // earlier ones, so this order keeps the shadow behind the text.
  ASSERT_EQ(shadowed.size(), 16u);
  const engine::Color32 shadow = engine::Color32::From({0, 0, 0, 0.5f});
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(shadowed[i].position.x, plain[i].position.x + 1) << i;
    EXPECT_FLOAT_EQ(shadowed[i].position.y, plain[i].position.y - 1) << i;
    EXPECT_EQ(shadowed[i].color, shadow) << i;
    EXPECT_FLOAT_EQ(shadowed[8 + i].position.x, plain[i].position.x) << "the text over it, unmoved";
    EXPECT_EQ(shadowed[8 + i].color, plain[i].color);
  }
}

TEST_F(AnimComponentsTest, IdlePlayersWaitFiveToNineWholeSeconds) {
  engine::GameObject* g = engine::GameObject::Create("Idle");
  auto* legacy = g->AddComponent<AutoRandAnimat>();
  legacy->clipName = {"Idle"};
  auto* animator = g->AddComponent<RandAnimPlayer>();
  animator->clipName = {"Idle"};
  // A frame of zero length lets both components draw their wait without using any of it up.
  Frames(1, 0.0f);
  for (float wait : {legacy->randTime, animator->randTime}) {
    EXPECT_EQ(wait, std::floor(wait));
    EXPECT_GE(wait, 5);
    EXPECT_LE(wait, 9);
  }
  // Below 0 a new wait is drawn.
  const float before = legacy->randTime;
  // Frames of one second, one more than the wait: from 5, six frames lead to -1, and only a value
  // below 0 draws again. The new wait is at least 5, and the bound of 4 leaves room for one second
  // already taken off.
  Frames(static_cast<int>(before) + 1, 1.0f);
  EXPECT_GE(legacy->randTime, 4);
}

TEST_F(AnimComponentsTest, TheBackdropDimsAndTheFollowersKeepToTheirTarget) {
  engine::GameObject* bg = engine::RectTransform::CreateObject("Bg");
  auto* image = bg->AddComponent<engine::Image>();
  bg->AddComponent<SetBgAlpha>();
  // No frame has run yet, so the dimming is applied as the component is added.
  EXPECT_EQ(image->color, engine::Color(0, 0, 0, 0.85f));

  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->setPosition({3, 4, 5});
  auto* follower = engine::GameObject::Create("Follower")->AddComponent<FollowObjUI>();
  auto* stream = engine::GameObject::Create("Stream")->AddComponent<StreamlineUI>();
  // A frame without a target must pass quietly and leave the follower where it is.
  Frames(1);
  EXPECT_EQ(follower->transform()->position(), engine::Vector3(0, 0, 0)) << "nothing to follow yet";
  follower->SetFollowTaget(target->transform());
  stream->SetFllowTrans(target->transform(), FllowType::UI);
  Frames(1);
  EXPECT_EQ(follower->transform()->position(), engine::Vector3(3, 4, 5));
  EXPECT_EQ(stream->transform()->position(), engine::Vector3(3, 4, 5));
}

}  // namespace
