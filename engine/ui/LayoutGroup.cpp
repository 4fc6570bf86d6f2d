/*
 * Measures and places the children of layout groups, and sizes rectangles to their contents. Both
 * the measuring and the arranging start from Children, which keeps its last walk of the hierarchy
 * until the subtree stamp moves. Arrange works out the block the children fill, lets AlignOffset
 * position that block inside the padding, then hands each child's top-left corner to Place. A
 * forced rebuild goes from the deepest rectangles upwards, fitting each one before arranging its
 * children.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::Children() const {
  const GameObject* g = gameObject();
  // A stamp of 0 means the children were never walked.
  if (kidsStamp_ == 0 || kidsStamp_ != g->subtreeStamp()) {
    kids_.clear();
    for (Transform* t : transform()->children()) {
      auto* rt = FastCast<RectTransform>(t);
      if (!rt || !t->gameObject()->activeSelf()) continue;
      kids_.push_back({rt, t->gameObject()->GetComponent<LayoutElement>()});
    }
    kidsStamp_ = g->subtreeStamp();
  }
  // Filtered again on each call, since ignoreLayout is a plain field that can change without
  // moving the stamp. A disabled element does not exclude its child.
  taking_.clear();
  for (const Kid& k : kids_) {
    if (k.element && k.element->enabled() && k.element->ignoreLayout) continue;
    taking_.push_back(k.rect);
  }
  return taking_;
}

void LayoutGroup::Rebuild() {
  // Without a RectTransform there is nothing to arrange in, and AlignOffset relies on this check
  // when it uses Self() directly.
  if (Self()) Arrange();
}

void LayoutGroup::Place(RectTransform* child, float x, float y) const {
  Rect r = child->rect();
  // Both anchors go to the parent's top-left corner, so the anchored position is the pivot's
  // offset from there, with y pointing up. A 100 by 40 child with a centred pivot, placed at (10,
  // 20), gets (60, -40).
  child->setAnchorMin({0, 1});
  child->setAnchorMax({0, 1});
  Vector2 pivot = child->pivot();
  child->setAnchoredPosition({x + r.width * pivot.x, -y - r.height * (1 - pivot.y)});
}

Vector2 LayoutGroup::AlignOffset(Vector2 block) const {
  Rect r = Self()->rect();
  float freeX = r.width - padding.left - padding.right - block.x;
  float freeY = r.height - padding.top - padding.bottom - block.y;
  // Reads the anchor as a cell of a 3 by 3 table, row by row: value 5 is column 2, row 1, which
  // puts all the free width to the left and half the free height above. When the block is larger
  // than the area, the free space is negative and the block overflows by the same shares.
  int a = static_cast<int>(childAlignment);
  float fx = float(a % 3) * 0.5f, fy = float(a / 3) * 0.5f;
  return {padding.left + freeX * fx, padding.top + freeY * fy};
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const { return PreferredSizeOf(Children()); }

// In the children's own order, whichever way they are arranged.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSizeOf(const std::vector<RectTransform*>& kids) const {
  float along = 0, across = 0;
  for (RectTransform* c : kids) {
    Rect r = c->rect();
    along += vertical_ ? r.height : r.width;
    across = std::max(across, vertical_ ? r.width : r.height);
  }
  // Gaps lie only between children: three children have two.
  if (!kids.empty()) along += spacing * float(kids.size() - 1);
  Vector2 size = vertical_ ? Vector2{across, along} : Vector2{along, across};
  return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  // One walk of the children serves the size and the places: nothing moves in between.
  const std::vector<RectTransform*>& kids = Children();
  Vector2 pref = PreferredSizeOf(kids);
  // Padding is taken off again because AlignOffset subtracts it itself.
  Vector2 block{pref.x - padding.left - padding.right, pref.y - padding.top - padding.bottom};
  Vector2 start = AlignOffset(block);
  float pos = 0;
  int a = static_cast<int>(childAlignment);
  const size_t n = kids.size();
  for (size_t j = 0; j < n; ++j) {
    // Reversing changes only the order of placing, so the measured block still holds.
    RectTransform* c = kids[reverseArrangement ? n - 1 - j : j];
    Rect r = c->rect();
    if (vertical_) {
      // Aligns each child across the column on its own: a 60 wide child in a 100 wide block starts
      // 0, 20 or 40 in.
      float x = start.x + (block.x - r.width) * float(a % 3) * 0.5f;
      Place(c, x, start.y + pos);
      pos += r.height + spacing;
    } else {
      float y = start.y + (block.y - r.height) * float(a / 3) * 0.5f;
      Place(c, start.x + pos, y);
      pos += r.width + spacing;
    }
  }
}

int GridLayoutGroup::Columns(int count) const {
  Rect r = Self() ? Self()->rect() : Rect{};
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  // The columns follow from the rows: 7 children in 3 rows need 3 columns.
  if (constraint == Constraint::FixedRowCount)
    return std::max(1, int(std::ceil(float(count) / float(std::max(1, constraintCount)))));
  float inner = r.width - padding.left - padding.right;
  // One spacing is added because the last column has none after it: 320 wide with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding down to 2.
  int fit = int(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x)));
  return std::max(1, fit);
}

Vector2 GridLayoutGroup::PreferredSize() const { return PreferredSizeOf(int(Children().size())); }

Vector2 GridLayoutGroup::PreferredSizeOf(int n) const {
  // Unused columns are left out, so two children in a five-column grid are aligned as a block two
  // cells wide. The inner max keeps the divisor below at 1 when there are no children.
  int cols = std::min(Columns(n), std::max(n, 1));
  // Rounds up: 7 children in 3 columns take 9 / 3 = 3 rows.
  int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  float w = float(cols) * cellSize.x + float(std::max(cols - 1, 0)) * spacing.x;
  float h = float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
  const std::vector<RectTransform*>& kids = Children();
  int n = int(kids.size());
  int cols = std::min(Columns(n), std::max(n, 1));
  // Uses the count in hand, as PreferredSize would call Children again and refill the list that
  // kids refers to.
  Vector2 pref = PreferredSizeOf(n);
  Vector2 start = AlignOffset({pref.x - padding.left - padding.right, pref.y - padding.top - padding.bottom});
  for (int i = 0; i < n; ++i) {
    RectTransform* c = kids[size_t(i)];
    // Must come before Place, which reads the child's size to find its pivot.
    c->setSizeDelta(cellSize);
    int col = i % cols, row = i / cols;
    Place(c, start.x + float(col) * (cellSize.x + spacing.x), start.y + float(row) * (cellSize.y + spacing.y));
  }
}

void ContentSizeFitter::Fit() {
  auto* rt = FastCast<RectTransform>(transform());
  auto* group = gameObject()->GetComponent<LayoutGroup>();
  if (!rt) return;
  Vector2 pref{};
  // A layout group takes precedence over a text on the same object; with neither, the size is left
  // alone.
  if (group) {
    pref = group->PreferredSize();
  } else if (auto* text = gameObject()->GetComponent<Text>()) {
    pref = {text->preferredWidth(), text->preferredHeight()};
  } else {
    return;
  }
  if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pref.x);
  if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pref.y);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  // Children first, so a parent sees their final sizes.
  for (Transform* c : root->children())
    if (auto* rt = FastCast<RectTransform>(c)) ForceRebuildLayoutImmediate(rt);
  // Fitting comes first because the groups align against the rectangle's size.
  for (auto* f : root->gameObject()->GetComponents<ContentSizeFitter>()) f->Fit();
  for (auto* g : root->gameObject()->GetComponents<LayoutGroup>()) g->Rebuild();
}

}  // namespace engine
