#pragma once
// The craftsman house (warehouse) screen. Here: its opening data, kept as it
// opened; its pages come with the screens' own work.
#include <memory>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct CraftsmanHousePanelData : UIDataBase {
  explicit CraftsmanHousePanelData(int index) : roomIndex(index) {}
  int roomIndex = 0;  // the house index, 0..3
};

class CraftsmanHousePanel : public UIBase {
 public:
  std::string TypeName() const override { return "CraftsmanHousePanel"; }
  std::shared_ptr<CraftsmanHousePanelData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<CraftsmanHousePanelData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
