/*
 * Runs the daily gem reward of the VIP screen and feeds its gem and experience entries. OnInit
 * wires the buttons; OnShow fetches the save record again and redraws from it. Two saved fields
 * drive the daily button: the date of the last taking and a flag for the extra after a video.
 * DailyPress changes them, then VIPOnShow and SetDayliyGemCount redraw from them. The entries
 * handle their own presses, and a gem claim calls back into this screen for a redraw or a reset.
 */
#include "game/store/StorePanel_Vip.h"

#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/shop/TipsMgr.h"

namespace Korvel {

void StorePanel_Vip::OnInit() {
  if (close_btn) close_btn->onClick.AddListener([this] { ClosePanel(); });
  if (award_btn)
    award_btn->onClick.AddListener([this] {
      MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_Click);
      Controls::Show(award_btn.get(), false);
      for (const auto& [id, amount] : awardEff) TipsMgr::Ins()->SetResEff(id, amount);
      awardEff.clear();
    });
  // The record and the config row must both be in place before SetDayliyGemCount below, which
  // reads them.
  storeSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  StoreConst_proper = StoreConfig_DataGetter::GetDataByIndex(0);
  Controls::Say(dailyName_Text.get(), LanguageMgr::GetTranstion(48, 38));
  Controls::Say(gemTitle_Text.get(), LanguageMgr::GetTranstion(73, 1));
  Controls::Say(expTitle_Text.get(), LanguageMgr::GetTranstion(48, 66));
  SetDayliyGemCount();
  if (daily_btn) daily_btn->onClick().AddListener([this] { DailyPress(); });
  for (int i = 0; i < static_cast<int>(GemItemArray.size()); ++i)
    if (GemItemArray[i]) GemItemArray[i]->Setup(i);
  for (int i = 0; i < static_cast<int>(ExpItemArray.size()); ++i)
    if (ExpItemArray[i]) ExpItemArray[i]->Setup(i);
}

void StorePanel_Vip::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<StorePanel_VipData>(data);
  // The screen outlives a save replaced by a load; its record is the live one.
  storeSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  SetDayliyGemCount();
  VIPOnShow(false);
  FlashGemItems();
  for (int i = 0; i < static_cast<int>(ExpItemArray.size()); ++i)
    if (ExpItemArray[i]) ExpItemArray[i]->Flash(i);
}

bool StorePanel_Vip::TakenToday() const {
  return storeSave && TimeHelp::IsSameDayAndMonth(storeSave->DailyGiftPack.ToTimePoint());
}

// With resfh true the award overlay is left as it is. The daily button has three states: not taken
// today, taken with the video extra still open (ad icon shown), and both taken (greyed, no tip).
void StorePanel_Vip::VIPOnShow(bool resfh) {
  if (!resfh) Controls::Show(award_btn.get(), false);
  if (!storeSave) return;
  const bool today = TakenToday();
  if (today && storeSave->DailyGiftPack_playAds) {
    Controls::Say(dailyDesc_Text.get(), LanguageMgr::GetTranstion(48, 27));
    Controls::Show(dailyTip_obj.get(), false);
    Controls::Show(dailyAdIcon_obj.get(), false);
    if (daily_btn) daily_btn->SetGray();
  } else {
    Controls::Say(dailyDesc_Text.get(), LanguageMgr::GetTranstion(48, 48));
    Controls::Show(dailyTip_obj.get(), true);
    Controls::Show(dailyAdIcon_obj.get(), today);
    if (daily_btn) daily_btn->SetNormal();
  }
}

// Shows the table's amount until today's plain reward is taken, then the 50 of the video extra,
// which stays up after the extra is taken too.
void StorePanel_Vip::SetDayliyGemCount() {
  Controls::Say(dailyCount_Text.get(),
                std::to_string(TakenToday() ? kAdExtraGems : StoreConst_proper.VipDailyGemReward));
}

void StorePanel_Vip::DailyPress() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_Click);
  if (!storeSave) return;
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (!TakenToday()) {
    mgr->SetResNum(2, StoreConst_proper.VipDailyGemReward, true);
    // The flag may still be true from an earlier day. Next to today's date it would read as both
    // rewards taken and block the video, so it is cleared together with the new date.
    storeSave->DailyGiftPack_playAds = false;
    storeSave->DailyGiftPack = GameNow();
    VIPOnShow(false);
    SetDayliyGemCount();
    return;
  }
  if (storeSave->DailyGiftPack_playAds) return;
  // The extra is credited inside the callback, so the press by itself gives no gems.
  AdsManager::Ins()->RequestAd(
      [this] {
        PlayerDataMgr::Ins()->SetResNum(2, kAdExtraGems, true);
        storeSave->DailyGiftPack_playAds = true;
        storeSave->DailyGiftPack = GameNow();
        VIPOnShow(false);
        SetDayliyGemCount();
        FlashGemItems();
      },
      nullptr, AdPlacement::ad_VipDailyReward);
  FlashGemItems();
}

void StorePanel_Vip::FlashGemItems() {
  for (int i = 0; i < static_cast<int>(GemItemArray.size()); ++i)
    if (GemItemArray[i]) GemItemArray[i]->Flash(i);
}

void StorePanel_Vip::ResetAllGemItem() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save) return;
  for (size_t i = 0; i < GemItemArray.size(); ++i) {
    // Flags and counts are cleared together: with the counts left standing, the tiers would be
    // open to claim again at once. The size checks allow for shorter arrays in the save.
    if (i < save->isTakeWatchAD_Reward.size()) save->isTakeWatchAD_Reward[i] = false;
    if (i < save->watchADCountArray.size()) save->watchADCountArray[i] = 0;
  }
  FlashGemItems();
}

void StorePanel_Vip::BuyGoods_fail(const std::string& /*productId*/) {
  TipsMgr::Ins()->OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstion(42, 11));
}

}  // namespace Korvel
