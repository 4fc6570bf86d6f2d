#pragma once
// The wood counter over a shop room: stock over capacity, red while the
// stock is below what one forging takes.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Korvel {

class Area_Store;

class WoodUI : public engine::Component {
 public:
  WoodUI() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WoodUI"; }

  engine::Ref<engine::Text> woodNum_Text;

  void SetCurWoodNum(const Area_Store* room);
};

}  // namespace Korvel
