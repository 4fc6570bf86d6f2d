#pragma once
// The screen of a room skill just learnt. Here: it opens with the room and the
// skill; its showing comes with its own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct StoreRoomPanel_UnlockSkillData : UIDataBase {
  StoreRoomPanel_UnlockSkillData(int roomID, int skillIndex) : roomID(roomID), skillIndex(skillIndex) {}
  int roomID = 0;
  int skillIndex = 0;  // the passive skill just learnt, 0 to 3
};

class StoreRoomPanel_UnlockSkill : public RecordScreen<StoreRoomPanel_UnlockSkillData> {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_UnlockSkill"; }
};

}  // namespace Korvel
