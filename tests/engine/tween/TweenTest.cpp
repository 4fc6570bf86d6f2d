// Tweens, eases and sequences driven by frames.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Steps tweens and sequences forward with frames of a chosen length and compares positions, scales
// and callback counts with values worked out by hand. Each test creates its targets, sets up the
// tween through chained calls, and only then runs frames; the time passed is the number of frames
// times their length. Linear easing is set wherever a value part of the way is checked exactly.
// Later tests cover what remains when tweens are killed, restarted or lose their target.
class TweenTest : public EngineTest {
 protected:
  Transform* Obj(const char* name = "t") { return GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, EachEaseGivesItsCurveAtSampleTimes) {
  struct Case {
    Ease ease;
    float at25, at50, at75;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::OutBack, 0.8174015f, 1.0876975f, 1.0641365f},
      {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
      {Ease::OutBounce, 0.47265625f, 0.765625f, 0.97265625f},
  };
  for (const Case& c : cases) {
    Runtime::Reset();
    Transform* t = Obj();
    DOMoveX(t, 100, 1).SetEase(c.ease);
    // Four frames of 0.25 s cover the tween's one second. The last sample is 1 for every ease,
    // since each curve must end on the target: InQuad gives x 6.25, 25, 56.25 and then 100.
    const float expected[] = {c.at25, c.at50, c.at75, 1};
    for (float e : expected) {
      Frames(1, 0.25f);
      EXPECT_NEAR(t->position().x, 100 * e, 1e-3f) << "ease " << int(c.ease);
    }
  }
}

TEST_F(TweenTest, ASequenceRunsJoinedTweensTogetherAndThenTheNext) {
  Transform* t = Obj();
  int done = 0, marks = 0;
  auto s = DOTween::Sequence();
  // The move in x and the scale share the first second, and the move in y follows from 1 to 1.5 s.
  // The callback is placed at 0.25 s by absolute time, so it does not lengthen the sequence.
  s.Append(DOMoveX(t, 10, 1).SetEase(Ease::Linear))
      .Join(DOScale(t, 2, 1).SetEase(Ease::Linear))
      .Append(DOMoveY(t, 5, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.25f, [&] { ++marks; })
      .OnComplete([&] { ++done; });
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(t->position().x, 5);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(t->position().y, 0);
  EXPECT_EQ(marks, 1);
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(t->position().x, 10);
  // Five frames make 1.25 s, half way through the move in y.
  EXPECT_FLOAT_EQ(t->position().y, 2.5f);
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(t->position().y, 5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(marks, 1);
  EXPECT_FALSE(s.IsActive()) << "killed once complete";
}

TEST_F(TweenTest, KillingInsideACallbackStopsAtOnce) {
  Transform* a = Obj("a");
  int updates = 0;
  Tween self = DOMoveX(a, 100, 1).SetEase(Ease::Linear);
  // Added in a statement of its own because the callback uses the handle, which must exist first.
  self.OnUpdate([&] {
    if (++updates == 2) self.Kill();
  });
  Frames(5, 0.1f);
  EXPECT_EQ(updates, 2);
  // Two frames of 0.1 s bring x to 20, and the three frames after the kill must not move it
  // further.
  EXPECT_FLOAT_EQ(a->position().x, 20);

  Transform* b = Obj("b");
  bool completed = false;
  auto s = DOTween::Sequence();
  s.Append(DOMoveX(b, 10, 0.5f))
      .AppendCallback([&] { s.Kill(); })
      .Append(DOMoveY(b, 10, 0.5f))
      .OnComplete([&] { completed = true; });
  // The third frame goes from 0.4 to 0.6 s and so crosses the callback at 0.5 with 0.1 s left
  // over. The kill must also stop that remainder, or y would already have moved.
  Frames(10, 0.2f);
  EXPECT_FLOAT_EQ(b->position().x, 10);
  EXPECT_FLOAT_EQ(b->position().y, 0) << "nothing after the kill runs";
  EXPECT_FALSE(completed);

  // Killed with completion from another tween's callback: jumps to its end once.
  Transform* c = Obj("c");
  int cDone = 0;
  Tween target = DOMoveX(c, 7, 10).OnComplete([&] { ++cDone; });
  // The target is only 0.2 s into its 10 s when it is killed, so an x of 7 can only come from the
  // jump to the end.
  DOVirtual::DelayedCall(0.2f, [&] { target.Kill(true); });
  Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(c->position().x, 7);
  EXPECT_EQ(cDone, 1);
}

TEST_F(TweenTest, HandlesOutliveTheirSequence) {
  Transform* t = Obj();
  Tween inner = DOMoveX(t, 1, 0.25f);
  {
    auto s = DOTween::Sequence();
    // The callback keeps a handle to the sequence that holds the callback. If handles owned their
    // sequence, this would be a cycle that is never freed.
    s.Append(inner).AppendCallback([s] { s.IsActive(); });  // a callback holding its own sequence
  }
  Frames(4, 0.25f);
  EXPECT_FALSE(inner.IsActive()) << "its sequence completed and is gone";
  inner.Kill(true);  // harmless, and no leak of the sequence (LeakSanitizer checks)
  // Restarting a handle whose tween is gone must do nothing; x stays at 1 instead of going back to
  // 0.
  inner.Restart();
  EXPECT_FLOAT_EQ(t->position().x, 1);
}

TEST_F(TweenTest, DelaysLoopsAndClocks) {
  Transform* t = Obj();
  int steps = 0;
  // The delay runs to 0.5 s, the way out to 1.0 s and the way back to 1.5 s. A step completes at
  // the end of each way, hence two.
  DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(t->position().x, 0) << "still in the delay";
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(t->position().x, 10);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(t->position().x, 5) << "on the way back";
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(t->position().x, 0);
  EXPECT_EQ(steps, 2);

  Transform* inc = Obj("inc");
  // Each loop starts where the last one ended, so three loops of +1 end at 3 after 1.5 s.
  DOMoveX(inc, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Frames(6, 0.25f);
  EXPECT_FLOAT_EQ(inc->position().x, 3);

  Time::setTimeScale(0);
  Transform* scaled = Obj("scaled");
  Transform* real = Obj("real");
  DOMoveX(scaled, 1, 0.5f);
  // SetUpdate(true) puts this tween on the unscaled clock, so it finishes while the time scale of
  // 0 holds the other one still.
  DOMoveX(real, 1, 0.5f).SetUpdate(true);
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(scaled->position().x, 0);
  EXPECT_FLOAT_EQ(real->position().x, 1);
}

TEST_F(TweenTest, ATweenOfADestroyedTargetStopsWithoutTouchingIt) {
  GameObject* g = GameObject::Create("coin");
  int calls = 0;
  Tween tw = DOMove(g->transform(), {5, 5, 5}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  Frames(1, 0.25f);
  ASSERT_EQ(calls, 1);
  Destroy(g);
  // Together with the first frame this passes the tween's full second, so a tween still alive
  // would have raised the count through both its callbacks.
  Frames(4, 0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tw.IsActive());
  tw.Kill(true);  // harmless
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsItems) {
  Transform* t = Obj();
  int calls = 0, loops = 0;
  auto s = DOTween::Sequence();
  s.Append(DOMoveX(t, 4, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .Append(DOMoveX(t, 0, 0.5f).SetEase(Ease::Linear))
      .SetLoops(3)
      .OnStepComplete([&] { ++loops; });
  Frames(5, 0.25f);  // 1.25 s: into the second loop
  // One loop takes 1 s, the callback adding no time, so 1.25 s is 0.25 s into the second loop and
  // half way from 0 to 4.
  EXPECT_FLOAT_EQ(t->position().x, 2);
  EXPECT_EQ(calls, 1) << "the second loop has not reached its call yet";
  EXPECT_EQ(loops, 1);
  Frames(7, 0.25f);
  EXPECT_FLOAT_EQ(t->position().x, 0);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(loops, 3);
}

TEST_F(TweenTest, AKeptSequenceRestartsFromItsStart) {
  Transform* t = Obj();
  auto show = DOTween::Sequence();
  show.Append(DOScale(t, 1, 0.5f)).SetAutoKill(false).SetEase(Ease::OutExpo);
  show.Pause();
  // The scale was 1 when the tween was made. Setting it to 0 before the first start shows that the
  // start value is read at that start and not at creation; otherwise the tween would run from 1 to
  // 1.
  t->setLocalScale({0, 0, 0});
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(t->localScale().x, 0) << "paused until restarted";
  show.Restart();
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(t->localScale().x, 1);
  EXPECT_TRUE(show.IsActive());
  EXPECT_TRUE(show.IsComplete());
  show.Restart();
  EXPECT_FLOAT_EQ(t->localScale().x, 0) << "the start value taken at the first start";
  Frames(1, 0.25f);
  // At half the time OutExpo has already brought the sequence 0.96875 of the way along.
  EXPECT_GT(t->localScale().x, 0.9f) << "out-exponential over the whole sequence";
}

TEST_F(TweenTest, PunchShakeAndJumpEndWhereTheyShould) {
  Transform* p = Obj("punch");
  Transform* s = Obj("shake");
  Transform* j = Obj("jump");
  // The punch and the shake last 0.5 s and the jump 1 s. The first frame must find the first two
  // away from rest, and the last checks must find them exactly back where they began.
  DOPunchScale(p, {0.5f, 0.5f, 0.5f}, 0.5f);
  DOShakePosition(s, 0.5f, 2);
  DOJump(j, {4, 0, 0}, 3, 1, 1);
  Frames(1, 0.125f);
  EXPECT_NE(p->localScale().x, 1);
  EXPECT_NE(s->localPosition(), Vector3{});
  Frames(3, 0.125f);
  EXPECT_NEAR(j->position().y, 3, 1e-4f) << "the top of the arc half way";
  EXPECT_NEAR(j->position().x, 2, 1e-4f);
  Frames(4, 0.125f);
  EXPECT_EQ(p->localScale(), Vector3::one());
  EXPECT_EQ(s->localPosition(), Vector3{});
  EXPECT_EQ(j->position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndComesBack) {
  Transform* t = Obj();
  t->setLocalScale({2, 2, 2});
  // From swaps the ends: the given 0 becomes the start, and the present scale of 2 the end.
  DOScale(t, 0, 1).SetEase(Ease::Linear).From();
  EXPECT_EQ(t->localScale(), Vector3{}) << "at the from value at once";
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(t->localScale().x, 1);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(t->localScale().x, 2);
  Transform* m = Obj("m");
  m->setPosition({1, 0, 0});
  // With true the given value is an offset from the present one, so x starts at 1 + 3 = 4 and
  // returns to 1.
  DOMoveX(m, 3, 1).SetEase(Ease::Linear).From(true);
  EXPECT_FLOAT_EQ(m->position().x, 4);
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(m->position().x, 1);
}

TEST_F(TweenTest, ValuesThroughSettersAndUiTargets) {
  int level = 3;
  DOTween::To([&] { return level; }, [&](int v) { level = v; }, 8, 1).SetEase(Ease::Linear);
  double gold = 0;
  // A double holds 1e15 and its quarter exactly; going through float on the way would fail the
  // exact check below.
  DOTween::To([&] { return gold; }, [&](double v) { gold = v; }, 1e15, 1).SetEase(Ease::Linear);
  GameObject* ui = RectTransform::CreateObject("bar");
  auto* img = ui->AddComponent<Image>();
  auto* group = ui->AddComponent<CanvasGroup>();
  auto* rt = static_cast<RectTransform*>(ui->transform());
  DOFillAmount(img, 0.5f, 1).SetEase(Ease::Linear);
  DOFade(group, 0, 1).SetEase(Ease::Linear);
  // Relative means 100 is added to the starting y, which is 0 here, so a quarter of the time gives
  // 25.
  DOAnchorPosY(rt, 100, 1).SetEase(Ease::Linear).SetRelative();
  Frames(1, 0.25f);
  EXPECT_EQ(level, 4) << "3 + 1.25 rounds to 4";
  EXPECT_DOUBLE_EQ(gold, 2.5e14);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0.875f);
  EXPECT_FLOAT_EQ(group->alpha, 0.75f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 25);
  Frames(3, 0.25f);
  EXPECT_EQ(level, 8);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100);
}

}  // namespace
}  // namespace korvel::test
