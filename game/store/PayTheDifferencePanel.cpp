/*
 * Offers three ways to close a gold shortfall: a video with a daily limit, gems for exactly the
 * missing gold, or gems for a set number of minutes' revenue. SetGoldText works out amounts and
 * prices at each opening and keeps makeGold and curJewel for PurchaseGold1. Both gem purchases
 * pass PayLocked first, whose timer Update runs down, while the video is limited by the saved
 * makeFullCount. The save must exist before the screen opens; MakeFullMgr checks that.
 */
#include "game/store/PayTheDifferencePanel.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
// A constants list with too few entries reads as 0 minutes, 0 videos or 0 gems.
int32_t Entry(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }
bool AdsFree() {
  const StoreDataSave* s = PlayerDataMgr::Ins()->GetStoreDataSave();
  return s && s->freeAds;
}
}  // namespace

void PayTheDifferencePanel::Fields(PayTheDifferencePanel& p, engine::FieldIO& io) {
  io("closeBg_btn", p.closeBg_btn);
  io("close_btn", p.close_btn);
  io("HeadName_Text", p.HeadName_Text);
  io("Desc_Text", p.Desc_Text);
  io("AdsTillet1_Text", p.AdsTillet1_Text);
  io("Ads1Gold_Text", p.Ads1Gold_Text);
  io("Ads1Num_Text", p.Ads1Num_Text);
  io("Ads1_nbtn", p.Ads1_nbtn);
  io("Ads1_obj", p.Ads1_obj);
  io("Ads1Btn_Text", p.Ads1Btn_Text);
  io("Gem1_Text", p.Gem1_Text);
  io("MakeCount_Text", p.MakeCount_Text);
  io("Gem1_nbtn", p.Gem1_nbtn);
  io("gem1Num_Text", p.gem1Num_Text);
  io("gold2_Text", p.gold2_Text);
  io("gold2Time_Text", p.gold2Time_Text);
  io("Gem2_nbtn", p.Gem2_nbtn);
  io("gem2num_Text", p.gem2num_Text);
}

// The price is ipm for up to baseTime minutes of revenue, and ipm more for each minute beyond. A
// gap of 1,010 at 100 a minute rounds up to 11 minutes; with baseTime 5 and ipm 2 that costs 2 + 2
// x 6 = 14.
int32_t PayTheDifferencePanel::GapJewelPrice(const BigInt& gap, const BigInt& revenue, int32_t baseTime, int32_t ipm) {
  const float ratio = GlobalFunction::DivisionMethod(gap, revenue);
  // With no revenue the ratio is endless (or 0/0): no extra minutes, and
  // nothing that is not a number reaches an int.
  if (!std::isfinite(ratio)) return ipm;
  const int32_t minutes = FunctionMerge::CeilToInt(ratio);
  if (minutes <= baseTime) return ipm;
  // Worked out in double from a 64-bit minute difference, so a huge gap is limited by
  // SaturateToInt instead of overflowing an int.
  return SaturateToInt(static_cast<double>(ipm) + static_cast<double>(ipm) * (int64_t{minutes} - baseTime));
}

void PayTheDifferencePanel::OnInit() {
  Controls::Say(HeadName_Text.get(), LanguageMgr::GetTranstion(70, 1));
  Controls::Say(Desc_Text.get(), LanguageMgr::GetTranstion(70, 2));
  Controls::Say(AdsTillet1_Text.get(), LanguageMgr::GetTranstion(70, 3));
  Controls::Say(Ads1Btn_Text.get(), LanguageMgr::GetTranstion(70, 4));
  Controls::Say(Gem1_Text.get(), LanguageMgr::GetTranstion(70, 5));
  Controls::OnClick(closeBg_btn, [this] { Close(); });
  Controls::OnClick(close_btn, [this] { Close(); });
  if (Ads1_nbtn) Ads1_nbtn->AddListener([this] { WatchAds(); });
  if (Gem1_nbtn) Gem1_nbtn->AddListener([this] { PurchaseGold1(); });
  if (Gem2_nbtn) Gem2_nbtn->AddListener([this] { PurchaseGold2(); });
}

void PayTheDifferencePanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<PayTheDifferencePanelData>(data);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(close_btn.get());
  // Starts the lock at each opening, so gem purchases are refused until it has run out.
  payLock = kPayLock;
  SetGoldText();
}

void PayTheDifferencePanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(close_btn.get()); }

void PayTheDifferencePanel::Update() {
  if (payLock > 0) payLock -= engine::Time::unscaledDeltaTime();
}

// A refused tap restarts the wait, so steady tapping keeps the lock on; once it has run out, a tap
// passes without setting it again.
bool PayTheDifferencePanel::PayLocked() {
  if (payLock <= 0) return false;
  payLock = kPayLock;
  return true;
}

void PayTheDifferencePanel::Close() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
  ClosePanel();
}

void PayTheDifferencePanel::SetGoldText() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  PlayerData& save = *mgr.data;
  const AppConst_Property& k = Const_DataGetter::Data();
  const int32_t adMinutes = Entry(k.GoldGapAD, 0), adsPerDay = Entry(k.GoldGapAD, 1);
  const int32_t buyMinutes = Entry(k.GoldGapBUY, 0), buyGems = Entry(k.GoldGapBUY, 1);
  const BigInt revenue = mgr.GetShoppingMallRevenue(-1);

  // Refills the day's videos when the last one was rewarded on another day; it has to run before
  // the count is shown and the button greyed. With 5 a day, two views leave 3/5, and the next
  // day's opening shows 5/5.
  if (!TimeHelp::IsSameDayAndMonth(save.makeFullTime.ToTimePoint())) save.makeFullCount = adsPerDay;
  Controls::Say(Ads1Gold_Text.get(), GlobalFunction::NumberExtension(revenue * adMinutes));
  Controls::Show(Ads1_obj.get(), !AdsFree());
  Controls::Say(Ads1Num_Text.get(), CompositeFormat("{0}/{1}", {save.makeFullCount, adsPerDay}));
  if (Ads1_nbtn) save.makeFullCount <= 0 ? Ads1_nbtn->SetGray() : Ads1_nbtn->SetNormal();

  // The record holds the full price: 1,000 asked with 300 held leaves 700 to make up.
  makeGold = (mPanelData ? mPanelData->gold : BigInt(0)) - mgr.GetGold(-1);
  Controls::Say(MakeCount_Text.get(), GlobalFunction::NumberExtension(makeGold));
  curJewel = GapJewelPrice(makeGold, revenue, k.GoldGapBaseTime, k.GoldGapAndIPM);
  Controls::Say(gem1Num_Text.get(), std::to_string(curJewel));
  if (Gem1_nbtn) Gem1_nbtn->CheckJewel(curJewel);

  Controls::Say(gold2_Text.get(), GlobalFunction::NumberExtension(revenue * buyMinutes));
  Controls::Say(gold2Time_Text.get(), CompositeFormat("{0}{1}", {buyMinutes, LanguageMgr::GetTranstion(1, 2)}));
  Controls::Say(gem2num_Text.get(), CompositeFormat("{0}", {buyGems}));
  if (Gem2_nbtn) Gem2_nbtn->CheckJewel(buyGems);
}

void PayTheDifferencePanel::WatchAds() {
  if (PlayerDataMgr::Ins()->data->makeFullCount <= 0) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  // Owners of the ad-free pass get the reward without a video, but it still uses up one of the
  // day's count.
  if (AdsFree()) {
    AdReward();
    return;
  }
  AdsManager::Ins()->RequestAd([this] { AdReward(); }, nullptr, AdPlacement::ad_MakeFull);
}

void PayTheDifferencePanel::AdReward() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // The date goes with the count: without it the next opening would find an old day and refill the
  // count just used.
  mgr.data->makeFullTime = NetDateTime::FromTimePoint(TimeHelp::Now());
  mgr.data->makeFullCount -= 1;
  mgr.SetGold(mgr.GetShoppingMallRevenue(-1) * Entry(Const_DataGetter::Data().GoldGapAD, 0), true, -1);
  ClosePanel();
}

void PayTheDifferencePanel::PurchaseGold1() {
  if (PayLocked()) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Uses the price and amount that SetGoldText stored, so the deal stays as shown even if gold or
  // revenue changes meanwhile.
  if (!mgr.CheckJewel(curJewel, true)) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  mgr.SetGold(makeGold, true, -1);
  ClosePanel();
}

void PayTheDifferencePanel::PurchaseGold2() {
  if (PayLocked()) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const AppConst_Property& k = Const_DataGetter::Data();
  if (!mgr.CheckJewel(Entry(k.GoldGapBUY, 1), true)) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  // Unlike the first gem offer, this reads the revenue at the tap, so the gold can differ from the
  // label if revenue has changed since the opening.
  mgr.SetGold(mgr.GetShoppingMallRevenue_Min(static_cast<float>(Entry(k.GoldGapBUY, 0))), true, -1);
  ClosePanel();
}

}  // namespace Korvel
