/*
 * Runs the popup for two timed events, a building-value one (type 1) and a power one (type 2),
 * over one saved event record. Depending on the saved state, OnShow draws the offer, the countdown
 * or the result. The offer fixes a target range and a reward preview, Update watches the
 * countdown, and ShowResult1 or ShowResult2 works out the final reward. TakeReward pays it and
 * ends the event. The record's RewardRand carries the amount between these steps, so a result must
 * be drawn before the reward is taken.
 */
#include "game/store/HomePageEventPanel_LeftAds.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/FieldIO.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/EventAdSave_Lift.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/GameChapter.h"

namespace Korvel {

namespace {
using Controls::Say;

// A whole-number draw from a [low, high) pair; 0 without a pair.
int32_t Draw(const IntArray& pair) {
  return pair.size() >= 2 ? engine::Random::Global().IntHalfOpen(pair[0], pair[1]) : 0;
}
// Whole-number division, truncated; 0 for a divisor of 0.
BigInt WholeDiv(const BigInt& a, const BigInt& b) { return b == 0 ? BigInt(0) : BigInt(a / b); }
BigInt Revenue() { return PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1); }
// Every reward of the ad-free pass's owners is raised right after its base.
BigInt AdFree(const BigInt& amount) {
  return PlayerDataMgr::Ins()->GetFreeAds()
             ? GlobalFunction::Multiplication(amount, Const_DataGetter::Data().FreeAdIncomeMultiplier)
             : amount;
}
std::string Num(const BigInt& n) { return GlobalFunction::NumberExtension(n); }
void Sprite(const engine::Ref<ComSprite>& s, int index) {
  if (ComSprite* sprite = s.get()) sprite->SetSprite(index);
}
}  // namespace

void HomePageEventPanel_LeftAds::Fields(HomePageEventPanel_LeftAds& p, engine::FieldIO& io) {
  io("later_btn", p.later_btn);
  io("Close_btn", p.Close_btn);
  io("closeBG_btn", p.closeBG_btn);
  io("Event1Begin_btn", p.Event1Begin_btn);
  io("Reward_btn", p.Reward_btn);
  io("later2_btn", p.later2_btn);
  io("Award_Text", p.Award_Text);
  io("laterBtn_Text", p.laterBtn_Text);
  io("later2_Text", p.later2_Text);
  io("Reward_Text", p.Reward_Text);
  io("Title_Text", p.Title_Text);
  io("Dec_Text", p.Dec_Text);
  io("EventBg_obj", p.EventBg_obj);
  io("BeginGroup_obj", p.BeginGroup_obj);
  io("Requirement_Text", p.Requirement_Text);
  io("CurValueName_Text", p.CurValueName_Text);
  io("CurValue_Text", p.CurValue_Text);
  io("Begin_Text", p.Begin_Text);
  io("RequirementIcon_nimg", p.RequirementIcon_nimg);
  io("ValueIcon_nimg", p.ValueIcon_nimg);
  io("Range_Text", p.Range_Text);
  io("RewardPreview_Text", p.RewardPreview_Text);
  io("CostGold_Text", p.CostGold_Text);
  io("DownTime_obj", p.DownTime_obj);
  io("DownTime_Text", p.DownTime_Text);
  io("Result_obj", p.Result_obj);
  io("Ranking_obj", p.Ranking_obj);
  io("Grade_obj", p.Grade_obj);
  io("LastRanking_obj", p.LastRanking_obj);
  io("LastRanking_Text", p.LastRanking_Text);
  io("ResultTitle_Text", p.ResultTitle_Text);
  io("RewardIcon_nimg", p.RewardIcon_nimg);
  io("Change_Text", p.Change_Text);
  io("CurRanking_Text", p.CurRanking_Text);
  io("RewardNum_Text", p.RewardNum_Text);
  io("AdIcon_obj", p.AdIcon_obj);
  io("Confirm_Text", p.Confirm_Text);
  for (size_t i = 0; i < p.star.size(); ++i) io("star" + std::to_string(i) + "_img", p.star[i]);
}

// Gives 0 without a record, which matches neither event, so DrawEventView then draws nothing.
int32_t HomePageEventPanel_LeftAds::Type() const {
  return eventSave ? static_cast<int32_t>(eventSave->eventType) : 0;
}

void HomePageEventPanel_LeftAds::Close() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
  FunctionMerge::HideUI<HomePageEventPanel_LeftAds>();
}

void HomePageEventPanel_LeftAds::OnInit() {
  eventSave = PlayerDataMgr::Ins()->GetSpecialEventSave(-1);
  // The views read these rows without a null check, so OnInit has to run before any of them.
  specialEvent1_Proper = &adEvent1_DataGetter::GetDataByIndex(0);
  specialEvent2_Proper = &adEvent2_DataGetter::GetDataByIndex(0);
  LanguageMgr::SetTranstion(Award_Text.get(), 52, 11);
  LanguageMgr::SetTranstion(laterBtn_Text.get(), 52, 15);
  LanguageMgr::SetTranstion(later2_Text.get(), 1, 47);
  LanguageMgr::SetTranstion(Reward_Text.get(), 1, 19);
  // The state is read through the member at each click and not captured, because OnShow may put a
  // different record in eventSave. Without a record it reads as over.
  auto state = [this] { return eventSave ? eventSave->eventState : AdsEventState_Left::ES_Over; };
  // True while no result is waiting. In these two states leaving the screen gives up no reward, so
  // the background and the second "later" button simply close it.
  auto early = [state] {
    const AdsEventState_Left s = state();
    return s == AdsEventState_Left::ES_Start || s == AdsEventState_Left::ES_SettlementIng;
  };
  if (later_btn) later_btn->onClick.AddListener([this] { Close(); });
  if (Close_btn) Close_btn->onClick.AddListener([this] { Close(); });
  if (closeBG_btn)
    closeBG_btn->onClick.AddListener([this, early, state] {
      if (early()) return Close();
      // A reward waits or the event is over: the screen stays.
      if (!(Type() == 2 && state() == AdsEventState_Left::ES_Over)) FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    });
  if (Event1Begin_btn)
    Event1Begin_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      // The redraw comes after BeginDispose because EndEventView picks the start button or the
      // countdown from the saved state. The range is kept, since lowerlimit is already drawn.
      AdsEventMgr_Left::Ins()->BeginDispose();
      DrawEventView();
    });
  if (Reward_btn)
    Reward_btn->onClick.AddListener([this] {
      const AdPlacement placement = Type() == 2 ? AdPlacement::ad_spectEvent2 : AdPlacement::ad_spectEvent1;
      AdsManager::Ins()->RequestAd(
          [this] {
            // The video finishes later, so the record is tested again here. Tripling must come
            // before TakeReward, which pays whatever RewardRand holds: 500 becomes 1500.
            if (!eventSave) return;
            eventSave->RewardRand *= 3;
            TakeReward();
          },
          nullptr, placement);
    });
  if (later2_btn)
    later2_btn->onClick.AddListener([this, early, state] {
      if (early()) return Close();
      // Takes the reward as it stands, without the tripling. In any other state the press does
      // nothing.
      if (state() == AdsEventState_Left::ES_SettlementOver) TakeReward();
    });
}

void HomePageEventPanel_LeftAds::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<HomePageEventPanel_LeftAdsData>(data);
  // A loaded or restarted game gives a new record.
  eventSave = PlayerDataMgr::Ins()->GetSpecialEventSave(-1);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(closeBG_btn.get(), returnEventIndex);
  // Cleared before the state is examined. Only the view drawn below may set one of them, and
  // Update acts on them.
  event1Down = false;
  event2Down = false;
  if (!eventSave) return;
  const int32_t type = Type();
  Say(Title_Text.get(), LanguageMgr::GetTranstion(52, type == 2 ? 2 : 1));
  Say(Dec_Text.get(), LanguageMgr::GetTranstion(52, type == 2 ? 8 : 7));
  switch (eventSave->eventState) {
    case AdsEventState_Left::ES_Start:
    case AdsEventState_Left::ES_SettlementIng:
      DrawEventView();
      break;
    case AdsEventState_Left::ES_SettlementOver:
      type == 2 ? ShowResult2() : ShowResult1();
      break;
    default:
      break;
  }
}

void HomePageEventPanel_LeftAds::OnHide() {
  // Pairs with PauseEvent in EndEventView. Without it the event would stay paused after the screen
  // closes.
  AdsEventMgr_Left::Ins()->ContinueEvent();
  GlobalFunction::RemoveReturnKetEvent(closeBG_btn.get(), returnEventIndex);
  // The next event view draws a fresh target range.
  if (eventSave) eventSave->lowerlimit = -1;
}

void HomePageEventPanel_LeftAds::DrawEventView() {
  if (Type() == 1) ShowEvent1();
  else if (Type() == 2) ShowEvent2();
}

// First half of both event views: it switches to the event layout and fills in the labels, icons
// and current value. The caller then fixes the range, and EndEventView shows it. The numbers are
// text rows, with the start button's section passed separately because the two events take it from
// different sections.
void HomePageEventPanel_LeftAds::BeginEventView(int32_t requirement, int32_t valueName, int32_t beginSection,
                                               int32_t beginIndex, int32_t sprite, const BigInt& value) {
  Controls::Show(EventBg_obj.get(), true);
  Controls::Show(Result_obj.get(), false);
  Controls::Show(BeginGroup_obj.get(), true);
  LanguageMgr::SetTranstion(Requirement_Text.get(), 52, requirement);
  LanguageMgr::SetTranstion(CurValueName_Text.get(), 52, valueName);
  LanguageMgr::SetTranstion(Begin_Text.get(), beginSection, beginIndex);
  Sprite(RequirementIcon_nimg, sprite);
  Sprite(ValueIcon_nimg, sprite);
  Say(CurValue_Text.get(), Num(value));
}

// Second half of both event views. It needs a record and a range already drawn, and returns
// whether the countdown is running, which the caller keeps in event1Down or event2Down for Update.
bool HomePageEventPanel_LeftAds::EndEventView() {
  EventAdSave_Lift& e = *eventSave;
  Say(Range_Text.get(), Num(e.lowerlimit) + " ~ " + Num(e.uplimit));
  Say(RewardPreview_Text.get(), Num(e.RewardRand));
  const bool settling = e.eventState == AdsEventState_Left::ES_SettlementIng;
  Controls::Show(Event1Begin_btn.get(), !settling);
  Controls::Show(DownTime_obj.get(), settling);
  if (!settling) AdsEventMgr_Left::Ins()->PauseEvent();  // the open event stands still while shown
  return settling;
}

void HomePageEventPanel_LeftAds::ShowEvent1() {
  if (!eventSave) return;
  EventAdSave_Lift& e = *eventSave;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const BigInt value = mgr.GetBuildingVlue(-1);
  BeginEventView(9, 6, 1, 10, 0, value);
  // The range is drawn once and then kept, so redrawing the view doesn't move the target. With a
  // value of 100 and draws of 10 and 20 the range is 90 to 120. The lower end stops at 0 when the
  // draw is larger than the value.
  if (e.lowerlimit < 0) {
    e.lowerlimit = std::max(BigInt(value - Draw(specialEvent1_Proper->LeastStar)), BigInt(0));
    e.uplimit = value + Draw(specialEvent1_Proper->MaxStar);
    e.CostGold = 0;
    // The division is whole, so the 90 to 120 range at a value of 100 gives 10 / 30 = 0 and a
    // share of 0.3. If the upper draw is 0, the range ends at the value itself, the quotient is 1
    // and the share is 1.0.
    const BigInt q = WholeDiv(value - e.lowerlimit, e.uplimit - e.lowerlimit);
    const float share = static_cast<float>(q.get_d()) * 0.7f + 0.3f;
    e.RewardRand = AdFree(GlobalFunction::Multiplication(Revenue(), specialEvent1_Proper->Reward * share));
    // The chapter's highest level caps the upper limit only after the reward is worked out, so the
    // preview rests on the uncapped range. ChapterOf counts from 1 and the table from 0.
    const int32_t maxLev = GameChapter_DataGetter::GetDataByIndex(mgr.ChapterOf(-1) - 1).MaxLev;
    if (e.uplimit > maxLev) e.uplimit = maxLev;
  }
  Say(CostGold_Text.get(), Num(e.CostGold));
  event1Down = EndEventView();
  // Event 1 offers "later" only until the countdown starts; event 2 hides the button in both
  // cases.
  Controls::Show(later_btn.get(), !event1Down);
}

void HomePageEventPanel_LeftAds::ShowEvent2() {
  if (!eventSave) return;
  EventAdSave_Lift& e = *eventSave;
  const BigInt power = PlayerDataMgr::Ins()->GetTotalFightPower();
  BeginEventView(10, 5, 52, 12, 1, power);
  Controls::Show(later_btn.get(), false);
  // As in event 1, a range already drawn is kept. Cost and reward are both multiples of the same
  // revenue reading, and only the reward gets the ad-free raise.
  if (e.lowerlimit < 0) {
    e.lowerlimit = std::max(BigInt(power - Draw(specialEvent2_Proper->LeastStar)), BigInt(0));
    e.uplimit = power + Draw(specialEvent2_Proper->MaxStar);
    const BigInt revenue = Revenue();
    e.CostGold = GlobalFunction::Multiplication(revenue, specialEvent2_Proper->CostGold);
    e.RewardRand = AdFree(GlobalFunction::Multiplication(revenue, specialEvent2_Proper->reward));
  }
  event2Down = EndEventView();
}

// Works only while a countdown view is open; otherwise both flags are false and it returns.
void HomePageEventPanel_LeftAds::Update() {
  if (!isShow() || !eventSave || !EventBg_obj || !EventBg_obj->activeSelf()) return;
  if (!event1Down && !event2Down) return;
  Say(DownTime_Text.get(),
      LanguageMgr::GetTranstion(52, 14) + ":" + FunctionMerge::TimeToString(eventSave->DisposeDownTime));
  // A countdown of exactly 0 still counts as running. Once it is below 0 the result is drawn, and
  // that method clears its flag, so this happens once.
  if (eventSave->DisposeDownTime >= 0) return;
  if (event1Down) ShowResult1();
  else ShowResult2();
}

// Rates the building value against the saved range and sets the final reward in RewardRand. The
// rating shown uses an exact ratio, while the reward uses whole division, so the two don't rise
// together.
void HomePageEventPanel_LeftAds::ShowResult1() {
  if (!eventSave) return;
  EventAdSave_Lift& e = *eventSave;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  event1Down = false;
  Controls::Show(Ranking_obj.get(), true);
  Controls::Show(Result_obj.get(), true);
  Controls::Show(Grade_obj.get(), false);
  Controls::Show(EventBg_obj.get(), false);
  Sprite(RewardIcon_nimg, 0);
  LanguageMgr::SetTranstion(ResultTitle_Text.get(), 52, 4);
  // Kept as big integers throughout: a 32-bit form would wrap large amounts.
  const BigInt L = e.lowerlimit, U = e.uplimit, E = mgr.GetBuildingVlue(-1);
  const BigInt span = U - L;
  // For a range of 90 to 120 and a value of 110 the ratio is 20 / 30, which truncates to 66
  // percent. A range of no width has no ratio and is marked NaN, which becomes 1 below. It has to
  // be caught before the clamp and the cast, since neither handles NaN.
  const double ratio = span == 0 ? std::nan("") : BigInt(E - L).get_d() / span.get_d();
  const double per = std::trunc(ratio * 100);
  curPer = std::isnan(per) ? 1 : static_cast<int32_t>(std::clamp(per, 1.0, 100.0));
  // The rating never falls below the last one taken, which also keeps the gain shown further down
  // from going negative.
  if (curPer < e.curRandingPer) curPer = e.curRandingPer;
  Controls::Show(LastRanking_obj.get(), e.curRandingPer > 0);
  if (e.curRandingPer > 0) Say(LastRanking_Text.get(), CompositeFormat("{0}%", {e.curRandingPer}));
  const BigInt revenue = Revenue();
  const float reward = specialEvent1_Proper->Reward;
  auto part = [&](const BigInt& q, float weight, float base) {
    return GlobalFunction::Multiplication(revenue, reward * (static_cast<float>(q.get_d()) * weight + base));
  };
  // Leaving the ad-free raise aside, in a range of 90 to 120 a value of 110 gives a quotient of 0
  // and a share of 0.3, which the lower bound lifts to 0.5. A value of 120 gives 1 and the full
  // share of 1.0. At 150 the quotient of 2 would give 1.7, and the upper bound cuts it to 1.0.
  const BigInt most = part(WholeDiv(span, span), 0.7f, 0.3f);
  const BigInt least = part(WholeDiv(L - L, span), 0.5f, 0.5f);
  e.RewardRand = AdFree(part(WholeDiv(E - L, span), 0.7f, 0.3f));
  if (e.RewardRand > most) e.RewardRand = most;
  if (e.RewardRand < least) e.RewardRand = least;
  const std::string last = e.curRandingPer > 0 ? CompositeFormat("{0}%", {e.curRandingPer}) : "";
  // With 40 saved and 66 reached this reads "40%" followed by a green "+26%". With nothing saved
  // only "+66%" appears.
  Say(Change_Text.get(), last + CompositeFormat("<color=#32FF2B>+{0}%</color>", {curPer - e.curRandingPer}));
  Say(CurRanking_Text.get(), std::to_string(curPer) + "%");
  Say(RewardNum_Text.get(), Num(e.RewardRand));
  Controls::Show(AdIcon_obj.get(), !mgr.GetFreeAds());
  LanguageMgr::SetTranstion(Confirm_Text.get(), 1, 53);
  // Each star stands for 20 points. At 66 percent the first three are full, the fourth is filled
  // to 66 / 80 = 0.825, because the fill is measured against the star's upper end, and any after
  // it are empty.
  for (size_t i = 0; i < star.size(); ++i) {
    engine::Image* img = star[i].get();
    if (!img) continue;
    const int32_t from = 20 * static_cast<int32_t>(i), to = 20 * static_cast<int32_t>(i + 1);
    if (from >= curPer) img->setFillAmount(0);
    else if (to < curPer) img->setFillAmount(1);
    else img->setFillAmount(static_cast<float>(curPer) / static_cast<float>(to));
  }
}

// Scales the reward by how far the power has come through the saved range, then keeps it between
// the plain revenue and the full reward. There is no rating here, so the gain text is blanked in
// case event 1 left one.
void HomePageEventPanel_LeftAds::ShowResult2() {
  if (!eventSave) return;
  EventAdSave_Lift& e = *eventSave;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  event2Down = false;
  Controls::Show(EventBg_obj.get(), false);
  Controls::Show(Ranking_obj.get(), false);
  Controls::Show(Result_obj.get(), true);
  Controls::Show(Grade_obj.get(), true);
  Sprite(RewardIcon_nimg, 1);
  LanguageMgr::SetTranstion(ResultTitle_Text.get(), 52, 19);
  LanguageMgr::SetTranstion(Confirm_Text.get(), 1, 53);
  Say(Change_Text.get(), "");
  Controls::Show(AdIcon_obj.get(), !mgr.GetFreeAds());
  const BigInt L = e.lowerlimit, U = e.uplimit, P = mgr.GetShopTotalPower();
  const BigInt revenue = Revenue();
  const BigInt base = AdFree(GlobalFunction::Multiplication(revenue, specialEvent2_Proper->reward));
  const BigInt& least = revenue;
  if (U == L) {
    // A range of no width: the ratios would be 0 ÷ 0; the power has reached it or not.
    e.RewardRand = P >= L ? base : least;
  } else {
    // The range divided by itself stands for full progress, so this bound is the whole base
    // reward. With a revenue of 1000 and a base of 3000, the result lies between 1000 and 3000
    // however far the power is outside the range.
    const BigInt most = GlobalFunction::Multiplication(base, GlobalFunction::DivisionMethod(BigInt(U - L), BigInt(U - L)));
    e.RewardRand = GlobalFunction::Multiplication(base, GlobalFunction::DivisionMethod(BigInt(P - L), BigInt(U - L)));
    if (e.RewardRand > most) e.RewardRand = most;
    else if (e.RewardRand < least) e.RewardRand = least;
  }
  Say(RewardNum_Text.get(), Num(e.RewardRand));
}

// Common end of both events, with or without the video. It pays RewardRand as it stands.
void HomePageEventPanel_LeftAds::TakeReward() {
  if (!eventSave) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Only event 1 has a rating. Saving it here, and not when the result is drawn, keeps the old
  // value available for the comparison and raises the floor for next time only once the reward is
  // taken.
  if (Type() == 1) eventSave->curRandingPer = curPer;
  mgr.SetGold(eventSave->RewardRand, false, -1);
  AdsEventMgr_Left::Ins()->EventOver();
  FunctionMerge::HideUI<HomePageEventPanel_LeftAds>();
}

}  // namespace Korvel
