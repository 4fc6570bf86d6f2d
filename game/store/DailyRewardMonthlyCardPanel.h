#pragma once
// The monthly card's daily gift screen (its gift and days left come with the
// store screens' own work).
#include "game/core/ui/UIBase.h"

namespace Korvel {

class DailyRewardMonthlyCardPanel : public UIBase {
 public:
  std::string TypeName() const override { return "DailyRewardMonthlyCardPanel"; }
};

}  // namespace Korvel
