/*
 * Intersects a ray with a box or a sphere and fills in the collider, world point, normal and
 * distance. The box is tested in local space and its hit taken back to the world, the sphere in
 * world space directly. Both count a start inside the shape as a hit at distance 0. They write
 * *hit only on success and without a null check, so callers must pass a real one.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

bool BoxCollider::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const {
  // Slab test in the box's local space, where it is axis aligned.
  const Transform* t = transform();
  Vector3 o = t->InverseTransformPoint(ray.origin);
  // Left at its transformed length, so one value of t means the same point on the local and the
  // world ray.
  Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - o;
  Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
  float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
  int axisHit = -1;
  float sign = 1;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(ds[a]) < 1e-12f) {
      if (os[a] < los[a] || os[a] > his[a]) return false;
      continue;
    }
    // For a unit box at the origin and a ray from z = -3 along +z, t1 is 2.5 and t2 is 3.5; s
    // stays -1, so the normal faces the ray.
    float t1 = (los[a] - os[a]) / ds[a], t2 = (his[a] - os[a]) / ds[a];
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      axisHit = a;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (tmax < 0) return false;
  float tEnter = tmin >= 0 ? tmin : 0;  // a ray starting inside hits at its origin
  Vector3 localPoint = o + d * tEnter;
  Vector3 world = t->TransformPoint(localPoint);
  float dist = Vector3::Distance(world, ray.origin);
  if (dist > maxDistance) return false;
  Vector3 n;
  if (axisHit == 0) n = {sign, 0, 0};
  if (axisHit == 1) n = {0, sign, 0};
  if (axisHit == 2) n = {0, 0, sign};
  *hit = {const_cast<BoxCollider*>(this), world, t->TransformDirection(n).normalized(), dist};
  return true;
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const {
  const Transform* t = transform();
  Vector3 c = t->TransformPoint(center);
  Vector3 s = t->lossyScale();
  // The largest axis scale keeps the shape a sphere: radius 0.5 under scale (1, 2, 1) becomes 1.
  float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  Vector3 oc = ray.origin - c;
  float b = Vector3::Dot(oc, ray.direction);
  float cc = oc.sqrMagnitude() - r * r;
  // The quadratic leaves out the direction's squared length, so ray.direction must have length 1.
  float disc = b * b - cc;
  if (disc < 0) return false;
  float sq = std::sqrt(disc);
  float dist = -b - sq;
  if (dist < 0) dist = -b + sq < 0 ? -1 : 0;  // inside: hit at the origin
  if (dist < 0 || dist > maxDistance) return false;
  Vector3 p = ray.GetPoint(dist);
  *hit = {const_cast<SphereCollider*>(this), p, (p - c).normalized(), dist};
  return true;
}

}  // namespace engine
