/*
 * Turns a tween's time into eased progress with closed-form curves that keep no state. EaseValue
 * clamps the time and picks the curve. Bounce and elastic are written only in their out form, and
 * their in and in-out forms are mirrored from it. Up to rounding, the curves run from 0 to 1, but
 * back and elastic leave that range on the way, so a caller has to interpolate without clamping.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kHalfPi = Mathf::PI / 2;

// Four parabolas of equal curvature, 7.5625 being 2.75 squared, so neighbours meet at 1: at t = 1
// / 2.75 the first gives 1 and the second 0.25 + 0.75.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float OutElastic(float t) {
  // The ends are pinned because the formula alone gives about 1.0005 at t = 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float p = 0.3f, s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * Mathf::PI) / p) + 1;
}

// The in-out form of an out curve: the first half mirrored.
template <class F>
float InOutOf(F out, float t) {
  return t < 0.5f ? (1 - out(1 - 2 * t)) * 0.5f : out(2 * t - 1) * 0.5f + 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Lands exactly on 0 or 1, which the equality tests of the Expo cases need; unpinned, InExpo
  // would start at about 0.001.
  if (t <= 0) t = 0;
  if (t >= 1) t = 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      float u = 2 * t;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InElastic: return 1 - OutElastic(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutOf(OutElastic, t);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutOf(OutBounce, t);
  }
  // Reached only by a value that is none of the enumerators, which then acts as linear.
  return t;
}

}  // namespace engine
