#pragma once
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
  Quaternion inverse() const;
  Quaternion normalized() const;
  Vector3 eulerAngles() const;

  static constexpr Quaternion identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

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

}  // namespace engine
