#pragma once
// The arena result screen. Here: the record it opens with; how it shows the
// numbers comes with the arena screens' own work.
#include <memory>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_SuccessData : UIDataBase {
  BattlePanel_PVP_SuccessData(bool win, int32_t addScore, int32_t addRanding)
      : success(win), playerAddScore(addScore), playerAddRanding(addRanding) {}
  bool success = false;
  int32_t playerAddScore = 0;    // points gained or lost, as the player's amount
  int32_t playerAddRanding = 0;  // the place before, then new place - old place
};

class BattlePanel_PVP_Success : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Success"; }
  std::shared_ptr<BattlePanel_PVP_SuccessData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_SuccessData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
