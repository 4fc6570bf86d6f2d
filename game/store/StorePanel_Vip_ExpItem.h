#pragma once
// One experience pack of the VIP screen, bought for gems.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvel {

class StorePanel_Vip_ExpItem : public engine::Component {
 public:
  StorePanel_Vip_ExpItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "StorePanel_Vip_ExpItem"; }

  int index = 0;
  engine::Ref<engine::Text> amount_Text, extra_Text, price_Text;
  engine::Ref<engine::Button> buy_btn;

  void Setup(int k);
  void Flash(int k);
  // Takes the row's gems and credits its Exp (not the FreeExp shown beside it).
  void BuyPress();

 private:
  bool wired_ = false;
};

}  // namespace Korvel
