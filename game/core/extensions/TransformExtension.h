#pragma once
// Placement setters that keep the other axes, child searches and paths.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace Korvel {

class TransformExtension {
 public:
  TransformExtension() = delete;

  template <class T>
  static T* Identity(T* self) {
    engine::Transform* t = self->transform();
    t->setPosition(engine::Vector3::zero());
    t->setRotation(engine::Quaternion::identity());
    t->setLocalScale(engine::Vector3::one());
    return self;
  }
  template <class T>
  static T* LocalIdentity(T* self) {
    engine::Transform* t = self->transform();
    t->setLocalPosition(engine::Vector3::zero());
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale(engine::Vector3::one());
    return self;
  }
  template <class T>
  static T* Position(T* self, float x, float y) {
    engine::Vector3 p = self->transform()->position();
    self->transform()->setPosition({x, y, p.z});
    return self;
  }
  template <class T>
  static T* PositionX(T* self, float x) { return SetAxis(self, &engine::Vector3::x, x, false); }
  template <class T>
  static T* PositionY(T* self, float y) { return SetAxis(self, &engine::Vector3::y, y, false); }
  template <class T>
  static T* PositionZ(T* self, float z) { return SetAxis(self, &engine::Vector3::z, z, false); }
  template <class T>
  static T* LocalPosition(T* self, float x, float y) {
    engine::Vector3 p = self->transform()->localPosition();
    self->transform()->setLocalPosition({x, y, p.z});
    return self;
  }
  template <class T>
  static T* LocalPositionX(T* self, float x) { return SetAxis(self, &engine::Vector3::x, x, true); }
  template <class T>
  static T* LocalPositionY(T* self, float y) { return SetAxis(self, &engine::Vector3::y, y, true); }
  template <class T>
  static T* LocalPositionZ(T* self, float z) { return SetAxis(self, &engine::Vector3::z, z, true); }
  template <class T>
  static T* LocalScale(T* self, float xyz) { return LocalScale(self, xyz, xyz, xyz); }
  template <class T>
  static T* LocalScale(T* self, float x, float y, float z) {
    self->transform()->setLocalScale({x, y, z});
    return self;
  }
  template <class T>
  static T* LocalScaleX(T* self, float x) { return SetScaleAxis(self, &engine::Vector3::x, x); }
  template <class T>
  static T* LocalScaleY(T* self, float y) { return SetScaleAxis(self, &engine::Vector3::y, y); }
  template <class T>
  static T* LocalScaleZ(T* self, float z) { return SetScaleAxis(self, &engine::Vector3::z, z); }
  template <class T>
  static engine::Vector3 GetLocalPosition(T* self) { return self->transform()->localPosition(); }
  template <class T>
  static engine::Vector3 GetLocalScale(T* self) { return self->transform()->localScale(); }

  // A descendant by name or path below selfTransform, else the first found in
  // the children's sub-trees, depth first. Each search that misses, the
  // sub-tree searches included, logs "找不到子节点" with the name.
  static engine::Transform* FindChilder(engine::Transform* selfTransform, std::string_view uniqueName);
  // The first object named uniqueName among the object itself and its
  // descendants in depth-first pre-order (inactive ones only when asked).
  static engine::Transform* FindChilder(engine::Transform* selfTransform, std::string_view uniqueName,
                                        bool includeInactiveObj);
  // Components of type T on the descendants (not the object itself), pre-order.
  template <class T>
  static std::vector<T*> FindAllChildTypes(engine::Transform* selfTrans, bool includeInactiveObj) {
    std::vector<T*> out;
    for (engine::Transform* child : selfTrans->children()) {
      std::vector<T*> below = child->gameObject()->GetComponentsInChildren<T>(includeInactiveObj);
      out.insert(out.end(), below.begin(), below.end());
    }
    return out;
  }
  // Destroys every descendant, inactive ones too; the object itself stays.
  static void DestroyAllChild(engine::Transform* selfTrans);
  // Names from the root down, joined with "/".
  static std::string GetPath(engine::Transform* transform);

 private:
  template <class T>
  static T* SetAxis(T* self, float engine::Vector3::*axis, float value, bool local) {
    engine::Transform* t = self->transform();
    engine::Vector3 p = local ? t->localPosition() : t->position();
    p.*axis = value;
    if (local) t->setLocalPosition(p);
    else t->setPosition(p);
    return self;
  }
  template <class T>
  static T* SetScaleAxis(T* self, float engine::Vector3::*axis, float value) {
    engine::Vector3 s = self->transform()->localScale();
    s.*axis = value;
    self->transform()->setLocalScale(s);
    return self;
  }
};

}  // namespace Korvel
