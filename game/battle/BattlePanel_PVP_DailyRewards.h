#pragma once
// The arena reward claim screen. Here: which reward it opens for; the
// rewards and the claim come with the arena screens' own work.
#include <memory>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_DailyRewardsData : UIDataBase {
  explicit BattlePanel_PVP_DailyRewardsData(bool daily) : isDaily(daily) {}
  bool isDaily = true;  // the daily reward, else the season's
};

class BattlePanel_PVP_DailyRewards : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_DailyRewards"; }
  std::shared_ptr<BattlePanel_PVP_DailyRewardsData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_DailyRewardsData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
