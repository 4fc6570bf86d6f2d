#pragma once
// The chapter map. Here: it opens and keeps its (empty) record; the map comes with its own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct GameChapterPanelData : UIDataBase {};

class GameChapterPanel : public RecordScreen<GameChapterPanelData> {
 public:
  std::string TypeName() const override { return "GameChapterPanel"; }
};

}  // namespace Korvel
