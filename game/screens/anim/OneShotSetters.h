#pragma once
// Set-ups done once when the object is made: its particle systems keep
// playing while game time is slowed or stopped (SetParticleUnscaledTime); a
// screen's dimmed backdrop (SetBgAlpha).
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Korvel {

class SetParticleUnscaledTime : public engine::Component {
 public:
  SetParticleUnscaledTime() { DisableFrameCalls(); }
  std::string TypeName() const override { return "SetParticleUnscaledTime"; }
  void Awake() override;
};

class SetBgAlpha : public engine::Component {
 public:
  SetBgAlpha() { DisableFrameCalls(); }
  std::string TypeName() const override { return "SetBgAlpha"; }
  engine::Ref<engine::Image> Bg_img;
  void Awake() override;
};

}  // namespace Korvel
