/*
 * Turns local poses into world poses and back, and keeps the parent and child links that tie them
 * together. World values are cached in parts: a read rebuilds a stale part through the parent's
 * cache, while a write marks the parts it touches and the whole subtree below. Marking stops at a
 * child already fully stale, so a fully stale transform must have a fully stale subtree. World
 * setters convert into the parent's space first and then store local values. Changes to the
 * hierarchy also stamp the affected objects through NoteSubtreeChanged.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"
#include "engine/util/Log.h"

namespace engine {

using detail::Access;

Transform::Transform() { DisableFrameCalls(); }
Transform::~Transform() = default;

namespace {

// A part of the pose: worked out again only while its stale bit is set.
template <class V, class Make>
const V& Kept(uint8_t& stale, uint8_t part, V& field, Make&& make) {
  // make() may rebuild other parts of the same pose and clear their bits through this same
  // reference. So just this part's bit is cleared, and after the call: WorldMatrix, for example,
  // clears the rotation bit on its way.
  if (stale & part) {
    field = make();
    stale &= static_cast<uint8_t>(~part);
  }
  return field;
}

}  // namespace

// Each part composed from the parent's with the same sums and products in
// the same order as asking each parent in turn would do: the same values,
// without walking the parents again for each question.
const Vector3& Transform::WorldPosition() const {
  return Kept(stale_, kPositionStale, worldPosition_, [this] {
    if (!parent_) return localPosition_;
    const Transform& p = *parent_;
    // With an unrotated parent at (10, 0, 0) of scale 2, a local (1, 0, 0) is scaled to (2, 0, 0)
    // and lands at (12, 0, 0).
    return p.WorldPosition() + p.WorldMatrix() * Vector3::Scale(p.WorldScale(), localPosition_);
  });
}

const Quaternion& Transform::WorldRotation() const {
  return Kept(stale_, kRotationStale, worldRotation_,
              [this] { return parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_; });
}

const Vector3& Transform::WorldScale() const {
  return Kept(stale_, kScaleStale, worldScale_,
              [this] { return parent_ ? Vector3::Scale(parent_->WorldScale(), localScale_) : localScale_; });
}

const RotationMatrix& Transform::WorldMatrix() const {
  return Kept(stale_, kMatrixStale, worldMatrix_, [this] { return RotationMatrix(WorldRotation()); });
}

const Quaternion& Transform::InverseRotation() const {
  return Kept(stale_, kInverseStale, inverseRotation_, [this] { return WorldRotation().inverse(); });
}

const RotationMatrix& Transform::InverseMatrix() const {
  return Kept(stale_, kInverseMatrixStale, inverseMatrix_, [this] { return RotationMatrix(InverseRotation()); });
}

// This one is marked without a test, but children that are already fully stale are skipped, as
// nothing below them can be fresh.
void Transform::MarkSubtreeMoved() {
  stale_ = kAllStale;
  for (Transform* c : children_)
    if (c->stale_ != kAllStale) c->MarkSubtreeMoved();
}

void Transform::MarkRectsStale() {
  rectStale_ = true;
  for (Transform* c : children_)
    if (!c->rectStale_) c->MarkRectsStale();
}

void Transform::setPosition(Vector3 p) {
  // Only the position part of this pose goes stale, since its rotation and scale do not depend on
  // where it stands.
  Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p, kPositionStale);
}

void Transform::setRotation(Quaternion q) {
  Assign(localRotation_, parent_ ? (parent_->InverseRotation() * q).normalized() : q, kRotationParts);
}

Vector3 Transform::lossyScale() const { return parent_ ? WorldScale() : localScale_; }

Vector3 Transform::TransformPoint(Vector3 p) const {
  return WorldPosition() + WorldMatrix() * Vector3::Scale(WorldScale(), p);
}

// Undoes TransformPoint in reverse order: subtract the position, turn back, then divide by the
// scale. An axis of zero scale has no inverse and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 s = WorldScale();
  Vector3 local = InverseMatrix() * (p - WorldPosition());
  // A unit scale divides nothing: a / 1 is a, bit for bit (a is a sum, never
  // a signalling NaN), and the division would hold up every move.
  auto div = [](float a, float b) { return b == 1 ? a : b != 0 ? a / b : 0.0f; };
  return {div(local.x, s.x), div(local.y, s.y), div(local.z, s.z)};
}

void Transform::Translate(Vector3 delta, bool inWorldSpace) {
  if (inWorldSpace)
    setPosition(position() + delta);
  else
    setPosition(position() + rotation() * delta);
}

void Transform::Rotate(Vector3 eulerDegrees, bool inWorldSpace) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the transform's own.
  // The local product needs no parent, so it is written straight to the local rotation.
  if (inWorldSpace)
    setRotation(r * rotation());
  else
    Assign(localRotation_, (localRotation_ * r).normalized(), kRotationParts);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  Vector3 dir = worldTarget - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself, which lets SetParent refuse a self-parent with the same
// test as a descendant. A null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Cannot make '" + name() + "' a child of its own descendant");
    return;
  }
  GameObject* g = gameObject();
  if (g && Access::destroyed(g)) return;
  // The world pose has to be read before parent_ changes, as afterwards the same calls would
  // compose it from the new parent.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    detail::NoteSubtreeChanged(parent_->gameObject());
  }
  parent_ = newParent;
  // Runs after the new link is set, so that the next read composes from the new parent.
  Moved();
  RectsChanged();
  if (newParent) {
    newParent->children_.push_back(this);
    detail::NoteSubtreeChanged(newParent->gameObject());
  }
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    // A world scale of 6 under a parent of scale 2 becomes a local 3. Where the parent's scale is
    // 0, the world value is stored undivided.
    Assign(localScale_, Vector3{div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)}, kScaleStale);
  }
  if (!g) return;
  if (newParent) {
    Scene* sc = newParent->gameObject()->scene();
    // The whole subtree follows the new parent's scene. A transform detached to the top skips this
    // and keeps the scene it had.
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      Access::scene(t->gameObject()) = sc;
      for (Transform* c : t->children_) stack.push_back(c);
    }
  }
  // The object may not outlive the refresh, so it is held by a Ref and tested before it is
  // stamped.
  Ref<GameObject> self(g);
  detail::RefreshActive(g, newParent ? newParent->gameObject()->activeInHierarchy() : true);
  if (self) detail::NoteSubtreeChanged(g);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform child out of bounds: " + std::to_string(index) + " of '" + name() + "'");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

// Each step takes the first living child of that name and does not go back to try a namesake. An
// empty path returns this transform, and "a/" gives the same as "a".
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject() && !Access::destroyed(c->gameObject()) && c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    // A child is tested before its own subtree, and that subtree before the next sibling. The
    // starting transform itself is not tested.
    if (c->name() == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places in the list without this child: moving A to 1 in [A, B, C] gives [B,
  // A, C].
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  detail::NoteSubtreeChanged(parent_->gameObject());
}

void Transform::SetAsLastSibling() {
  // The count still includes this child, so it is one past the last place, and SetSiblingIndex
  // clamps it: 3 becomes 2 among three children.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  // SetParent erases from children_, so the loop walks a copy.
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine
