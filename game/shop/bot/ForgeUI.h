#pragma once
// The counter over a forger on the world-space canvas: the finished items
// waiting at its bed, and a bar that fills while it forges.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

class AIWaiter_Forger;

class ForgeUI : public engine::Component {
 public:
  ForgeUI() { DisableFrameCalls(); }
  std::string TypeName() const override { return "ForgeUI"; }

  engine::Ref<engine::Text> forgeText;
  engine::Ref<ComSprite> cd_Nimg;          // sprite 0 during the shop speed-up, 1 otherwise
  engine::Ref<engine::Image> forgeCd_img;  // the bar; its parent shows while forging
  engine::Ref<AIWaiter_Forger> ai_Forge;

  // Empties the bar, places the count by the side of the forger's room and shows "0".
  void OnInit(AIWaiter_Forger* forger);
  void SetText(int32_t num);
};

}  // namespace Korvel
