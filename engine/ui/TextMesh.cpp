/*
 * Turns a text control into quads: TextLayout breaks the lines, the loop steps down the rectangle
 * line by line, and the object's mesh modifiers then work on the finished vertices. The list is
 * built afresh on each call and belongs to the caller.
 */
#include "engine/ui/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {

Color32 Color32::From(Color c) {
  // Clamping first keeps the rounded result within a byte; 0.5 gives 127.5, which rounds to 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

std::vector<UIVertex> TextMesh::Build(const Text& text) {
  std::vector<UIVertex> out;
  const TextLayout::Settings s = text.layoutSettings();
  const RectTransform* rt = text.rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  const float width = s.wrap ? r.width : 1e30f;
  const float size = static_cast<float>(s.fontSize);
  const float lineHeight = size * s.metrics.lineHeight * s.lineSpacing;
  const Color32 colour = Color32::From(text.color);
  float top = r.y + r.height;
  for (const std::string& line : TextLayout::Lines(text.text, width, s)) {
    float x = r.x;
    // A quad is one font size tall, while lines are lineHeight apart.
    const float bottom = top - size;
    for (size_t i = 0; i < line.size();) {
      const size_t n = Utf8::CharLength(line, i);
      const float advance = size * (n == 1 ? s.metrics.narrowAdvance : s.metrics.wideAdvance);
      // Spaces move x but add no vertices.
      if (line[i] != ' ') {
        out.push_back({{x, bottom, 0}, colour});
        out.push_back({{x, top, 0}, colour});
        out.push_back({{x + advance, top, 0}, colour});
        out.push_back({{x + advance, bottom, 0}, colour});
      }
      x += advance;
      i += n;
    }
    top -= lineHeight;
  }
  // Each modifier gets the list as the one before it left it.
  if (GameObject* g = text.gameObject())
    for (auto& c : g->components())
      if (auto* m = FastCast<IMeshModifier>(c.get()); m && c->IsAlive() && c->isActiveAndEnabled())
        m->ModifyMesh(out);
  return out;
}

}  // namespace engine
