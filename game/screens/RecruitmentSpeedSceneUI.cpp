#include "game/screens/RecruitmentSpeedSceneUI.h"

#include "game/save/PlayerDataMgr.h"
#include "game/save/records/CustomerFlowSave.h"

namespace Korvel {

void RecruitmentSpeedSceneUI::OnInit() {
  const CustomerFlowSave* flow = PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  if (!flow) return;
  shown = flow->curAddSpeedId < 0;
  fillAmount = flow->downTime_max > 0 ? flow->downTime / flow->downTime_max : 0.0f;
}

}  // namespace Korvel
