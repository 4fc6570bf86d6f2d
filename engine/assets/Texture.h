#pragma once
// Images: a texture is a packed PNG (its size read from the header; pixels are
// decoded only by a window, later), a sprite a rectangle of a texture.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class Texture2D : public Asset {
 public:
  Texture2D(std::string name, int width, int height, std::string png = {})
      : Asset(std::move(name)), width_(width), height_(height), png_(std::move(png)) {}
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& pngBytes() const { return png_; }

  static bool Accepts(AssetKind k) { return k == AssetKind::Texture; }
  static std::shared_ptr<Texture2D> Decode(std::string name, std::string bytes, std::string* error);

 protected:
  void FreePayload() override { std::string().swap(png_); }

 private:
  int width_, height_;
  std::string png_;
};

class Sprite : public Asset {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;
  Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
      : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
  // A sprite of a texture's rectangle; pivot as a fraction of the rectangle.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit);
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // A packed PNG loads as a sprite of the whole image, pivot at the centre.
  static bool Accepts(AssetKind k) { return k == AssetKind::Texture; }
  static std::shared_ptr<Sprite> Decode(std::string name, std::string bytes, std::string* error);

 protected:
  void FreePayload() override { texture_.reset(); }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
