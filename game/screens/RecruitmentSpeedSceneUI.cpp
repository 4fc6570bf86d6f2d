/*
 * Draws the marker from the save's customer-flow record and keeps it current by timer. OnInit sets
 * visibility and ring once, then CheckUp repeats the visibility test and updates the level sign,
 * but leaves the ring alone. Both pass through SetShown, which records the state even when no
 * canvas is bound.
 */
#include "game/screens/RecruitmentSpeedSceneUI.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/tables/sheets/CustomerCome.h"

namespace Korvel {

namespace {
// The first-run tutorial is over from this guide rate on.
constexpr int32_t kFirstRunDone = 6;
}  // namespace

RecruitmentSpeedSceneUI::~RecruitmentSpeedSceneUI() { engine::Timer::Cancel(checkTimer_); }

void RecruitmentSpeedSceneUI::OnInit() {
  CustomerCome_DataGetter::GetData();  // every level row loaded up front
  const CustomerFlowSave* flow = PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  if (!flow) return;
  SetShown(flow->curAddSpeedId < 0);
  // A zero or negative maximum gives an empty ring instead of a division by zero.
  SetFilledA(flow->downTime_max > 0 ? flow->downTime / flow->downTime_max : 0.0f);
  // Cancelling first leaves one running timer when OnInit is called again.
  engine::Timer::Cancel(checkTimer_);
  checkTimer_ = engine::Timer::Every(1, [this] { CheckUp(); }, engine::TimeKind::Scaled, this, 1);
}

void RecruitmentSpeedSceneUI::CheckUp() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (mgr.GetCurGuideRate() < kFirstRunDone) {
    SetShown(false);
    return;
  }
  const CustomerFlowSave* flow = mgr.GetCustomerFlowSave(-1);
  if (!flow) return;
  SetShown(flow->curAddSpeedId < 0);
  if (flow->curAddSpeedId > 0) return;
  const int32_t rows = CustomerCome_DataGetter::GetArrayLenth();
  if (flow->lv >= 1 && flow->lv < rows) {
    // Levels start at 1 and rows at 0, so level 1 reads row 0. With 10 rows, levels 1 to 9 are
    // priced and level 10 hides the sign.
    const CustomerCome_PropertyBase& row = CustomerCome_DataGetter::GetDataByIndex(flow->lv - 1);
    if (canUp_obj) FunctionMerge::CheckGold(canUp_obj.get(), row.GoldCost, row.UnlockValue);
  } else if (canUp_obj) {
    canUp_obj->SetActive(false);
  }
}

void RecruitmentSpeedSceneUI::SetFilledA(float fill) {
  fillAmount = fill;
  if (filled_img) filled_img->setFillAmount(fill);
}

void RecruitmentSpeedSceneUI::ShowIcon() {
  SetFilledA(1);
  SetShown(true);
}

void RecruitmentSpeedSceneUI::SetShown(bool on) {
  shown = on;
  if (canvas_obj) canvas_obj->SetActive(on);
}

}  // namespace Korvel
