/*
 * Drives the quest screen from the player's saved task data. OnInit sets the fixed texts, copies
 * the row template and wires the buttons; OnShow then runs SetTaskUI, which looks up the phase and
 * redraws the chest bar through SetBoxPhase and the rows through SetTaskItem. Both helpers read
 * TaskPhase_proper, and the bar also needs maxTaskNum, so SetTaskUI fills these before it calls
 * them. Update repeats the row refresh about once a second, and ClickAward pays the phase reward,
 * advances the phase and rebuilds the screen.
 */
#include "game/screens/quest/QuestPanel.h"

#include "engine/platform/Input.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/quest/QuestItem.h"
#include "game/shop/QuestManage.h"
#include "game/tables/sheets/Quest.h"

namespace Korvel {

namespace {
using Controls::Say;
constexpr int kRows = 3;
}  // namespace

void QuestPanel::OnInit() {
  Say(Name_text.get(), LanguageMgr::GetTranstion(36, 1));
  Say(RewardUpDesc_text.get(), LanguageMgr::GetTranstion(36, 2));
  Say(BoxDec_Text.get(), LanguageMgr::GetTranstion(36, 5));
  Say(TaskOver_Text.get(), LanguageMgr::GetTranstion(36, 8));
  Say(AwardDec_Text.get(), LanguageMgr::GetTranstion(36, 9));
  Say(awardBtn_Text.get(), LanguageMgr::GetTranstion(1, 29));
  taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  // The template serves as row 0, so the loop starts at 1 and adds two copies under the same
  // parent. The order of the list matters: SetTaskItem uses a row's position as its slot index in
  // the save.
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
  // OnHide removes this binding with the same button and returnEventIndex, so the two calls must
  // stay a pair.
  GlobalFunction::SetReturnKetEvent(Close_btn.get(), returnEventIndex);
  SetTaskUI();
}

void QuestPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(Close_btn.get(), returnEventIndex); }

void QuestPanel::SetTaskUI() {
  // The check runs before the save is read, so whatever it changes there is already in what gets
  // drawn below.
  QuestManage::Ins()->CheckTask();
  Controls::Show(boxDec_obj.get(), false);
  maxTaskNum = 0;
  showBoxTips = false;
  taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  const TaskDataSave* t = taskSave;
  if (!t) return;
  engine::GameObject* rows = taskItem ? taskItem->transform()->parent()->gameObject() : nullptr;
  engine::GameObject* desc = RewardDescBg_trans ? RewardDescBg_trans->gameObject() : nullptr;
  // A negative phase means that no phase is left: the rows and reward give way to the finished
  // text and a full bar. It has to return here, because the lookup below needs a phase that counts
  // from 1.
  if (t->phase < 0) {
    Controls::Show(desc, false);
    Controls::Show(RewardGoldbg_obj.get(), false);
    Controls::Show(rows, false);
    Controls::Show(TaskOver_Text.get(), true);
    if (engine::Image* bar = ConditionIdFill_img.get()) bar->setFillAmount(1);
    return;
  }
  Controls::Show(desc, true);
  Controls::Show(RewardGoldbg_obj.get(), true);
  Controls::Show(rows, true);
  Controls::Show(TaskOver_Text.get(), false);
  Say(TaskPhase_Text.get(), LanguageMgr::GetTranstion(36, 10, {t->phase}));
  // Phases count from 1 and table indexes from 0, so phase 3 reads index 2.
  TaskPhase_proper = &QuestPhase_DataGetter::GetDataByIndex(t->phase - 1);
  // The phase's total is counted from the quest table, not taken from the save; maxTaskNum was set
  // to 0 above so that repeated calls do not add up.
  for (const Quest_PropertyBase& row : Quest_DataGetter::GetArray())
    if (row.TaskPhaseId == t->phase) ++maxTaskNum;
  SetBoxPhase();
  SetTaskItem();
}

void QuestPanel::SetBoxPhase() {
  const TaskDataSave* t = taskSave;
  if (!t) return;
  // With 2 of 5 quests done the bar stands at 0.4. The casts keep the fraction, and a phase
  // without quests gives 0 instead of a division by zero.
  if (engine::Image* bar = ConditionIdFill_img.get())
    bar->setFillAmount(maxTaskNum > 0 ? static_cast<float>(t->accompNum) / static_cast<float>(maxTaskNum) : 0.0f);
  Say(RewardDesc_Text.get(), CompositeFormat("{0}/{1}", {t->accompNum, maxTaskNum}));
  Say(BoxName_Text.get(), LanguageMgr::GetTranstion(36, TaskPhase_proper && TaskPhase_proper->boxLv == 1 ? 3 : 4));
  if (ComSprite* box = box_CImg.get()) box->SetSprite(t->accompNum == maxTaskNum ? 1 : 0);
}

void QuestPanel::SetTaskItem() {
  // The save is fetched again because Update also calls this directly, without going through
  // SetTaskUI.
  const TaskDataSave* t = taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t) return;
  bool anyShown = false;
  for (size_t i = 0; i < taskItemList.size(); ++i) {
    QuestItem* row = taskItemList[i].get();
    if (!row) continue;
    // Ids of 0 or below mark an empty slot. With ids {12, 0, 15} rows 0 and 2 are shown and row 1
    // is hidden; a row past the end of the saved array is hidden too.
    const bool holds = static_cast<int32_t>(i) < t->taskId.Length() && t->taskId[i] > 0;
    row->gameObject()->SetActive(holds);
    if (holds) {
      row->OnInit(static_cast<int32_t>(i));
      anyShown = true;
    }
  }
  // The award area takes the place of the rows once none is shown. It displays just the first
  // reward, while ClickAward pays the whole list.
  Controls::Show(Award_Obj.get(), !anyShown);
  if (!anyShown && TaskPhase_proper && !TaskPhase_proper->RewardType.empty() && !TaskPhase_proper->RewardNum.empty()) {
    if (engine::Image* icon = awardIcon_img.get()) FunctionMerge::LoadCurrentIcon(icon, TaskPhase_proper->RewardType[0]);
    Say(awardNum_Text.get(), GlobalFunction::NumberExtension(TaskPhase_proper->RewardNum[0]));
  }
}

void QuestPanel::ClickAward() {
  const TaskDataSave* t = taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t || !TaskPhase_proper) return;
  // The slots are checked in the freshly read save and not by what is on screen, so a press while
  // a quest is still held pays nothing.
  for (int32_t i = 0; i < kRows && i < t->taskId.Length(); ++i)
    if (t->taskId[static_cast<size_t>(i)] > 0) return;
  const QuestPhase_PropertyBase& phase = *TaskPhase_proper;
  // Types and amounts pair up by position and the shorter list sets the end: two types with three
  // amounts pay two rewards.
  for (size_t i = 0; i < phase.RewardType.size() && i < phase.RewardNum.size(); ++i)
    PlayerDataMgr::Ins()->SetResNum(phase.RewardType[i], phase.RewardNum[i], true);
  FunctionMerge::PlayMusicEff(MusicEffType::M_ReceiveTaskBox);
  // Paying comes before this step because the reward belongs to the phase being left; SetTaskUI
  // then points TaskPhase_proper at the row of the new phase.
  PlayerDataMgr::Ins()->GoToNextTaskPhase(-1);
  SetTaskUI();
}

void QuestPanel::ClickBox() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  Controls::Show(boxDec_obj.get(), true);
  if (TaskPhase_proper && !TaskPhase_proper->RewardNum.empty())
    Say(jewelNum_Text.get(), GlobalFunction::NumberExtension(TaskPhase_proper->RewardNum[0]));
  // From here on Update watches for a press that closes the tip.
  showBoxTips = true;
}

engine::Button* QuestPanel::GetBtn_Guide(int32_t index) {
  if (index == 1) return Close_btn.get();
  if (index != 0) return nullptr;
  const TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  // Starting at 0 gives the fallback to the first row, also when there is no save. States {0, 1,
  // 1} pick row 1, since the search stops at the first match.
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
        // A touch that began in this frame overrides the mouse position; if several began
        // together, the last one in the list counts.
        down = true;
        at = touch.position;
      }
    if (down) {
      engine::GameObject* hit = engine::EventSystem::RaycastTop(at);
      engine::GameObject* tip = boxDec_obj.get();
      engine::GameObject* chest = box_CImg ? box_CImg->gameObject() : nullptr;
      // Presses on the tip or on the chest that opens it do not close it.
      if (hit != tip && hit != chest) {
        Controls::Show(tip, false);
        showBoxTips = false;
      }
    }
  }
  const TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (t && t->phase > 0) {
    downtime += engine::Time::deltaTime();
    // The timer restarts at 0 and drops the remainder, so the interval is a little over a second:
    // frames of 0.4 s refresh at 1.2 s. Only the rows are redrawn, not the chest bar.
    if (downtime > 1) {
      downtime = 0;
      SetTaskItem();
    }
  }
}

}  // namespace Korvel
