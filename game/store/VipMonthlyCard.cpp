/*
 * Presents one store product as a card and leads to the screen for it. OnInit picks the product,
 * lets SetActive decide whether the card shows, then fills in name, background and contents. For
 * free ads, the month pass and the gifts, the card hides once the product is owned or while the
 * player has too few rooms. A tap charges and grants nothing here; it opens the product's screen
 * and closes the host.
 */
#include "game/store/VipMonthlyCard.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/BuildingValuePassPanel.h"
#include "game/store/StorePane_AdsFree.h"
#include "game/store/StorePanel.h"
#include "game/store/StorePanel_Vip.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/StoreBundle.h"

namespace Korvel {

void VipMonthlyCard::Fields(VipMonthlyCard& card, engine::FieldIO& io) {
  io("bgArr", card.bgArr);
  io("bg_img", card.bg_img);
  io("VipNameText", card.VipNameText);
  io("OfflineMgrDescText", card.OfflineMgrDescText);
  io("OfflineBuyBtn", card.OfflineBuyBtn);
  io("OfflineBuyDescText", card.OfflineBuyDescText);
  io("pack1_Text", card.pack1_Text);
  io("pack2_Text", card.pack2_Text);
  io("pack3_Text", card.pack3_Text);
  io("awardItemGroup_obj", card.awardItemGroup_obj);
  io("awardItem", card.awardItem);
}

void VipMonthlyCard::Background(size_t index) {
  if (bg_img && index < bgArr.size()) bg_img->sprite = bgArr[index];
}

void VipMonthlyCard::OnInit(StoreType type) {
  // _null keeps the type the card already has, so a card can be refreshed without naming its
  // product. The type must be settled before SetActive, which reads it.
  if (type != StoreType::_null) storeType = type;
  SetActive();
  if (!wired_) {
    wired_ = true;
    Controls::OnClick(OfflineBuyBtn, [this] { OnBuyTap(); });
  }
  auto name = [this](int a, int b) { Controls::Say(VipNameText.get(), LanguageMgr::GetTranstion(a, b)); };
  // A default title: the month pass keeps it, while free ads and the gifts replace it in the
  // switch below.
  name(48, 29);
  Controls::Say(OfflineBuyDescText.get(), "");
  Controls::Show(pack1_Text.get(), storeType == StoreType::S_Gift1);
  Controls::Show(pack2_Text.get(), storeType == StoreType::S_Gift2);
  Controls::Show(pack3_Text.get(), storeType == StoreType::S_Gift3);
  Controls::Show(OfflineMgrDescText.get(), storeType == StoreType::S_FreeAds);
  const int t = static_cast<int>(storeType);
  if (storeType >= StoreType::S_Gift1 && storeType <= StoreType::S_Gift3) {
    // OnInit can run again for another gift, so items left from a longer bundle are hidden first.
    for (const auto& item : awardItem) Controls::Show(item.get(), false);
    // S_Gift1 is 3, so t - 3 gives the bundle row: S_Gift2, which is 4, reads row 1.
    const auto& row = StoreBundle_DataGetter::GetDataByIndex(t - 3);
    // Stops at the shortest of ids, amounts and item slots, so no index runs past its list.
    for (size_t i = 0; i < row.giftId.size() && i < row.giftNum.size() && i < awardItem.size(); ++i) {
      if (PassAllAwardItem* item = awardItem[i].get()) {
        Controls::Show(item, true);
        item->OnInit(row.giftId[i], row.giftNum[i]);
      }
    }
    Controls::Show(awardItemGroup_obj.get(), true);
  } else {
    Controls::Show(awardItemGroup_obj.get(), false);
  }
  switch (storeType) {
    case StoreType::S_FreeAds:
      name(56, 6);
      Background(1);
      Controls::Say(OfflineMgrDescText.get(), LanguageMgr::GetTranstion(56, 7));
      break;
    case StoreType::S_MonthPass: Background(0); break;
    case StoreType::S_Gift1: name(48, 31); Background(4); break;
    case StoreType::S_Gift2: name(48, 32); Background(3); break;
    case StoreType::S_Gift3: name(48, 33); Background(2); break;
    default: break;
  }
}

// Without a store record, or for a type outside the two groups below, the card keeps the
// visibility it had. Missing room data counts as 0 rooms. The two groups open at separate room
// counts from the constants table.
void VipMonthlyCard::SetActive() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const StoreDataSave* save = mgr.GetStoreDataSave();
  if (!save) return;
  const auto* rooms = mgr.GetAllShopRoomData(1);
  const int32_t owned = rooms && !rooms->IsNull() ? rooms->Count() : 0;
  const AppConst_Property& k = Const_DataGetter::Data();
  auto show = [this](bool shown) { Controls::Show(gameObject(), shown); };
  const int t = static_cast<int>(storeType);
  if (storeType == StoreType::S_FreeAds || storeType == StoreType::S_MonthPass) {
    const bool owns = storeType == StoreType::S_FreeAds ? save->freeAds : save->monthlyCard;
    show(!owns && owned >= k.unlockVIPRoomNum);
  } else if (storeType >= StoreType::S_Gift1 && storeType <= StoreType::S_Gift3) {
    const size_t at = static_cast<size_t>(t - 3);
    // A missing or too short giftPack array counts as not bought.
    const bool owns = !save->giftPack.IsNull() && at < save->giftPack.size() && save->giftPack[at];
    show(!owns && owned >= k.unlockStoreRoomNum);
  }
}

void VipMonthlyCard::OnBuyTap() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  switch (storeType) {
    case StoreType::S_FreeAds: FunctionMerge::ShowUI<StorePane_AdsFree>(); break;
    case StoreType::S_MonthPass: FunctionMerge::ShowUI<StorePanel_Vip>(); break;
    case StoreType::S_GatePass: FunctionMerge::ShowUI<BuildingValuePassPanel>(); break;
    case StoreType::S_Gift1:
    case StoreType::S_Gift2:
    case StoreType::S_Gift3:
      FunctionMerge::ShowUI<StorePanel>(std::make_shared<StorePanelData>(PurchaseOpenState::Gift));
      break;
    default: break;
  }
  // Reached for each type, also one that opens no screen above; a card without a host skips it.
  if (UIBase* host = uIBase.get()) host->ClosePanel();
}

}  // namespace Korvel
