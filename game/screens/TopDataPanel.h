#pragma once
// The bar over the top of the town view: rolling counters of the current
// chapter's gold, the gems and the building value, the revenue popup, the
// technology point box that replaces the gold box while the technology
// screen is open, the counters' gain animations, and the tap and drag marks
// that follow the player's finger over the whole screen. Opened with no data
// at chapter start, before the home screen, and kept open.
#include <memory>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/screens/widgets/ContentVariantEngine.h"

namespace Korvel {

struct TopDataPanelData : UIDataBase {};

class TopDataPanel : public UIBase {
 public:
  std::string TypeName() const override { return "TopDataPanel"; }

  engine::Ref<ContentVariantEngine> _GoldCount_Text;
  engine::Ref<ContentVariantEngine> _jewelCount_Text;
  engine::Ref<ContentVariantEngine> _starCount_Text;
  engine::Ref<engine::HorizontalLayoutGroup> dataGroup_Layout;
  engine::Ref<engine::SkeletonGraphic> gold_eff;
  engine::Ref<engine::SkeletonGraphic> jewel_eff;
  engine::Ref<engine::SkeletonGraphic> star_eff;
  engine::Ref<engine::GameObject> dragEff;  // the drag trail while the finger moves
  engine::Ref<engine::Canvas> uiCanvas;     // the UI root's canvas, found on first use
  engine::Ref<engine::RectTransform> canvasRect;
  std::shared_ptr<TopDataPanelData> mPanelData;
  engine::Ref<engine::Button> StarBg_btn;
  engine::Ref<engine::Text> StarCount_Text;
  engine::Ref<engine::Button> GoldBG_btn;
  engine::Ref<engine::Text> GoldCount_Text;
  engine::Ref<engine::GameObject> Revenue_obj;
  engine::Ref<engine::Text> Revenue_Text;
  engine::Ref<engine::Text> Revenue2_Text;
  engine::Ref<engine::GameObject> techNum_Obj;
  engine::Ref<engine::Text> techNum_Text;
  engine::Ref<ComSprite> jewelIcon_nimg;  // sprite 0 with the store, 1 without
  engine::Ref<engine::Text> Jewel_text;
  engine::Ref<engine::Button> jewel_btn;
  engine::Ref<engine::Button> CombatPower_btn;
  engine::Ref<engine::Text> CombatPower_Text;
  engine::Ref<engine::GameObject> goldEff_obj;
  engine::Ref<engine::GameObject> jewelEff_obj;
  engine::Ref<engine::GameObject> starEff_obj;
  engine::Ref<engine::Transform> UI_click_trans;  // parent of the tap and drag marks

  // The gain animation of counter id (1 gold, 2 gems, 3 building value).
  void PlayEff(int32_t id);
  void SetStar() { PlayEff(3); }
  // The number control a flying icon of id ends at; none for other ids.
  engine::Transform* GetAddResEndPos(int32_t id);
  engine::Transform* GetGoldBGBtn();
  void ShowTechNum();
  void HideTechNum();
  void ShowTechNumText();
  void SetDataGroup_MiddleLeft();
  void SetDataGroup_MiddleRight();

  // Finger marks at a screen point, only while the bar is active: a tap mark
  // on each press (it returns itself to the pool), one drag trail moved along
  // while the finger drags, returned on release.
  void ClickUI(engine::Vector2 pointer);
  void DragUI(engine::Vector2 pointer);
  void DragUI_over();
  // The screen point in the UI root canvas's rectangle.
  engine::Vector2 ConvertMousePositionToUI(engine::Vector2 pointer);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
