#pragma once
// The manager catalogue. Here: it opens and keeps its (empty) record; its lists come with their own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct ManagerCatalogPanelData : UIDataBase {};

class ManagerCatalogPanel : public RecordScreen<ManagerCatalogPanelData> {
 public:
  std::string TypeName() const override { return "ManagerCatalogPanel"; }
};

}  // namespace Korvel
