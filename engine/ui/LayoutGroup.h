#pragma once
// Places the active children of a rectangle in a row, a column or a grid,
// keeping each child's size, after padding and spacing, aligned by
// childAlignment. Runs each late frame, or at once with Rebuild().
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Leaves a child out of its parent's layout.
class LayoutElement : public Component {
 public:
  LayoutElement() { DisableFrameCalls(); }
  std::string TypeName() const override { return "LayoutElement"; }
  bool ignoreLayout = false;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  void Rebuild();
  void LateUpdate() override { Rebuild(); }
  // The size the children need (padding included).
  virtual Vector2 PreferredSize() const = 0;

 protected:
  // The children that take part, in order; valid until the next call.
  const std::vector<RectTransform*>& Children() const;
  RectTransform* Self() const { return FastCast<RectTransform>(transform()); }
  // Places a child's top-left corner at (x, y) measured from the rectangle's top-left (y downwards).
  void Place(RectTransform* child, float x, float y) const;
  // The offset that aligns a block of the given size inside the padded area.
  Vector2 AlignOffset(Vector2 block) const;
  virtual void Arrange() = 0;

 private:
  // The children as the last walk found them, each with its layout element:
  // walked again when the object's subtree stamp moves (a child added,
  // removed, moved, switched on or off, or given or rid of a component).
  // Whether an element ignores the layout is asked on each call.
  struct Kid {
    RectTransform* rect;
    LayoutElement* element;
  };
  mutable std::vector<Kid> kids_;
  mutable uint64_t kidsStamp_ = 0;
  mutable std::vector<RectTransform*> taking_;  // what Children returns
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool reverseArrangement = false;
  Vector2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange() override;

 private:
  Vector2 PreferredSizeOf(const std::vector<RectTransform*>& kids) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  std::string TypeName() const override { return "GridLayoutGroup"; }
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Vector2 PreferredSize() const override;

 protected:
  void Arrange() override;

 private:
  int Columns(int count) const;
  Vector2 PreferredSizeOf(int count) const;
};

// Sizes the rectangle to what its layout group needs.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  std::string TypeName() const override { return "ContentSizeFitter"; }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Fit();
  void LateUpdate() override { Fit(); }
};

namespace LayoutRebuilder {
// Fits and lays out a rectangle and everything below it now.
void ForceRebuildLayoutImmediate(RectTransform* root);
}

}  // namespace engine
