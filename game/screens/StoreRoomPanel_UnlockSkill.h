#pragma once
// The screen of a room skill just learnt. Here: it opens with the room and the skill; its showing comes with its own work.
#include <memory>
#include <string>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct ShopRoomSave;
struct HeroicRoleSave;

struct StoreRoomPanel_UnlockSkillData : UIDataBase {
  StoreRoomPanel_UnlockSkillData(int roomID, int skillIndex) : roomID(roomID), skillIndex(skillIndex) {}
  int roomID = 0;
  int skillIndex = 0;  // the passive skill just learnt, 0 to 3
};

class StoreRoomPanel_UnlockSkill : public UIBase {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_UnlockSkill"; }
  std::shared_ptr<StoreRoomPanel_UnlockSkillData> mPanelData;  // the record of the current opening

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override { mPanelData = std::dynamic_pointer_cast<StoreRoomPanel_UnlockSkillData>(data); }
};

}  // namespace Korvel
