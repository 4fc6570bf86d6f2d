#pragma once
// A manager's detail screen. Here: it opens with the manager it shows; its pages come with their own work.
#include <memory>
#include <string>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct ShopRoomSave;
struct HeroicRoleSave;

struct ManagerDataPanelData : UIDataBase {
  ManagerDataPanelData(int heroId, HeroicRoleSave* role) : HeroID(heroId), roleSave(role) {}
  int HeroID = 0;
  HeroicRoleSave* roleSave = nullptr;  // none: the manager's own record, if recruited
};

class ManagerDataPanel : public UIBase {
 public:
  std::string TypeName() const override { return "ManagerDataPanel"; }
  std::shared_ptr<ManagerDataPanelData> mPanelData;  // the record of the current opening

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override { mPanelData = std::dynamic_pointer_cast<ManagerDataPanelData>(data); }
};

}  // namespace Korvel
