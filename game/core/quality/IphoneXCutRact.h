#pragma once
// Lowers a rectangle's top edge by half the status bar on screens with a
// notch, when the engine creates it.
#include "engine/core/Component.h"

namespace Korvel {

class IphoneXCutRact : public engine::Component {
 public:
  IphoneXCutRact() { DisableFrameCalls(); }
  int Hight = 45;      // kept with the template; the adaptation measures the status bar instead
  int ExtraHigt = 27;

  void Awake() override;
};

}  // namespace Korvel
