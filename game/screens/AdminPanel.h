#pragma once
// The administration screen. Here: it opens and keeps its (empty) record; its tabs come with their own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct AdminPanelData : UIDataBase {};

class AdminPanel : public RecordScreen<AdminPanelData> {
 public:
  std::string TypeName() const override { return "AdminPanel"; }
};

}  // namespace Korvel
