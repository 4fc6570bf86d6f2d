#pragma once
// A vertical colour gradient over a text's mesh, between the mixes of the
// text's own colour with bottomColor and with topColor; the vertices become opaque.
#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"

namespace Korvel {

class TextGradient : public engine::Component, public engine::IMeshModifier {
 public:
  TextGradient() { DisableFrameCalls(); }
  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};

  void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;
};

}  // namespace Korvel
