#include "game/screens/anim/MotionTextConfig.h"

namespace Korvel {

void MotionTextConfig::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
  const size_t glyphs = vertices.size() / DefautlVertexNumPerFont;
  for (size_t g = 0; g < glyphs; ++g) {
    engine::UIVertex* q = &vertices[g * DefautlVertexNumPerFont];
    q[1].color = q[2].color = topColor;
    q[0].color = q[3].color = bottomColor;
  }
  if (!useEffect) return;
  // The vertices in place become the shadow, drawn first; copies appended
  // after them draw the shaded text over it.
  const size_t n = vertices.size();
  vertices.reserve(n * 2);
  const engine::Color32 shadow = engine::Color32::From(effectColor);
  for (size_t i = 0; i < n; ++i) {
    vertices.push_back(vertices[i]);
    engine::UIVertex& v = vertices[i];
    v.position = {v.position.x + effectDistance.x, v.position.y + effectDistance.y, v.position.z};
    v.color = shadow;
  }
}

}  // namespace Korvel
