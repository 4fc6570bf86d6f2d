/*
 * Recolours a text's vertices by their height between the lowest and the highest one in the mesh.
 */
#include "game/core/effects/TextGradient.h"

#include <algorithm>

namespace Korvel {

void TextGradient::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
  if (vertices.empty()) return;
  auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(),
                                         [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
  const float bottom = low->position.y;
  const float height = high->position.y - bottom;
  // Read before the loop overwrites it; the first vertex's colour stands for the whole text.
  const engine::Color32 own = vertices.front().color;
  // Channels are summed as int, so 255 + 255 does not wrap. With a black bottomColor, a white
  // topColor and white text, from is 127 and to is 255 per channel, so a vertex at half height
  // gets 191.
  auto mix = [](engine::Color32 a, engine::Color32 b) {
    return engine::Color32{static_cast<uint8_t>((a.r + b.r) / 2), static_cast<uint8_t>((a.g + b.g) / 2),
                           static_cast<uint8_t>((a.b + b.b) / 2), 255};
  };
  const engine::Color32 from = mix(bottomColor, own);
  const engine::Color32 to = mix(topColor, own);
  auto lerp = [](uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(a + t * (static_cast<float>(b) - a)); };
  for (engine::UIVertex& v : vertices) {
    // A mesh without height (a text of size 0) takes the bottom colour.
    const float t = height > 0 ? std::clamp((v.position.y - bottom) / height, 0.0f, 1.0f) : 0.0f;
    v.color = {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), 255};
  }
}

}  // namespace Korvel
