/*
 * Builds ready-made tweens for transforms, graphics, cameras and plain values. A builder makes a
 * core with NewTween and gives it a setup, which stores the start value, and a render, which
 * writes the value for an eased progress; Goto calls both later. Most builders go through
 * ValueTween, while quaternion rotation, jumps, punches and shakes supply their own pair. Those
 * that act on an object also set it as the target, so that Goto stops before rendering once the
 * object is destroyed. Start values live in shared storage that both functions capture.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

// These overloads do not clamp t, because back and elastic eases go past the end on purpose.
// ValueTween needs a Lerp, a plus and a minus for its value type.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
double Lerp(double a, double b, float t) { return a + (b - a) * double(t); }
// Rounds to the nearest whole number, so 0 to 10 at 0.26 gives 3; plain truncation would give 2.
int Lerp(int a, int b, float t) { return int(std::lround(double(a) + double(b - a) * double(t))); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Lerp(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }
Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// The common frame of every value tween: start taken at start, relative and
// incremental loops applied, then the eased value set.
template <class V>
Tween ValueTween(const Object* target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
  // The lambdas below are owned by the core, so they capture it as a raw pointer; a shared one
  // would make the core keep itself alive.
  auto core = detail::NewTween(duration);
  struct Range {
    V start{}, end{};
  };
  // Shared by setup, which fills it, and render, which reads it.
  auto range = std::make_shared<Range>();
  range->end = to;
  detail::TweenCore* c = core.get();
  core->setup = [c, range, get, set] {
    V current = get();
    // With From the given value is where the tween begins and the current one is where it ends. At
    // a current value of 5 and a given 2, it runs from 2 to 5, or from 7 to 5 when relative. The
    // start is computed first because the next line overwrites the given value.
    if (c->isFrom) {
      range->start = c->relative ? current + range->end : range->end;
      range->end = current;
      set(range->start);
      return;
    }
    range->start = current;
    // At this point end still holds the distance: from 5 with a distance of 2, the tween runs to
    // 7.
    if (c->relative) range->end = range->start + range->end;
  };
  core->render = [c, range, set](float eased, int loop) {
    V from = range->start, end = range->end;
    // Each loop continues where the last one ended. From 0 to 10, loop 2 runs from 20 to 30. The
    // stored range stays unchanged, so a restart begins at 0 again.
    if (c->loopType == LoopType::Incremental && loop > 0) {
      V step = end - from;
      for (int i = 0; i < loop; ++i) {
        from = from + step;
        end = end + step;
      }
    }
    set(Lerp(from, end, eased));
  };
  Tween t(core);
  t.SetTarget(target);
  return t;
}

Tween Vec3(Transform* t, bool local, Vector3 to, float duration, int axis) {
  auto get = [t, local] { return local ? t->localPosition() : t->position(); };
  auto set = [t, local, axis](Vector3 v) {
    // With an axis of 0, 1 or 2 only that component is written and the others are read afresh each
    // time. Tweens on different axes, or other code moving the object, can therefore work side by
    // side. A negative axis writes the whole vector.
    Vector3 cur = local ? t->localPosition() : t->position();
    if (axis == 0) cur.x = v.x;
    if (axis == 1) cur.y = v.y;
    if (axis == 2) cur.z = v.z;
    if (axis < 0) cur = v;
    local ? t->setLocalPosition(cur) : t->setPosition(cur);
  };
  return ValueTween<Vector3>(t, get, set, to, duration);
}

Tween Scale(Transform* t, Vector3 to, float duration, int axis) {
  return ValueTween<Vector3>(
      t, [t] { return t->localScale(); },
      [t, axis](Vector3 v) {
        // Same scheme as in Vec3, but only x and y can be driven alone.
        Vector3 cur = t->localScale();
        if (axis == 0) cur.x = v.x;
        if (axis == 1) cur.y = v.y;
        if (axis < 0) cur = v;
        t->setLocalScale(cur);
      },
      to, duration);
}

Tween Rotate(Transform* t, bool local, Vector3 euler, float duration, RotateMode mode) {
  auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
  auto set = [t, local](Vector3 e) { local ? t->setLocalEulerAngles(e) : t->setEulerAngles(e); };
  // Interpolates the angles as plain numbers, so going from 0 to 720 makes two full turns. A
  // quaternion would see no difference between those ends.
  if (mode == RotateMode::FastBeyond360) return ValueTween<Vector3>(t, get, set, euler, duration);
  if (mode == RotateMode::LocalAxisAdd) {
    // The given angles are added to the ones found at the start, component by component.
    Tween tw = ValueTween<Vector3>(t, get, set, euler, duration);
    return tw.SetRelative(true);
  }
  // Fast: each angle the short way round.
  auto core = detail::NewTween(duration);
  auto from = std::make_shared<Quaternion>(), to = std::make_shared<Quaternion>(Quaternion::Euler(euler));
  // This pair reads neither isFrom nor relative, so SetRelative does not change the end rotation
  // here.
  core->setup = [t, local, from] { *from = local ? t->localRotation() : t->rotation(); };
  core->render = [t, local, from, to](float e, int) {
    Quaternion q = Quaternion::Slerp(*from, *to, e);
    local ? t->setLocalRotation(q) : t->setRotation(q);
  };
  Tween tw(core);
  tw.SetTarget(t);
  return tw;
}

Tween Jump(Transform* t, bool local, Vector3 to, float power, int jumps, float duration) {
  auto core = detail::NewTween(duration);
  auto from = std::make_shared<Vector3>();
  // At least one jump, so that a count of zero or less still gives an arc.
  int n = jumps < 1 ? 1 : jumps;
  core->setup = [t, local, from] { *from = local ? t->localPosition() : t->position(); };
  core->render = [t, local, from, to, power, n](float e, int) {
    Vector3 p = Vector3::LerpUnclamped(*from, to, e);
    // The fraction of e * n is the progress within one jump. With n = 2, e = 0.25 gives 0.5, the
    // top of the first arc, where 4 * f * (1 - f) is 1 and the height added is exactly power.
    float f = e * float(n);
    f -= std::floor(f);
    // An ease that overshoots 1 would otherwise begin another arc beyond the last landing.
    if (e >= 1) f = 0;
    p.y += power * 4 * f * (1 - f);  // one arc per jump
    local ? t->setLocalPosition(p) : t->setPosition(p);
  };
  Tween tw(core);
  tw.SetTarget(t);
  // Linear keeps the arcs equally long in time; the default ease would squeeze the first ones.
  return tw.SetEase(Ease::Linear);
}

// Offsets that swing (punch) or jitter (shake) and fade to zero at the end.
Tween Wobble(Transform* t, std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
             std::function<Vector3(float)> offset) {
  auto core = detail::NewTween(duration);
  auto from = std::make_shared<Vector3>();
  core->setup = [from, get] { *from = get(); };
  // The offset is added to the stored start, not to the current value, so it cannot build up from
  // frame to frame. At the end the offset is exactly zero, which puts the object back where it
  // began.
  core->render = [from, set, offset](float e, int) { set(*from + (e >= 1 ? Vector3{} : offset(e))); };
  Tween tw(core);
  tw.SetTarget(t);
  return tw.SetEase(Ease::Linear);
}

std::function<Vector3(float)> Punch(Vector3 punch, int vibrato, float elasticity) {
  return [punch, vibrato, elasticity](float e) {
    // Each 1 / vibrato of the time is one half-swing, and the direction alternates. With vibrato 2
    // and elasticity 0.5, e = 0.25 gives 0.75 of the punch, and e = 0.75 gives -1 * 0.25 * 0.5 =
    // -0.125 of it.
    float swing = std::sin(e * float(std::max(vibrato, 1)) * Mathf::PI);
    float fade = 1 - e;
    // Scales only the swings to the far side; at elasticity 0 the object never passes behind its
    // start.
    float back = swing < 0 ? Mathf::Clamp01(elasticity) : 1;
    return punch * (swing * fade * back);
  };
}

std::function<Vector3(float)> Shake(float strength, int vibrato, uint32_t seed) {
  return [strength, vibrato, seed](float e) {
    // A fixed pseudo-random direction per swing.
    int swing = int(e * float(std::max(vibrato, 1)));
    uint32_t h = seed * 2654435761u ^ uint32_t(swing) * 40503u;
    // Advances h at each call and maps it to -1 to 1 in steps of 0.001: the remainder is 0 to
    // 2000, divided by 1000, less 1.
    auto unit = [&h] {
      h ^= h << 13;
      h ^= h >> 17;
      h ^= h << 5;
      return float(h % 2001) / 1000.0f - 1;
    };
    // The braces guarantee evaluation from left to right, which matters because each call changes
    // h; as ordinary function arguments the order would be open.
    Vector3 d{unit(), unit(), unit()};
    return d * (strength * (1 - e));
  };
}

// Per world, so a fresh world shakes the same way again.
struct ShakeSeeds {
  uint32_t next = 1;
};
// Taken when a shake is created, so shakes differ from one another while a restarted one repeats
// its own motion.
uint32_t NextShakeSeed() { return Runtime::Get().Extension<ShakeSeeds>().next++; }

Tween GraphicColor(Graphic* g, std::function<Color(Color)> end, float duration) {
  // The end colour is worked out now from the current colour, while the start colour is read later
  // by the setup.
  return ValueTween<Color>(
      g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end(g->color), duration);
}

}  // namespace

Tween DOMove(Transform* t, Vector3 to, float d) { return Vec3(t, false, to, d, -1); }
// The zeros are placeholders: with axis 0 only x is ever written.
Tween DOMoveX(Transform* t, float to, float d) { return Vec3(t, false, {to, 0, 0}, d, 0); }
Tween DOMoveY(Transform* t, float to, float d) { return Vec3(t, false, {0, to, 0}, d, 1); }
Tween DOMoveZ(Transform* t, float to, float d) { return Vec3(t, false, {0, 0, to}, d, 2); }
Tween DOLocalMove(Transform* t, Vector3 to, float d) { return Vec3(t, true, to, d, -1); }
Tween DOLocalMoveX(Transform* t, float to, float d) { return Vec3(t, true, {to, 0, 0}, d, 0); }
Tween DOLocalMoveY(Transform* t, float to, float d) { return Vec3(t, true, {0, to, 0}, d, 1); }
Tween DOLocalMoveZ(Transform* t, float to, float d) { return Vec3(t, true, {0, 0, to}, d, 2); }
Tween DOScale(Transform* t, Vector3 to, float d) { return Scale(t, to, d, -1); }
Tween DOScale(Transform* t, float to, float d) { return Scale(t, {to, to, to}, d, -1); }
Tween DOScaleX(Transform* t, float to, float d) { return Scale(t, {to, 0, 0}, d, 0); }
Tween DOScaleY(Transform* t, float to, float d) { return Scale(t, {0, to, 0}, d, 1); }
Tween DORotate(Transform* t, Vector3 e, float d, RotateMode m) { return Rotate(t, false, e, d, m); }
Tween DOLocalRotate(Transform* t, Vector3 e, float d, RotateMode m) { return Rotate(t, true, e, d, m); }
Tween DOJump(Transform* t, Vector3 to, float p, int n, float d) { return Jump(t, false, to, p, n, d); }
Tween DOLocalJump(Transform* t, Vector3 to, float p, int n, float d) { return Jump(t, true, to, p, n, d); }

Tween DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  // Works on the local position, so the parent can move while the object wobbles.
  return Wobble(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); }, d,
                Punch(punch, vibrato, elasticity));
}
Tween DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Wobble(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, d,
                Punch(punch, vibrato, elasticity));
}
Tween DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Wobble(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->setLocalEulerAngles(v); }, d,
                Punch(punch, vibrato, elasticity));
}
Tween DOShakePosition(Transform* t, float d, float strength, int vibrato) {
  return Wobble(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); }, d,
                Shake(strength, vibrato, NextShakeSeed()));
}
Tween DOShakeScale(Transform* t, float d, float strength, int vibrato) {
  return Wobble(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, d,
                Shake(strength, vibrato, NextShakeSeed()));
}
Tween DOShakeRotation(Transform* t, float d, float strength, int vibrato) {
  return Wobble(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->setLocalEulerAngles(v); }, d,
                Shake(strength, vibrato, NextShakeSeed()));
}

Tween DOAnchorPos(RectTransform* t, Vector2 to, float d) {
  return ValueTween<Vector2>(t, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->setAnchoredPosition(v); }, to, d);
}
Tween DOAnchorPosX(RectTransform* t, float to, float d) {
  return ValueTween<float>(
      t, [t] { return t->anchoredPosition().x; },
      [t](float x) { t->setAnchoredPosition({x, t->anchoredPosition().y}); }, to, d);
}
Tween DOAnchorPosY(RectTransform* t, float to, float d) {
  return ValueTween<float>(
      t, [t] { return t->anchoredPosition().y; },
      [t](float y) { t->setAnchoredPosition({t->anchoredPosition().x, y}); }, to, d);
}
Tween DOSizeDelta(RectTransform* t, Vector2 to, float d) {
  return ValueTween<Vector2>(t, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->setSizeDelta(v); }, to, d);
}

Tween DOFade(Graphic* g, float to, float d) {
  // Touches only alpha. DOColor writes all four channels, so if both run on one graphic, the one
  // stepped later in the frame decides the alpha.
  return ValueTween<float>(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, d);
}
Tween DOColor(Graphic* g, Color to, float d) {
  return GraphicColor(g, [to](Color) { return to; }, d);
}
Tween DOFade(CanvasGroup* g, float to, float d) {
  return ValueTween<float>(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, d);
}
Tween DOFillAmount(Image* i, float to, float d) {
  return ValueTween<float>(i, [i] { return i->fillAmount(); }, [i](float v) { i->setFillAmount(v); }, to, d);
}
Tween DOOrthoSize(Camera* c, float to, float d) {
  return ValueTween<float>(c, [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, to, d);
}
Tween DOFieldOfView(Camera* c, float to, float d) {
  return ValueTween<float>(c, [c] { return c->fieldOfView; }, [c](float v) { c->fieldOfView = v; }, to, d);
}

namespace DOTween {
Tween To(std::function<float()> g, std::function<void(float)> s, float to, float d) {
  // No target is set, so nothing stops the tween when an object used by these functions goes away.
  // The caller has to keep such objects alive until it ends, or link one with SetTarget.
  return ValueTween<float>(nullptr, std::move(g), std::move(s), to, d);
}
Tween To(std::function<double()> g, std::function<void(double)> s, double to, float d) {
  return ValueTween<double>(nullptr, std::move(g), std::move(s), to, d);
}
Tween To(std::function<int()> g, std::function<void(int)> s, int to, float d) {
  return ValueTween<int>(nullptr, std::move(g), std::move(s), to, d);
}
Tween To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 to, float d) {
  return ValueTween<Vector2>(nullptr, std::move(g), std::move(s), to, d);
}
Tween To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 to, float d) {
  return ValueTween<Vector3>(nullptr, std::move(g), std::move(s), to, d);
}
Tween To(std::function<Color()> g, std::function<void(Color)> s, Color to, float d) {
  return ValueTween<Color>(nullptr, std::move(g), std::move(s), to, d);
}
}  // namespace DOTween

namespace DOVirtual {
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  // A tween of zero length ends as soon as its delay has passed, and fn is its completion
  // callback. Even with no delay, fn runs in an update and not inside this call. Killing the tween
  // cancels fn, while killing it with complete runs fn at once.
  Tween t(detail::NewTween(0));
  t.SetDelay(delay).SetUpdate(ignoreTimeScale).SetEase(Ease::Linear).OnComplete(std::move(fn));
  return t;
}
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  // Holds the value the getter returns, since there is no outside variable to read: the setup
  // finds from in it, and each step stores the new value.
  auto value = std::make_shared<float>(from);
  return DOTween::To([value] { return *value; },
                     [value, onUpdate](float v) {
                       *value = v;
                       // An empty function is allowed; the tween then just runs its time.
                       if (onUpdate) onUpdate(v);
                     },
                     to, duration);
}
}  // namespace DOVirtual

}  // namespace engine
