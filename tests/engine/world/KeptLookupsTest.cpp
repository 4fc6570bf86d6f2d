// Answers the frame keeps between calls (a control's rectangle, the first
// renderer of a model) must follow every change that moves them: after each
// step the kept answer equals the one worked out afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ChildLookup.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

class KeptLookupsTest : public EngineTest {};

RectTransform* R(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// The rectangle as its definition gives it, walking the parents every time.
Rect Fresh(const RectTransform* t) {
  Rect pr{};
  if (auto* p = dynamic_cast<const RectTransform*>(t->parent())) pr = Fresh(p);
  float w = pr.width * (t->anchorMax().x - t->anchorMin().x) + t->sizeDelta().x;
  float h = pr.height * (t->anchorMax().y - t->anchorMin().y) + t->sizeDelta().y;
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
         RectTransform::Ensure(plain);
         R(plain)->setAnchorMin({0, 0});
         R(plain)->setAnchorMax({1, 1});
       }},
      {"the canvas shrinks", [&] { R(canvas)->setSizeDelta({300, 200}); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    for (GameObject* g : {canvas, panel, other, item, plain, underPlain}) {
      auto* t = dynamic_cast<RectTransform*>(g->transform());
      if (!t) continue;
      (void)t->rect();  // kept from here on
      EXPECT_EQ(t->rect(), Fresh(t)) << g->name() << " after: " << what;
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
  ChildComponentCache<Renderer> kept;

  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"as built", [] {}},
      {"a renderer on a part walked first", [&] { hand->AddComponent<SpriteRenderer>(); }},
      {"that part hidden", [&] { bones->SetActive(false); }},
      {"shown again", [&] { bones->SetActive(true); }},
      {"its renderer destroyed", [&] { DestroyImmediate(hand->GetComponent<SpriteRenderer>()); }},
      {"the body placed first", [&] { body->transform()->SetSiblingIndex(0); }},
      {"the body moved out", [&] { body->transform()->SetParent(parent->transform()); }},
      {"the model under a hidden holder", [&] {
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
    EXPECT_EQ(kept.Find(model), model->GetComponentInChildren<Renderer>()) << "after: " << what;
  }
  GameObject* seen = GameObject::Create("Seen");
  Renderer* own = seen->AddComponent<MeshRenderer>();
  EXPECT_EQ(kept.Find(seen), own) << "another root is walked afresh";
  DestroyImmediate(model);
  EXPECT_EQ(kept.Find(nullptr), nullptr);
}

}  // namespace
}  // namespace korvel::test
