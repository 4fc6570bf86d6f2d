#pragma once
// A text's glyphs shaded from topColor at their top to bottomColor at their
// bottom, with an optional shadow drawn under them at effectDistance.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/TextMesh.h"

namespace Korvel {

class MotionTextConfig : public engine::Component, public engine::IMeshModifier {
 public:
  MotionTextConfig() { DisableFrameCalls(); }
  std::string TypeName() const override { return "MotionTextConfig"; }

  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};
  bool useEffect = false;
  engine::Color effectColor{0, 0, 0, 0.5f};
  engine::Vector2 effectDistance{1, -1};
  // The glyph quads this engine's text mesh gives (bottom left, top left, top
  // right, bottom right), where a triangle stream has six vertices.
  static constexpr int DefautlVertexNumPerFont = 4;

  void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;
};

}  // namespace Korvel
