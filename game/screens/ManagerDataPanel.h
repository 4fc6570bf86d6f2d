#pragma once
// A manager's detail screen. Here: it opens with the manager it shows; its
// pages come with their own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct HeroicRoleSave;

struct ManagerDataPanelData : UIDataBase {
  ManagerDataPanelData(int heroId, HeroicRoleSave* role) : HeroID(heroId), roleSave(role) {}
  int HeroID = 0;
  HeroicRoleSave* roleSave = nullptr;  // none: the manager's own record, if recruited
};

class ManagerDataPanel : public RecordScreen<ManagerDataPanelData> {
 public:
  std::string TypeName() const override { return "ManagerDataPanel"; }
};

}  // namespace Korvel
