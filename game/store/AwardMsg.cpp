/*
 * Turns one table row into a card's resource id and amount, fixing gold at the revenue of that
 * moment. A missing id or amount reads as 0.
 */
#include "game/store/AwardMsg.h"

#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

void AwardMsg::SetAward(const FloatArray& award, int k) {
  if (k < 0 || k >= kCards) return;
  const int32_t id = award.empty() ? 0 : static_cast<int32_t>(award[0]);
  const float amount = award.size() > 1 ? award[1] : 0.0f;
  award_ID[k] = id;
  if (id != 1) {
    awardCount[k] = static_cast<int64_t>(amount);
    return;
  }
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  // With a revenue of 100 and an amount of 5 this gives 500; a multiplier of 2 then makes it 1000.
  BigInt gold = GlobalFunction::Multiplication(mgr->GetShoppingMallRevenue(-1), amount);
  if (mgr->GetFreeOfAds()) gold = GlobalFunction::Multiplication(gold, Const_DataGetter::Data().FreeAdIncomeMultiplier);
  awardCount[k] = gold;
}

}  // namespace Korvel
