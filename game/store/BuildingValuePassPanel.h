#pragma once
// The building-value pass screen. Here: it opens and keeps its (empty) record; the pass comes with the store's own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct BuildingValuePassPanelData : UIDataBase {};

class BuildingValuePassPanel : public RecordScreen<BuildingValuePassPanelData> {
 public:
  std::string TypeName() const override { return "BuildingValuePassPanel"; }
};

}  // namespace Korvel
