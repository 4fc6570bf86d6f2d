#include "game/core/develop/DevelopUIDrag.h"

#include "engine/ui/Canvas.h"

namespace Korvel {

void DevelopUIDrag::Awake() { m_rt = dynamic_cast<engine::RectTransform*>(transform()); }

bool DevelopUIDrag::TouchPoint(const engine::PointerEventData& e, engine::Vector3* world) const {
  return m_rt && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(m_rt.get(), e.position,
                                                                                  e.pressEventCamera, world);
}

void DevelopUIDrag::OnBeginDrag(engine::PointerEventData& e) {
  m_drag = true;
  engine::Vector3 touch;
  m_offset = m_isPrecision && TouchPoint(e, &touch) ? m_rt->position() - touch : engine::Vector3::zero();
}

void DevelopUIDrag::OnEndDrag(engine::PointerEventData& e) {
  Follow(e);
  m_drag = false;
}

void DevelopUIDrag::Follow(const engine::PointerEventData& e) {
  engine::Vector3 touch;
  if (TouchPoint(e, &touch)) m_rt->setPosition(touch + m_offset);
}

void DevelopUIDrag::OnPointerClick(engine::PointerEventData&) {
  if (!m_drag) ClickAction.Invoke();
}

}  // namespace Korvel
