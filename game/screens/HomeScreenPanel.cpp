/*
 * Keeps the quest strip, the technology marker and the boss button up to date, and finds where
 * flying resource icons land. CheckTaskTips chooses what the strip shows and leaves the slot in
 * curShowTaskIndex; ClickTaskText acts on that value, where -1 stands for the phase's chest, and
 * then runs the check again. Save records are fetched anew on each call, while the boss button
 * keeps its shown state in bossBtnShown.
 */
#include "game/screens/HomeScreenPanel.h"

#include <algorithm>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/quest/QuestItem.h"
#include "game/tables/rules/WorkerRules.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/Quest.h"
#include "game/tables/sheets/QuestPhase.h"
#include "game/tables/sheets/QuestType.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/TechConfig.h"
#include "game/tables/sheets/TechStor.h"
#include "game/tables/sheets/TechUI.h"

namespace Korvel {

namespace {
using Controls::Say;

constexpr const char* kClaimable = "#4DED21";
constexpr const char* kOpen = "#ED2E21";
}  // namespace

void HomeScreenPanel::CheckTaskTips() {
  curShowTaskIndex = -1;
  // Fetched again each time: the save may have been replaced since.
  TaskDataSave* t = taskDataSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t) return;
  // The three lists run in parallel, and the shortest one bounds the loop so that no index passes
  // the end of another.
  const size_t slots = std::min({t->taskId.size(), t->taskIndex.size(), t->state.size()});
  int32_t taken = -1;
  for (size_t i = 0; i < slots; ++i) {
    // State 1 is a finished task waiting to be claimed. The first such slot ends the search, even
    // when an open task was already noted.
    if (t->state[i] == 1) {
      SetTaskDesc(static_cast<TaskType>(t->taskId[i]), static_cast<int32_t>(i), kClaimable);
      Controls::Show(TaskTips_obj.get(), true);
      Controls::Show(TaskSuccEff_obj.get(), true);
      Controls::Show(TaskTips2_obj.get(), false);
      curShowTaskIndex = static_cast<int32_t>(i);
      return;
    }
    // Slots with a taskId of 0 or less are passed over. With open slots of taskIndex 4, 2 and 3,
    // the middle one is taken; on equal values the earlier slot stays.
    if (t->taskId[i] > 0 && (taken < 0 || t->taskIndex[i] < t->taskIndex[static_cast<size_t>(taken)]))
      taken = static_cast<int32_t>(i);
  }
  if (taken < 0) {
    // Phases count from 1: with ten rows, phase 10 still has its box, while 11 and 0 count as
    // over. curShowTaskIndex stays -1 on both branches here.
    const bool phaseOver = t->phase > QuestPhase_DataGetter::GetArrayLenth() || t->phase <= 0;
    if (phaseOver) {
      if (engine::Alive(TaskDec_Text.get())) Controls::Show(TaskDec_Text->transform()->parent()->gameObject(), false);
      Controls::Show(TaskTips_obj.get(), false);
      Controls::Show(TaskTips2_obj.get(), true);
    } else {
      // Every task of the phase is claimed: the phase's box waits.
      Controls::Show(TaskTips_obj.get(), true);
      Controls::Show(TaskSuccEff_obj.get(), true);
      Controls::Show(TaskTips2_obj.get(), false);
      if (engine::Alive(TaskDec_Text.get())) TaskDec_Text->text = LanguageMgr::GetTranstion(37, 23);
    }
    return;
  }
  Controls::Show(TaskTips_obj.get(), false);
  Controls::Show(TaskSuccEff_obj.get(), false);
  Controls::Show(TaskTips2_obj.get(), true);
  curShowTaskIndex = taken;
  SetTaskDesc(static_cast<TaskType>(t->taskId[static_cast<size_t>(taken)]), taken, kOpen);
}

// The caller passes the kind and the slot separately; the row itself comes from the save's current
// phase and that slot's taskIndex.
void HomeScreenPanel::SetTaskDesc(TaskType taskId, int32_t index, const std::string& color) {
  TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t || index < 0 || static_cast<size_t>(index) >= t->taskIndex.size() || !engine::Alive(TaskDec_Text.get()))
    return;
  const Quest_PropertyBase& q = Quest_DataGetter::GetDataBySameID(t->phase, t->taskIndex[static_cast<size_t>(index)]);
  const IntArray& id = q.objID;
  const LongArray& num = q.objNum;
  auto coloured = [&](const FormatArg& x) { return CompositeFormat("<color={0}>{1}</color>", {color, x}); };
  // This and techName read id[0] unchecked, so a case must pass has(1, ...) before it calls
  // either.
  auto roomName = [&] { return LanguageMgr::GetTranstion(StoreBasicInfo_DataGetter::GetDataByID(id[0]).StoreName); };
  auto techName = [&] { return LanguageMgr::GetTranstion(TechUI_DataGetter::GetDataByID(id[0]).name); };
  auto units = [](int64_t n) { return GlobalFunction::NumberExtension(n); };
  // A row without the targets its kind names keeps the sentence as it was.
  const size_t ids = id.size(), nums = num.size();
  // The first number is how many object ids the kind needs, the second how many amounts. A new
  // case that indexes id or num needs a matching check.
  auto has = [&](size_t needIds, size_t needNums) { return ids >= needIds && nums >= needNums; };
  std::vector<FormatArg> args;
  switch (taskId) {
    case TaskType::buildRomm:
      if (!has(1, 0)) return;
      args = {coloured(roomName())};
      break;
    case TaskType::UpRoomLv: case TaskType::UpRoomSit: case TaskType::UpRoomForg:
      if (!has(1, 1)) return;
      args = {coloured(roomName()), coloured(num[0])};
      break;
    case TaskType::UpRoomTime: {
      if (!has(1, 1)) return;
      // The sentence shows seconds, not the stored num[0]: ForgeDuration works them out from that
      // number and the ForgeTime row of the room in id[0].
      const float seconds =
          TableRules::ForgeDuration(ForgeTime_DataGetter::GetDataByID(id[0]), static_cast<int>(num[0]));
      args = {coloured(roomName()), CompositeFormat("<color={0}>{1}s</color>", {color, seconds})};
      break;
    }
    case TaskType::UpRoomWiter:
      if (!has(2, 1)) return;
      args = {coloured(roomName()), int64_t{id[1]}, coloured(num[0])};
      break;
    case TaskType::upCustomer: case TaskType::killMonster: case TaskType::Recruit:
      if (!has(0, 1)) return;
      args = {coloured(num[0])};
      break;
    case TaskType::killBoss:
      args = {coloured("1")};
      break;
    case TaskType::upHeroic:
      if (!has(1, 1)) return;
      args = {coloured(int64_t{id[0]}), coloured(num[0])};
      break;
    case TaskType::upStar: {
      if (!has(1, 1)) return;
      // Stars counted in whole crowns of three and the stars left over.
      const int64_t n = num[0];
      const std::string star = LanguageMgr::GetTranstion(36, 6);
      // For n = 7 the text holds 7 / 3 = 2 and 7 % 3 = 1, each followed by the star text. For n =
      // 2 only the 2 appears, without a leading zero count of crowns.
      const std::string count = n > 2 || n < -2
                                    ? CompositeFormat("<color={0}>{1}{2}{3}{4}</color>", {color, n / 3, star, n % 3, star})
                                    : CompositeFormat("<color={0}>{1}{2}</color>", {color, n % 3, star});
      args = {coloured(int64_t{id[0]}), count};
      break;
    }
    case TaskType::unlockTech:
      if (!has(1, 0)) return;
      args = {coloured(techName())};
      break;
    case TaskType::upTechnical:
      if (!has(1, 1)) return;
      args = {coloured(techName()), coloured(num[0])};
      break;
    case TaskType::gold:
      if (!has(0, 1)) return;
      args = {coloured(units(num[0]))};
      break;
    case TaskType::UpLumberjack: case TaskType::UnlockLumberjack:
      if (!has(1, 1)) return;
      args = {coloured(units(id[0])), coloured(units(num[0]))};
      break;
    case TaskType::UnlockWiter:
      if (!has(1, 1)) return;
      args = {coloured(roomName()), coloured(units(num[0]))};
      break;
    case TaskType::UpWiter:
      if (!has(2, 1)) return;
      args = {coloured(roomName()), coloured(units(id[1])), coloured(units(num[0]))};
      break;
    default:
      return;
  }
  // The arguments fill the translated sentence by position, so their order in each case has to
  // match the text that QuestDec names.
  TaskDec_Text->text = LanguageMgr::GetTranstion(QuestType_DataGetter::GetDataByID(static_cast<int>(taskId)).QuestDec, args);
}

void HomeScreenPanel::ClickTaskText() {
  TaskDataSave* t = taskDataSave = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t) return;
  if (curShowTaskIndex < 0) {
    // Phase 0 is no phase, as the strip shows it: there is no chest to pay.
    if (t->phase > QuestPhase_DataGetter::GetArrayLenth() || t->phase <= 0) return;
    const QuestPhase_PropertyBase& phase = QuestPhase_DataGetter::GetDataByID(t->phase);
    // Types and amounts are paired by position; an entry without a partner is not paid.
    const size_t pairs = std::min(phase.RewardType.size(), phase.RewardNum.size());
    for (size_t k = 0; k < pairs; ++k) PlayerDataMgr::Ins()->SetResNum(phase.RewardType[k], phase.RewardNum[k], true);
    FunctionMerge::PlayMusicEff(MusicEffType::M_ReceiveTaskBox);
    // The phase moves on only after its rewards are paid, because the row above was chosen by the
    // current phase.
    PlayerDataMgr::Ins()->GoToNextTaskPhase(-1);
  } else {
    const size_t slot = static_cast<size_t>(curShowTaskIndex);
    // The index dates from the last check and the save may have been replaced since, so it is
    // tested against the fresh lists before use.
    if (slot >= t->state.size() || slot >= t->taskIndex.size()) {
      engine::Log::Error(CompositeFormat("任务槽位越界：{0}", {curShowTaskIndex}));
      return;
    }
    // Read before the call below, which may change the state, so that the later test judges what
    // the tap found.
    const int32_t was = t->state[slot];
    QuestItem::ClickTaskItemBtn(Quest_DataGetter::GetDataBySameID(t->phase, t->taskIndex[slot]), curShowTaskIndex);
    // A task that was not claimable leaves the strip and its index as they are; only a claim leads
    // to a new choice.
    if (was != 1) return;
  }
  curShowTaskIndex = -1;
  CheckTaskTips();
}

void HomeScreenPanel::ShowTipsHand(engine::Transform* wordPos) {
  // If either object is gone the hand keeps its old position, yet the overlay still appears and
  // the flag is still set.
  if (engine::Alive(DivinationTipsSpine_obj.get()) && engine::Alive(wordPos))
    FunctionMerge::SetAnchoredPos(DivinationTipsSpine_obj.get(), FunctionMerge::SetScreenPos(wordPos));
  starShowDivinationTips = true;
  Controls::Show(DivinationTips_btn.get(), true);
}

void HomeScreenPanel::CheckTechSkillUp() {
  // The marker starts hidden, so every early return below leaves it off; only an affordable step
  // turns it on.
  Controls::Show(TechtreeUpIcon_obj.get(), false);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.GetShopRoom_ID(Const_DataGetter::Data().TechnologyTreesUnlocked, -1)) {
    Controls::Show(TechtreeShadow_obj.get(), true);
    return;
  }
  Controls::Show(TechtreeShadow_obj.get(), false);
  TechSkillSave* save = mgr.GetTechSkillSave();
  if (!save) return;
  // This writes to the save itself: a point level of 0 or less is raised to 1 as a side effect of
  // the check.
  if (save->techPointlv <= 0) save->techPointlv = 1;
  const auto& order = TechStor_DataGetter::GetArray();
  const NetDictionary<int32_t, int32_t>& learned = save->skillList;
  for (size_t i = 0; i < order.size(); ++i) {
    const int32_t skill = order[i].curSkillArr;
    // A missing list or a missing entry both read as level 0, meaning not learned.
    const int32_t* found = learned.IsNull() ? nullptr : learned.Find(skill);
    const int32_t level = found ? *found : 0;
    const TechConfig_PropertyBase* next = nullptr;
    if (level > 0) {
      // The first technology is judged by its own level: 9 still looks up a row, 10 is skipped.
      // The others are judged by the lv of the row found.
      if (i == 0 && level > 9) continue;
      // The current level is the key of the next step's row: a technology at level 3 is priced by
      // row 3, and an unlearned one by row 0.
      next = &TechConfig_DataGetter::GetDataBySameID(skill, level);
      if (i > 0 && next->lv > 9) continue;
    } else {
      // A technology opens only after the one before it has been learned: a
      // predecessor kept at level 0 is not learned either.
      const int32_t* before = i > 0 && !learned.IsNull() ? learned.Find(order[i - 1].curSkillArr) : nullptr;
      if (i > 0 && (!before || *before <= 0)) continue;
      next = &TechConfig_DataGetter::GetDataBySameID(skill, 0);
    }
    // One affordable step is enough for the marker, so the search stops here.
    if (mgr.CheckResNum(next->CostType, next->Cost, false)) {
      Controls::Show(TechtreeUpIcon_obj.get(), true);
      return;
    }
  }
}

void HomeScreenPanel::SetBossBtn(bool active) {
  if (!bossEff1 || !Boss_btn) return;  // not opened yet
  const bool was = bossBtnShown;
  bossBtnShown = active;
  Boss_btn->gameObject()->SetActive(active);
  // Only the change from hidden to shown plays the effect, so repeated calls with true do not
  // restart it.
  if (active && !was) bossEff1->Play();
}

void HomeScreenPanel::SetBossComSprite(int index) {
  if (ComSprite* icon = bossIcon_Nimg.get()) icon->SetSprite(index);
}

void HomeScreenPanel::PlayBossIconEff2() {
  if (!bossEff2) return;
  bossEff2->Play();
  // Alpha 0 hides the icon while the object stays active; ShowBossIcon brings the colour back
  // together with the new sprite.
  if (engine::Image* image = Boss_btn.get()) image->color = engine::Color(1, 1, 1, 0);
  // The panel is passed as a parameter and not captured: a coroutine's frame keeps its parameters,
  // but captures live in the lambda object, which is gone before the wait ends.
  StartCoroutine([](HomeScreenPanel* self) -> engine::Routine {
    co_await engine::WaitForSeconds{1};
    self->ShowBossIcon();
  }(this));
}

void HomeScreenPanel::ShowBossIcon() {
  SetBossComSprite(1);
  if (engine::Image* image = Boss_btn.get()) image->color = engine::Color::white();
}

void HomeScreenPanel::AtkBossDowntim_SetActive(bool active) {
  // Only true has an effect; false leaves the hint as it is.
  if (Boss_btn && active)
    if (AutoHide* hint = CombatBegin_autoHide.get()) hint->OnShow();
}

engine::Transform* HomeScreenPanel::GetAddResEndPos(int32_t id, engine::Transform** icon) {
  // Cleared first, so ids 1 to 3 and unknown ids hand back no button to copy, even if the caller's
  // pointer held an old one.
  if (icon) *icon = nullptr;
  if (!topDataPanel) topDataPanel = FunctionMerge::GetUI<TopDataPanel>();
  engine::Button* button = nullptr;
  switch (id) {
    case 1: case 2: case 3:
      return topDataPanel ? topDataPanel->GetAddResEndPos(id) : nullptr;
    case 4: case 8: case 9:
      button = Card_Btn.get();
      break;
    case 5:
      button = Techtree_btn.get();
      break;
    case 10: case 11: case 12:
      button = JewelShop_Btn.get();
      break;
    default:
      return nullptr;
  }
  // A button that is not set gives null for both the target and the icon.
  engine::Transform* target = button ? button->transform() : nullptr;
  if (icon) *icon = target;
  return target;
}

void HomeScreenPanel::PlayResEff(int32_t /*id*/) {
  if (engine::ParticleSystem* eff = techEff.get()) eff->Play();
}

}  // namespace Korvel
