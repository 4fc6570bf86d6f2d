#pragma once
// The arena ladder screen. Here: the refreshes the arena asks of it and the
// record it opens with, each counted; the ladder rows and the counters' text
// come with the arena screens' own work.
#include <memory>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_MainData : UIDataBase {
  explicit BattlePanel_PVP_MainData(bool tween) : doTweenPlayerSocre(tween) {}
  bool doTweenPlayerSocre = false;  // the player's score animates on opening
};

class BattlePanel_PVP_Main : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Main"; }

  int tickCountRefreshes = 0;
  int allItemRefreshes = 0;
  int playerItemRefreshes = 0;
  std::shared_ptr<BattlePanel_PVP_MainData> mPanelData;  // the record of the last opening that passed one

  // Rewrites the challenge counters from the saved count.
  void FlashTickCount() { ++tickCountRefreshes; }
  // Rewrites every robot row, then the player's own.
  void FlashAllItem() { ++allItemRefreshes; }
  // Rewrites the player's own row.
  void FlashPlayerItem() { ++playerItemRefreshes; }

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_MainData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
