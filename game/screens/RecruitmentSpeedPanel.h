#pragma once
// The customer speed-up screen of the statue (its offers and texts come
// with the screens' own work).
#include "game/core/ui/UIBase.h"

namespace Korvel {

class RecruitmentSpeedPanel : public UIBase {
 public:
  std::string TypeName() const override { return "RecruitmentSpeedPanel"; }
};

}  // namespace Korvel
