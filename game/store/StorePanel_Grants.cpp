// The store's grant table, its result overlay and the purchase exchange with the gateway.
#include <algorithm>

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/TopDataPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/store/DailyRewardMonthlyCardPanel.h"
#include "game/store/StoreIAPSDkMgr.h"
#include "game/store/StorePanel.h"
#include "game/tables/sheets/StoreBundle.h"
#include "game/tables/sheets/StoreDiamond.h"
#include "game/tables/sheets/StoreExp.h"
#include "game/tables/sheets/StoreGold.h"

namespace Korvel {

// Turns a purchase into goods: it records the grant, fills the result overlay and redraws the
// store. Gateway purchases arrive through BuyGoods_succed, packs sold for gems through BuyGoldPack
// and BuyExpPack, and both paths meet in GetGoods. Gems gather in PurchasedJewel through
// AddPendingGems and are credited when CloseAward runs, while other resources are credited at
// once. awardEff carries entries from the grant to the closing effects and is emptied at the start
// of each grant.
void StorePanel::BuyGoods(StoreType type) {
  StoreIAPSDkMgr::BuyGoods(
      type, [this](const std::string& id) { return BuyGoods_succed(id); },
      [this](const std::string& id) { BuyGoods_fail(id); });
}

bool StorePanel::BuyGoods_succed(const std::string& productId) {
  const auto& ids = StoreIAPSDkMgr::productIDArray();
  const auto it = std::find(ids.begin(), ids.end(), productId);
  // An id is sold only if it stands in the product list. An empty id is refused separately, so it
  // could not match an empty entry there.
  if (productId.empty() || it == ids.end()) {
    // A product we do not sell: nothing is granted and the player is told it failed.
    StoreIAPSDkMgr::SendEvent(StoreType::_null);
    BuyGoods_fail(productId);
    return false;
  }
  // The position in the product list is the StoreType value, so the list and the enum must keep
  // the same order.
  const auto type = static_cast<StoreType>(it - ids.begin());
  StoreIAPSDkMgr::SendEvent(type);
  GetGoods(type);
  return true;
}

void StorePanel::BuyGoods_fail(const std::string& /*productId*/) {
  TipsMgr::Ins()->OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstion(42, 11));
}

void StorePanel::AddPendingGems(int64_t gems) {
  auto& pending = PlayerDataMgr::Ins()->data->PurchasedJewel;
  // The sum is formed in 64 bits, where adding to a nearly full int does not wrap, and is then
  // brought back to int.
  pending = SaturateToInt(static_cast<double>(int64_t{pending} + gems));
}

void StorePanel::ShowCellOnly(int32_t id, const BigInt& amount, const std::string& icon) {
  Controls::Show(goodsRow_obj.get(), true);
  for (size_t k = 0; k < 4; ++k) Controls::Show(goodsCell_obj[k].get(), k == 0);
  FunctionMerge::RewardIcon(goodsIcon_img[0].get(), icon);
  if (goodsFrame_sprite[0]) goodsFrame_sprite[0]->SetSprite(3);
  Controls::Say(goodsAmount_Text[0].get(), GlobalFunction::NumberExtension(amount));
  awardEff.emplace_back(id, amount);
}

void StorePanel::GetGoods(StoreType type) {
  curButGoods = type;
  Controls::Show(award_btn.get(), true);
  GlobalFunction::Ins()->DoTextFade(awardTap_Text.get());
  // The overlay is reused between purchases, so its optional parts are hidden and the old effects
  // dropped before a branch adds its own. PurchasedJewel is left alone: gems from an overlay not
  // yet closed still have to be paid.
  Controls::Show(freeAds_obj.get(), false);
  Controls::Show(goodsRow_obj.get(), false);
  Controls::Show(monthCard_Text.get(), false);
  awardEff.clear();
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  const int t = static_cast<int>(type);
  auto title = [&](int a, int b) { Controls::Say(awardTitle_Text.get(), LanguageMgr::GetTranstion(a, b)); };

  if (type == StoreType::S_FreeAds) {
    title(48, 1);
    Controls::Show(freeAds_obj.get(), true);
    storeSave->freeAds = true;
  } else if (type == StoreType::S_MonthPass) {
    title(48, 29);
    const DateTime now = TimeHelp::Now();
    // A card bought while none runs starts its own period (and brings the
    // first card's goods); one bought while a card runs adds its 30 days.
    const bool first = DailyRewardMonthlyCardPanel::AddCardPeriod(*storeSave, now);
    storeSave->monthlyCardReceiveAwardTime = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(now));
    AddPendingGems(StoreConst_proper.MonthlyPassInstantGem);
    Controls::Show(monthCard_Text.get(), true);
    Controls::Say(monthCard_Text.get(),
                  LanguageMgr::GetTranstion(
                      48, 36, {"<color=#FFE243>" + std::to_string(storeSave->monthlyCardMaxDay) + "</color>"}));
    Controls::Show(goodsRow_obj.get(), true);
    Controls::Say(goodsAmount_Text[0].get(), GetCurrentMoneyText(2, StoreConst_proper.MonthlyPassInstantGem, -1));
    SetWeaponBgIcon(goodsFrame_sprite[0].get(), 2, 0);
    ShowCellIcon(0, 2, 0);
    if (first) {
      const int id = StoreConst_proper.MonthlyPassDailyItemID1, num = StoreConst_proper.MonthlyPassDailyItemAmount1;
      // The daily item may be gems, id 2, which wait for CloseAward; another resource is credited
      // at once.
      if (id == 2)
        AddPendingGems(num);
      else
        mgr->SetResNum(id, num, false);
      Controls::Say(goodsAmount_Text[1].get(), GetCurrentMoneyText(id, num, -1));
      SetWeaponBgIcon(goodsFrame_sprite[1].get(), id, 0);
      ShowCellIcon(1, id, 0);
      const int second = StoreConst_proper.MonthlyPassDailyItemID2;
      Controls::Say(goodsAmount_Text[2].get(), "");
      SetWeaponBgIcon(goodsFrame_sprite[2].get(), second, 0);
      ShowCellIcon(2, second, 0);
    }
    // A first card shows three cells, a renewal only the instant gems. All four are set because an
    // earlier result may have changed them.
    for (size_t k = 0; k < 4; ++k) Controls::Show(goodsCell_obj[k].get(), first ? k < 3 : k == 0);
  } else if (type >= StoreType::S_Gift1 && type <= StoreType::S_Gift3) {
    // Gifts start at enum value 3, so S_Gift1 becomes title row 31 and pack 1.
    title(48, 31 + (t - 3));
    GrantGift(t - 2);
  } else if (type >= StoreType::S_jewel_1 && type <= StoreType::S_jewel_6) {
    title(48, 29);
    const size_t pack = static_cast<size_t>(t - 6);
    const auto& row = StoreDiamond_DataGetter::GetDataByIndex(static_cast<int>(pack));
    auto& first = storeSave->firstBuyGem;
    if (first.IsNull() || pack >= first.size()) first = NetArray<bool>(6);
    // The bonus goes with the first purchase of each pack: with 500 gems and a bonus of 100, the
    // first pays 600 and later ones 500. The flag must be read before the next line sets it.
    const int64_t gems = int64_t{row.Diamond} + (first[pack] ? 0 : row.FreeDiamond);
    first[pack] = true;
    AddPendingGems(gems);
    ShowCellOnly(2, BigInt(static_cast<long>(gems)), "2_gem");
  } else if (type >= StoreType::S_RoleGold_1 && type <= StoreType::S_RoleGold_3) {
    title(39, 1);
    const auto& row = StoreGold_DataGetter::GetDataByIndex(t - 12);
    // The whole product, as shown: no cut to 32 bits.
    const BigInt gold = mgr->GetShoppingMallRevenue(-1) * BigInt(row.GetGold);
    mgr->SetResNum(1, gold, false);
    ShowCellOnly(1, gold, "1_gold");
  } else if (type >= StoreType::S_Exp_1 && type <= StoreType::S_Exp_3) {
    title(1, 25);
    const auto& row = StoreExp_DataGetter::GetDataByIndex(t - 15);
    const int32_t exp = row.Exp + row.FreeExp;
    mgr->SetResNum(4, exp, false);
    ShowCellOnly(4, BigInt(exp), "4_exp");
  }
  // Runs after the grant so the sections are drawn from the new flags and balances.
  RefreshSections();
  GlobalFunction::SetReturnKetEvent(award_btn.get());
}

void StorePanel::GrantGift(int pack) {
  const auto& row = StoreBundle_DataGetter::GetDataByIndex(pack - 1);
  // An entry needs both an id and a number, so the shorter list sets the count.
  const size_t n = std::min(row.giftId.size(), row.giftNum.size());
  Controls::Show(goodsRow_obj.get(), true);
  for (size_t k = 0; k < 4; ++k) {
    Controls::Show(goodsCell_obj[k].get(), n > k);
    if (n <= k) continue;
    const int id = row.giftId[k], num = row.giftNum[k];
    SetWeaponBgIcon(goodsFrame_sprite[k].get(), id, num);
    // A weapon's amount is its level.
    const bool weapon = id > 999;
    Controls::Say(goodsAmount_Text[k].get(), weapon ? std::to_string(num) : GetCurrentMoneyText(id, num, pack));
    ShowCellIcon(k, id, weapon ? (k == 3 ? 4 : num) : 0);
  }
  auto& packs = storeSave->giftPack;
  // A missing or short flag list is grown to four while keeping the flags already set; without
  // that, index pack - 1 could lie outside it.
  if (packs.IsNull() || packs.size() < 4) {
    NetArray<bool> grown(4);
    for (size_t i = 0; !packs.IsNull() && i < packs.size(); ++i) grown[i] = packs[i];
    packs = std::move(grown);
  }
  packs[static_cast<size_t>(pack - 1)] = true;
  for (size_t i = 0; i < n; ++i) {
    const int id = row.giftId[i], num = row.giftNum[i];
    if (id > 999) {
      engine::Log::Error("错误");
      continue;
    }
    awardEff.emplace_back(id, BigInt(num));
    if (id == 2)
      AddPendingGems(num);
    else
      PlayerDataMgr::Ins()->SetResNum(id, num, false);
  }
}

void StorePanel::RefreshSections() {
  BoxOnShow();
  GiftOnShow();
  GemOnShow();
  GoldOnShow();
  ExpOnShow();
}

void StorePanel::BuyGoldPack(int pack) {
  const auto& row = StoreGold_DataGetter::GetDataByIndex(pack);
  // This is the only payment step here, so it has to succeed before GetGoods, which grants without
  // asking for a price.
  if (!PlayerDataMgr::Ins()->CheckJewel(row.PriceDiamond, true)) {
    TipsMgr::Ins()->OpenTips_JewelNotEnough();
    return;
  }
  // Pack 0 maps to S_RoleGold_1 and pack 2 to S_RoleGold_3; GetGoods takes the offset off again to
  // find the same row.
  GetGoods(static_cast<StoreType>(static_cast<int>(StoreType::S_RoleGold_1) + pack));
}

void StorePanel::BuyExpPack(int pack) {
  const auto& row = StoreExp_DataGetter::GetDataByIndex(pack);
  if (!PlayerDataMgr::Ins()->CheckJewel(row.PriceDiamond, true)) {
    TipsMgr::Ins()->OpenTips_JewelNotEnough();
    return;
  }
  GetGoods(static_cast<StoreType>(static_cast<int>(StoreType::S_Exp_1) + pack));
}

void StorePanel::CloseAward() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_CloseUIPanel);
  Controls::Show(award_btn.get(), false);
  GlobalFunction::RemoveReturnKetEvent(award_btn.get());
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (mgr->data->PurchasedJewel > 0) {
    // Pays the pending gems once: the amount is cleared right after, so closing a later result
    // without gems adds nothing.
    mgr->SetJewel(mgr->data->PurchasedJewel, false);
    mgr->data->PurchasedJewel = 0;
  }
  for (const auto& [id, amount] : awardEff) {
    TipsMgr::Ins()->SetResEff(id, amount);
    // Ids 1, 2 and 3 also play an effect in the top bar if that panel is found; other ids get only
    // the effect above.
    if (id == 1 || id == 2 || id == 3)
      if (auto* top = UIMgr::Ins()->GetUIByAllUIDic<TopDataPanel>()) top->PlayEff(id);
  }
}

void StorePanel::GrantUnconsumedPurchases() {
  // Each id takes the same path as a fresh purchase. The returned bool tells whether goods were
  // granted, and is false for an id outside the product list.
  StoreIAPSDkMgr::Ins()->GrantUnconsumed(
      [](const std::string& id) { return FunctionMerge::ShowUI<StorePanel>()->BuyGoods_succed(id); });
}

}  // namespace Korvel
