/*
 * Declares a panel that keeps pointers to the save record and to table rows next to its bound
 * widgets. OnShow renews the record and the current row, and SetCurPanel and UpLevel then work
 * from them.
 */
#pragma once
// The windmill's screen: its level, the points it makes per minute now and
// after the next level, the pile waiting against its cap, and the level rise.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/tables/sheets/TechBuilding.h"

namespace Korvel {

struct TechSkillSave;

// Carries no values; its type is what OnShow tests the incoming data for.
struct TechSkillPointOutputPanelData : UIDataBase {};

class TechSkillPointOutputPanel : public UIBase {
 public:
  std::string TypeName() const override { return "TechSkillPointOutputPanel"; }

  // Not owned. OnShow fetches it anew, so it should not be kept across a change of save.
  TechSkillSave* techSkillSave = nullptr;
  // The row of the record's current level; it must move whenever techPointlv changes.
  TechBuilding_PropertyBase* TechOutputConfig_proper = nullptr;
  // Set by SetCurPanel while a higher level exists, for the preview of the next rate.
  TechBuilding_PropertyBase* TechOutputConfig_Nextproper = nullptr;
  // The number of level rows, read once in OnInit.
  int32_t maxLv = 0;
  std::shared_ptr<TechSkillPointOutputPanelData> mPanelData;

  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::GameObject> lvBg_obj;
  engine::Ref<engine::Text> curLv_Text;
  engine::Ref<engine::GameObject> arrow1_obj;
  engine::Ref<engine::Text> newLv_Text;
  engine::Ref<engine::Text> MaxLv_Text;
  engine::Ref<engine::GameObject> Max2_obj;
  engine::Ref<engine::Text> item1CurNum_Text;
  engine::Ref<engine::GameObject> item1Bg_obj;
  engine::Ref<engine::Text> item1Dec_Text;
  engine::Ref<engine::Text> item1NewNum_Text;
  engine::Ref<engine::GameObject> FilledBg_obj;
  engine::Ref<engine::Image> FilledIcon_img;
  engine::Ref<engine::Text> Filled_Text;
  engine::Ref<ComButton> up_Nbtn;
  engine::Ref<engine::Text> UpBtn_text;
  engine::Ref<engine::Image> goldicon_img;
  engine::Ref<engine::Text> upGoldNum_Text;

  void SetCurPanel();
  void UpLevel();

  static void Fields(TechSkillPointOutputPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
