#pragma once
// What draws a world object: a sprite (SpriteRenderer) or a model
// (MeshRenderer), with its material. Headless nothing is drawn; the game
// reads and sets these as it would on the phone.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  Renderer() { DisableFrameCalls(); }
  // The object's own material; sharedMaterial is the one it was given.
  std::shared_ptr<Material> material;
  std::shared_ptr<Material> sharedMaterial() const { return material; }
  int sortingOrder = 0;
  int sortingLayerID = 0;
  bool isVisible() const { return isActiveAndEnabled(); }
};

class SpriteRenderer : public Renderer {
 public:
  std::string TypeName() const override { return "SpriteRenderer"; }
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
};

class MeshRenderer : public Renderer {
 public:
  std::string TypeName() const override { return "MeshRenderer"; }
};

}  // namespace engine
