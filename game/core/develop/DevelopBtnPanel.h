#pragma once
// The console's cheat page: one button per registered cheat, in registration order.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Korvel {

class DevelopBtnPanel : public engine::Component {
 public:
  DevelopBtnPanel() { DisableFrameCalls(); }
  engine::Ref<engine::Transform> btnParentTrans;
  engine::Ref<engine::GameObject> btnTemplate;

  void Awake() override;
};

}  // namespace Korvel
