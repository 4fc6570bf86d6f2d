#include "engine/ui/AnchorLayout.h"

#include <utility>
#include <vector>

namespace engine::AnchorLayout {

namespace {

void Collect(const Transform* t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (Transform* c : t->children()) {
    if (auto* rt = FastCast<RectTransform>(c)) out.emplace_back(rt, rt->anchoredPosition());
    Collect(c, out);
  }
}

}  // namespace

void ChangeKeepingAnchors(RectTransform* rt, const std::function<void()>& change) {
  std::vector<std::pair<RectTransform*, Vector2>> placed;
  if (rt) Collect(rt, placed);
  change();
  // A rectangle depends on its parents' sizes and anchors only, never on
  // positions, so the order of putting back does not matter.
  for (auto& [child, anchored] : placed) child->setAnchoredPosition(anchored);
}

}  // namespace engine::AnchorLayout
