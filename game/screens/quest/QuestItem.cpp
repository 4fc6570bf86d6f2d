/*
 * Shows one quest slot of the save as a row and handles its tap. OnInit joins the slot with its
 * table rows and fills in the rewards, the button, the progress text and the bar. A tap runs from
 * ClickBtn to ClickTaskItemBtn, which either guides the player to where the quest is done or pays
 * it out and moves the slot on. If the new quest is already complete, an animation plays, and its
 * event calls NextTaskText to have the panel refresh its rows.
 */
#include "game/screens/quest/QuestItem.h"

#include <vector>

#include "game/core/extensions/MathExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/TechnologySkillPanel.h"
#include "game/screens/quest/QuestPanel.h"
#include "game/shop/QuestManage.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/store/StorePanel.h"
#include "game/tables/rules/WorkerRules.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/QuestType.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/TechUI.h"

namespace Korvel {

namespace {
constexpr const char* kGreen = "<color=#317F19>{0}</color>";

std::string G(const FormatArg& x) { return CompositeFormat(kGreen, {x}); }
std::string N(int64_t n) { return GlobalFunction::NumberExtension(n); }
std::string Room(int32_t id) { return LanguageMgr::GetTranstion(StoreBasicInfo_DataGetter::GetDataByID(id).StoreName); }
std::string Tech(int32_t id) { return LanguageMgr::GetTranstion(TechUI_DataGetter::GetDataByID(id).name); }

// A slot number that the save's arrays hold.
bool SlotIn(const TaskDataSave& t, int32_t index) {
  // The progress array is not covered here; OnInit, which reads it, checks that one itself.
  return index >= 0 && index < t.taskId.Length() && index < t.taskIndex.Length() && index < t.state.Length();
}
}  // namespace

void QuestItem::Awake() {
  // A second listener would run ClickBtn twice for one tap, so the button is wired only once.
  if (wired_) return;
  wired_ = true;
  if (ComButton* b = task_Btn.get()) b->button()->onClick.AddListener([this] { ClickBtn(); });
}

void QuestItem::OnEnable() {
  // The animator stays off until ClickBtn needs it for a completion.
  if (engine::Animator* anim = taskSuccAnimat.get()) anim->setEnabled(false);
  if (engine::GameObject* bg = itemBG.get()) bg->transform()->setLocalPosition({0, 0, 0});
}

void QuestItem::SetButtonReacts(bool reacts) {
  if (ComButton* b = task_Btn.get()) b->button()->interactable = reacts;
}

void QuestItem::OnInit(int32_t slot) {
  if (engine::CanvasGroup* alpha = itemBG_Alpha.get()) alpha->alpha = 1;
  SetButtonReacts(true);
  index = slot;
  if (!taskPanel) taskPanel = FunctionMerge::GetShowingUI<QuestPanel>();
  taskSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  const TaskDataSave* t = taskSave;
  if (!t || !SlotIn(*t, slot) || slot >= t->completionNum.Length()) {
    engine::Log::Error(CompositeFormat("任务槽位越界：{0}", {slot}));
    return;
  }
  const size_t at = static_cast<size_t>(slot);
  const Quest_PropertyBase& q = Quest_DataGetter::GetDataBySameID(t->phase, t->taskIndex[at]);
  // ClickBtn uses this pointer later, so the table row must stay in place while the item is in
  // use.
  task_proper = &q;
  // An amount below 1 hides the tab and leaves its number untouched.
  auto reward = [](engine::GameObject* tab, engine::Text* num, int32_t amount) {
    if (tab) tab->SetActive(amount >= 1);
    if (num && amount >= 1) num->text = GlobalFunction::NumberExtension(amount);
  };
  reward(awardTab1.get(), awardTab1_num.get(), q.QuestGold);
  reward(awardTab2.get(), awardTab2_num.get(), q.QuestDiamond);
  reward(awardTab3.get(), awardTab3_num.get(), q.QuestExp);
  const int32_t type = t->taskId[at];
  const QuestType_PropertyBase& kind = QuestType_DataGetter::GetDataByID(type);
  // Icons are numbered from 1 in the table and sprites from 0, so icon 1 is sprite 0.
  if (ComSprite* icon = iconImg.get()) icon->SetSprite(kind.icon - 1);
  if (ComButton* b = task_Btn.get()) {
    // State 1 is a finished quest waiting to be claimed, state 0 one still in progress; any other
    // value leaves the button as it was.
    if (t->state[at] == 1) {
      b->SetYellowBtn();
      if (taskBtn_text) taskBtn_text->text = LanguageMgr::GetTranstion(1, 28);
    } else if (t->state[at] == 0) {
      b->SetNormal();
      if (taskBtn_text) taskBtn_text->text = LanguageMgr::GetTranstion(1, 16);
    }
  }

  const BigInt& done = t->completionNum[at];
  const std::string C = GlobalFunction::NumberExtension(done);
  const IntArray& id = q.objID;
  const LongArray& num = q.objNum;
  // A row without the targets its kind names keeps its texts as they were.
  auto has = [&](size_t ids, size_t nums) { return id.size() >= ids && num.size() >= nums; };
  std::string rate;
  std::vector<FormatArg> args;
  float bar = 0;
  // Serves the kinds that count up to a target: progress 3 of 10 is written as 3/10, and the same
  // two numbers give the bar.
  auto over = [&](int64_t target) {
    rate = C + "/" + N(target);
    bar = GlobalFunction::DivisionMethod_getFloat(done, static_cast<float>(target));
  };
  switch (static_cast<TaskType>(type)) {
    case TaskType::buildRomm:
      if (!has(1, 0)) return;
      rate = C + "/1";
      args = {G(Room(id[0]))};
      bar = GlobalFunction::DivisionMethod_getFloat(done, 1.0f);
      break;
    case TaskType::UpRoomLv: case TaskType::UpRoomSit: case TaskType::UpRoomForg:
      if (!has(1, 1)) return;
      over(num[0]);
      args = {G(Room(id[0])), G(num[0])};
      break;
    // Here the value has to fall, so the bar is the target over the current time: with a target of
    // 2 s, a room at 8 s fills a quarter and one at 2 s fills it all. A missing room or a zero
    // time gives an empty bar and avoids dividing by zero.
    case TaskType::UpRoomTime: {
      if (!has(1, 1)) return;
      const float target = TableRules::ForgeDuration(ForgeTime_DataGetter::GetDataByID(id[0]), static_cast<int>(num[0]));
      const ShopRoomSave* room = PlayerDataMgr::Ins()->GetShopRoom_ID(id[0], -1);
      const float current = room ? room->curforgeTime : 0.0f;
      const std::string s = LanguageMgr::GetTranstion(1, 3);
      rate = CompositeFormat("{0}{1}/{2}{3}", {current, s, target, s});
      bar = room && current != 0 ? target / current : 0.0f;
      args = {G(Room(id[0])), CompositeFormat("<color=#317F19>{0}s</color>", {target})};
      break;
    }
    case TaskType::UpRoomWiter:
      if (!has(2, 1)) return;
      over(num[0]);
      args = {G(Room(id[0])), int64_t{id[1]}, G(num[0])};
      break;
    case TaskType::upCustomer: case TaskType::killMonster: case TaskType::Recruit:
      if (!has(0, 1)) return;
      over(num[0]);
      args = {G(num[0])};
      break;
    case TaskType::killBoss:
      rate = C + "/1";
      args = {std::string("<color=#317F19>1</color>")};
      bar = GlobalFunction::DivisionMethod_getFloat(done, 1.0f);
      break;
    // The roles are swapped against most kinds: the count to reach is in objID, and objNum only
    // goes into the description.
    case TaskType::upHeroic:
      if (!has(1, 1)) return;
      over(id[0]);
      args = {G(int64_t{id[0]}), G(num[0])};
      break;
    case TaskType::upStar: {
      if (!has(1, 1)) return;
      over(id[0]);
      // Every three steps make one of the larger unit: 7 is written as 2 and 1, each followed by
      // the star text, while 2 has no larger part and is written alone.
      const int64_t q3 = num[0] / 3, r = num[0] % 3;
      const std::string star = LanguageMgr::GetTranstion(36, 6);
      args = {G(int64_t{id[0]}), q3 != 0 ? CompositeFormat("<color=#317F19>{0}{1}{2}{3}</color>", {q3, star, r, star})
                                         : CompositeFormat("<color=#317F19>{0}{1}</color>", {r, star})};
      break;
    }
    case TaskType::unlockTech:
      if (!has(1, 0)) return;
      rate = C + "/1";
      args = {G(Tech(id[0]))};
      bar = GlobalFunction::DivisionMethod_getFloat(done, 1.0f);
      break;
    case TaskType::upTechnical:
      if (!has(1, 1)) return;
      over(num[0]);
      args = {G(Tech(id[0])), G(num[0])};
      break;
    case TaskType::gold:
      if (!has(0, 1)) return;
      over(num[0]);
      args = {G(N(num[0]))};
      break;
    case TaskType::UpLumberjack: case TaskType::UnlockLumberjack:
      if (!has(1, 1)) return;
      over(num[0]);
      args = {G(N(id[0])), G(N(num[0]))};
      break;
    case TaskType::UnlockWiter:
      if (!has(1, 1)) return;
      over(num[0]);
      args = {G(Room(id[0])), G(N(num[0]))};
      break;
    case TaskType::UpWiter:
      if (!has(2, 1)) return;
      over(num[0]);
      args = {G(Room(id[0])), G(N(id[1])), G(N(num[0]))};
      break;
    // An unknown kind keeps its old texts and bar, though its rewards, icon and button are already
    // set.
    default:
      return;
  }
  if (rate_text) rate_text->text = rate;
  // The arguments fill the description by position, so their order in each case above must match
  // the placeholders of the translated text.
  if (name_text) name_text->text = LanguageMgr::GetTranstion(kind.QuestDec, args);
  if (taskRetaFill_img) taskRetaFill_img->setFillAmount(bar);
}

// Works from its parameters and the save, not from the item's own fields.
void QuestItem::ClickTaskItemBtn(const Quest_PropertyBase& taskProper, int32_t index) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  TaskDataSave* t = mgr.GetTaskData(-1);
  if (!t) return;
  if (!SlotIn(*t, index)) {
    engine::Log::Error(CompositeFormat("任务槽位越界：{0}", {index}));
    return;
  }
  const size_t at = static_cast<size_t>(index);
  const int32_t type = t->taskId[at];
  // A type below 1 marks a slot without a quest.
  if (type < 1) return;
  if (t->state[at] == 0) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_TaskTips);
    FunctionMerge::HideUI<QuestPanel>();
    // The hint's type, index, name and position are shared static state, filled in before
    // ToComplete is called at the end of this branch.
    QuestManage::taskTipsType = static_cast<TaskType>(type);
    QuestManage::taskIdIndex = t->taskIndex[at];
    const int32_t room = taskProper.objID.empty() ? 0 : taskProper.objID[0];
    // The cases are the raw numbers behind TaskType, so a change to that enum's values has to be
    // repeated here.
    switch (type) {
      case 2: case 3: case 4: case 5: case 6: case 21: case 22: {
        QuestManage::taskTipsByteStr = "StoreRoomPanel";
        // Room ids start at 1 and the lookup at 0, so room 3 is entry 2.
        Area_Store* shop = Area_Store_Mgr::Ins()->RoomAt(room - 1);
        Area_Store_Path* path = shop ? shop->shopRoomPath() : nullptr;
        // A room without a path clears the position left by an earlier hint.
        QuestManage::taskTipsHead = path ? path->middle_pos : nullptr;
        break;
      }
      case 9: {
        QuestManage::taskTipsByteStr = "RecruitmentSpeedPanel";
        engine::Transform* left = AdsEventMgr_Left::Ins()->transform();
        // The third child is the one pointed at, so at least three must exist.
        if (left->childCount() > 2) QuestManage::taskTipsHead = left->GetChild(2);
        else engine::Log::Error("AdsEventMgr_Left 的子物体不足3个");
        break;
      }
      case 12:
        FunctionMerge::ShowUI<StorePanel>(std::make_shared<StorePanelData>(PurchaseOpenState::Box));
        break;
      case 13: case 14:
        FunctionMerge::ShowUI<ManagerCatalogPanel>();
        break;
      case 16: case 17:
        QuestManage::taskTipsByteStr = "TechnologySkillPanel";
        FunctionMerge::ShowUI<TechnologySkillPanel>();
        break;
      case 19: case 20:
        QuestManage::taskTipsByteStr = "CraftsmanHousePanel";
        break;
      default:
        break;
    }
    // Reached for every kind, including those that open a screen directly.
    QuestManage::Ins()->ToComplete(t->taskIndex[at]);
  } else if (t->state[at] == 1) {
    if (taskProper.QuestGold > 0) mgr.SetGold(BigInt(taskProper.QuestGold), true, -1);
    if (taskProper.QuestDiamond > 0) mgr.SetJewel(taskProper.QuestDiamond, true);
    if (taskProper.QuestExp > 0) mgr.SetHeroExpGold(taskProper.QuestExp, true);
    const int32_t chapter = mgr.data ? mgr.data->curChapter : 0;
    engine::Log::Error(CompositeFormat("task_{0}_{1}_{2}", {chapter, t->phase, t->taskIndex[at]}));
    // Sent before GoToNextTask, because the slot's index still names the claimed quest here and
    // belongs to the next one afterwards.
    AnalyticsEvents::Send(AnalyticsEvents::Task(chapter, t->phase, t->taskIndex[at]));
    mgr.GoToNextTask(index, -1);
    QuestManage::Ins()->CheckTask();
  }
}

void QuestItem::ClickBtn() {
  if (!task_proper) return;
  ClickTaskItemBtn(*task_proper, index);
  // Read again because the tap may have moved the slot on to another quest.
  const TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t || !SlotIn(*t, index)) return;
  const size_t at = static_cast<size_t>(index);
  // The next quest was fulfilled at once: the row plays its completion first.
  if (t->taskId[at] > 0 && t->state[at] == 1) {
    // Taps stay off until NextTaskText turns them on again, so the new quest cannot be claimed
    // while the animation runs.
    SetButtonReacts(false);
    // The row now stands for the new quest, so the next tap must pay that one's rewards and not
    // the old one's again.
    task_proper = &Quest_DataGetter::GetDataBySameID(t->phase, t->taskIndex[at]);
    if (engine::Animator* anim = taskSuccAnimat.get()) {
      anim->setEnabled(true);
      // Starting at time 0 replays the state from its beginning even if it was the last one
      // played.
      anim->Play("TassSuccAnimat", 0, 0);
    }
  }
}

void QuestItem::NextTaskText() {
  // The finished row goes to the end of its siblings before the panel refreshes.
  transform()->SetAsLastSibling();
  if (QuestPanel* panel = taskPanel.get()) panel->SetTaskUI();
  SetButtonReacts(true);
}

void QuestItem::OnAnimationEvent(const engine::AnimationEvent& e) {
  // The name has to match the event stored in the completion clip, or the button would stay
  // disabled.
  if (e.functionName == "NextTaskText") NextTaskText();
}

}  // namespace Korvel
