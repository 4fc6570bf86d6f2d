#include "game/screens/TopDataPanel.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/ui/UIMgr.h"

namespace Korvel {

namespace {
void PlaceAt(engine::GameObject* mark, engine::Vector2 local) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(mark->transform())) rect->setAnchoredPosition(local);
}
}  // namespace

engine::Vector2 TopDataPanel::ConvertMousePositionToUI(engine::Vector2 pointer) {
  if (!uiCanvas) {
    engine::Transform* root = UIMgr::Ins()->transform();
    engine::Transform* first = root->childCount() > 0 ? root->GetChild(0) : nullptr;
    uiCanvas = first ? first->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    canvasRect = uiCanvas ? dynamic_cast<engine::RectTransform*>(uiCanvas->transform()) : nullptr;
  }
  engine::Vector2 local;
  if (engine::RectTransform* rect = canvasRect.get())
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, pointer, uiCanvas->worldCamera.get(), &local);
  return local;
}

void TopDataPanel::ClickUI(engine::Vector2 pointer) {
  if (!gameObject()->activeInHierarchy()) return;
  if (engine::GameObject* mark = FunctionMerge::Spawn("UI_click", UI_click_trans.get()))
    PlaceAt(mark, ConvertMousePositionToUI(pointer));
}

void TopDataPanel::DragUI(engine::Vector2 pointer) {
  if (!gameObject()->activeInHierarchy()) return;
  if (!dragEff) dragEff = FunctionMerge::Spawn("UI_Drag", UI_click_trans.get());
  if (engine::GameObject* trail = dragEff.get()) PlaceAt(trail, ConvertMousePositionToUI(pointer));
}

void TopDataPanel::DragUI_over() {
  if (engine::GameObject* trail = dragEff.get()) FunctionMerge::Despawn(trail);
  dragEff = nullptr;
}

}  // namespace Korvel
