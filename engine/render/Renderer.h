#pragma once
// What draws a world object: a sprite (SpriteRenderer) or a model
// (MeshRenderer), with its material. Headless nothing is drawn; the game
// reads and sets these as it would on the phone.
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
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

// A mesh deformed by a skeleton: the bones it follows, in the mesh's own
// order, and the root of them. Each one has a material of its own.
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() { material = std::make_shared<Material>(nullptr); }
  std::string TypeName() const override { return "SkinnedMeshRenderer"; }
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
};

}  // namespace engine
