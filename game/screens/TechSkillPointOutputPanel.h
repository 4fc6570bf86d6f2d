#pragma once
// The windmill's technology point output screen (its levels and texts come
// with the screens' own work).
#include "game/core/ui/UIBase.h"

namespace Korvel {

class TechSkillPointOutputPanel : public UIBase {
 public:
  std::string TypeName() const override { return "TechSkillPointOutputPanel"; }
};

}  // namespace Korvel
