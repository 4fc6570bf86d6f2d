#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The four quotients v[i] / d. With SSE one instruction divides them all,
// each rounded as its own division is: the same values, a quarter of the
// divider's queue.
inline void DivideAll(float (&v)[4], float d) {
#if defined(__SSE__)
  _mm_storeu_ps(v, _mm_div_ps(_mm_loadu_ps(v), _mm_set1_ps(d)));
#else
  for (float& f : v) f /= d;
#endif
}

// Vector3::normalized(), its three divisions made at once.
inline Vector3 Normalized(Vector3 a) {
  float m = a.magnitude();
  if (!(m > 1e-5f)) return {};
  float v[4] = {a.x, a.y, a.z, 0};
  DivideAll(v, m);
  return {v[0], v[1], v[2]};
}

}  // namespace

Quaternion Quaternion::inverse() const {
  float n = x * x + y * y + z * z + w * w;
  if (n <= 0) return identity();
  float v[4] = {-x, -y, -z, w};
  DivideAll(v, n);
  return {v[0], v[1], v[2], v[3]};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return identity();
  float v[4] = {x, y, z, w};
  DivideAll(v, n);
  return {v[0], v[1], v[2], v[3]};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 a = axis.normalized();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): rotation matrix of y * x * z order.
  Quaternion q = normalized();
  float sinx = 2 * (q.w * q.x - q.y * q.z);
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinx) > 0.99999f) {
    ex = std::asin(sinx);
    ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
    ez = 0;
  } else {
    ex = std::asin(sinx);
    ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    return deg;
  };
  return {wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Normalized(forward);
  if (f.sqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Normalized(Vector3::Cross(up, f));
  if (r.sqrMagnitude() < 1e-10f) {
    // Forward parallel to up: any perpendicular right axis will do.
    r = Normalized(Vector3::Cross(Vector3::forward(), f));
    if (r.sqrMagnitude() < 1e-10f) r = Vector3::right();
  }
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  // Three of the four parts are quotients by s: divided at once, the
  // fourth (0.25 s) put in its place after.
  float v[4];
  float s;
  int quarter;
  if (trace > 0) {
    s = std::sqrt(trace + 1.0f) * 2;
    v[0] = m21 - m12, v[1] = m02 - m20, v[2] = m10 - m01, quarter = 3;
  } else if (m00 > m11 && m00 > m22) {
    s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    v[1] = m01 + m10, v[2] = m02 + m20, v[3] = m21 - m12, quarter = 0;
  } else if (m11 > m22) {
    s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    v[0] = m01 + m10, v[2] = m12 + m21, v[3] = m02 - m20, quarter = 1;
  } else {
    s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    v[0] = m02 + m20, v[1] = m12 + m21, v[3] = m10 - m01, quarter = 2;
  }
  v[quarter] = 0;
  DivideAll(v, s);
  v[quarter] = 0.25f * s;
  return Quaternion{v[0], v[1], v[2], v[3]}.normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                    a.w + (b.w * sign - a.w) * t}
      .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b0, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = b0;
  float cosom = Dot(a, b);
  if (cosom < 0) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  if (cosom > 0.9995f) return Lerp(a, b, t);
  float omega = std::acos(cosom);
  float so = std::sin(omega);
  float s0 = std::sin((1 - t) * omega) / so, s1 = std::sin(t * omega) / so;
  return Quaternion{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1}.normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
