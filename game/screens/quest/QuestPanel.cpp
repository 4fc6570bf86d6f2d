#include "game/screens/quest/QuestPanel.h"

#include "engine/platform/Input.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/quest/QuestItem.h"
#include "game/shop/QuestManage.h"
#include "game/tables/sheets/Quest.h"

namespace Korvel {

namespace {
void SetShown(engine::GameObject* obj, bool shown) {
  if (engine::Alive(obj)) obj->SetActive(shown);
}
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (C* p = c.get()) p->gameObject()->SetActive(shown);
}
void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) { SetShown(obj.get(), shown); }
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->text = s;
}
constexpr int kRows = 3;
}  // namespace

void QuestPanel::OnInit() {
  SetText(Name_text, LanguageMgr::GetTranstion(36, 1));
  SetText(RewardUpDesc_text, LanguageMgr::GetTranstion(36, 2));
  SetText(BoxDec_Text, LanguageMgr::GetTranstion(36, 5));
  SetText(TaskOver_Text, LanguageMgr::GetTranstion(36, 8));
  SetText(AwardDec_Text, LanguageMgr::GetTranstion(36, 9));
  SetText(awardBtn_Text, LanguageMgr::GetTranstion(1, 29));
  taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (QuestItem* row = taskItem.get()) {
    taskItemList.emplace_back(row);
    engine::GameObject* original = row->gameObject();
    for (int i = 1; i < kRows; ++i)
      if (engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent()))
        taskItemList.emplace_back(copy->GetComponent<QuestItem>());
  }
  auto close = [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    ClosePanel();
  };
  if (BG_btn) BG_btn->onClick.AddListener(close);
  if (Close_btn) Close_btn->onClick.AddListener(close);
  if (boxSpine_btn) boxSpine_btn->onClick.AddListener([this] { ClickBox(); });
  if (Award_btn) Award_btn->onClick.AddListener([this] { ClickAward(); });
}

void QuestPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<QuestPanelData>(data);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(Close_btn.get(), returnEventIndex);
  SetTaskUI();
}

void QuestPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(Close_btn.get(), returnEventIndex); }

void QuestPanel::SetTaskUI() {
  QuestManage::Ins()->CheckTask();
  SetShown(boxDec_obj, false);
  maxTaskNum = 0;
  showBoxTips = false;
  taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  const TaskDataSave* t = taskSave;
  if (!t) return;
  engine::GameObject* rows = taskItem ? taskItem->transform()->parent()->gameObject() : nullptr;
  engine::GameObject* desc = RewardDescBg_trans ? RewardDescBg_trans->gameObject() : nullptr;
  if (t->phase < 0) {
    SetShown(desc, false);
    SetShown(RewardGoldbg_obj, false);
    SetShown(rows, false);
    SetShown(TaskOver_Text, true);
    if (engine::Image* bar = ConditionIdFill_img.get()) bar->setFillAmount(1);
    return;
  }
  SetShown(desc, true);
  SetShown(RewardGoldbg_obj, true);
  SetShown(rows, true);
  SetShown(TaskOver_Text, false);
  SetText(TaskPhase_Text, LanguageMgr::GetTranstion(36, 10, {t->phase}));
  TaskPhase_proper = &QuestPhase_DataGetter::GetDataByIndex(t->phase - 1);
  for (const Quest_PropertyBase& row : Quest_DataGetter::GetArray())
    if (row.TaskPhaseId == t->phase) ++maxTaskNum;
  SetBoxPhase();
  SetTaskItem();
}

void QuestPanel::SetBoxPhase() {
  const TaskDataSave* t = taskSave;
  if (!t) return;
  if (engine::Image* bar = ConditionIdFill_img.get())
    bar->setFillAmount(maxTaskNum > 0 ? static_cast<float>(t->accompNum) / static_cast<float>(maxTaskNum) : 0.0f);
  SetText(RewardDesc_Text, CompositeFormat("{0}/{1}", {t->accompNum, maxTaskNum}));
  SetText(BoxName_Text, LanguageMgr::GetTranstion(36, TaskPhase_proper && TaskPhase_proper->boxLv == 1 ? 3 : 4));
  if (ComSprite* box = box_CImg.get()) box->SetSprite(t->accompNum == maxTaskNum ? 1 : 0);
}

void QuestPanel::SetTaskItem() {
  const TaskDataSave* t = taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t) return;
  bool anyShown = false;
  for (size_t i = 0; i < taskItemList.size(); ++i) {
    QuestItem* row = taskItemList[i].get();
    if (!row) continue;
    const bool holds = static_cast<int32_t>(i) < t->taskId.Length() && t->taskId[i] > 0;
    row->gameObject()->SetActive(holds);
    if (holds) {
      row->OnInit(static_cast<int32_t>(i));
      anyShown = true;
    }
  }
  SetShown(Award_Obj, !anyShown);
  if (!anyShown && TaskPhase_proper && !TaskPhase_proper->RewardType.empty() && !TaskPhase_proper->RewardNum.empty()) {
    if (engine::Image* icon = awardIcon_img.get()) FunctionMerge::LoadCurrentIcon(icon, TaskPhase_proper->RewardType[0]);
    SetText(awardNum_Text, GlobalFunction::NumberExtension(TaskPhase_proper->RewardNum[0]));
  }
}

void QuestPanel::ClickAward() {
  const TaskDataSave* t = taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t || !TaskPhase_proper) return;
  for (int32_t i = 0; i < kRows && i < t->taskId.Length(); ++i)
    if (t->taskId[static_cast<size_t>(i)] > 0) return;
  const QuestPhase_PropertyBase& phase = *TaskPhase_proper;
  for (size_t i = 0; i < phase.RewardType.size() && i < phase.RewardNum.size(); ++i)
    PlayerDataMgr::Ins()->SetResNum(phase.RewardType[i], phase.RewardNum[i], true);
  FunctionMerge::PlayMusicEff(MusicEffType::M_ReceiveTaskBox);
  PlayerDataMgr::Ins()->GoToNextTaskPhase(-1);
  SetTaskUI();
}

void QuestPanel::ClickBox() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  SetShown(boxDec_obj, true);
  if (TaskPhase_proper && !TaskPhase_proper->RewardNum.empty())
    SetText(jewelNum_Text, GlobalFunction::NumberExtension(TaskPhase_proper->RewardNum[0]));
  showBoxTips = true;
}

engine::Button* QuestPanel::GetBtn_Guide(int32_t index) {
  if (index == 1) return Close_btn.get();
  if (index != 0) return nullptr;
  const TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  size_t pick = 0;
  for (size_t i = 0; t && i < taskItemList.size() && static_cast<int32_t>(i) < t->state.Length(); ++i)
    if (t->state[i] == 1) {
      pick = i;
      break;
    }
  QuestItem* row = pick < taskItemList.size() ? taskItemList[pick].get() : nullptr;
  return row && row->task_Btn ? row->task_Btn->button() : nullptr;
}

void QuestPanel::Update() {
  if (showBoxTips) {
    bool down = engine::Input::anyKeyDown();
    engine::Vector2 at = engine::Input::mousePosition();
    for (const engine::Touch& touch : engine::Input::touches())
      if (touch.phase == engine::TouchPhase::Began) {
        down = true;
        at = touch.position;
      }
    if (down) {
      engine::GameObject* hit = engine::EventSystem::RaycastTop(at);
      engine::GameObject* tip = boxDec_obj.get();
      engine::GameObject* chest = box_CImg ? box_CImg->gameObject() : nullptr;
      if (hit != tip && hit != chest) {
        SetShown(tip, false);
        showBoxTips = false;
      }
    }
  }
  const TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (t && t->phase > 0) {
    downtime += engine::Time::deltaTime();
    if (downtime > 1) {
      downtime = 0;
      SetTaskItem();
    }
  }
}

}  // namespace Korvel
