#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector.h"

namespace engine {

// Rotation with the engine's conventions: y up, z forward; Euler angles in
// degrees applied z, then x, then y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  bool operator==(const Quaternion&) const = default;

  Quaternion operator*(const Quaternion& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  inline Vector3 operator*(Vector3 v) const;
  inline Quaternion inverse() const;
  inline Quaternion normalized() const;
  Vector3 eulerAngles() const;

  static constexpr Quaternion identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static inline Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // LookRotation's sums for any direction; LookRotation itself takes a
  // shorter way to the same bits for a level one about the world up.
  static Quaternion LookRotationGeneral(Vector3 forward, Vector3 up);
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static inline float Angle(const Quaternion& a, const Quaternion& b);
  static inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static inline Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

inline bool SameBits(const Quaternion& a, const Quaternion& b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) | (Bits(a.w) ^ Bits(b.w))) == 0;
}

// The matrix a quaternion rotates vectors with: worked out once, it turns any
// number of vectors with the very sums the quaternion itself would do.
struct RotationMatrix {
  float m00 = 1, m01 = 0, m02 = 0, m10 = 0, m11 = 1, m12 = 0, m20 = 0, m21 = 0, m22 = 1;
  constexpr RotationMatrix() = default;
  explicit RotationMatrix(const Quaternion& q) {
    // v' = q v q^-1, expanded.
    float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2, xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    m00 = 1 - (yy + zz), m01 = xy - wz, m02 = xz + wy;
    m10 = xy + wz, m11 = 1 - (xx + zz), m12 = yz - wx;
    m20 = xz - wy, m21 = yz + wx, m22 = 1 - (xx + yy);
  }
  Vector3 operator*(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
  }
};

inline Vector3 Quaternion::operator*(Vector3 v) const { return RotationMatrix(*this) * v; }

// Inline: the movers turn through these every frame, and a call in the middle
// of their chains of square roots and divisions costs as much as the sums.
inline Quaternion Quaternion::inverse() const {
  float n = x * x + y * y + z * z + w * w;
  if (n <= 0) return identity();
  return {-x / n, -y / n, -z / n, w / n};
}

inline Quaternion Quaternion::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return identity();
  return {x / n, y / n, z / n, w / n};
}

namespace detail {

// LookRotation of a level direction (a, +0, c), a and c finite, about the
// world up (+0, 1, +0). These are the general sums with only the steps left
// out that give back an operand bit for bit: products by the up's 1, the +0
// added to a square (never -0), +0 taken from a value, and a signed zero
// divided by a positive length. Every step whose zero carries a sign is kept.
inline Quaternion LookLevel(float a, float c) {
  const float m1 = std::sqrt(a * a + c * c);
  if (!(m1 > 1e-5f)) return Quaternion::identity();
  const float fx = a / m1, fz = c / m1;  // f.y = +0 / m1 = +0
  const float flat = fx * fx + fz * fz;
  if (flat < 1e-10f) return Quaternion::identity();
  // Cross(up, f), then its length: the same sum of squares as f's.
  const float cy = 0.0f * fx - 0.0f * fz, cz = 0.0f - fx;
  const float m2 = std::sqrt(fz * fz + cz * cz);
  if (!(m2 > 1e-5f)) return Quaternion::LookRotationGeneral({a, 0.0f, c}, Vector3::up());
  const float rx = fz / m2, ry = cy, rz = cz / m2;
  if (rx * rx + rz * rz < 1e-10f) return Quaternion::LookRotationGeneral({a, 0.0f, c}, Vector3::up());
  // u = Cross(f, r); the columns r, u, f form the matrix, with f.y = +0.
  const float ux = 0.0f * rz - fz * ry, uy = fz * rx - fx * rz, uz = fx * ry - 0.0f * rx;
  const float trace = rx + uy + fz;
  Quaternion q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {uz / s, (fx - rz) / s, (ry - ux) / s, 0.25f * s};
  } else if (rx > uy && rx > fz) {
    float s = std::sqrt(1.0f + rx - uy - fz) * 2;
    q = {0.25f * s, (ux + ry) / s, (fx + rz) / s, uz / s};
  } else if (uy > fz) {
    float s = std::sqrt(1.0f + uy - rx - fz) * 2;
    q = {(ux + ry) / s, 0.25f * s, (0.0f + uz) / s, (fx - rz) / s};
  } else {
    float s = std::sqrt(1.0f + fz - rx - uy) * 2;
    q = {(fx + rz) / s, (0.0f + uz) / s, 0.25f * s, (ry - ux) / s};
  }
  return q.normalized();
}

}  // namespace detail

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  // The movers' directions are level (a height less itself) about the world up.
  if (SameBits(forward.y, 0.0f) && std::isfinite(forward.x) && std::isfinite(forward.z) && SameBits(up.x, 0.0f) &&
      SameBits(up.y, 1.0f) && SameBits(up.z, 0.0f))
    return detail::LookLevel(forward.x, forward.z);
  return LookRotationGeneral(forward, up);
}

inline float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

inline Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                    a.w + (b.w * sign - a.w) * t}
      .normalized();
}

inline Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b0, float t) {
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

inline Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
