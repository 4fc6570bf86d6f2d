/*
 * Shows one right-side offer, works out its amounts and carries out the player's answer. OnShow
 * finds the table row and saved record for the event type and pauses the event before FillTexts
 * draws them. The button then leads to Accept, directly or after a video, while the close buttons
 * lead to Close. FillTexts leaves its amounts in the shared record, where Accept and later
 * openings find them. OnHide resumes the event, so both exits end the pause.
 */
#include "game/store/HomePageEventPanel_RightAds.h"

#include <algorithm>

#include "engine/templates/FieldIO.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/format/DotNetRound.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsEventMgr_Right.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/AdsSave_Right.h"
#include "game/shop/TechSkillManage.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
using Controls::Say;

// A table row with too few values reads as 0 here instead of past its end.
float At(const FloatArray& values, size_t i) { return i < values.size() ? values[i] : 0.0f; }
void Sprite(const engine::Ref<ComSprite>& s, int index) {
  if (ComSprite* sprite = s.get()) sprite->SetSprite(index);
}
}  // namespace

void HomePageEventPanel_RightAds::Fields(HomePageEventPanel_RightAds& p, engine::FieldIO& io) {
  io("Close_btn", p.Close_btn);
  io("BgCloseBtn", p.BgCloseBtn);
  io("closeBG_btn", p.closeBG_btn);
  io("Ad_btn", p.Ad_btn);
  io("AdIcon_obj", p.AdIcon_obj);
  io("Btn_Text", p.Btn_Text);
  io("earnings_text", p.earnings_text);
  io("freeAds_obj", p.freeAds_obj);
  io("freeAdsName_Text", p.freeAdsName_Text);
  io("freeAds_Text", p.freeAds_Text);
  io("freeAdsBtn_Text", p.freeAdsBtn_Text);
  io("Icon_nimg", p.Icon_nimg);
  io("RewardBg_nimg", p.RewardBg_nimg);
  io("Name_Text", p.Name_Text);
  io("Dec_Text", p.Dec_Text);
  io("Profit_Text", p.Profit_Text);
  io("DecBg_obj", p.DecBg_obj);
}

// Without panel data the type falls back to the enum value 0. OnShow and OnHide both go through
// here, so mPanelData must not change while the screen is open, or OnHide would resume a different
// event from the one paused.
AdsEventType_Right HomePageEventPanel_RightAds::Type() const {
  return static_cast<AdsEventType_Right>(mPanelData ? mPanelData->touchType : 0);
}

// The way out without taking the offer. Accept hides the screen itself and calls CountPlayedAd0,
// so a screen visit is counted by one of the two calls.
void HomePageEventPanel_RightAds::Close() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
  FunctionMerge::HideUI<HomePageEventPanel_RightAds>();
  AdsManager::Ins()->CountPlayedAd1();
}

void HomePageEventPanel_RightAds::OnInit() {
  LanguageMgr::SetTranstion(earnings_text.get(), 47, 7);
  LanguageMgr::SetTranstion(freeAdsName_Text.get(), 48, 1);
  LanguageMgr::SetTranstion(freeAds_Text.get(), 48, 3);
  LanguageMgr::SetTranstion(freeAdsBtn_Text.get(), 48, 5);
  if (Close_btn) Close_btn->onClick.AddListener([this] { Close(); });
  if (BgCloseBtn) BgCloseBtn->onClick.AddListener([this] { Close(); });
  if (Ad_btn)
    Ad_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      const AdsEventType_Right type = Type();
      // frist_use is spent before Accept, so the next cash offer with this record goes through the
      // video request below.
      if (type == AdsEventType_Right::T_Reward && curAdSave && curAdSave->frist_use) {
        curAdSave->frist_use = false;  // the chapter's first cash offer needs no video
        Accept();
        return;
      }
      const AdPlacement placement = type == AdsEventType_Right::T_Celebration    ? AdPlacement::ad_touchAds3
                                    : type == AdsEventType_Right::T_AddCustomer ? AdPlacement::ad_touchAds2
                                                                                : AdPlacement::ad_touchAds1;
      // Accept runs from the success callback alone. The other callback is empty, so the screen
      // stays open and the offer can be tried again or closed.
      AdsManager::Ins()->RequestAd([this] { Accept(); }, [] {}, placement);
    });
}

void HomePageEventPanel_RightAds::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<HomePageEventPanel_RightAdsData>(data)) mPanelData = d;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(closeBG_btn.get(), returnEventIndex);
  const bool freeAds = mgr.GetFreeAds();
  Controls::Show(AdIcon_obj.get(), !freeAds);
  const AdsEventType_Right type = Type();
  touchAd_prop = &AdsBubble_DataGetter::GetDataByIndex(static_cast<int>(type));
  // Cleared first, so that a type with no record leaves null here and not the record of an earlier
  // opening. FillTexts, CashWithBonus and Accept all check for it.
  curAdSave = nullptr;
  if (auto* records = mgr.GetAllTouchAdSaveList(-1))
    if (auto* box = records->Find(type)) curAdSave = box->get();
  AdsEventMgr_Right::Ins()->PauseEvent(type, true);
  FillTexts();
  Controls::Show(freeAds_obj.get(), !freeAds);
  // Comes after the general icon rule above and overrides it: a first cash offer needs no video
  // even for a player without free ads.
  if (curAdSave && curAdSave->frist_use && type == AdsEventType_Right::T_Reward) Controls::Show(AdIcon_obj.get(), false);
}

void HomePageEventPanel_RightAds::OnHide() {
  AdsEventMgr_Right::Ins()->PauseEvent(Type(), false);
  GlobalFunction::RemoveReturnKetEvent(closeBG_btn.get(), returnEventIndex);
}

// The bonus is a percentage applied on each call and never stored in RevenuePer, so reopening the
// screen can't add it twice. With RevenuePer 1000 and a bonus of 20 the result is 1000 x 1.2 =
// 1200. Without a record it is 0.
BigInt HomePageEventPanel_RightAds::CashWithBonus() const {
  if (!curAdSave) return 0;
  const float bonus = TechSkillManage::GetSkillBonusCount(TechSkillType::skill_11);
  return GlobalFunction::Multiplication(curAdSave->RevenuePer, 1 + bonus * 0.01f);
}

void HomePageEventPanel_RightAds::FillTexts() {
  if (!touchAd_prop) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const AdsBubble_PropertyBase& row = *touchAd_prop;
  // Row IDs count from 1 and sprite indexes from 0.
  Sprite(Icon_nimg, row.ID - 1);
  Say(Name_Text.get(), LanguageMgr::GetTranstion(row.Name));
  Say(Dec_Text.get(), LanguageMgr::GetTranstion(row.Dec));
  Say(Profit_Text.get(), "");
  // Without a saved record the screen keeps the row's general texts; the amounts below need the
  // record.
  if (!curAdSave) return;
  AdsSave_Right& save = *curAdSave;
  switch (Type()) {
    case AdsEventType_Right::T_Celebration: {
      Sprite(RewardBg_nimg, 2);
      LanguageMgr::SetTranstion(Btn_Text.get(), 47, 11);
      // The table value is divided by 60 and rounded to two decimals for the text: 90 gives 1.5
      // and 100 gives 1.67.
      const double minutes = DotNet::RoundThroughDecimal(static_cast<double>(At(row.RweardValue, 0)) / 60, 2);
      Say(Dec_Text.get(), LanguageMgr::GetTranstion(47, 9, {minutes}));
      break;
    }
    case AdsEventType_Right::T_AddCustomer: {
      Sprite(RewardBg_nimg, 1);
      LanguageMgr::SetTranstion(Btn_Text.get(), 47, 12);
      // A positive count is an offer already worked out and is kept. Otherwise it is a base plus a
      // share per room: values 5 and 2 with 10 rooms give 5 + 2 x 10 = 25.
      if (save.surplusConsumersCount <= 0) {
        const auto* rooms = mgr.GetAllShopRoomData(-1);
        const int count = rooms && !rooms->IsNull() ? rooms->Count() : 0;
        save.surplusConsumersCount = static_cast<int32_t>(At(row.RweardValue, 0) + At(row.RweardValue, 1) * count);
      }
      const IntArray& limits = Const_DataGetter::Data().AdCustomerCount;
      // Applies to a kept count too, so a changed table limit takes effect on the next opening.
      // The first limit must not exceed the second, as std::clamp requires.
      if (limits.size() >= 2) save.surplusConsumersCount = std::clamp(save.surplusConsumersCount, limits[0], limits[1]);
      Say(Dec_Text.get(), LanguageMgr::GetTranstion(47, 8, {save.surplusConsumersCount}));
      Controls::Show(DecBg_obj.get(), true);
      break;
    }
    case AdsEventType_Right::T_Reward: {
      LanguageMgr::SetTranstion(Btn_Text.get(), 47, 12);
      Sprite(RewardBg_nimg, 0);
      // Zero or less means no amount is set yet; Accept writes -1 to get back to this state. A
      // positive amount stays fixed even if the revenue changes before the player accepts.
      if (save.RevenuePer <= 0) {
        save.RevenuePer = GlobalFunction::Multiplication(mgr.GetShoppingMallRevenue(-1), At(row.RweardValue, 0));
        if (mgr.GetFreeAds())
          save.RevenuePer = GlobalFunction::Multiplication(save.RevenuePer, Const_DataGetter::Data().FreeAdIncomeMultiplier);
        // The guaranteed minimum is compared after the free-ads multiplier, so the minimum itself
        // is not multiplied. An amount of 300 doubled to 600 is still raised to a minimum of 1000.
        if (save.RevenuePer < row.GuaranteedGold) save.RevenuePer = row.GuaranteedGold;
      }
      Say(Dec_Text.get(), "<color=#2DFF2D>+" + GlobalFunction::NumberExtension(CashWithBonus()) + "</color>");
      break;
    }
    default: break;
  }
}

// The state check makes a late or repeated ad answer harmless to the balance: once the record has
// left Start nothing is paid.
void HomePageEventPanel_RightAds::Accept() {
  if (!curAdSave || curAdSave->touchAdState != AdState_Right::Start) return;
  const AdsEventType_Right type = Type();
  if (type == AdsEventType_Right::T_Reward) {
    // Must run before RevenuePer is reset, because CashWithBonus reads it.
    PlayerDataMgr::Ins()->SetGold(CashWithBonus(), false, -1);
    curAdSave->RevenuePer = -1;
  }
  // Every type is handed on here, cash included. For customers and the celebration this call is
  // all that happens to the offer itself.
  AdsEventMgr_Right::Ins()->BeginDisposeIng(type);
  FunctionMerge::HideUI<HomePageEventPanel_RightAds>();
  AdsManager::Ins()->CountPlayedAd0();
}

}  // namespace Korvel
