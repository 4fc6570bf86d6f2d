#pragma once
// What a frame shows, as plain shapes and texts in screen pixels (origin at
// the lower left, as the engine's screen points): the world objects through
// a camera, then the canvases in their sorting order, each control by its
// rectangle and its place among its siblings. A window only has to put these
// on the screen; nothing here knows how.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
}

namespace engine::Draw {

struct Vertex {
  Vector2 position;  // screen pixels
  Color color;
  Vector2 uv;        // in the texture, 0 to 1, v down from the top
};

// Triangles, textured when texture is set (the sprite's picture), else flat.
struct Shape {
  std::shared_ptr<Texture2D> texture;
  bool grey = false;  // drawn in shades of grey (a switched-off button)
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// A piece of a line in one colour and size (from the rich-text tags).
struct Run {
  std::string text;
  Color color;
  float size = 14;  // pixels
};

// A text laid out by TextLayout (so window and headless break it alike):
// its lines inside a screen rectangle, aligned there.
struct TextBlock {
  std::vector<std::vector<Run>> lines;
  Rect rect;          // screen pixels, origin lower left
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineHeight = 16;  // pixels
};

struct Item {
  enum class Kind { Shape, Text } kind = Kind::Shape;
  std::optional<Rect> clip;  // a mask above it: only this screen rectangle shows
  Shape shape;
  TextBlock text;
};

// The world's renderers through the camera (none: the main camera), then
// every active control of every screen canvas.
std::vector<Item> Frame(const Camera* world = nullptr);
// Parts, for tests and for a window that draws layers apart.
void AddWorld(const Camera& cam, std::vector<Item>& out);
void AddCanvases(std::vector<Item>& out);

}  // namespace engine::Draw
