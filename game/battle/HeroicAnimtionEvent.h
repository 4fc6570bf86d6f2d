#pragma once
// The hero figure's animation-event relay. A model taken over by a town
// mover loses it; the hero battle's events come with the battle's own work.
#include "engine/core/Component.h"

namespace Korvel {

class HeroicAnimtionEvent : public engine::Component {
 public:
  HeroicAnimtionEvent() { DisableFrameCalls(); }
  std::string TypeName() const override { return "HeroicAnimtionEvent"; }
};

}  // namespace Korvel
