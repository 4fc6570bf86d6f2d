#pragma once
// The technology tree: one column of skills in TechStor order, each unlocked
// in turn behind the building value of all chapters and then levelled with
// its price; the top bar shows the technology points while it is open.
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/TechConfig.h"
#include "game/tables/sheets/TechStor.h"
#include "game/tables/sheets/TechUI.h"

namespace Korvel {

struct TechSkillSave;
class TechnologySkillPanel;

class TechItem : public engine::Component {
 public:
  TechItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "TechItem"; }

  engine::Ref<engine::Image> icon_img;
  engine::Ref<ComSprite> iconBg_NImg;  // sprite 0 unlocked, 1 locked
  engine::Ref<engine::Text> Name_text;
  engine::Ref<engine::Text> lvNum_text;
  engine::Ref<engine::Image> LvFilled_img;  // its parent is the level bar
  engine::Ref<engine::Text> nextSkillDec_text;
  engine::Ref<engine::Text> maxLv_text;
  engine::Ref<engine::Text> Desc_text;
  engine::Ref<ComButton> Up_Nbtn;
  engine::Ref<engine::Text> up_Text;
  engine::Ref<engine::Text> upNum_Text;
  engine::Ref<engine::Text> star_Text;
  engine::Ref<engine::GameObject> starParent_obj;
  engine::Ref<engine::GameObject> lock_obj;
  engine::Ref<engine::Text> lockName_text;
  engine::Ref<engine::Text> lockDesc_text;

  engine::Ref<TechnologySkillPanel> techSkillPanel;
  int32_t skillId = 0;
  TechSkillSave* techSkillSave = nullptr;
  TechUI_PropertyBase* tech_Property = nullptr;
  TechConfig_PropertyBase* techLevelData = nullptr;
  TechStor_PropertyBase* lasttechStor_proper = nullptr;
  TechStor_PropertyBase* techStor_proper = nullptr;
  TechStor_PropertyBase* NextTechStor_proper = nullptr;

  void OnStart(int32_t id, TechStor_PropertyBase& row);
  // Unlocks or levels up the skill (Up_Nbtn's click).
  void UpSkill();
  engine::Button* Guide_GetUI() { return Up_Nbtn ? Up_Nbtn->button() : nullptr; }

  static void Fields(TechItem& t, engine::FieldIO& io);

 private:
  void DrawLocked();
  bool listenerBound_ = false;
};

struct TechnologySkillPanelData : UIDataBase {};

class TechnologySkillPanel : public UIBase {
 public:
  std::string TypeName() const override { return "TechnologySkillPanel"; }

  TechSkillSave* techSkillSave = nullptr;
  engine::Ref<TechItem> techItem;  // the template, the first item
  std::vector<engine::Ref<TechItem>> techItemList;
  engine::Ref<engine::Transform> ItemParent;
  engine::Ref<AutoHide> upLvEff;
  engine::Ref<AutoHide> unlockEff;
  std::vector<TechStor_PropertyBase*> techStor_proper;
  std::shared_ptr<TechnologySkillPanelData> mPanelData;
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Text> fashionValue_Text;
  engine::Ref<engine::Button> close_btn;

  void InitTechItem();
  // Slot 1: the first item's button; any other slot: none.
  engine::Button* GetBtn_Guide(int index);
  // Restarts an effect holder at an item's icon.
  static void PlayAt(AutoHide* eff, engine::Image* icon);

  static void Fields(TechnologySkillPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
