/*
 * Opens the pay-the-difference screen with the whole price in gold; the screen itself subtracts
 * the gold held.
 */
#include "game/store/MakeFullMgr.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

void MakeFullMgr::SetMakeFullBtn(const BigInt& gold) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.data) return;
  const auto* rooms = mgr.GetAllShopRoomData(-1);
  const int32_t owned = rooms ? rooms->Count() : 0;
  // A missing room list counts as 0 rooms; with more than one chapter the room count no longer
  // matters.
  if (mgr.data->chapterData.Count() == 1 && owned < Const_DataGetter::Data().AutoFillRoomID) return;
  if (!panelData) panelData = std::make_shared<PayTheDifferencePanelData>();
  panelData->gold = gold;
  FunctionMerge::ShowUI<PayTheDifferencePanel>(panelData);
}

}  // namespace Korvel
