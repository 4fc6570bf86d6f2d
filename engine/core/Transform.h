#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale of a GameObject, relative to its parent, and
// the ordered list of its children. Every GameObject has exactly one, as its
// first component; it takes no part in the frame phases.
class Transform : public Component {
 public:
  Transform();
  ~Transform() override;
  std::string TypeName() const override { return "Transform"; }

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p) { Assign(localPosition_, p, kPositionStale); }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q) { Assign(localRotation_, q, kRotationParts); }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) { Assign(localScale_, s, kScaleStale); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 e) { Assign(localRotation_, Quaternion::Euler(e), kRotationParts); }

  // Inline: read by every mover every frame, mostly from a pose already kept.
  Vector3 position() const {
    if (!parent_) return localPosition_;
    return stale_ & kPositionStale ? WorldPosition() : worldPosition_;
  }
  void setPosition(Vector3 p);
  Quaternion rotation() const {
    if (!parent_) return localRotation_;
    return stale_ & kRotationStale ? WorldRotation() : worldRotation_;
  }
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return WorldMatrix() * Vector3::forward(); }
  Vector3 right() const { return WorldMatrix() * Vector3::right(); }
  Vector3 up() const { return WorldMatrix() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return WorldMatrix() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return InverseMatrix() * d; }
  void Translate(Vector3 delta, bool inWorldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool inWorldSpace = false);
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a descendant by a name or a path of names separated by '/'. Inactive
  // children are found too.
  Transform* Find(std::string_view path) const;
  // Depth-first search of the whole subtree by name.
  Transform* FindDeep(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

 protected:
  // The world pose of this transform and of everything below it is composed
  // again when next asked for (after a change of parent made behind the
  // setters' back).
  void Moved() {
    if (stale_ != kAllStale) MarkSubtreeMoved();
  }
  // The same, whatever this one's own mark says (children adopted by it).
  void MarkSubtreeMoved();
  // The rectangles of the RectTransforms from here down are worked out again
  // when next asked for (this one's parent or its own rectangle changed).
  // Stale here means stale down to the first plain Transform, whose children
  // do not depend on what lies above it.
  void RectsChanged() {
    if (!rectStale_) MarkRectsStale();
  }
  // The same, whatever this one's own mark says (children adopted by it).
  void MarkRectsStale();
  mutable bool rectStale_ = true;

 private:
  friend class GameObject;
  friend struct detail::Access;
  // The world pose is kept in parts, each worked out when first asked for
  // after this transform or one above it moved, with the same sums and
  // products in the same order as composing it from the parents each time.
  // The rotation's matrices and inverse are kept beside it, as every point
  // turned by it would work them out again.
  enum : uint8_t {
    kPositionStale = 1,
    kRotationStale = 2,
    kScaleStale = 4,
    kMatrixStale = 8,
    kInverseStale = 16,
    kInverseMatrixStale = 32,
    // Whatever depends on the rotation goes stale with it.
    kRotationParts = kRotationStale | kMatrixStale | kInverseStale | kInverseMatrixStale,
    kAllStale = kPositionStale | kRotationParts | kScaleStale,
  };
  const Vector3& WorldPosition() const;
  const Quaternion& WorldRotation() const;
  const Vector3& WorldScale() const;
  const RotationMatrix& WorldMatrix() const;
  const Quaternion& InverseRotation() const;
  const RotationMatrix& InverseMatrix() const;
  // A value written as it stands (same bits: nothing moved). Only the parts
  // of this pose that depend on it go stale, but the whole of every child's.
  template <class V>
  void Assign(V& field, const V& value, uint8_t parts) {
    if (SameBits(field, value)) return;
    field = value;
    if (stale_ == kAllStale) return;
    stale_ |= parts;
    for (Transform* c : children_)
      if (c->stale_ != kAllStale) c->MarkSubtreeMoved();
  }
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // Stale everywhere here (kAllStale) means stale everywhere in the whole
  // subtree: a change stops walking down where it meets one already marked.
  mutable uint8_t stale_ = kAllStale;
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_{};
  mutable Vector3 worldScale_{};
  mutable RotationMatrix worldMatrix_{};
  mutable Quaternion inverseRotation_{};
  mutable RotationMatrix inverseMatrix_{};
};

}  // namespace engine
