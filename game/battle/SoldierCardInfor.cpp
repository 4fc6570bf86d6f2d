/*
 * Shows one soldier card with its level, attack bonus and upgrade price, and handles the upgrade
 * and the one-time reward. OnStart binds the panel to a save record and its two table rows and
 * draws everything; UpSoldier and ClickAward change that record directly and call OnStart again to
 * redraw. The record is held by raw pointer, so it must outlive its use here. HasNextLevel guards
 * each read of the price and effect arrays.
 */
#include "game/battle/SoldierCardInfor.h"

#include <fmt/format.h>

#include "game/battle/SoldierCard_Tab.h"
#include "game/battle/SoldierCatalogPanel.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/SoldierCardData.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/ResMoney.h"
#include "game/tables/sheets/SoldierGetAtt.h"
#include "game/tables/sheets/TacticalDossier.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

// The strings are the keys handed to io, separate from the C++ names, so their spelling, such as
// cloose_btn, has to stay when a member is renamed.
void SoldierCardInfor::Fields(SoldierCardInfor& v, engine::FieldIO& io) {
  io("Title_Text", v.Title_Text);
  io("Title2_Text", v.Title2_Text);
  io("roleDec_text", v.roleDec_text);
  io("award_btn", v.award_btn);
  io("awardNum_text", v.awardNum_text);
  io("cloose_btn", v.cloose_btn);
  io("BgCloose_btn", v.BgCloose_btn);
  io("Award_obj", v.Award_obj);
  io("AtkPower_Text", v.AtkPower_Text);
  io("AtkPower1_Text", v.AtkPower1_Text);
  io("AtkPower2_Text", v.AtkPower2_Text);
  io("upSoldier_btn", v.upSoldier_btn);
  io("upSoldier_Text", v.upSoldier_Text);
  io("upSoldierNum_Text", v.upSoldierNum_Text);
  io("upSoldierIcon_img", v.upSoldierIcon_img);
  io("Arrow_obj", v.Arrow_obj);
  io("max_obj", v.max_obj);
  io("sodierSpine", v.sodierSpine);
  io("soldierPanel", v.soldierPanel);
}

void SoldierCardInfor::Wire() {
  // OnStart runs again after each upgrade and reward, and without this guard every run would add
  // another set of listeners, so one click would upgrade several times.
  if (wired_) return;
  wired_ = true;
  SetText(AtkPower_Text, LanguageMgr::GetTranstion(68, 1));
  SetText(upSoldier_Text, LanguageMgr::GetTranstion(1, 4));
  if (upSoldier_btn) upSoldier_btn->onClick.AddListener([this] { UpSoldier(); });
  if (award_btn) award_btn->onClick.AddListener([this] { ClickAward(); });
  if (cloose_btn) cloose_btn->onClick.AddListener([this] { Close(); });
  if (BgCloose_btn)
    BgCloose_btn->onClick.AddListener([this] {
      // A tap on the background goes through the close button's own event, so both ways of closing
      // run the same listeners.
      if (cloose_btn) cloose_btn->onClick.Invoke();
    });
}

// Pairs with SetReturnKetEvent in OnStart, so the hidden panel no longer holds the return key,
// however it was switched off.
void SoldierCardInfor::OnDisable() { GlobalFunction::RemoveReturnKetEvent(cloose_btn.get()); }

// The current level is also the index of the next step's price and effect. With arrays of 5
// entries, level 4 can still rise by reading entry 4, while level 5 shows as the top even if
// kMaxLevel is higher.
bool SoldierCardInfor::HasNextLevel() const {
  if (!curCarSave || !SoldierGetAtt_proper) return false;
  const int level = curCarSave->level;
  const SoldierGetAtt_PropertyBase& row = *SoldierGetAtt_proper;
  // A level the arrays do not reach reads as the top: no price to read past them.
  return level >= 0 && level < kMaxLevel && static_cast<size_t>(level) < row.CostType.size() &&
         static_cast<size_t>(level) < row.Cost.size() && static_cast<size_t>(level) < row.Effect.size();
}

void SoldierCardInfor::OnStart(SoldierCardData* _save, SoldierCard_Tab* tab) {
  if (!_save) return;
  Wire();
  GlobalFunction::SetReturnKetEvent(cloose_btn.get());
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  gameObject()->SetActive(true);
  card_Tab = engine::Ref<SoldierCard_Tab>(tab);
  curCarSave = _save;
  curCarProperty = &TacticalDossier_DataGetter::GetDataByID(_save->id);
  SoldierGetAtt_proper = &SoldierGetAtt_DataGetter::GetDataByID(_save->id);

  SetText(Title_Text, LanguageMgr::GetTranstion(curCarProperty->HeroName));
  SetText(roleDec_text, LanguageMgr::GetTranstion(curCarProperty->HeroDesc));
  if (sodierSpine) {
    sodierSpine->OnInit();
    sodierSpine->LoadSkeletonData(curCarProperty->SpineName, curCarProperty->SpineName);
    sodierSpine->SetSkinName("default");
  }
  SetText(AtkPower1_Text, fmt::format("{}%", _save->atkEff));
  SetText(Title2_Text, fmt::format("LV.{}", _save->level));

  if (HasNextLevel()) {
    const auto level = static_cast<size_t>(_save->level);
    const int costType = SoldierGetAtt_proper->CostType[level];
    const int cost = SoldierGetAtt_proper->Cost[level];
    SetShown(Arrow_obj, true);
    SetShown(upSoldier_btn, true);
    SetShown(max_obj, false);
    SetText(AtkPower2_Text, fmt::format("{}%", SoldierGetAtt_proper->Effect[level]));
    engine::Image* icon = upSoldierIcon_img.get();
    FunctionMerge::LoadSprite(icon, "GoldIcon", ResMoney_DataGetter::GetDataByID(costType).icon, [icon] {
      if (icon) icon->SetNativeSize();
    });
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    const bool canPay = mgr.CheckResNum(costType, cost, false);
    // Shows the amount owned over the price, with only the owned part coloured: 500 owned at a
    // price of 200 gives a green 500 followed by /200, and 100 owned gives a red 100.
    SetText(upSoldierNum_Text, std::string(canPay ? "<color=#21F126>" : "<color=#FF3B3B>") +
                                   FunctionMerge::NumberExtension(mgr.GetResNum(costType)) + "</color>/" +
                                   FunctionMerge::NumberExtension(cost));
  } else {
    SetShown(Arrow_obj, false);
    SetShown(upSoldier_btn, false);
    SetShown(max_obj, true);
    SetText(AtkPower2_Text, "");
  }
  SetShown(Award_obj, !_save->receiveAward);
  SetText(awardNum_text, FunctionMerge::NumberExtension(curCarProperty->RewardDia));
}

void SoldierCardInfor::UpSoldier() {
  if (!HasNextLevel()) return;
  const auto level = static_cast<size_t>(curCarSave->level);
  if (!PlayerDataMgr::Ins()->CheckResNum(SoldierGetAtt_proper->CostType[level], SoldierGetAtt_proper->Cost[level], true)) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  // The effect is read at the old level before the level goes up: at level 1 the card takes
  // Effect[1] and becomes level 2. A failed check above returns before either field changes.
  curCarSave->atkEff = SoldierGetAtt_proper->Effect[level];
  curCarSave->level += 1;
  OnStart(curCarSave, card_Tab.get());
  if (soldierPanel) soldierPanel->ShowAtkPowerText();
  FunctionMerge::PlayMusicEff(MusicEffType::M_upRoleLvUp);
}

void SoldierCardInfor::ClickAward() {
  if (!curCarSave || curCarSave->receiveAward) return;
  // Set before the jewels are paid, so a further click stops at the check above and the reward is
  // paid once. The tab is refreshed after this, when the record already reads as claimed.
  curCarSave->receiveAward = true;
  if (card_Tab) card_Tab->RefreshItem();
  PlayerDataMgr::Ins()->SetJewel(curCarProperty ? curCarProperty->RewardDia : 0, true);
  SetShown(Award_obj, false);
  OnStart(curCarSave, card_Tab.get());
}

void SoldierCardInfor::Close() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
  gameObject()->SetActive(false);
}

}  // namespace Korvel
