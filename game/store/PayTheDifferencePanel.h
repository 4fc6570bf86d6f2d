#pragma once
// The pay-the-difference screen. Here: the record it opens with, the price
// the player failed to pay; its three offers come with the store's own work.
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct PayTheDifferencePanelData : UIDataBase {
  BigInt gold;
};

class PayTheDifferencePanel : public UIBase {
 public:
  std::string TypeName() const override { return "PayTheDifferencePanel"; }
  std::shared_ptr<PayTheDifferencePanelData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    mPanelData = std::dynamic_pointer_cast<PayTheDifferencePanelData>(data);
  }
};

}  // namespace Korvel
