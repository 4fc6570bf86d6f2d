#pragma once
// Shapes that rays pick: a box (centre and size) or a sphere (centre and
// radius), in the object's local space, following its transform.
#include <limits>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Transform* transform() const;
  GameObject* gameObject() const;
};

class Collider : public Component {
 public:
  Collider() { DisableFrameCalls(); }
  bool isTrigger = false;
  // The nearest point where the ray enters the shape within maxDistance.
  virtual bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const = 0;
};

class BoxCollider : public Collider {
 public:
  std::string TypeName() const override { return "BoxCollider"; }
  Vector3 center;
  Vector3 size{1, 1, 1};
  bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const override;
};

class SphereCollider : public Collider {
 public:
  std::string TypeName() const override { return "SphereCollider"; }
  Vector3 center;
  float radius = 0.5f;
  bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const override;
};

}  // namespace engine
