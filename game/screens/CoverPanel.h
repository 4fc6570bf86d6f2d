#pragma once
// A full-screen cover that blocks input while the offline earnings are prepared.
#include "game/core/ui/UIBase.h"

namespace Korvel {

class CoverPanel : public UIBase {
 public:
  std::string TypeName() const override { return "CoverPanel"; }
};

}  // namespace Korvel
