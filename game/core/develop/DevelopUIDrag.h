#pragma once
// The console's small icon: dragged about the screen, and a tap that is no
// drag runs ClickAction (which opens the full console).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Korvel {

class DevelopUIDrag : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerClickHandler {
 public:
  DevelopUIDrag() { DisableFrameCalls(); }
  // Keeps the grip: the icon stays where it was touched instead of centring on the finger.
  bool m_isPrecision = false;
  engine::Vector3 m_offset;
  engine::Ref<engine::RectTransform> m_rt;
  bool m_drag = false;
  engine::Event<> ClickAction;

  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override { Follow(e); }
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  // The touch point on the icon's plane; false when the plane is not hit.
  bool TouchPoint(const engine::PointerEventData& e, engine::Vector3* world) const;
  void Follow(const engine::PointerEventData& e);
};

}  // namespace Korvel
