/*
 * Feeds the two markers from the save; each OnInit must take its record before StartMarker, which
 * asks MarkerShown at once and hides the marker without one.
 */
#include "game/save/PlayerDataMgr.h"
#include "game/shop/widgets/GoddessUI.h"
#include "game/shop/widgets/LotteryUI.h"

namespace Korvel {

void GoddessUI::OnInit() {
  customerFlowSave = PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  StartMarker();
}

bool GoddessUI::MarkerShown() const { return customerFlowSave && customerFlowSave->curAddSpeedId < 0; }

void LotteryUI::OnInit() {
  lotterySave = PlayerDataMgr::Ins()->GetLotteryDataSave();
  StartMarker();
}

bool LotteryUI::MarkerShown() const { return lotterySave && lotterySave->LotteryCount > 0; }

}  // namespace Korvel
