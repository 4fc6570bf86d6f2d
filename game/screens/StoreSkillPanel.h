#pragma once
// A room skill's detail screen. Here: it opens with the room and the skill it
// shows; its pages come with their own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct StoreSkillPanelData : UIDataBase {
  StoreSkillPanelData(int roomId, int index) : roomId(roomId), index(index) {}
  int roomId = 0;
  int index = 0;  // the passive skill, 0 to 3
};

class StoreSkillPanel : public RecordScreen<StoreSkillPanelData> {
 public:
  std::string TypeName() const override { return "StoreSkillPanel"; }
};

}  // namespace Korvel
