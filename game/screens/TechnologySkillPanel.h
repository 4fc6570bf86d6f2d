#pragma once
// The technology tree screen. Here: it opens and keeps its (empty) record; the tree comes with its own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct TechnologySkillPanelData : UIDataBase {};

class TechnologySkillPanel : public RecordScreen<TechnologySkillPanelData> {
 public:
  std::string TypeName() const override { return "TechnologySkillPanel"; }
};

}  // namespace Korvel
