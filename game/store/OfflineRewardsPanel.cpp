/*
 * Turns the minutes since the chapter's stamped offline time into gold and pays it out. Showing
 * the screen resets the multiplier and calls Refresh, which measures the absence, prices it
 * through OfflineEarnings and has FillTexts draw the result. The buttons for continuing, closing,
 * the video and the ad-free bonus end in Pay, differing in the multiplier they leave in
 * revenueMuil. Pay then stamps a new offline time, from which the next Refresh counts.
 */
#include "game/store/OfflineRewardsPanel.h"

#include <cmath>

#include "game/core/boot/InputTestMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TechSkillManage.h"
#include "game/store/AFKModePanel.h"
#include "game/store/StorePanel_Vip.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/StoreConfig.h"

namespace Korvel {

namespace {
void Sound(MusicEffType type) { MusicMgr::Ins()->PlayMusicEff(type); }

// Segments after the first hour, between the breakpoints 60, 120, 240, 360, 480, 600.
constexpr int32_t kSegmentLength[] = {60, 120, 120, 120, 120};

// A table with too few rates pays nothing for the segments it lacks instead of being read past its
// end.
float Rate(const FloatArray& rates, size_t k) { return k < rates.size() ? rates[k] : 0.0f; }

bool StoreAvailable() { return InputTestMgr::Ins()->isHaveStore; }

// Gives 0 when chapter 1 or its room list does not exist, which keeps the card offer in Refresh
// hidden.
int32_t ChapterOneRooms() {
  const ChapterData* c = PlayerDataMgr::Ins()->GetChapter(1);
  return !c || c->shopRoomSaveList.IsNull() ? 0 : c->shopRoomSaveList.Count();
}
}  // namespace

BigInt OfflineRewardsPanel::OfflineEarnings(int32_t minutes, const BigInt& revenue, bool monthlyCard,
                                            float bonusMinutes) {
  const AppConst_Property& k = Const_DataGetter::Data();
  const int32_t cap = static_cast<int32_t>(bonusMinutes) + (monthlyCard ? 600 : 120);
  int32_t t = minutes > cap ? cap : minutes;
  BigInt total = 0;
  // Every exit goes through here. The card's factor comes before the floor, so the floor itself is
  // not multiplied, and an absence of 0 minutes still yields one minute's revenue.
  auto done = [&] {
    if (monthlyCard) total = GlobalFunction::Multiplication(total, k.OfflineShopIncome);
    return total < revenue ? revenue : total;
  };
  if (t <= 60) {
    total += GlobalFunction::Multiplication(revenue * t, k.OfflineRewardsBonus);
    return done();
  }
  total += GlobalFunction::Multiplication(revenue * 60, k.OfflineRewardsBonus);
  t -= 60;
  // Uses up t segment by segment, one rate each. With the card, 300 minutes leave 240 after the
  // first hour: 60 at rate 0, 120 at rate 1 and the last 60 at rate 2, where t fits the segment
  // and the sum is finished.
  for (size_t s = 0; s < 5; ++s) {
    const int32_t length = kSegmentLength[s];
    if (t <= length) {
      total += GlobalFunction::Multiplication(revenue, Rate(k.OfflineRewards, s) * static_cast<float>(t));
      return done();
    }
    total += GlobalFunction::Multiplication(revenue, Rate(k.OfflineRewards, s) * static_cast<float>(length));
    t -= length;
  }
  // Reached only when more than 600 minutes count, which takes bonus minutes on top of the card's
  // cap, or over 480 of them without the card.
  total += GlobalFunction::Multiplication(revenue, Rate(k.OfflineRewards, 5) * static_cast<float>(t));
  return done();
}

std::string OfflineRewardsPanel::MinutesText(int32_t minutes) {
  if (minutes >= 60)
    return std::to_string(minutes / 60) + LanguageMgr::GetTranstion(1, 1) + std::to_string(minutes % 60) +
           LanguageMgr::GetTranstion(1, 2);
  return std::to_string(minutes) + LanguageMgr::GetTranstion(1, 2);
}

void OfflineRewardsPanel::OnInit() {
  if (Continue_btn)
    Continue_btn->onClick.AddListener([this] {
      Sound(MusicEffType::M_Click);
      Pay();
    });
  // Closing pays as well, so leaving the screen this way does not forfeit the gold.
  if (CloseBtn_Btn)
    CloseBtn_Btn->onClick.AddListener([this] {
      Sound(MusicEffType::M_CloseUIPanel);
      Pay();
      if (FunctionMerge::CheckUIIsShow<AFKModePanel>()) FunctionMerge::HideUI<AFKModePanel>();
    });
  if (Ad_Btn)
    Ad_Btn->onClick.AddListener([this] {
      Sound(MusicEffType::M_Click);
      // The multiplier is raised only in the reward callback; the other callback does nothing, so
      // the plain payment stays on offer.
      AdsManager::Ins()->RequestAd(
          [this] {
            revenueMuil = Const_DataGetter::Data().OfflinePlayAdMultiplier;
            Sound(MusicEffType::M_CloseUIPanel);
            Pay();
          },
          [] {}, AdPlacement::ad_offline);
    });
  // FillTexts offers this button only to owners of the ad-free pass, so its multiplier applies at
  // once, without a video.
  if (Jewel_Nbtn)
    Jewel_Nbtn->onClick.AddListener([this] {
      revenueMuil = static_cast<float>(Const_DataGetter::Data().OfflineGemMultiplier);
      Pay();
    });
  if (Buy_Nbtn)
    Buy_Nbtn->onClick().AddListener([this] {
      Sound(MusicEffType::M_Click);
      StorePanel_Vip* vip = FunctionMerge::GetShowingUI<StorePanel_Vip>();
      if (!vip) vip = FunctionMerge::ShowUI<StorePanel_Vip>();
      if (!vip) return;
      // Lifted onto this screen's layer, in front of it.
      vip->transform()->SetParent(transform()->parent(), false);
      vip->transform()->SetAsLastSibling();
    });

  Controls::Say(Title_Text.get(), LanguageMgr::GetTranstion(38, 1));
  Controls::Say(ContinueBtn_Text.get(), LanguageMgr::GetTranstion(38, 2));
  Controls::Say(JewelBtn_Text.get(), LanguageMgr::GetTranstion(38, 3));
  Controls::Say(AdBtn_Text.get(), LanguageMgr::GetTranstion(38, 3));
  Controls::Say(VIPAward1Dec_Text.get(), LanguageMgr::GetTranstion(48, 11));
  Controls::Say(VIPAward2Dec_Text.get(), LanguageMgr::GetTranstion(48, 12));
  Controls::Say(BuyBtn_Text.get(), LanguageMgr::GetTranstion(48, 14));
  const StoreConfig_PropertyBase& store = StoreConfig_DataGetter::GetDataByIndex(0);
  Controls::Say(VIPAward1_Text.get(), std::to_string(store.MonthlyPassInstantGem));
  Controls::Say(VIPAward2_Text.get(), std::to_string(store.MonthlyPassDailyItemAmount1));
  Controls::Say(JewelCount_text.get(), GlobalFunction::NumberExtension(Const_DataGetter::Data().OfflineGemBonus));
  Controls::Show(Jewel_Nbtn.get(), false);
}

void OfflineRewardsPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<OfflineRewardsPanelData>(data);
  Sound(MusicEffType::M_openUIPanel);
  // Has to precede Refresh, since FillTexts picks the bonus buttons by this value; one left from
  // an earlier opening would also multiply a plain payment.
  revenueMuil = 1;
  Refresh();
  Controls::Show(AdIcon_obj.get(), !PlayerDataMgr::Ins()->GetFreeOfAds());
  Controls::Say(bonusx2Dec_text.get(), LanguageMgr::GetTranstion(38, 11));
  transform()->SetAsLastSibling();
  Controls::Show(Ad_Btn.get(), true);
}

void OfflineRewardsPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(Continue_btn.get(), returnEventIndex); }

void OfflineRewardsPanel::Refresh() {
  if (FunctionMerge::CheckUIIsShow<AFKModePanel>()) FunctionMerge::HideUI<AFKModePanel>();
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  const bool card = mgr->GetMonthlyCard();
  Controls::Say(Name_Text.get(), card ? LanguageMgr::GetTranstion(38, 13) : LanguageMgr::GetTranstion(38, 6));
  // The card is offered only where the store exists, to a player without it who has at least three
  // rooms in chapter 1.
  Controls::Show(NotBuyBG_obj.get(), StoreAvailable() && !card && ChapterOneRooms() > 2);
  // The difference is in seconds and the fraction of a minute is dropped: 7,290 seconds count as
  // 121 minutes.
  offlineTime = TimeHelp::TimeDuration(TimeHelp::Now(), mgr->GetOfflineTime(-1)) / 60;
  const float bonus = TechSkillManage::GetSkillBonusCount(TechSkillType::skill_4);
  const BigInt revenue = mgr->GetShoppingMallRevenue(-1);
  goldRevenue = OfflineEarnings(offlineTime, revenue, card, bonus);
  transform()->SetAsLastSibling();
  FillTexts(bonus);
  if (goldRevenue <= 0) goldRevenue = revenue;
  GlobalFunction::SetReturnKetEvent(Continue_btn.get(), returnEventIndex);
}

void OfflineRewardsPanel::FillTexts(float bonusMinutes) {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  const bool card = mgr->GetMonthlyCard();
  const bool adFree = mgr->GetFreeOfAds();
  if (!StoreAvailable()) {
    Controls::Show(NotBuyBG_obj.get(), false);
  } else if (Buy_Nbtn) {
    if (card)
      Buy_Nbtn->SetMaxLevSprite();
    else
      Buy_Nbtn->SetNormal();
  }
  Controls::Say(Desc_Text.get(), "<size=24>02:00:00</size>\r\n<color=#05A339>10:00:00</color>");
  Controls::Say(Revenue_Text.get(), GlobalFunction::NumberExtension(goldRevenue));
  Controls::Say(x2Text_textM.get(), GlobalFunction::NumberExtension(BigInt(goldRevenue * 2)));
  const bool plain = static_cast<int32_t>(revenueMuil) == 1;
  Controls::Show(Ad_Btn.get(), plain && !adFree);
  Controls::Show(Jewel_Nbtn.get(), plain && adFree);
  Controls::Say(curOfflineTime_Text.get(), LanguageMgr::GetTranstion(38, 4, {MinutesText(offlineTime)}));
  // OfflineEarnings works out its own cap from 600 or 120, so a changed limit has to be made in
  // both places for the screen to match the payment.
  const int32_t full = card ? 600 : Const_DataGetter::Data().OfflineDuration;
  const int32_t limit = static_cast<int32_t>(bonusMinutes) + full;
  const int32_t shown = offlineTime > limit ? limit : offlineTime;
  // Cast before dividing, since whole-number division would leave the bar empty until the full
  // time is reached.
  if (TimeFill_img && full > 0) TimeFill_img->setFillAmount(static_cast<float>(shown) / static_cast<float>(full));
  Controls::Say(MaxTime_Text.get(), LanguageMgr::GetTranstion(38, 7) + std::to_string(limit / 60) +
                                        LanguageMgr::GetTranstion(1, 1) + std::to_string(limit % 60) +
                                        LanguageMgr::GetTranstion(1, 2));
  Controls::Say(Tips_Text.get(), LanguageMgr::GetTranstion(38, 5, {MinutesText(shown), MinutesText(limit)}));
}

// Writes the multiplied amount back into goldRevenue, so the plain amount exists again only after
// the next Refresh. With 500 earned and a multiplier of 3, 1,500 is paid.
void OfflineRewardsPanel::Pay() {
  goldRevenue = GlobalFunction::Multiplication(goldRevenue, revenueMuil);
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  mgr->SetGold(goldRevenue, true);
  ClosePanel();
  mgr->SetOfflineTime(-1);
}

}  // namespace Korvel
