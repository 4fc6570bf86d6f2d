#pragma once
// The double-income offer screen. Here: it opens and keeps its (empty) record; the offer comes with the store's own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct DoubleRewardPanelData : UIDataBase {};

class DoubleRewardPanel : public RecordScreen<DoubleRewardPanelData> {
 public:
  std::string TypeName() const override { return "DoubleRewardPanel"; }
};

}  // namespace Korvel
