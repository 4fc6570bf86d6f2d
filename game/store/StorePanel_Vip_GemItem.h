#pragma once
// One gem tier of the VIP screen: a count of watched ads to reach, then a
// claim; its claim part (with the button) stays hidden until the count is
// reached.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

class StorePanel_Vip_GemItem : public engine::Component {
 public:
  StorePanel_Vip_GemItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "StorePanel_Vip_GemItem"; }

  int index = 0;
  engine::Ref<engine::Text> amount_Text, progress_Text, claimLabel_Text;
  engine::Ref<engine::GameObject> progress_obj, claim_obj;
  engine::Ref<ComButton> claim_btn;

  // Wires the claim button once, for tier k.
  void Setup(int k);
  void Flash(int k);
  void ClaimPress();

 private:
  bool wired_ = false;
};

}  // namespace Korvel
