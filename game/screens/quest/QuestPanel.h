#pragma once
// The quest screen: the current phase's (up to) three quest rows, the phase's
// progress toward its chest and, once every quest is claimed, the phase
// reward.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/QuestPhase.h"

namespace Korvel {

class QuestItem;
struct TaskDataSave;

struct QuestPanelData : UIDataBase {};

class QuestPanel : public UIBase {
 public:
  std::string TypeName() const override { return "QuestPanel"; }

  engine::Ref<QuestItem> taskItem;  // the row template, also the first row
  std::vector<engine::Ref<QuestItem>> taskItemList;
  TaskDataSave* taskSave = nullptr;
  const QuestPhase_PropertyBase* TaskPhase_proper = nullptr;
  int32_t maxTaskNum = 0;
  bool showBoxTips = false;
  float downtime = 0;
  std::shared_ptr<QuestPanelData> mPanelData;
  engine::Ref<engine::Button> BG_btn;
  engine::Ref<engine::Button> Close_btn;
  engine::Ref<engine::Text> Name_text;
  engine::Ref<engine::Button> boxSpine_btn;
  engine::Ref<ComSprite> box_CImg;  // 0 closed, 1 full
  engine::Ref<engine::GameObject> boxDec_obj;
  engine::Ref<engine::Text> jewelNum_Text;
  engine::Ref<engine::Text> BoxName_Text;
  engine::Ref<engine::Text> BoxDec_Text;
  engine::Ref<engine::Text> RewardDesc_Text;
  engine::Ref<engine::Transform> RewardDescBg_trans;
  engine::Ref<engine::Image> ConditionIdFill_img;  // the phase bar
  engine::Ref<engine::Text> TaskPhase_Text;
  engine::Ref<engine::Text> TaskOver_Text;
  engine::Ref<engine::GameObject> RewardGoldbg_obj;
  engine::Ref<engine::Text> RewardUpDesc_text;
  engine::Ref<engine::GameObject> Award_Obj;
  engine::Ref<engine::Image> awardIcon_img;
  engine::Ref<engine::Text> awardNum_Text;
  engine::Ref<engine::Text> AwardDec_Text;
  engine::Ref<engine::Button> Award_btn;
  engine::Ref<engine::Text> awardBtn_Text;

  void SetTaskUI();
  void SetBoxPhase();
  void SetTaskItem();
  // The phase reward; refused while a slot still holds a quest.
  void ClickAward();
  void ClickBox();
  // Tutorial: 0 the first claimable row's button (row 0's when none is), 1 the close button.
  engine::Button* GetBtn_Guide(int32_t index);
  // The quest tracker calls it after each check while the screen is open.
  void InitBtn() {}

  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
