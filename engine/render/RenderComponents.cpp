// Renderers as templates name them.
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

// Each list of fields serves both reading a template and writing a copy, so a key renamed here
// changes both. The bones and rootBone are references, resolved through the FieldContext to
// objects and then to their Transform.
void RegisterRenderComponents() {
  using R = ComponentRegistry;
  R::Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, FieldIO& io) {
    io("sprite", r.sprite);
    io("color", r.color);
    io("flipX", r.flipX);
    io("flipY", r.flipY);
    io("sortingOrder", r.sortingOrder);
  });
  R::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& r, FieldIO& io) { io("sortingOrder", r.sortingOrder); });
  R::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer", [](SkinnedMeshRenderer& r, FieldIO& io) {
    io("bones", r.bones);
    io("rootBone", r.rootBone);
  });
}

}  // namespace engine::detail
