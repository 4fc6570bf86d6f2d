#pragma once
// How many of a room's money-sound renderers are on screen: each child
// renderer carrying RoomMoneySoundRender counts itself while visible
// (headless: while it is active and enabled).
#include <cstdint>

#include "engine/core/Component.h"

namespace Korvel {

class RoomMoneySound : public engine::Component {
 public:
  RoomMoneySound() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RoomMoneySound"; }
  int32_t renderNum = 0;
};

class RoomMoneySoundRender : public engine::Component {
 public:
  RoomMoneySoundRender() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RoomMoneySoundRender"; }

  // The parent's counter, looked up on first use.
  RoomMoneySound* roomMoneySound();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<RoomMoneySound> roomMoneySound_;
};

}  // namespace Korvel
