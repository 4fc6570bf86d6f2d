/*
 * Runs the customer-flow screen. OnInit wires the buttons and gathers the speed-up rows, OnShow
 * fetches the save record and picks an option, and SetPanelDec then redraws everything from the
 * record and that option's row. SetPanelDec ends in SetBtnText, which also runs alone about once a
 * second so that the buttons follow the player's money. Level purchases and speed-up starts go
 * through PlayerDataMgr and then redraw, so the screen keeps no copy of the level or the remaining
 * time. A second, static screen at the end explains the rates.
 */
#include "game/screens/RecruitmentSpeedPanel.h"

#include <cmath>

#include "engine/util/Log.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/ctrl/AIEngine.h"

namespace Korvel {

namespace {
// The first-run tutorial is over from this guide rate on.
constexpr int32_t kFirstRunDone = 6;
// Size and local position handed to the shop camera on each opening of the screen.
constexpr float kCameraSize = 30;
constexpr engine::Vector3 kCameraPos{-64.6f, 65, 225.1f};

// Both the video icon and the video request ask this one test, so the button does not show the
// icon during the tutorial, when the speed-up starts without a video.
bool FirstRunDone() { return PlayerDataMgr::Ins()->GetCurGuideRate() >= kFirstRunDone; }

// The statue level's row; a level outside the table logs and takes row 0.
CustomerCome_PropertyBase& LevelRow(int32_t lv) {
  // Levels count from 1 and rows from 0, so with 20 rows level 1 reads row 0 and level 20 reads
  // row 19, while 0 or 21 takes the fallback.
  const int32_t rows = CustomerCome_DataGetter::GetArrayLenth();
  if (lv < 1 || lv > rows) {
    engine::Log::Error(CompositeFormat("客流等级超出范围: {0}", {lv}));
    return CustomerCome_DataGetter::GetDataByIndex(0);
  }
  return CustomerCome_DataGetter::GetDataByIndex(lv - 1);
}
}  // namespace

// Ties each stored field name to its member. The strings are keys, so renaming a member is
// harmless but changing a string breaks its binding. curDownTimeFillImg is absent because
// SetPanelDec derives it.
void RecruitmentSpeedPanel::Fields(RecruitmentSpeedPanel& p, engine::FieldIO& io) {
  io("closeBg_btn", p.closeBg_btn);
  io("tips_btn", p.tips_btn);
  io("Head_Text", p.Head_Text);
  io("headDec_Text", p.headDec_Text);
  io("CarrierEffName_Text", p.CarrierEffName_Text);
  io("CarrierEffNum_Text", p.CarrierEffNum_Text);
  io("nextCarrierEff_Text", p.nextCarrierEff_Text);
  io("custowFlowLv_Text", p.custowFlowLv_Text);
  io("custowFlowLvFill_img", p.custowFlowLvFill_img);
  io("UpCarrierEff_Nbtn", p.UpCarrierEff_Nbtn);
  io("UpCarrierEff_text", p.UpCarrierEff_text);
  io("UpCarrierEffGold_text", p.UpCarrierEffGold_text);
  io("UpCarrierEffStar_obj", p.UpCarrierEffStar_obj);
  io("UpCarrierEffStar_Text", p.UpCarrierEffStar_Text);
  io("UpCarrierEffStarTips_obj", p.UpCarrierEffStarTips_obj);
  // Names count from 1 and the arrays from 0: i = 0 binds addSpeed1_Nbtn, addSpeed1Fill_img and
  // arrow1_obj.
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    io("addSpeed" + n + "_Nbtn", p.addSpeed_Nbtn[i]);
    io("addSpeed" + n + "Fill_img", p.addSpeedFill_img[i]);
    io("arrow" + n + "_obj", p.arrowArr[i]);
  }
  // Despite the 1 in their names, this label and the next exist once and show whichever option is
  // chosen.
  io("addSpeed1_text", p.addSpeed1_text);
  io("addSpeedDownTime1_Text", p.addSpeedDownTime1_Text);
  io("upSpeedHead_Text", p.upSpeedHead_Text);
  io("upSpeed_Nbtn", p.upSpeed_Nbtn);
  io("upSpeedbtn_Text", p.upSpeedbtn_Text);
  io("adsIcon_obj", p.adsIcon_obj);
  io("goldIcon_nimg", p.goldIcon_nimg);
  io("upSpeedGold_Text", p.upSpeedGold_Text);
  io("propagandaIng_Text", p.propagandaIng_Text);
  io("effect_Text", p.effect_Text);
  io("icon_img", p.icon_img);
}

// One-time setup: fixed texts, the option table and the listeners. Whatever depends on the save is
// drawn later, from OnShow.
void RecruitmentSpeedPanel::OnInit() {
  LanguageMgr::SetTranstion(Head_Text.get(), 9, 1);
  LanguageMgr::SetTranstion(headDec_Text.get(), 9, 3);
  LanguageMgr::SetTranstion(CarrierEffName_Text.get(), 9, 2);
  LanguageMgr::SetTranstion(UpCarrierEff_text.get(), 1, 4);
  LanguageMgr::SetTranstion(upSpeedHead_Text.get(), 9, 4);
  LanguageMgr::SetTranstion(upSpeedbtn_Text.get(), 1, 10);
  LanguageMgr::SetTranstion(propagandaIng_Text.get(), 9, 5);
  LanguageMgr::SetTranstion(effect_Text.get(), 9, 6);
  customerFlowSave = PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  // The array holds pointers into the table's rows, so those rows must stay in place while the
  // screen lives. Clearing first keeps a repeated call from doubling the options.
  customerFlowAds_properArr.clear();
  for (auto& row : CustomerComeAds_DataGetter::GetArray()) customerFlowAds_properArr.push_back(&row);
  // The index is captured by value, so each button keeps its own option id, 1 to 4.
  for (int i = 0; i < 4; ++i)
    if (addSpeed_Nbtn[i]) addSpeed_Nbtn[i]->AddListener([this, i] { ChoseAddSpeedId(i + 1); });
  if (closeBg_btn)
    closeBg_btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      FunctionMerge::HideUI<RecruitmentSpeedPanel>();
    });
  if (tips_btn)
    tips_btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      FunctionMerge::ShowUI<RecruitmentSpeedPanel_Illustrate>();
    });
  if (UpCarrierEff_Nbtn) UpCarrierEff_Nbtn->AddListener([this] { UpCarrierEffEvent(); });
  if (upSpeed_Nbtn) upSpeed_Nbtn->AddListener([this] { AddSpeedEvent(); });
}

// The record and the choice must be set before SetPanelDec, which reads both.
void RecruitmentSpeedPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<RecruitmentSpeedPanelData>(data)) mPanelData = d;
  // A loaded or restarted game gives a new record.
  customerFlowSave = PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  // A running speed-up forces its own option, so that the bar and time belong to it; otherwise
  // each opening starts again at option 4.
  curChoseId = SpeedRunning() ? customerFlowSave->curAddSpeedId : 4;
  SetPanelDec();
  CameraExcursion::Ins()->PlaceLocal(kCameraPos, kCameraSize);
  // OnHide removes this back-key handler with the same button and index, and also undoes the
  // hidden home screen and the panel music. A new step here that outlives the screen needs its
  // counterpart there.
  GlobalFunction::SetReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  FunctionMerge::HideUI<HomeScreenPanel>();
  MusicMgr::Ins()->PlayPanelMusic(MusicEffType::M_bellTower);
}

void RecruitmentSpeedPanel::OnHide() {
  GlobalFunction::RemoveReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  FunctionMerge::ShowUI<HomeScreenPanel>();
  MusicMgr::Ins()->StopPanelMusic();
}

// An option id of 0 in the record means that no speed-up runs; a missing record counts the same.
bool RecruitmentSpeedPanel::SpeedRunning() const { return customerFlowSave && customerFlowSave->curAddSpeedId > 0; }

// Option ids count from 1, so option 4 reads element 3. A table with fewer than four rows makes
// the later options fall back to row 0 instead of reading past the end.
CustomerComeAds_PropertyBase& RecruitmentSpeedPanel::ChosenRow() {
  if (curChoseId < 1 || curChoseId > static_cast<int32_t>(customerFlowAds_properArr.size())) {
    engine::Log::Error(CompositeFormat("加速选项超出范围: {0}", {curChoseId}));
    return CustomerComeAds_DataGetter::GetDataByIndex(0);
  }
  return *customerFlowAds_properArr[static_cast<size_t>(curChoseId - 1)];
}

// Worked out anew on each call, so the price moves with the combat value. IncomeUP is a multiplier
// only for options of Type 1; for Type 2 it holds the gem price.
BigInt RecruitmentSpeedPanel::SpeedGoldPrice() {
  return GlobalFunction::Multiplication(PlayerDataMgr::Ins()->GetShopAllCombat(-1), ChosenRow().IncomeUP);
}

// The full redraw, needed after any change of level, option or running state. It also sets
// customerFlow_proper and curDownTimeFillImg, which the other methods rely on.
void RecruitmentSpeedPanel::SetPanelDec() {
  if (!customerFlowSave) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const bool running = SpeedRunning();
  CustomerComeAds_PropertyBase& ads = ChosenRow();
  // Option looks, arrows and fills.
  curDownTimeFillImg = addSpeedFill_img[static_cast<size_t>(std::clamp(curChoseId, 1, 4) - 1)];
  for (int i = 0; i < 4; ++i) {
    const bool chosen = i + 1 == curChoseId;
    if (ComButton* b = addSpeed_Nbtn[i].get()) chosen ? b->SetYellowBtn() : b->SetNormal();
    if (arrowArr[i]) arrowArr[i]->SetActive(chosen);
    if (engine::Image* fill = addSpeedFill_img[i].get()) {
      fill->gameObject()->SetActive(chosen);
      // Only the running option shows its remaining share; an option merely chosen shows a full
      // bar. The test on Time avoids a division by zero.
      fill->setFillAmount(running && chosen && ads.Time > 0 ? customerFlowSave->downTime / ads.Time : 1.0f);
    }
  }
  customerFlow_proper = &LevelRow(customerFlowSave->lv);
  const CustomerCome_PropertyBase& level = *customerFlow_proper;
  // The arrival rate with the reviews' bonus and the running speed-up.
  int32_t t = mgr.CheckCalculateEfficiencyBonus(-1);
  t = running ? t + ads.ComeEffect - 100 : t - 100;
  const int32_t rate = static_cast<int32_t>((t * 0.01 + 1) * level.Come);
  const std::string perMin = LanguageMgr::GetTranstion(1, 2);
  if (CarrierEffNum_Text) {
    std::string s = std::to_string(rate) + "/" + perMin;
    // At t = 0 no bracket is added; a negative t already carries its minus sign, so only the
    // positive text adds a sign.
    if (t < 0) s += CompositeFormat("(<color=#ED2121>{0}%</color>)", {t});
    else if (t > 0) s += CompositeFormat("(<color=#1F9505>+{0}%</color>)", {t});
    CarrierEffNum_Text->text = s;
  }
  if (nextCarrierEff_Text) {
    if (engine::Transform* parent = nextCarrierEff_Text->transform()->parent()) parent->gameObject()->SetActive(true);
    // This is the row's plain Come, without bonus or speed-up, so it can differ from the rate
    // above.
    nextCarrierEff_Text->text = std::to_string(level.Come) + "/" + perMin;
  }
  if (UpCarrierEffGold_text) UpCarrierEffGold_text->text = GlobalFunction::NumberExtension(level.GoldCost);
  if (custowFlowLv_Text) custowFlowLv_Text->text = "Lv." + std::to_string(customerFlowSave->lv);
  const int32_t levels = CustomerCome_DataGetter::GetArrayLenth();
  // The cast forces a fractional division: level 3 of 12 fills 0.25, where whole numbers would
  // give 0.
  if (custowFlowLvFill_img)
    custowFlowLvFill_img->setFillAmount(levels > 0 ? static_cast<float>(customerFlowSave->lv) / levels : 0.0f);
  // The building-value requirement.
  if (level.UnlockValue <= 0) {
    if (UpCarrierEffStar_obj) UpCarrierEffStar_obj->SetActive(false);
  } else {
    if (UpCarrierEffStar_obj) UpCarrierEffStar_obj->SetActive(true);
    const bool enough = mgr.CheckBuildingValue(level.UnlockValue, false);
    if (UpCarrierEffStar_Text) {
      UpCarrierEffStar_Text->text = GlobalFunction::NumberExtension(level.UnlockValue);
      UpCarrierEffStar_Text->color = enough ? GlobalFunction::color_green : GlobalFunction::color_red;
    }
    if (UpCarrierEffStarTips_obj) UpCarrierEffStarTips_obj->SetActive(!enough);
  }
  // The speed-up's price and time.
  if (!running) {
    // A provisional text: the Type branch below or SetBtnText replaces it for options not paid
    // with gold.
    if (upSpeedGold_Text) upSpeedGold_Text->text = GlobalFunction::NumberExtension(SpeedGoldPrice());
    if (upSpeed_Nbtn) upSpeed_Nbtn->SetNormal();
    if (addSpeedDownTime1_Text) addSpeedDownTime1_Text->text = FunctionMerge::TimeToString(ads.Time);
  } else {
    // The maximum-level look doubles as the look of a button whose speed-up is already running.
    if (upSpeed_Nbtn) upSpeed_Nbtn->SetMaxLevSprite();
    if (addSpeedDownTime1_Text) addSpeedDownTime1_Text->text = FunctionMerge::TimeToString(customerFlowSave->downTime);
  }
  if (addSpeed1_text) addSpeed1_text->text = "+" + std::to_string(ads.ComeEffect) + "%";
  // How the chosen option is paid.
  engine::GameObject* goldIconParent =
      goldIcon_nimg && goldIcon_nimg->transform()->parent() ? goldIcon_nimg->transform()->parent()->gameObject() : nullptr;
  // Types 1 and 2 show a price beside a gold or gem icon. The other branch hides the usual
  // caption, so the price label takes over its text, the same entry (1, 10).
  if (ads.Type == 1 || ads.Type == 2) {
    if (upSpeedbtn_Text) upSpeedbtn_Text->gameObject()->SetActive(true);
    if (adsIcon_obj) adsIcon_obj->SetActive(false);
    if (goldIconParent) goldIconParent->SetActive(true);
    if (goldIcon_nimg) goldIcon_nimg->SetSprite(ads.Type == 1 ? 0 : 1);
  } else {
    if (upSpeedbtn_Text) upSpeedbtn_Text->gameObject()->SetActive(false);
    if (adsIcon_obj) adsIcon_obj->SetActive(FirstRunDone() && !mgr.GetFreeAds());
    if (goldIconParent) goldIconParent->SetActive(false);
    if (upSpeedGold_Text) upSpeedGold_Text->text = LanguageMgr::GetTranstion(1, 10);
  }
  // Comes last because it needs the level row set above and overrides the button looks and price
  // text set on the way.
  SetBtnText();
}

// Refreshes what depends on the player's means without redrawing the panel. It uses the level row
// cached by SetPanelDec and does nothing before the first redraw.
void RecruitmentSpeedPanel::SetBtnText() {
  if (!customerFlowSave || !customerFlow_proper) return;
  const CustomerCome_PropertyBase& level = *customerFlow_proper;
  if (UpCarrierEff_Nbtn) {
    // The last level has nothing further to buy, so the price check gives way to the maximum look.
    if (customerFlowSave->lv < CustomerCome_DataGetter::GetArrayLenth())
      UpCarrierEff_Nbtn->CheckGold(level.GoldCost, level.UnlockValue);
    else
      UpCarrierEff_Nbtn->SetMaxLevSprite();
  }
  if (!upSpeed_Nbtn) return;
  if (SpeedRunning()) {
    upSpeed_Nbtn->SetMaxLevSprite();
    return;
  }
  const CustomerComeAds_PropertyBase& ads = ChosenRow();
  switch (ads.Type) {
    case 1: {
      // The price is written again along with the check, so the label and the button's state come
      // from the same value.
      const BigInt price = SpeedGoldPrice();
      if (upSpeedGold_Text) upSpeedGold_Text->text = GlobalFunction::NumberExtension(price);
      upSpeed_Nbtn->CheckGold(price);
      break;
    }
    case 2: {
      const int32_t gems = static_cast<int32_t>(ads.IncomeUP);
      if (upSpeedGold_Text) upSpeedGold_Text->text = GlobalFunction::NumberExtension(gems);
      upSpeed_Nbtn->CheckJewel(gems);
      break;
    }
    case 3: upSpeed_Nbtn->SetNormal(); break;
    default: break;
  }
}

void RecruitmentSpeedPanel::ChoseAddSpeedId(int32_t id) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (SpeedRunning()) return;  // the running option stays chosen
  curChoseId = id;
  SetPanelDec();
}

// Buys the next level when both gold and building value suffice. The cost and the value gained
// come from the current level's row, so they are used before SetPanelDec moves customerFlow_proper
// on.
void RecruitmentSpeedPanel::UpCarrierEffEvent() {
  if (!customerFlowSave || !customerFlow_proper) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const CustomerCome_PropertyBase& level = *customerFlow_proper;
  if (mgr.CheckGold(level.GoldCost, false) && mgr.CheckBuildingValue(level.UnlockValue, false)) {
    // The spawn interval must be read before the level rises, since the difference is handed to
    // AIEngine below: going from 5 to 4 passes 1.
    const float old = mgr.GetGenerateAiTime(-1);
    mgr.SetGold(-level.GoldCost, false, -1);
    mgr.SetBuildingValue(level.ValueUP, UpCarrierEff_Nbtn ? UpCarrierEff_Nbtn->transform() : nullptr, false);
    mgr.UpCustomerFlowLv(-1);
    FunctionMerge::PlayMusicEff(MusicEffType::M_Up);
    SetPanelDec();
    if (AIEngine::HasInstance()) AIEngine::Ins()->UpGeneraAiTime(old - mgr.GetGenerateAiTime(-1));
    return;
  }
  // Only missing gold opens a tip. When just the building value falls short, the error sound is
  // the sole reply, as the panel already shows that requirement in red.
  if (!mgr.CheckGold(level.GoldCost, false)) TipsMgr::Ins()->OpenTips_GoldNotEnough(level.GoldCost);
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
}

// Starts the chosen option according to how it is paid. A failed payment check returns before
// StartSpeedUp, so nothing starts without it.
void RecruitmentSpeedPanel::AddSpeedEvent() {
  if (!customerFlowSave) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Copied so that the video's callback starts the option that was tapped, whatever curChoseId
  // holds by then.
  const int32_t option = curChoseId;
  const CustomerComeAds_PropertyBase& ads = ChosenRow();
  switch (ads.Type) {
    case 3:
      if (FirstRunDone()) {
        AdsManager::Ins()->RequestAd([this, option] { StartSpeedUp(option); }, nullptr,
                                     AdPlacement::ad_AddSpeedCustomerFlow);
        return;
      }
      StartSpeedUp(option);  // no video during the first-run tutorial
      return;
    case 2: {
      // For this Type, IncomeUP is the gem price itself, as in SetBtnText; both places must read
      // it alike, or the shown and checked prices differ.
      const int32_t gems = static_cast<int32_t>(ads.IncomeUP);
      if (!mgr.CheckJewel(gems, true)) {
        TipsMgr::Ins()->OpenTips_JewelNotEnough();
        FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
        return;
      }
      StartSpeedUp(option);
      return;
    }
    case 1: {
      const BigInt price = SpeedGoldPrice();
      if (!mgr.CheckGold(price, true)) {
        TipsMgr::Ins()->OpenTips_GoldNotEnough(price);
        FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
        return;
      }
      StartSpeedUp(option);
      return;
    }
    // An option of another Type does nothing when tapped.
    default: return;
  }
}

// The redraw follows the save's update because it reads the running option and its time from the
// record.
void RecruitmentSpeedPanel::StartSpeedUp(int32_t option) {
  PlayerDataMgr::Ins()->AddSpeedEvent(option, -1);
  SetPanelDec();
}

engine::Button* RecruitmentSpeedPanel::GetBtn_Guide(int index) {
  if (index == 0 && UpCarrierEff_Nbtn) return UpCarrierEff_Nbtn->button();
  if (index == 1 && upSpeed_Nbtn) return upSpeed_Nbtn->button();
  return nullptr;
}

// The countdown moves every frame, while the money checks wait for the one-second timer, which
// spares most frames the full work.
void RecruitmentSpeedPanel::Update() {
  if (!isShow() || !customerFlowSave) return;
  if (SpeedRunning() && curDownTimeFillImg) {
    if (addSpeedDownTime1_Text) addSpeedDownTime1_Text->text = FunctionMerge::TimeToString(customerFlowSave->downTime);
    const int32_t time = ChosenRow().Time;
    curDownTimeFillImg->setFillAmount(time > 0 ? customerFlowSave->downTime / time : 0.0f);
  }
  // This member is the refresh timer, not the record's downTime. It restarts at 0 and drops the
  // excess, so rounds last slightly over a second.
  downtime += HeroicBattleMgr::deltaTime();
  if (downtime > 1) {
    downtime = 0;
    SetBtnText();
    // Besides following prices and bonuses while idle, this brings the panel back to its idle look
    // within about a second of a speed-up running out.
    if (!SpeedRunning()) SetPanelDec();
  }
}

void RecruitmentSpeedPanel_Illustrate::Fields(RecruitmentSpeedPanel_Illustrate& p, engine::FieldIO& io) {
  io("closeBg_btn", p.closeBg_btn);
  io("CloseIll_btn", p.CloseIll_btn);
  io("Tillte2_Text", p.Tillte2_Text);
  io("IllDesc_text", p.IllDesc_text);
  io("RateTittle_Text", p.RateTittle_Text);
  io("EffTittle_Text", p.EffTittle_Text);
}

void RecruitmentSpeedPanel_Illustrate::OnInit() {
  LanguageMgr::SetTranstion(Tillte2_Text.get(), 9, 7);
  LanguageMgr::SetTranstion(IllDesc_text.get(), 9, 10);
  LanguageMgr::SetTranstion(RateTittle_Text.get(), 9, 8);
  LanguageMgr::SetTranstion(EffTittle_Text.get(), 9, 9);
  // Both buttons share this handler. It captures nothing and closes the screen by type, so it does
  // not depend on this object's lifetime.
  auto close = [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    FunctionMerge::HideUI<RecruitmentSpeedPanel_Illustrate>();
  };
  if (closeBg_btn) closeBg_btn->onClick.AddListener(close);
  if (CloseIll_btn) CloseIll_btn->onClick.AddListener(close);
}

}  // namespace Korvel
