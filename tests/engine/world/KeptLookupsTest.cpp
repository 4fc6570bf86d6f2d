// Answers the frame keeps between calls (a control's rectangle, a world pose,
// the first renderer of a model) must follow every change that moves them: after each
// step the kept answer equals the one worked out afresh.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ChildLookup.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Changes a live scene step by step and, after each step, compares the answer the engine keeps
// with one worked out from scratch. The rectangle and pose tests recompute by walking up the
// parents in the Fresh functions, while the renderer test uses GetComponentInChildren as its
// reference. Steps build on one another, so their order is part of the test and a step may rely on
// where an earlier one left an object. Asking after every step also fills the kept answers, which
// gives the next change something to make stale.
class KeptLookupsTest : public EngineTest {};

// Valid only for objects whose transform already is a RectTransform; the cast is not checked.
RectTransform* R(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// The rectangle as its definition gives it, walking the parents every time.
Rect Fresh(const RectTransform* t) {
  Rect pr{};
  // A missing parent, or one with a plain Transform, counts as a rectangle of zero size, so the
  // anchors then add nothing and the size is sizeDelta alone.
  if (auto* p = dynamic_cast<const RectTransform*>(t->parent())) pr = Fresh(p);
  // The anchors take a share of the parent and sizeDelta is added to it. For the panel as built,
  // the width is 1000 * (1 - 0) - 100 = 900 and the height 500 * 1 - 50 = 450.
  float w = pr.width * (t->anchorMax().x - t->anchorMin().x) + t->sizeDelta().x;
  float h = pr.height * (t->anchorMax().y - t->anchorMin().y) + t->sizeDelta().y;
  // The corner is measured from the pivot, so the control's position plays no part. A pivot of (0,
  // 1) gives x = 0 and y = -h.
  return {-t->pivot().x * w, -t->pivot().y * h, w, h};
}

TEST_F(KeptLookupsTest, ARectangleFollowsItsOwnAndItsParentsChanges) {
  GameObject* canvas = RectTransform::CreateObject("Canvas");
  R(canvas)->setSizeDelta({1000, 500});
  GameObject* panel = RectTransform::CreateObject("Panel", canvas->transform());
  R(panel)->setAnchorMin({0, 0});
  R(panel)->setAnchorMax({1, 1});
  R(panel)->setSizeDelta({-100, -50});
  GameObject* other = RectTransform::CreateObject("Other", canvas->transform());
  R(other)->setSizeDelta({40, 30});
  GameObject* item = RectTransform::CreateObject("Item", panel->transform());
  R(item)->setAnchorMin({0, 0});
  R(item)->setAnchorMax({0.5f, 1});
  // A control below a plain object starts with no parent rectangle to stretch over, and gains one
  // when the plain object is turned into a control in a later step.
  GameObject* plain = GameObject::Create("Plain", canvas->transform());
  GameObject* underPlain = RectTransform::CreateObject("UnderPlain", plain->transform());
  R(underPlain)->setAnchorMin({0, 0});
  R(underPlain)->setAnchorMax({1, 1});

  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"as built", [] {}},
      {"the canvas grows", [&] { R(canvas)->setSizeDelta({1200, 800}); }},
      {"the panel's anchors move", [&] { R(panel)->setAnchorMax({0.5f, 1}); }},
      {"the panel's pivot moves", [&] { R(panel)->setPivot({0, 1}); }},
      {"the item's width is set", [&] { R(item)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 90); }},
      {"the item's offsets are set", [&] { R(item)->setOffsetMin({5, 6}); R(item)->setOffsetMax({-7, -8}); }},
      {"the item moves to another parent", [&] { item->transform()->SetParent(other->transform()); }},
      {"its new parent grows", [&] { R(other)->setSizeDelta({400, 300}); }},
      {"the item moves under the plain object", [&] { item->transform()->SetParent(plain->transform()); }},
      {"the plain object becomes a control", [&] {
         // Ensure has to come first, since R casts without checking and the plain object has no
         // RectTransform until then.
         RectTransform::Ensure(plain);
         // Stretched over the whole canvas, the object now passes the canvas's size on, so the
         // later shrink has to reach UnderPlain through two levels.
         R(plain)->setAnchorMin({0, 0});
         R(plain)->setAnchorMax({1, 1});
       }},
      {"the canvas shrinks", [&] { R(canvas)->setSizeDelta({300, 200}); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    for (GameObject* g : {canvas, panel, other, item, plain, underPlain}) {
      // Fetched anew after each step, because the plain object's transform changes kind along the
      // way. Until then the cast gives null and the object is skipped.
      auto* t = dynamic_cast<RectTransform*>(g->transform());
      if (!t) continue;
      (void)t->rect();  // kept from here on
      EXPECT_EQ(t->rect(), Fresh(t)) << g->name() << " after: " << what;
    }
  }
}

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// The world pose as the parents compose it, walking them every time.
Pose Fresh(const Transform* t) {
  // Without a parent the local values are the world values, which ends the recursion.
  if (!t->parent()) return {t->localPosition(), t->localRotation(), t->localScale()};
  const Pose w = Fresh(t->parent());
  // The parent's scale is applied first, then its rotation, then its position. For Mid as built,
  // (2, 2, 3) times (1, 2, 3) gives (2, 4, 9), which is turned by the root's rotation and added to
  // (10, 1, -4). Scales multiply per axis, with no account of the rotation between them.
  return {w.position + w.rotation * Vector3::Scale(w.scale, t->localPosition()), w.rotation * t->localRotation(),
          Vector3::Scale(w.scale, t->localScale())};
}

// Every question a transform answers from its kept pose, against the fresh
// one: the same bits, not merely near.
void ExpectPose(const Transform* t, const std::string& what) {
  const Pose w = Fresh(t);
  // Three different components of mixed sign, so a swapped axis or a lost sign shows in the
  // result.
  const Vector3 point{3, -2, 5};
  const Quaternion inverse = w.rotation.inverse();
  // Undoes the composition in reverse: position off, then rotation, and the scale last, in the
  // division below.
  const Vector3 local = inverse * (point - w.position);
  // A zero scale on an axis yields 0 rather than infinity or NaN. The zero writes further down
  // reach this case, as they set a parent's scale to 0 or -0 on one axis, and both compare equal
  // to 0.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  EXPECT_EQ(t->position(), w.position) << t->name() << " after: " << what;
  EXPECT_EQ(t->rotation(), w.rotation) << t->name() << " after: " << what;
  EXPECT_EQ(t->lossyScale(), w.scale) << t->name() << " after: " << what;
  EXPECT_EQ(t->forward(), w.rotation * Vector3::forward()) << t->name() << " after: " << what;
  EXPECT_EQ(t->TransformPoint(point), w.position + w.rotation * Vector3::Scale(w.scale, point))
      << t->name() << " after: " << what;
  EXPECT_EQ(t->InverseTransformPoint(point),
            (Vector3{div(local.x, w.scale.x), div(local.y, w.scale.y), div(local.z, w.scale.z)}))
      << t->name() << " after: " << what;
  // A direction is only turned: neither position nor scale enters.
  EXPECT_EQ(t->InverseTransformDirection(point), inverse * point) << t->name() << " after: " << what;
}

TEST_F(KeptLookupsTest, AWorldPoseFollowsEveryChangeAboveAndWithinIt) {
  GameObject* root = GameObject::Create("Root");
  root->transform()->setLocalPosition({10, 1, -4});
  root->transform()->setLocalRotation(Quaternion::Euler(10, 30, 0));
  root->transform()->setLocalScale({2, 2, 3});
  GameObject* mid = GameObject::Create("Mid", root->transform());
  mid->transform()->setLocalPosition({1, 2, 3});
  mid->transform()->setLocalRotation(Quaternion::Euler(0, -45, 20));
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  leaf->transform()->setLocalPosition({0.5f, 0, -1});
  leaf->transform()->setLocalScale({1, 0.5f, 1});
  GameObject* other = GameObject::Create("Other");
  other->transform()->setLocalRotation(Quaternion::Euler(0, 90, 0));
  Transform* midT = mid->transform();
  Transform* leafT = leaf->transform();

  // Changes are made at the root, in the middle and at the leaf, through local and world setters,
  // so a kept pose must go stale both by its own writes and by those of any ancestor.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"as built", [] {}},
      {"the root moves", [&] { root->transform()->setLocalPosition({-3, 0, 7}); }},
      {"the root turns", [&] { root->transform()->setLocalRotation(Quaternion::Euler(0, 120, 5)); }},
      {"the root grows", [&] { root->transform()->setLocalScale({1, 4, 0.5f}); }},
      {"the middle moves in the world", [&] { midT->setPosition({4, 4, 4}); }},
      {"the middle turns in the world", [&] { midT->setRotation(Quaternion::Euler(30, 60, 90)); }},
      {"the middle's position read, then it turns", [&] {
         (void)midT->position();
         // The read just before makes sure a pose is kept at the moment of the write.
         midT->setLocalRotation(Quaternion::Euler(-20, 10, 0));
       }},
      {"the leaf's position read, then the middle turns", [&] {
         (void)leafT->position();
         midT->Rotate({0, 15, 0});
       }},
      {"the leaf's rotation read, then the root moves", [&] {
         (void)leafT->rotation();
         // The root is two levels above the leaf, so the change has to travel through the middle.
         root->transform()->Translate({1, 0, 0}, true);
       }},
      {"the leaf's scale read, then the middle grows", [&] {
         (void)leafT->lossyScale();
         midT->setLocalScale({2, 1, 1});
       }},
      {"the leaf looks at a point", [&] { leafT->LookAt({0, 0, 50}); }},
      {"the leaf moves and turns itself", [&] {
         leafT->setLocalPosition({2, 2, 2});
         leafT->setLocalEulerAngles({0, 200, 0});
       }},
      {"the middle moves to another parent", [&] { midT->SetParent(other->transform()); }},
      {"its new parent turns", [&] { other->transform()->setRotation(Quaternion::Euler(0, -30, 0)); }},
      {"the middle stands alone", [&] { midT->SetParent(nullptr, false); }},
      {"it turns alone", [&] { midT->setRotation(Quaternion::Euler(45, 0, 0)); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    // Fresh reads the local values as the step left them. The test therefore does not fix what
    // SetParent or setPosition write, only that the kept pose agrees with it.
    for (GameObject* g : {root, mid, leaf, other}) ExpectPose(g->transform(), what);
  }
}

// A write is skipped only when the bits are the same: a zero of the other
// sign is a new value, and so is another NaN.
TEST_F(KeptLookupsTest, AWriteOfOtherBitsIsKeptEvenWhenEqual) {
  // Comparing as integers is needed because 0.0f == -0.0f holds and a NaN is unequal even to
  // itself.
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  // Returns a reference, so the same helper both writes and reads a component. An index of 3 would
  // fall through to z, hence the axis < 3 checks at its uses.
  auto at3 = [](Vector3& v, int i) -> float& { return i == 0 ? v.x : i == 1 ? v.y : v.z; };
  auto at4 = [](Quaternion& q, int i) -> float& { return i == 0 ? q.x : i == 1 ? q.y : i == 2 ? q.z : q.w; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Setting the lowest bit alters the payload and leaves it a NaN: 0x7FC00000, for instance, would
  // become 0x7FC00001.
  const float otherNaN = std::bit_cast<float>(bits(nan) | 1u);
  // The first two pairs are equal as numbers but differ in the sign bit, and the next two are NaNs
  // with different bits. The last two repeat the same bits, where skipping the write changes
  // nothing.
  const std::vector<std::pair<float, float>> writes = {
      {0.0f, -0.0f}, {-0.0f, 0.0f}, {nan, otherNaN}, {nan, -nan}, {1.0f, 1.0f}, {-0.0f, -0.0f}};
  for (const auto& [before, after] : writes) {
    Transform* t = GameObject::Create("Written")->transform();
    Transform* child = GameObject::Create("Below", t)->transform();
    for (int axis = 0; axis < 4; ++axis) {
      const std::string what = std::to_string(before) + " then " + std::to_string(after) + ", axis " +
                               std::to_string(axis);
      // Rebuilt for each axis, so the value tried on the previous axis is gone. On axis 3 only the
      // quaternion's w takes the value.
      Vector3 p{}, s{1, 1, 1};
      Quaternion q{};
      auto put = [&](float v) {
        if (axis < 3) {
          at3(p, axis) = v;
          at3(s, axis) = v;
        }
        at4(q, axis) = v;
        t->setLocalPosition(p);
        t->setLocalScale(s);
        t->setLocalRotation(q);
      };
      put(before);
      (void)child->position();
      // The child's position has just been read, so a pose composed from the old value is in
      // place. A write wrongly taken for a repeat would leave it standing.
      put(after);
      // Copied into locals because the accessors take a non-const reference.
      Vector3 position = t->localPosition(), scale = t->localScale();
      Quaternion rotation = t->localRotation();
      if (axis < 3) {
        EXPECT_EQ(bits(at3(position, axis)), bits(after)) << what;
        EXPECT_EQ(bits(at3(scale, axis)), bits(after)) << what;
      }
      EXPECT_EQ(bits(at4(rotation, axis)), bits(after)) << what;
      // The child composes its pose from the value written last.
      if (!std::isnan(after)) ExpectPose(child, what);
    }
  }
}

TEST_F(KeptLookupsTest, AModelsRendererIsTheOneTheWalkFinds) {
  GameObject* model = GameObject::Create("Model");
  GameObject* bones = GameObject::Create("Bones", model->transform());
  GameObject* hand = GameObject::Create("Hand", bones->transform());
  GameObject* body = GameObject::Create("Body", model->transform());
  GameObject* parent = GameObject::Create("Holder");
  body->AddComponent<MeshRenderer>();
  // Two separate caches, so an answer found through the object cannot stand in for one asked
  // through the transform.
  ChildComponentCache<Renderer> kept;
  ChildComponentCache<Renderer> below;  // asked with the model's transform

  // Bones is walked before Body, so a renderer added on Hand takes over from Body's although that
  // one is still alive. Checking that the kept renderer still exists would not be enough; order,
  // parents and active state matter too.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"as built", [] {}},
      {"a renderer on a part walked first", [&] { hand->AddComponent<SpriteRenderer>(); }},
      {"that part hidden", [&] { bones->SetActive(false); }},
      {"shown again", [&] { bones->SetActive(true); }},
      {"its renderer destroyed", [&] { DestroyImmediate(hand->GetComponent<SpriteRenderer>()); }},
      {"the body placed first", [&] { body->transform()->SetSiblingIndex(0); }},
      {"the body moved out", [&] { body->transform()->SetParent(parent->transform()); }},
      {"the model under a hidden holder", [&] {
         // The holder is hidden before the model moves in, so the model's active state changes
         // through its new parent and not through a call on itself.
         parent->SetActive(false);
         model->transform()->SetParent(parent->transform());
       }},
      {"the holder shown", [&] { parent->SetActive(true); }},
      {"the body back in the model", [&] { body->transform()->SetParent(model->transform()); }},
      {"a new part with a renderer", [&] {
         GameObject* cape = GameObject::Create("Cape", bones->transform());
         cape->AddComponent<MeshRenderer>();
       }},
      {"the bones destroyed", [&] { DestroyImmediate(bones); }},
      {"the body destroyed", [&] { DestroyImmediate(body); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    (void)kept.Find(model);  // kept from here on
    // The expected renderer is never named; the walk decides it. After the last step no renderer
    // is left below the model, so finding nothing is compared as well.
    EXPECT_EQ(kept.Find(model), model->GetComponentInChildren<Renderer>()) << "after: " << what;
    (void)below.FindBelow(model->transform());
    EXPECT_EQ(below.FindBelow(model->transform()), model->GetComponentInChildren<Renderer>()) << "after: " << what;
  }
  GameObject* seen = GameObject::Create("Seen");
  Renderer* own = seen->AddComponent<MeshRenderer>();
  EXPECT_EQ(kept.Find(seen), own) << "another root is walked afresh";
  // The second cache was last asked about this model, so it is left remembering a transform that
  // no longer exists.
  DestroyImmediate(model);
  // The last answer was Seen's renderer, and a null root must not bring it back.
  EXPECT_EQ(kept.Find(nullptr), nullptr);
  // The kept transform is gone; a new one (perhaps where it lay) is its own object.
  GameObject* again = GameObject::Create("Again");
  Renderer* its = again->AddComponent<MeshRenderer>();
  EXPECT_EQ(below.FindBelow(again->transform()), its);
  // The same cache moves on to another live root and must not repeat the answer it gave for Again.
  EXPECT_EQ(below.FindBelow(seen->transform()), own);
  EXPECT_EQ(below.FindBelow(nullptr), nullptr);
}

}  // namespace
}  // namespace korvel::test
