#pragma once
// A room skill's detail screen. Here: it opens with the room and the skill it shows; its pages come with their own work.
#include <memory>
#include <string>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct ShopRoomSave;
struct HeroicRoleSave;

struct StoreSkillPanelData : UIDataBase {
  StoreSkillPanelData(int roomId, int index) : roomId(roomId), index(index) {}
  int roomId = 0;
  int index = 0;  // the passive skill, 0 to 3
};

class StoreSkillPanel : public UIBase {
 public:
  std::string TypeName() const override { return "StoreSkillPanel"; }
  std::shared_ptr<StoreSkillPanelData> mPanelData;  // the record of the current opening

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override { mPanelData = std::dynamic_pointer_cast<StoreSkillPanelData>(data); }
};

}  // namespace Korvel
