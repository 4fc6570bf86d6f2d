#pragma once
// The feature-unlock tips screen. Here: its opening data, kept as it opened;
// its texts come with the battle screens' own work.
#include <memory>

#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_TipsData : UIDataBase {
  explicit BattlePanel_PVP_TipsData(EActiveType type) : eActiveType(type) {}
  EActiveType eActiveType = EActiveType::Arena;  // the locked feature
};

class BattlePanel_PVP_Tips : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Tips"; }
  std::shared_ptr<BattlePanel_PVP_TipsData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_TipsData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
