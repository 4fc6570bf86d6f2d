/*
 * Shows one experience pack and sells it for gems. Setup wires the button, Flash fills the texts,
 * and BuyPress looks the row up again by the stored index, so both must be given the pack's
 * position in the StoreExp table.
 */
#include "game/store/StorePanel_Vip_ExpItem.h"

#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/StoreExp.h"

namespace Korvel {

void StorePanel_Vip_ExpItem::Setup(int k) {
  index = k;
  // Without a button wired_ stays false, so a later Setup can still wire it.
  if (wired_ || !buy_btn) return;
  wired_ = true;
  buy_btn->onClick.AddListener([this] { BuyPress(); });
}

void StorePanel_Vip_ExpItem::Flash(int k) {
  index = k;
  if (k < 0 || k >= StoreExp_DataGetter::GetArrayLenth()) return;
  const auto& row = StoreExp_DataGetter::GetDataByIndex(k);
  Controls::Say(amount_Text.get(), GlobalFunction::NumberExtension(row.Exp));
  Controls::Say(extra_Text.get(), LanguageMgr::GetTranstion(48, 67) + "+" + std::to_string(row.FreeExp));
  Controls::Say(price_Text.get(), std::to_string(row.PriceDiamond));
}

void StorePanel_Vip_ExpItem::BuyPress() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_Click);
  if (index < 0 || index >= StoreExp_DataGetter::GetArrayLenth()) return;
  const auto& row = StoreExp_DataGetter::GetDataByIndex(index);
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  // No other line here deducts the price, so the credit below must stay behind this check.
  if (!mgr->CheckJewel(row.PriceDiamond, true)) {
    TipsMgr::Ins()->OpenTips_JewelNotEnough();
    return;
  }
  mgr->SetResNum(4, row.Exp, true);
}

}  // namespace Korvel
