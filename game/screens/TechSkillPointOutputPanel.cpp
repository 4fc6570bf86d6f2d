/*
 * Shows the level, output rate and waiting pile of the tech point building, and sells its next
 * level. OnShow fetches the save record and the table row of its level, and SetCurPanel draws from
 * these two. UpLevel raises the level in the record, moves the row pointer along and calls
 * SetCurPanel again. The home screen is hidden while this panel is open and comes back in OnHide.
 */
#include "game/screens/TechSkillPointOutputPanel.h"

#include <algorithm>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/TechSkillSave.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

namespace {
constexpr int32_t kJewelResId = 2;
}

void TechSkillPointOutputPanel::Fields(TechSkillPointOutputPanel& p, engine::FieldIO& io) {
  io("closeBg_btn", p.closeBg_btn);
  io("Title_Text", p.Title_Text);
  io("lvBg_obj", p.lvBg_obj);
  io("curLv_Text", p.curLv_Text);
  io("arrow1_obj", p.arrow1_obj);
  io("newLv_Text", p.newLv_Text);
  io("MaxLv_Text", p.MaxLv_Text);
  io("Max2_obj", p.Max2_obj);
  io("item1CurNum_Text", p.item1CurNum_Text);
  io("item1Bg_obj", p.item1Bg_obj);
  io("item1Dec_Text", p.item1Dec_Text);
  io("item1NewNum_Text", p.item1NewNum_Text);
  io("FilledBg_obj", p.FilledBg_obj);
  io("FilledIcon_img", p.FilledIcon_img);
  io("Filled_Text", p.Filled_Text);
  io("up_Nbtn", p.up_Nbtn);
  io("UpBtn_text", p.UpBtn_text);
  io("goldicon_img", p.goldicon_img);
  io("upGoldNum_Text", p.upGoldNum_Text);
}

void TechSkillPointOutputPanel::OnInit() {
  LanguageMgr::SetTranstion(Title_Text.get(), 35, 1);
  LanguageMgr::SetTranstion(UpBtn_text.get(), 1, 4);
  techSkillSave = PlayerDataMgr::Ins()->GetTechSkillSave();
  // The row count serves as the highest level, which relies on the row ids running from 1 without
  // gaps. With 10 rows, level 9 still reads row 10 as its next level, and level 10 takes the
  // maximum branch.
  maxLv = TechBuilding_DataGetter::GetArrayLenth();
  if (up_Nbtn) up_Nbtn->AddListener([this] { UpLevel(); });
  if (closeBg_btn)
    closeBg_btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      FunctionMerge::HideUI<TechSkillPointOutputPanel>();
    });
}

void TechSkillPointOutputPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Data of another type, or none, leaves the earlier mPanelData in place.
  if (auto d = std::dynamic_pointer_cast<TechSkillPointOutputPanelData>(data)) mPanelData = d;
  // A loaded or started game gives a new save record.
  techSkillSave = PlayerDataMgr::Ins()->GetTechSkillSave();
  // The row has to be set before SetCurPanel runs, which draws nothing without it.
  if (techSkillSave) TechOutputConfig_proper = &TechBuilding_DataGetter::GetDataByID(techSkillSave->techPointlv);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  SetCurPanel();
  FunctionMerge::HideUI<HomeScreenPanel>();
}

void TechSkillPointOutputPanel::OnHide() {
  // Takes the same button and returnEventIndex that OnShow registered.
  GlobalFunction::RemoveReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  FunctionMerge::ShowUI<HomeScreenPanel>();
}

void TechSkillPointOutputPanel::SetCurPanel() {
  // Both pointers are needed below: the record gives the level and pile, the row gives rate, cost
  // and cap.
  if (!techSkillSave || !TechOutputConfig_proper) return;
  const int32_t lv = techSkillSave->techPointlv;
  const TechBuilding_PropertyBase& cur = *TechOutputConfig_proper;
  const std::string perMin = LanguageMgr::GetTranstion(1, 2);
  if (lv < maxLv) {
    // Looked up just below the maximum, since at maxLv there is no row lv + 1.
    TechOutputConfig_Nextproper = &TechBuilding_DataGetter::GetDataByID(lv + 1);
    if (lvBg_obj) lvBg_obj->SetActive(true);
    if (item1Bg_obj) item1Bg_obj->SetActive(true);
    if (Max2_obj) Max2_obj->SetActive(false);
    // Emptied here because the maximum branch is what writes it.
    if (MaxLv_Text) MaxLv_Text->text.clear();
    if (curLv_Text) curLv_Text->text = CompositeFormat("Lv.{0}", {lv});
    if (newLv_Text) newLv_Text->text = CompositeFormat("Lv.{0}", {lv + 1});
    const std::string curRate = CompositeFormat("{0}/{1}", {cur.Efficiency, perMin});
    if (item1Dec_Text) item1Dec_Text->text = curRate;
    if (item1CurNum_Text) item1CurNum_Text->text = curRate;
    if (item1NewNum_Text)
      item1NewNum_Text->text = CompositeFormat("{0}/{1}", {TechOutputConfig_Nextproper->Efficiency, perMin});
    // The price of a level rise stands in the row of the current level, not in that of the next;
    // UpLevel charges from the same row.
    if (upGoldNum_Text) upGoldNum_Text->text = GlobalFunction::NumberExtension(cur.Cost);
    if (up_Nbtn) {
      // The last argument is false when the button is merely drawn; UpLevel passes true when the
      // player buys.
      if (PlayerDataMgr::Ins()->CheckResNum(cur.CostType, cur.Cost, false)) up_Nbtn->SetNormal();
      else up_Nbtn->SetGray();
    }
  } else {
    if (lvBg_obj) lvBg_obj->SetActive(false);
    if (item1Bg_obj) item1Bg_obj->SetActive(false);
    if (Max2_obj) Max2_obj->SetActive(true);
    if (MaxLv_Text) MaxLv_Text->text = CompositeFormat("lV.{0}", {lv});
    if (up_Nbtn) up_Nbtn->SetMaxLevSprite();
  }
  // The pile and its bar are drawn at the maximum level too, so this part stays outside the
  // branches.
  const int32_t pile = techSkillSave->cur_gatherTechPoint;
  if (Filled_Text) Filled_Text->text = CompositeFormat("{0}/{1}", {pile, cur.Cap});
  // A level row without a cap shows an empty bar rather than dividing by zero.
  if (FilledIcon_img)
    FilledIcon_img->setFillAmount(cur.Cap > 0 ? static_cast<float>(pile) / static_cast<float>(cur.Cap) : 0.0f);
}

void TechSkillPointOutputPanel::UpLevel() {
  if (!techSkillSave || !TechOutputConfig_proper) return;
  // This reference stays on the row of the old level even after the pointer is moved below, so the
  // price and its resource belong to the level being left.
  const TechBuilding_PropertyBase& cur = *TechOutputConfig_proper;
  // The level is tested first, so at the maximum the resource check is not reached. No other call
  // here takes the cost, so the check with true is the one place where it can be paid.
  if (techSkillSave->techPointlv < maxLv && PlayerDataMgr::Ins()->CheckResNum(cur.CostType, cur.Cost, true)) {
    ++techSkillSave->techPointlv;
    // SetCurPanel reads the row through this pointer. Without the move the screen would show the
    // new level number with the old rate, cost and cap.
    TechOutputConfig_proper = &TechBuilding_DataGetter::GetDataByID(techSkillSave->techPointlv);
    SetCurPanel();
    FunctionMerge::PlayMusicEff(MusicEffType::M_upTechSkillPoint);
    return;
  }
  // The tip names the resource the price is in (not always gems).
  if (techSkillSave->techPointlv < maxLv && cur.CostType != kJewelResId)
    TipsMgr::Ins()->OpenTips(LanguageMgr::GetTranstion(2, 10, {LanguageMgr::GetTranstion(
                                                                   ResMoney_DataGetter::GetDataByID(cur.CostType).Name)}));
  else
    TipsMgr::Ins()->OpenTips_JewelNotEnough();
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
}

}  // namespace Korvel
