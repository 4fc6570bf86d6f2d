#include "game/screens/HomeScreenPanel.h"

#include <algorithm>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/QuestPhase.h"
#include "game/tables/sheets/TechConfig.h"
#include "game/tables/sheets/TechStor.h"

namespace Korvel {

namespace {
void SetShown(engine::GameObject* obj, bool shown) {
  if (engine::Alive(obj)) obj->SetActive(shown);
}
}  // namespace

void HomeScreenPanel::CheckTaskTips() {
  curShowTaskIndex = -1;
  TaskDataSave* t = PlayerDataMgr::Ins()->GetTaskData(-1);
  if (!t) return;
  const size_t slots = std::min({t->taskId.size(), t->taskIndex.size(), t->state.size()});
  int32_t taken = -1;
  for (size_t i = 0; i < slots; ++i) {
    if (t->state[i] == 1) {
      SetShown(TaskTips_obj.get(), true);
      SetShown(TaskSuccEff_obj.get(), true);
      SetShown(TaskTips2_obj.get(), false);
      curShowTaskIndex = static_cast<int32_t>(i);
      return;
    }
    if (t->taskId[i] > 0 && (taken < 0 || t->taskIndex[i] < t->taskIndex[static_cast<size_t>(taken)]))
      taken = static_cast<int32_t>(i);
  }
  if (taken < 0) {
    const bool phaseOver = t->phase > QuestPhase_DataGetter::GetArrayLenth() || t->phase <= 0;
    if (phaseOver) {
      if (engine::Alive(TaskDec_Text.get())) SetShown(TaskDec_Text->transform()->parent()->gameObject(), false);
      SetShown(TaskTips_obj.get(), false);
      SetShown(TaskTips2_obj.get(), true);
    } else {
      // Every task of the phase is claimed: the phase's box waits.
      SetShown(TaskTips_obj.get(), true);
      SetShown(TaskSuccEff_obj.get(), true);
      SetShown(TaskTips2_obj.get(), false);
      if (engine::Alive(TaskDec_Text.get())) TaskDec_Text->text = LanguageMgr::GetTranstion(37, 23);
    }
    return;
  }
  SetShown(TaskTips_obj.get(), false);
  SetShown(TaskSuccEff_obj.get(), false);
  SetShown(TaskTips2_obj.get(), true);
  curShowTaskIndex = taken;
}

void HomeScreenPanel::ShowTipsHand(engine::Transform* wordPos) {
  if (engine::Alive(DivinationTipsSpine_obj.get()) && engine::Alive(wordPos))
    FunctionMerge::SetAnchoredPos(DivinationTipsSpine_obj.get(), FunctionMerge::SetScreenPos(wordPos));
  starShowDivinationTips = true;
  SetShown(DivinationTips_btn.get(), true);
}

void HomeScreenPanel::CheckTechSkillUp() {
  SetShown(TechtreeUpIcon_obj.get(), false);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.GetShopRoom_ID(Const_DataGetter::Data().TechnologyTreesUnlocked, -1)) {
    SetShown(TechtreeShadow_obj.get(), true);
    return;
  }
  SetShown(TechtreeShadow_obj.get(), false);
  TechSkillSave* save = mgr.GetTechSkillSave();
  if (!save) return;
  if (save->techPointlv <= 0) save->techPointlv = 1;
  const auto& order = TechStor_DataGetter::GetArray();
  const NetDictionary<int32_t, int32_t>& learned = save->skillList;
  for (size_t i = 0; i < order.size(); ++i) {
    const int32_t skill = order[i].curSkillArr;
    const int32_t* found = learned.IsNull() ? nullptr : learned.Find(skill);
    const int32_t level = found ? *found : 0;
    const TechConfig_PropertyBase* next = nullptr;
    if (level > 0) {
      if (i == 0 && level > 9) continue;
      next = &TechConfig_DataGetter::GetDataBySameID(skill, level);
      if (i > 0 && next->lv > 9) continue;
    } else {
      // A technology opens only after the one before it has been learned.
      if (i > 0 && (learned.IsNull() || !learned.ContainsKey(order[i - 1].curSkillArr))) continue;
      next = &TechConfig_DataGetter::GetDataBySameID(skill, 0);
    }
    if (mgr.CheckResNum(next->CostType, next->Cost, false)) {
      SetShown(TechtreeUpIcon_obj.get(), true);
      return;
    }
  }
}

}  // namespace Korvel
