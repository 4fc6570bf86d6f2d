#pragma once
// The lucky spin screen (its wheel and prizes come with the store screens'
// own work).
#include "game/core/ui/UIBase.h"

namespace Korvel {

class LuckySpinPanel : public UIBase {
 public:
  std::string TypeName() const override { return "LuckySpinPanel"; }
};

}  // namespace Korvel
