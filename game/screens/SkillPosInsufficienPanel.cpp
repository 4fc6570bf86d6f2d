/*
 * Turns a need for skill books into a shortage and a gem price, then sells exactly that shortage.
 * OnShow must run before Buy, because it fills mPanelData and curGem, which Buy uses without
 * working them out again. OnHide updates the screens beneath, whether or not anything was bought.
 */
#include "game/screens/SkillPosInsufficienPanel.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/StoreSkillPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

using screenshow::SetText;

void SkillPosInsufficienPanel::Fields(SkillPosInsufficienPanel& p, engine::FieldIO& io) {
  io("Tittle_Text", p.Tittle_Text);
  io("desc_Text", p.desc_Text);
  io("skillPosNum_Text", p.skillPosNum_Text);
  io("jeweNum_Text", p.jeweNum_Text);
  io("closeBG_btn", p.closeBG_btn);
  io("close_btn", p.close_btn);
  io("Buy_Nbtn", p.Buy_Nbtn);
}

void SkillPosInsufficienPanel::OnInit() {
  SetText(Tittle_Text, LanguageMgr::GetTranstion(72, 1));
  SetText(desc_Text, LanguageMgr::GetTranstion(72, 2));
  for (engine::Button* b : {closeBG_btn.get(), close_btn.get()})
    if (b)
      b->onClick.AddListener([] {
        FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
        FunctionMerge::HideUI<SkillPosInsufficienPanel>();
      });
  if (Buy_Nbtn) Buy_Nbtn->AddListener([this] { Buy(); });
}

void SkillPosInsufficienPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<SkillPosInsufficienPanelData>(data);
  if (!mPanelData) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // The record is rewritten in place, so each opening needs a fresh one. A need of 5 with 2 held
  // leaves 3.
  mPanelData->num -= mgr.GetHeroSkillPos();
  SetText(skillPosNum_Text, "X" + GlobalFunction::NumberExtension(int64_t{mPanelData->num}));
  // Multiplying as double keeps the product from overflowing int before the conversion. Three
  // books at 10 gems give 30.
  curGem = SaturateToInt(static_cast<double>(mPanelData->num) * Const_DataGetter::Data().SKillBookToGem);
  if (Buy_Nbtn) {
    // This check only picks the button's look; Buy checks again, since the jewels may change while
    // the panel is open.
    if (mgr.CheckJewel(curGem, false)) Buy_Nbtn->SetNormal();
    else Buy_Nbtn->SetGray();
  }
  SetText(jeweNum_Text, GlobalFunction::NumberExtension(int64_t{curGem}));
}

void SkillPosInsufficienPanel::Buy() {
  if (!mPanelData) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.CheckJewel(curGem, true)) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  mgr.SetHeroSkillPos(mPanelData->num, true);
  FunctionMerge::HideUI<SkillPosInsufficienPanel>();
}

void SkillPosInsufficienPanel::OnHide() {
  // Either screen may be closed, so each pointer is tested before its redraw.
  if (auto* skill = FunctionMerge::GetShowingUI<StoreSkillPanel>()) skill->SetTextData();
  if (auto* manager = FunctionMerge::GetShowingUI<ManagerDataPanel>()) manager->RefshSkillBtn();
}

}  // namespace Korvel
