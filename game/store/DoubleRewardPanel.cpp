/*
 * Drives the double-income popup from one StoreDataSave record, which holds the time left, the
 * marker count and the flags. OnShow fetches the record, starts a new day's count and picks the
 * side offer. A press on the main button goes through Accept, which settles how the extension is
 * paid for, to Extend, which adds the time. RefreshText draws the whole state, and Update then
 * keeps the bar and clock moving until the time runs out. Accept, Extend, RefreshText and Update
 * do nothing while storeSave is null.
 */
#include "game/store/DoubleRewardPanel.h"

#include "game/core/boot/InputTestMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
// A null or short giftPack array counts as "not bought", so the index never runs past its end.
bool Bought(const StoreDataSave& s, size_t pack) {
  return !s.giftPack.IsNull() && pack < s.giftPack.size() && s.giftPack[pack];
}
}  // namespace

void DoubleRewardPanel::Fields(DoubleRewardPanel& p, engine::FieldIO& io) {
  io("adsFreeHeight", p.adsFreeHeight);
  io("adsHeight", p.adsHeight);
  io("Close_btn", p.Close_btn);
  io("BG_btn", p.BG_btn);
  io("Ad_Nbtn", p.Ad_Nbtn);
  io("title_text", p.title_text);
  io("RewardDesc_Text", p.RewardDesc_Text);
  io("MaxTimeFill_Text", p.MaxTimeFill_Text);
  io("RewardDesc2_Text", p.RewardDesc2_Text);
  io("Profit_Text", p.Profit_Text);
  io("playAdGetJewelNum_Text", p.playAdGetJewelNum_Text);
  io("playAdGetJewelDec_Text", p.playAdGetJewelDec_Text);
  io("playAdGetJewelDec2_Text", p.playAdGetJewelDec2_Text);
  io("AdBtn_Text", p.AdBtn_Text);
  io("Time_Text", p.Time_Text);
  io("AdIcon_Nimg", p.AdIcon_Nimg);
  io("TimeFill_img", p.TimeFill_img);
  io("MidPanel_rect", p.MidPanel_rect);
  io("AdGemGroup_obj", p.AdGemGroup_obj);
  io("vipMonthlyCard", p.vipMonthlyCard);
  // The serialized names count from 1 while the arrays count from 0: tabCount[0] is bound as
  // "tabCount1".
  for (size_t i = 0; i < kMarkers; ++i) io("tabCount" + std::to_string(i + 1), p.tabCount[i]);
  for (size_t i = 0; i < 2; ++i) io("doubleTime_Eff" + std::to_string(i + 1), p.doubleTime_Eff[i]);
}

void DoubleRewardPanel::OnInit() {
  const AppConst_Property& k = Const_DataGetter::Data();
  const std::string bonus = CompositeFormat("+{0}%", {k.DoubleIncomeBonus});
  Controls::Say(title_text.get(), LanguageMgr::GetTranstion(54, 1));
  Controls::Say(RewardDesc_Text.get(), LanguageMgr::GetTranstion(54, 2));
  Controls::Say(MaxTimeFill_Text.get(), LanguageMgr::GetTranstion(54, 4, {kMaxSeconds / 60}));
  Controls::Say(RewardDesc2_Text.get(), LanguageMgr::GetTranstion(54, 3, {bonus}));
  Controls::Say(Profit_Text.get(), bonus);
  Controls::Say(playAdGetJewelNum_Text.get(), std::to_string(k.AdGemReward));
  Controls::Say(playAdGetJewelDec_Text.get(), LanguageMgr::GetTranstion(54, 5));
  Controls::Say(playAdGetJewelDec2_Text.get(), LanguageMgr::GetTranstion(54, 6));
  auto close = [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    ClosePanel();
  };
  Controls::OnClick(Close_btn, close);
  Controls::OnClick(BG_btn, close);
  Controls::OnClick(Ad_Nbtn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    Accept();
  });
  if (vipMonthlyCard) vipMonthlyCard->uIBase = this;
}

void DoubleRewardPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<DoubleRewardPanelData>(data);
  storeSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  if (Time_Text) Time_Text->transform()->setLocalScale({1, 1, 1});
  if (!storeSave) return;
  // DoubleIncomeTime is stamped here and by each Extend. On a different date the marker count
  // starts again from 0, but DoubleIncome_DownTime is left alone, so time still running carries
  // over midnight. This has to come before RefreshText, which draws from these values.
  if (!TimeHelp::IsSameDate(storeSave->DoubleIncomeTime.ToTimePoint())) {
    storeSave->DoubleIncome_isReceive = false;
    storeSave->DoubleIncome_playAdsCount = 0;
    storeSave->DoubleIncomeTime = NetDateTime::FromTimePoint(TimeHelp::Now());
  }
  const bool adsFree = storeSave->freeAds;
  if (MidPanel_rect) MidPanel_rect->setSizeDelta({MidPanel_rect->sizeDelta().x, adsFree ? adsFreeHeight : adsHeight});
  Controls::Show(AdGemGroup_obj.get(), !adsFree);
  GlobalFunction::SetReturnKetEvent(Close_btn.get(), returnEventIndex);
  RefreshText();
  // The card shows the first offer not yet owned, in a fixed order: ad-free, then packs 0, 1 and
  // 2. With everything owned, or without a store, it is hidden.
  if (VipMonthlyCard* card = vipMonthlyCard.get()) {
    if (!InputTestMgr::Ins()->isHaveStore) {
      Controls::Show(card->gameObject(), false);
    } else if (!adsFree) {
      card->OnInit(StoreType::S_FreeAds);
    } else if (!Bought(*storeSave, 0)) {
      card->OnInit(StoreType::S_Gift1);
    } else if (!Bought(*storeSave, 1)) {
      card->OnInit(StoreType::S_Gift2);
    } else if (!Bought(*storeSave, 2)) {
      card->OnInit(StoreType::S_Gift3);
    } else {
      Controls::Show(card->gameObject(), false);
    }
  }
}

// Clearing begin stops Update from drawing until RefreshText sets it again on the next showing.
void DoubleRewardPanel::OnHide() {
  showui = begin = false;
  GlobalFunction::RemoveReturnKetEvent(Close_btn.get(), returnEventIndex);
}

void DoubleRewardPanel::Accept() {
  if (!storeSave) return;
  StoreDataSave& s = *storeSave;
  const AppConst_Property& k = Const_DataGetter::Data();
  // The flag is set before Extend because Extend ends in RefreshText, which reads it to switch the
  // button from its free label to the video one.
  if (!s.DoubleIncome_frist) {
    s.DoubleIncome_frist = true;
    Extend();
    return;
  }
  if (!s.freeAds) {
    // With all six markers lit the press claims gems instead of requesting a video. It adds no
    // time, and resetting the count makes the next press request a video again.
    if (!s.DoubleIncome_isReceive && s.DoubleIncome_playAdsCount >= kMarkers) {
      PlayerDataMgr::Ins()->SetJewel(k.AdGemReward, true);
      s.DoubleIncome_playAdsCount = 0;
      RefreshText();
      return;
    }
    // The time is added only from the ad's callback, so nothing changes in the save when the
    // request is made.
    AdsManager::Ins()->RequestAd([this] { Extend(); }, nullptr, AdPlacement::ad_doubleProfit);
    return;
  }
  if (s.DoubleIncome_DownTime == 0) {
    Extend();
  } else if (!PlayerDataMgr::Ins()->CheckJewel(k.FreeAdGemUsage, true)) {
    TipsMgr::Ins()->OpenTips_JewelNotEnough();
  } else {
    // The gems went with the test above, in one step.
    Extend();
  }
}

// Adds one step of time, however it was paid for, so the payment must be settled by the caller.
// DoubleIncome_maxTime gathers the steps of one unbroken run and starts again from 0 once the
// countdown has run out.
void DoubleRewardPanel::Extend() {
  if (!storeSave) return;
  StoreDataSave& s = *storeSave;
  if (engine::ParticleSystem* eff = doubleTime_Eff[0].get()) eff->Play();
  if (s.DoubleIncome_DownTime <= 0) {
    s.DoubleIncome_DownTime = 0;
    s.DoubleIncome_maxTime = 0;
  }
  const int step = Const_DataGetter::Data().DoubleIncomeDuration * 60;
  s.DoubleIncome_DownTime += static_cast<float>(step);
  s.DoubleIncome_maxTime += step;
  // Time over the hour is lost. With a step of 600 seconds and 3300 left, the sum of 3900 is cut
  // to 3600.
  if (s.DoubleIncome_DownTime > kMaxSeconds) {
    s.DoubleIncome_DownTime = kMaxSeconds;
    s.DoubleIncome_maxTime = kMaxSeconds;
  }
  s.DoubleIncomeTime = NetDateTime::FromTimePoint(TimeHelp::Now());
  if (!s.freeAds) {
    // The count is read before it rises, so the effect plays on the marker about to light: at a
    // count of 2 that is tabCount[2], the third. The free first extension is counted as well.
    // Ad-free owners collect no markers.
    const int at = s.DoubleIncome_playAdsCount;
    if (at >= 0 && at < kMarkers && tabCount[static_cast<size_t>(at)])
      if (engine::ParticleSystem* eff = doubleTime_Eff[1].get()) {
        eff->transform()->setPosition(tabCount[static_cast<size_t>(at)]->transform()->position());
        eff->Play();
      }
    s.DoubleIncome_playAdsCount += 1;
  }
  if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->ShowDoubleIncome();
  RefreshText();
}

// Redraws everything that depends on the record. It also sets begin, which lets Update run, and
// showui, which tells Update that the expired state is already drawn.
void DoubleRewardPanel::RefreshText() {
  if (!storeSave) return;
  const StoreDataSave& s = *storeSave;
  showui = begin = true;
  const bool adIcon = s.DoubleIncome_frist && !s.freeAds;
  Controls::Show(AdIcon_Nimg.get(), adIcon);
  if (adIcon && AdIcon_Nimg) AdIcon_Nimg->SetSprite(0);
  Controls::Say(AdBtn_Text.get(), LanguageMgr::GetTranstion(1, adIcon ? 46 : 11));
  const float left = s.DoubleIncome_DownTime;
  // The bar is measured against the full hour and not against the time granted: 900 seconds left
  // fills 0.25 of it.
  if (TimeFill_img) TimeFill_img->setFillAmount(left > 0 ? left / kMaxSeconds : 0);
  Controls::Say(Time_Text.get(), left > 0 ? FunctionMerge::TimeToString(left) : "00:00");
  for (size_t i = 0; i < kMarkers; ++i)
    Controls::Show(tabCount[i].get(), static_cast<int>(i) < s.DoubleIncome_playAdsCount);
  // This must come after the general button setup above, since it overrides the icon and label
  // once the gems can be claimed.
  if (!s.DoubleIncome_isReceive && s.DoubleIncome_playAdsCount > kMarkers - 1) {
    Controls::Show(AdIcon_Nimg.get(), false);
    Controls::Say(AdBtn_Text.get(), LanguageMgr::GetTranstion(1, 47));
  }
}

void DoubleRewardPanel::Update() {
  if (!begin || !storeSave) return;
  const float left = storeSave->DoubleIncome_DownTime;
  if (left > 0) {
    showui = false;
    if (TimeFill_img) TimeFill_img->setFillAmount(left / kMaxSeconds);
    Controls::Say(Time_Text.get(), FunctionMerge::TimeToString(left));
  }
  // showui is false only after a frame with time left, so the redraw at zero happens once:
  // RefreshText sets it back to true, and later frames skip this line.
  if (!showui && left <= 0) RefreshText();
}

}  // namespace Korvel
