/*
 * Reads an image's size from the fixed start of a PNG and keeps the packed bytes without decoding
 * pixels. A sprite is decoded by making a texture first and then covering all of it, so both
 * accept the same files.
 */
#include "engine/assets/Texture.h"

#include <cstdint>

namespace engine {

namespace {

// PNG stores its numbers high byte first: 00 00 01 00 is 256.
uint32_t BigEndian32(const std::string& b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::Decode(std::string name, std::string bytes, std::string* error) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    if (error) *error = "'" + name + "' is not a PNG image";
    return nullptr;
  }
  uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  // The limit is 32768 a side, which keeps the casts to int and float exact.
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) {
    if (error) *error = "'" + name + "' has an impossible image size";
    return nullptr;
  }
  return std::make_shared<Texture2D>(std::move(name), int(w), int(h), std::move(bytes));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  // The name is copied here, before the texture is moved into the sprite.
  std::string name = texture ? texture->name() : std::string("Sprite");
  return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Decode(std::string name, std::string bytes, std::string* error) {
  auto texture = Texture2D::Decode(std::move(name), std::move(bytes), error);
  if (!texture) return nullptr;
  // Taken before the texture pointer is moved away.
  Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return Create(std::move(texture), whole);
}

}  // namespace engine
