/*
 * Runs the listeners of a control's click when the event system delivers one, dropping it while
 * the control is not interactable.
 */
#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  std::string TypeName() const override { return "Button"; }
  Event<> onClick;
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) onClick.Invoke();
  }
};

}  // namespace engine
