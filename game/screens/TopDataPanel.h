#pragma once
// The top resource bar with its rolling counters of gold, gems and building
// value, and the tap and drag marks that follow the player's finger over the
// whole screen. Its buttons and gain effects come with the screens' own work.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ContentVariantEngine.h"

namespace Korvel {

class TopDataPanel : public UIBase {
 public:
  std::string TypeName() const override { return "TopDataPanel"; }

  ContentVariantEngine _GoldCount_Text;
  ContentVariantEngine _jewelCount_Text;
  ContentVariantEngine _starCount_Text;
  engine::Ref<engine::GameObject> dragEff;  // the drag trail while the finger moves
  engine::Ref<engine::Canvas> uiCanvas;     // the UI root's canvas, found on first use
  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::Transform> UI_click_trans;  // parent of the tap and drag marks

  // Finger marks at a screen point, only while the bar is active: a tap mark
  // on each press (it returns itself to the pool), one drag trail moved along
  // while the finger drags, returned on release.
  void ClickUI(engine::Vector2 pointer);
  void DragUI(engine::Vector2 pointer);
  void DragUI_over();
  // The screen point in the UI root canvas's rectangle.
  engine::Vector2 ConvertMousePositionToUI(engine::Vector2 pointer);
};

}  // namespace Korvel
