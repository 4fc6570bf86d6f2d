#pragma once
// The vertices a text control would draw: four per visible character, laid
// out line by line from the top of its rectangle, in the text's colour.
// Components of the text's object that modify meshes (a gradient, an
// outline) change them, in component order, each time the mesh is built.
// Headless nothing draws it; the game and tests read it.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Text;

// A colour of 8-bit channels, as vertices carry it.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
};

struct UIVertex {
  Vector3 position;
  Color32 color;
};

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

namespace TextMesh {
std::vector<UIVertex> Build(const Text& text);
}  // namespace TextMesh

}  // namespace engine
