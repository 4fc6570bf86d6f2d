// The manager detail screen's frame: opening and closing, the level view with
// the one upgrade button, the star-up view and its result, the power gain,
// the tip boxes and previous/next over the catalogue's owned entries.
#include "game/screens/ManagerDataPanel.h"

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/GetHeroicRoleData.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HeroicRoleItem.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/shop/TipsMgr.h"
#include "game/store/StorePanel.h"
#include "game/tables/sheets/ResMoney.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/StoreManagerSkill.h"
#include "game/tables/sheets/StoreManagerUpExp.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
std::string Units(const BigInt& n) { return GlobalFunction::NumberExtension(n); }
// The second overload lets 64-bit amounts, such as the costs in CostText and the hp, attack and
// defence values, go through the same formatter as BigInt power.
std::string Units(int64_t n) { return GlobalFunction::NumberExtension(n); }

// "<color=green or red>have</color>/need", green when have reaches need.
std::string CostText(int64_t have, int64_t need) {
  // The raw amounts decide the colour, and only then are they formatted. Having 50 of 80 gives a
  // red 50, having 80 of 80 a green 80.
  return std::string(have >= need ? "<color=#5EFF26>" : "<color=#FD2828>") + Units(have) + "</color>/" + Units(need);
}

// A star icon stands for three star levels.
float StarFill(int starLv, int icon) {
  // Counts the star levels that fall on this icon. At star level 4, icon 0 has step 4 and is full,
  // icon 1 has step 1 and shows 0.34, icon 2 has step -2 and stays empty.
  const int step = starLv - 3 * icon;
  return step <= 0 ? 0.0f : step == 1 ? 0.34f : step == 2 ? 0.67f : 1.0f;
}

void FillStars(const std::vector<engine::Ref<engine::Image>>& stars, int starLv) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::Image* s = stars[i].get()) s->setFillAmount(StarFill(starLv, static_cast<int>(i)));
}

// Normal, yellow or grey by a value 1, 2 or 3.
void Badge(ComButton* b, int value, bool yellowFirst) {
  // yellowFirst swaps the looks of 1 and 2: with true, 1 is yellow and 2 normal; with false, 1 is
  // normal and 2 yellow. 3 is grey either way, and a value outside 1 to 3 is drawn like 2.
  if (!b) return;
  if (value == 3) b->SetGray();
  else if ((value == 1) == yellowFirst) b->SetYellowBtn();
  else b->SetNormal();
}

// Gives null for a missing parent, an index out of range or a child without the component, so Next
// can ask for the index after the last child without a test of its own.
HeroicRoleItem* ItemAt(engine::Transform* parent, int index) {
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  engine::Transform* t = parent->GetChild(index);
  return t ? t->gameObject()->GetComponent<HeroicRoleItem>() : nullptr;
}
}  // namespace

// Asks the save by id instead of testing heroicRoleSave, because RefreshData points that member at
// the maximum preview when the manager is not owned. Code that spends or marks an upgrade as
// available has to ask this.
bool ManagerDataPanel::Owned() const { return mPanelData && PlayerDataMgr::Ins()->GetHeroicRoleSave(Id()) != nullptr; }

// The cap rises by RankUpLv with each star level: with RankUpLv 10, star level 0 stops at level 10
// and star level 2 at level 30. It is 0 before a record and row are loaded, so no level counts as
// below it.
int ManagerDataPanel::LevelCap() const {
  return heroicRole_proper && heroicRoleSave ? heroicRole_proper->RankUpLv * (heroicRoleSave->starLv + 1) : 0;
}

// Needs both the last star level and the last level under it. With RankUpLv 10 and MaxRank 5 that
// is star level 5 and level 60. With nothing loaded it answers true, which callers treat as
// nothing left to upgrade.
bool ManagerDataPanel::AtFullMaximum() const {
  if (!heroicRole_proper || !heroicRoleSave) return true;
  return heroicRoleSave->starLv >= heroicRole_proper->MaxRank &&
         heroicRoleSave->Level >= heroicRole_proper->RankUpLv * (heroicRole_proper->MaxRank + 1);
}

// The price of leaving the current level. Rows are indexed from 0, so level 1 reads row 0. Read it
// before the level goes up, or it gives the price of the following level.
int ManagerDataPanel::UpExpCost() const {
  return heroicRoleSave ? StoreManagerUpExp_DataGetter::GetDataByIndex(heroicRoleSave->Level - 1).UpExp : 0;
}

// Static, and so computed from the record's own row instead of the panel's members: it works for a
// manager that is not the one on screen. The conditions mirror the level branch of UpLevel.
bool ManagerDataPanel::LevelUpReady(const HeroicRoleSave& role) {
  const auto& row = StoreManager_DataGetter::GetDataByID(role.id);
  return role.Level < row.RankUpLv * (role.starLv + 1) &&
         PlayerDataMgr::Ins()->GetHeroExpGold() >= StoreManagerUpExp_DataGetter::GetDataByIndex(role.Level - 1).UpExp;
}

// The level plays no part here: pieces alone allow a star-up, even below the level cap, just as in
// UpStar. The MaxRank test comes first, so the piece cost is not looked up for a manager at the
// last star level.
bool ManagerDataPanel::StarUpReady(const HeroicRoleSave& role) {
  const auto& row = StoreManager_DataGetter::GetDataByID(role.id);
  return role.starLv < row.MaxRank &&
         role.Pieces >= StoreManagerLevel_DataGetter::GetDataBySameID(role.id, role.starLv).StarUpFrag;
}

// Sets the texts that do not depend on the manager and connects the buttons. Whatever changes with
// the manager is written by RefreshData and the methods it leads to.
void ManagerDataPanel::OnInit() {
  SetText(shopBonus_Text, LanguageMgr::GetTranstion(13, 34));
  SetText(level_Text, LanguageMgr::GetTranstion(13, 10));
  SetText(soldierCombatPower_Text, LanguageMgr::GetTranstion(13, 35));
  SetText(uplv_Text, LanguageMgr::GetTranstion(13, 14));
  SetText(skillUpDec_Text, LanguageMgr::GetTranstion(13, 16));
  SetText(skillUp_Text, LanguageMgr::GetTranstion(1, 4));
  SetText(BaseDataBtn_Text, LanguageMgr::GetTranstion(13, 12));
  SetText(SkillDataBtn_Text, LanguageMgr::GetTranstion(13, 13));
  SetText(upstarData1Dec_Text, LanguageMgr::GetTranstion(13, 8));
  SetText(upstarData2Dec_Text, LanguageMgr::GetTranstion(13, 10));
  SetText(upstarData3Dec_Text, LanguageMgr::GetTranstion(13, 11));
  SetText(upStar_Text, LanguageMgr::GetTranstion(1, 13));
  SetText(boost_Text, LanguageMgr::GetTranstion(13, 29));
  SetText(allInfoTipsHead_Text, LanguageMgr::GetTranstion(13, 18));
  SetText(baseInfoDec_Text, LanguageMgr::GetTranstion(13, 19));
  SetText(ohterInfoDec_Text, LanguageMgr::GetTranstion(13, 23));
  // The names must stay in the order in which ShowBaseData fills InfoValueNum_Text. Slot 3 holds
  // evasion and takes text 5, slot 4 holds the hit rate and takes text 4, hence the swap in the
  // middle.
  constexpr int kInfoNames[7] = {1, 2, 3, 5, 4, 6, 7};
  for (size_t i = 0; i < 7; ++i) SetText(InfoValueName_Text[i], LanguageMgr::GetTranstion(14, kInfoNames[i]));
  SetText(soldierNumName_Text, LanguageMgr::GetTranstion(13, 11));
  SetText(GoToStore_Text, LanguageMgr::GetTranstion(13, 36));
  SetText(newSkill_Text, LanguageMgr::GetTranstion(13, 5));
  if (spineHelp) spineHelp->OnInit();

  // A button that is not bound is skipped, so a layout may leave one out.
  auto on = [](const engine::Ref<engine::Button>& b, std::function<void()> f) {
    if (b) b->onClick.AddListener(std::move(f));
  };
  // The flag keeps a press on the tab already open from rebuilding it. ShowBaseData sets
  // baseTabActive and clears skillTabActive.
  on(BaseData_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    if (!baseTabActive) ShowBaseData();
  });
  // The hint is removed on each press, even if the tab is already open; OnShow decides anew
  // whether to show it.
  on(SkillData_btn, [this] {
    SetShown(skillUpTips_obj, false);
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    if (!skillTabActive) ShowSkillData();
  });
  on(left_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    Previous();
  });
  on(right_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    Next();
  });
  on(Close_Btn, [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    FunctionMerge::HideUI<ManagerDataPanel>();
  });
  if (Up_NBtn) Up_NBtn->AddListener([this] { UpLevel(); });
  // Opens the star-up view at any level, whereas the main upgrade button leads there only once the
  // level cap is reached.
  on(adv2_btn, [this] { ShowUpStarPanel(); });
  if (upStar_NBtn) upStar_NBtn->AddListener([this] { UpStar(); });
  // The star-up view and the level view replace each other: ShowUpStarPanel hides lvPanel_obj, so
  // closing has to bring it back.
  on(CloseUpStar_Btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    SetShown(upStarPanel_obj, false);
    SetShown(lvPanel_obj, true);
  });
  on(allInfo_btn, [this] { ShowCurInfoTips(); });
  // The argument picks the badge explained: 1 the class, 2 the combat type.
  on(type2_btn, [this] { ShowCurType1Tips(1); });
  on(type3_btn, [this] { ShowCurType1Tips(2); });
  on(shopBonusTips_btn, [this] { ShowCurLvTips1(); });
  on(soldierTips_btn, [this] { ShowCurLvTips2(); });
  // One close button serves all the tip boxes; each method that opens a box also shows this
  // button.
  on(allInfoTipsClose_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    HideTips();
  });
  on(skillUp_btn, [this] { UpSkillLv(); });
  on(closeUpStarEff_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    SetShown(upStarEff_obj, false);
  });
  on(GoToStore_btn, [] { FunctionMerge::ShowUI<StorePanel>(std::make_shared<StorePanelData>(PurchaseOpenState::Box)); });
}

// Runs on opening and again from Take for each step to another manager. Data of another type, or
// none, leaves mPanelData null, and the method stops before anything is loaded.
void ManagerDataPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<ManagerDataPanelData>(data);
  if (!mPanelData) {
    engine::Log::Error("英雄界面：没有英雄");
    return;
  }
  RefreshData();
  // Makes this the last child of its parent, so that it is drawn over its siblings.
  transform()->SetAsLastSibling();
  bool ready = false;
  // RefreshData has just filled heroicRoleSave, with the preview if need be, so Owned is what
  // keeps the skill hint off for an unowned manager. One ready slot out of the three is enough.
  if (heroicRoleSave && Owned())
    for (int i = 0; i < 3; ++i) ready = ready || SkillUpReady(*heroicRoleSave, i);
  SetShown(skillUpTips_obj, ready);
}

// Ends the return key binding made in ShowAgain under the same returnEventIndex, then redraws
// whichever of these screens are showing, since levels and stars may have changed here. The
// catalogue also re-sorts its entries at this point.
void ManagerDataPanel::OnHide() {
  GlobalFunction::RemoveReturnKetEvent(Close_Btn.get(), returnEventIndex);
  if (auto* room = FunctionMerge::GetShowingUI<StoreRoomPanel>()) room->Refresh();
  if (auto* catalogue = FunctionMerge::GetShowingUI<ManagerCatalogPanel>()) catalogue->ShowRoleItem();
  if (auto* battle = FunctionMerge::GetShowingUI<BattlePanel_PVP_Battle>()) battle->Refresh();
}

// Loads everything that depends on the id: record, row, star row, power and portrait. These
// members are plain pointers to data kept elsewhere, so they must be fetched again whenever the id
// changes. The drawing follows last, through ShowAgain.
void ManagerDataPanel::RefreshData() {
  SetShown(base_obj, true);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int id = Id();
  heroicRoleSave = mgr.GetHeroicRoleSave(id);
  heroicRole_proper = &StoreManager_DataGetter::GetDataByID(id);
  const BigInt power = mgr.GetCombatVlue(id);
  if (allValueNumText) allValueNumText->OnInit(power);
  if (UpCombatValueText) UpCombatValueText->OnInit(power);
  if (heroicRoleSave) {
    HeroicLevel_proper = &StoreManagerLevel_DataGetter::GetDataBySameID(id, heroicRoleSave->starLv);
    curCombatPower = power;
  } else {
    HeroicLevel_proper = &StoreManagerLevel_DataGetter::GetDataBySameID(id, 0);
    // The preview stands in for the missing record so that the drawing code can read
    // heroicRoleSave without a case of its own. It is not the player's record, so upgrades check
    // Owned first.
    heroicRoleSave = &FunctionMerge::GetMaxRoleSave(id);
    curCombatPower = BigIntFromInt64(GetHeroicRoleData::GetPrower_out(heroicRoleSave));
  }
  // Without a catalogue entry there are no neighbours to step to, so both arrows are hidden.
  const bool entry = mPanelData->roleItem != nullptr;
  SetShown(left_btn, entry);
  SetShown(right_btn, entry);
  // The skeleton is loaded and its animation started only when the name differs from the one
  // loaded last, so a refresh of the same manager leaves the portrait running.
  if (heroicRole_proper->SpineName != spineName && spineHelp) {
    spineName = heroicRole_proper->SpineName;
    spineHelp->LoadSkeletonData(spineName, spineName);
    spineHelp->PlayAnimation("Idle", true);
    // Portrait scale by manager id. The 0 for ids outside 1 to 8 means that the scale is not set.
    const float scale = id == 1 ? 0.75f : id == 3 ? 0.65f : id == 4 ? 0.47f : id == 2 || (id >= 5 && id <= 8) ? 0.5f : 0;
    if (spine_rect && scale > 0) spine_rect->setLocalScale({scale, scale, scale});
  }
  SetShown(advIconUpbtnBg_Nbtn, false);
  ShowAgain();
}

// The arrows are switched on here with the tab buttons, and ShowBaseData, called last, hides them
// again if there is no catalogue entry. The order of the two matters.
void ManagerDataPanel::ShowAgain() {
  GlobalFunction::SetReturnKetEvent(Close_Btn.get(), returnEventIndex);
  SetShown(GoToStore_btn, !Owned());
  for (const auto* b : {&BaseData_btn, &SkillData_btn, &left_btn, &right_btn}) SetShown(*b, true);
  SetShown(power_obj, true);
  ShowBaseData();
}

void ManagerDataPanel::HideTips() {
  for (const auto* o : {&allInfoTips_obj, &typeTips_obj, &lvTips_obj}) SetShown(*o, false);
  SetShown(allInfoTipsClose_btn, false);
}

// Redraws the level view from the loaded record and closes the other views, the tip boxes, the
// star-up result and the power gain. A caller that wants one of those visible must show it after
// this call.
void ManagerDataPanel::ShowBaseData() {
  if (!heroicRoleSave || !heroicRole_proper) return;
  const HeroicRoleSave& role = *heroicRoleSave;
  const StoreManager_PropertyBase& row = *heroicRole_proper;
  SetShown(lvPanel_obj, true);
  HideTips();
  for (const auto* o : {&upCombat_obj, &upStarEff_obj, &upStarPanel_obj, &skillPanel_obj}) SetShown(*o, false);
  SetShown(advIconUpbtnBg_Nbtn, false);
  baseTabActive = true;
  skillTabActive = false;
  FillStars(starArr_lv, role.starLv);
  // Class and combat type use opposite colours: class 1 is normal and class 2 yellow, combat type
  // 1 is yellow and type 2 normal.
  Badge(type1Icon_nbtn.get(), row.Rarity, false);
  Badge(type2Icon_nbtn.get(), row.Class, false);
  Badge(type3Icon_nbtn.get(), row.CombatType, true);

  const bool entry = mPanelData && mPanelData->roleItem;
  SetShown(left_btn, entry);
  SetShown(right_btn, entry);
  SetText(name_text, LanguageMgr::GetTranstion(row.HeroName));
  SetText(Job_text, LanguageMgr::GetTranstion(row.Title));
  // After an upgrade this is still the power from before it. ShowCombatPowerIncrease runs later,
  // needs the old figure as its start and only then replaces it.
  SetText(allValueNum_Text, Units(curCombatPower));

  const auto& starRow = StoreManagerLevel_DataGetter::GetDataBySameID(role.id, role.starLv);
  // The cast drops the fraction: a product of 37.8 is shown as +37%.
  SetText(shopBonusNum_Text, fmt::format("+{}%", static_cast<int>(role.roomSkillValue * starRow.ShopSkillCoef)));
  SetText(lv_Text, std::to_string(role.Level));
  const float forge = FunctionMerge::CorrectFloat(role.roomSkillValue_Forge * HeroicLevel_proper->ShopSkillCoef, 1);
  SetText(soldierCombatPowerNum_Text, CompositeFormat("+{0}%", {forge}));

  SetShown(adv2_btn, true);
  // Below the cap the price is hero experience, with its icon; at the cap it is pieces, so the
  // icon and its parent object are hidden.
  const bool belowCap = role.Level < LevelCap();
  engine::GameObject* costIcon = gold_obj ? gold_obj.get() : nullptr;
  SetShown(costIcon, belowCap);
  if (costIcon && costIcon->transform()->parent()) SetShown(costIcon->transform()->parent()->gameObject(), belowCap);
  if (belowCap) {
    SetText(Up_Text, LanguageMgr::GetTranstion(1, 4));
    SetText(UpGoldNum_Text, CostText(PlayerDataMgr::Ins()->GetHeroExpGold(), UpExpCost()));
  } else {
    SetText(Up_Text, LanguageMgr::GetTranstion(1, 13));
    SetText(UpGoldNum_Text, CostText(role.Pieces, HeroicLevel_proper->StarUpFrag));
  }
  // StarUpReady looks only at the record it is given, so ownership is tested separately to keep
  // the mark off a preview.
  SetShown(adv2Tips_obj, Owned() && StarUpReady(role));
  // Undoes the SetShown above, as no star level is left to buy.
  if (role.starLv >= row.MaxRank) SetShown(adv2_btn, false);

  SetText(InfoValueNum_Text[0], Units(int64_t{GetHeroicRoleData::GetHp(&role)}));
  SetText(InfoValueNum_Text[1], Units(int64_t{GetHeroicRoleData::GetAtk(&role)}));
  SetText(InfoValueNum_Text[2], Units(int64_t{GetHeroicRoleData::GetDef(&role)}));
  SetText(soldierNum_Text, std::to_string(role.soldierNum));
  // The order evasion, hit rate, critical rate, critical hit must match entries 3 to 6 of
  // kInfoNames in OnInit.
  const float rates[4] = {GetHeroicRoleData::GetEvasion(&role), GetHeroicRoleData::GetHitRate(&role),
                          GetHeroicRoleData::GetCriticalRate(&role), GetHeroicRoleData::GetCriticalHit(&role)};
  for (size_t i = 0; i < 4; ++i) SetText(InfoValueNum_Text[3 + i], CompositeFormat("{0}%", {rates[i]}));
  CheckLvButton();
}

// Puts the one upgrade button in one of three states. With RankUpLv 10 and MaxRank 5, star level 0
// offers a level up to level 9 and a star-up at level 10, and star level 5 at level 60 shows the
// maximum sprite. The mark is hidden first, so only the star-up state shows it.
void ManagerDataPanel::CheckLvButton() {
  SetShown(upLvTips_obj, false);
  if (!Up_NBtn || !heroicRoleSave) return;
  if (heroicRoleSave->Level < LevelCap()) {
    Up_NBtn->SetNormal();
    SetText(Up_Text, LanguageMgr::GetTranstion(1, 4));
  } else if (AtFullMaximum()) {
    Up_NBtn->SetMaxLevSprite();
  } else {
    Up_NBtn->SetNormal();
    SetShown(upLvTips_obj, true);
    SetText(Up_Text, LanguageMgr::GetTranstion(1, 13));
  }
}

// The button's action follows the same three cases as CheckLvButton: raise the level, open the
// star-up view at a cap, or just play the error sound at the full maximum. The two methods have to
// change together.
void ManagerDataPanel::UpLevel() {
  if (!heroicRoleSave || !Owned()) {
    // The maximum preview of an unowned manager sits at the full maximum.
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (heroicRoleSave->Level < LevelCap()) {
    // The cost is worked out here, before UpHeroicRoleLevel, because UpExpCost depends on the
    // current level. If the check fails, the tip names the resource and the level stays.
    if (!mgr.CheckHeroExpGold(UpExpCost(), true)) {
      const auto& name = ResMoney_DataGetter::GetDataByID(4).Name;
      TipsMgr::Ins()->OpenTips(LanguageMgr::GetTranstion(2, 10, {LanguageMgr::GetTranstion(name)}));
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
      return;
    }
    mgr.UpHeroicRoleLevel(Id());
    // ShowBaseData hides upCombat_obj and ShowCombatPowerIncrease shows it, so in the other order
    // the gain would vanish at once.
    ShowBaseData();
    ShowCombatPowerIncrease();
    if (level_Text)
      FunctionMerge::Spawn("Hero_up", level_Text->transform()->position(), [](engine::GameObject* eff) {
        eff->transform()->setLocalScale({1, 1, 1});
      });
    if (auto* room = FunctionMerge::GetShowingUI<StoreRoomPanel>()) room->ShowHeroData();
    FunctionMerge::PlayMusicEff(MusicEffType::M_upRoleLvUp);
    GlobalFunction::HeroLevelUp();
    return;
  }
  // At a star cap the press only opens the view; the pieces are checked in UpStar, behind that
  // view's own button.
  if (!AtFullMaximum()) {
    ShowUpStarPanel();
    if (auto* room = FunctionMerge::GetShowingUI<StoreRoomPanel>()) room->ShowHeroData();
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    return;
  }
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
}

// Compares the current star level with the next one. It is also called after a successful star-up,
// so it must handle having just reached the last star level.
void ManagerDataPanel::ShowUpStarPanel() {
  if (!heroicRoleSave || !heroicRole_proper) return;
  const HeroicRoleSave& role = *heroicRoleSave;
  const StoreManager_PropertyBase& row = *heroicRole_proper;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  SetShown(upStarPanel_obj, true);
  SetShown(lvPanel_obj, false);
  FillStars(starArr_upStar, role.starLv);
  const int star = HeroicLevel_proper->StarLevel;
  // With no next star level the old column is emptied, the current figures go in the new column,
  // and the button and arrows disappear.
  if (role.starLv >= row.MaxRank) {
    for (const auto& t : upstarDataOldNum_Text) SetText(t, "");
    SetText(upstarDataNuwNum_Text[0], Units(mgr.GetCombatVlue(Id())));
    SetText(upstarDataNuwNum_Text[1], std::to_string(5 * star + 5));
    SetText(upstarDataNuwNum_Text[2], std::to_string(HeroicLevel_proper->SoldierLimit));
    SetShown(upStar_NBtn, false);
    for (const auto& a : upstarArrow_obj) SetShown(a, false);
    return;
  }
  SetText(upstarDataOldNum_Text[0], Units(mgr.GetCombatVlue(Id())));
  SetText(upstarDataNuwNum_Text[0], Units(mgr.GetCombatVlue_Next(Id())));
  // With star 2 this shows 15 before and 20 after.
  SetText(upstarDataOldNum_Text[1], std::to_string(5 * star + 5));
  SetText(upstarDataNuwNum_Text[1], std::to_string(5 * star + 10));
  const int limit = StoreManagerLevel_DataGetter::GetDataBySameID(role.id, role.starLv).SoldierLimit;
  SetText(upstarDataOldNum_Text[2], std::to_string(limit));
  SetText(upstarDataNuwNum_Text[2], std::to_string(limit));
  for (const auto& a : upstarArrow_obj) SetShown(a, true);

  // Finds the icon the next star level will fill and the part of it. Star level 4 gives icon 1 and
  // step 1, star level 6 gives icon 2 and step 0. The size test covers a layout with fewer icons.
  const size_t icon = static_cast<size_t>(role.starLv / 3);
  if (waitUpStar_obj && icon < starArr_upStar.size() && starArr_upStar[icon]) {
    waitUpStar_obj->SetParent(starArr_upStar[icon]->transform(), false);
    waitUpStar_obj->setLocalPosition({0, 0, 0});
    waitUpStar_obj->setLocalRotation(engine::Quaternion::identity());
  }
  for (size_t i = 0; i < 3; ++i) SetShown(upStarStep_obj[i], static_cast<int>(i) == role.starLv % 3);
  SetShown(upStar_NBtn, true);
  if (upStar_NBtn) upStar_NBtn->SetNormal();
  SetText(roleClipNum_Text, CostText(role.Pieces, HeroicLevel_proper->StarUpFrag));
  Badge(advIconBg_Nbtn.get(), row.Rarity, false);
  const std::string icon32 = "Role32x32_" + row.iconIndex;
  // Requests the icon only if the sprite shown has another name, which spares a reload on repeated
  // openings.
  if (advIcon_img && (!advIcon_img->sprite || advIcon_img->sprite->name() != icon32))
    FunctionMerge::RoleIcon32x32(advIcon_img.get(), icon32);
}

// Checks ownership, the star limit and the pieces, raises the star level, then rebuilds the views.
// HeroicLevel_proper must still be the row of the old star level at the check, since it supplies
// the price.
void ManagerDataPanel::UpStar() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_upRoleStarUp);
  if (!heroicRoleSave || !heroicRole_proper || !Owned()) return;
  if (heroicRoleSave->starLv >= heroicRole_proper->MaxRank) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.CheckHeroPieces(HeroicLevel_proper->ManagerID, HeroicLevel_proper->StarUpFrag, true)) {
    TipsMgr::Ins()->OpenTips(LanguageMgr::GetTranstion(2, 10, {LanguageMgr::GetTranstion(1, 39)}));
    return;
  }
  mgr.UpHeroicRoleStar(Id());
  GlobalFunction::HeroLevelUp();
  // Read through the same pointer after the upgrade, so this relies on UpHeroicRoleStar changing
  // the record in place. The star row must then be fetched again, or the views and the next price
  // would use the old one.
  const int star = heroicRoleSave->starLv;
  HeroicLevel_proper = &StoreManagerLevel_DataGetter::GetDataBySameID(Id(), star);
  // Comes before the three calls below because it hides the result, the star-up view and the power
  // gain that they show.
  ShowBaseData();
  const auto& before = StoreManagerLevel_DataGetter::GetDataBySameID(Id(), star - 1);
  // Looks for the first skill slot whose cap goes from 0 to above 0. Caps of 10, 0, 0 becoming 10,
  // 1, 0 give slot 1; if none opens, -1 is passed on.
  int opened = -1;
  for (int slot = 0; slot < 3 && opened < 0; ++slot)
    if (SkillCap(before, slot) == 0 && SkillCap(*HeroicLevel_proper, slot) > 0) opened = slot;
  // Must precede ShowCombatPowerIncrease, which overwrites curCombatPower, the old power shown in
  // the result.
  ShowUpStarEff(opened);
  ShowUpStarPanel();
  ShowCombatPowerIncrease();
}

// Expects the star level to be raised already and curCombatPower to hold the earlier power. A
// negative skillIndex means that no skill was opened.
void ManagerDataPanel::ShowUpStarEff(int skillIndex) {
  SetShown(upStarEff_obj, true);
  SetText(oldCombat_Text, "+" + Units(curCombatPower));
  SetText(newCombat_Text, "+" + Units(PlayerDataMgr::Ins()->GetCombatVlue(Id())));
  // A remainder of 0 means an icon was just completed, so it is drawn full: star level 3 gives
  // 1.0, 4 gives 0.333 and 5 gives 0.666.
  const int step = heroicRoleSave ? heroicRoleSave->starLv % 3 : 0;
  if (boostStarFill_img) boostStarFill_img->setFillAmount(step == 0 ? 1.0f : static_cast<float>(step) * 0.333f);
  if (skillIndex >= 0) {
    SetShown(newSkill_Text, true);
    const auto& skill = StoreManagerSkill_DataGetter::GetDataBySameID(Id(), skillIndex);
    FunctionMerge::HeroicSkillIcon(newSkillIcon_img.get(), skill.Icon);
  } else {
    SetShown(newSkill_Text, false);
  }
}

// Counts from the power last recorded by the panel, for upgrades made on this screen.
void ManagerDataPanel::ShowCombatPowerIncrease() { ShowCombatPowerIncrease(curCombatPower); }

// startNum may refer to curCombatPower itself, as it does in the call from the overload above.
// Assigning that member any earlier would change startNum too and turn the gain into 0.
void ManagerDataPanel::ShowCombatPowerIncrease(const BigInt& startNum) {
  const BigInt now = PlayerDataMgr::Ins()->GetCombatVlue(Id());
  SetShown(upCombat_obj, true);
  if (allValueNumText) allValueNumText->ChangeTo(startNum, now);
  SetText(UpCombatValue_Text, Units(now - startNum));
  if (UpCombatValue_Nimg) UpCombatValue_Nimg->SetSprite(allValueNumText && allValueNumText->curNum < now ? 0 : 1);
  curCombatPower = now;
  // Redraws the catalogue entry behind this panel at once, without waiting for OnHide.
  if (mPanelData && mPanelData->roleItem) mPanelData->roleItem->OnInit();
}

// For a caller that noted the power beforehand: an equal or lower power shows nothing.
void ManagerDataPanel::checkCombatPower(const BigInt& startNum) {
  if (startNum < PlayerDataMgr::Ins()->GetCombatVlue(Id())) ShowCombatPowerIncrease(startNum);
}

void ManagerDataPanel::ShowCurInfoTips() {
  SetShown(allInfoTips_obj, true);
  SetShown(allInfoTipsClose_btn, true);
}

// Both badges share one box. 1 means the class, and every other value the combat type.
void ManagerDataPanel::ShowCurType1Tips(int i) {
  if (!heroicRole_proper) return;
  const bool byClass = i == 1;
  SetText(typeTipsHead_Text, LanguageMgr::GetTranstion(13, byClass ? 25 : 26));
  // Both sets of descriptions are in text group 20. Combat types use their own number and classes
  // are shifted by 3, so class 2 reads text 5.
  SetText(typeTipsDec_Text, LanguageMgr::GetTranstion(20, byClass ? heroicRole_proper->Class + 3 : heroicRole_proper->CombatType));
  const engine::Ref<engine::Button>& at = byClass ? type2_btn : type3_btn;
  // Moves the shared box to the badge that was pressed.
  if (typeTips_trans && at) typeTips_trans->setPosition(at->transform()->position());
  SetShown(typeTips_obj, true);
  SetShown(allInfoTipsClose_btn, true);
}

// ShopID1 counts only while ChapterOf(-1) gives 1 and the row has one; in every other case it is
// ShopID2. The callers subtract 1 to get the table index.
int ManagerDataPanel::ShopRoomId() const {
  if (!heroicRole_proper) return 0;
  return PlayerDataMgr::Ins()->ChapterOf(-1) == 1 && heroicRole_proper->ShopID1 != 0 ? heroicRole_proper->ShopID1
                                                                                      : heroicRole_proper->ShopID2;
}

// States the record's room value without the star coefficient, cut to a whole number, while the
// level view shows it multiplied.
void ManagerDataPanel::ShowCurLvTips1() {
  if (!heroicRoleSave) return;
  const auto& room = StoreBasicInfo_DataGetter::GetDataByIndex(ShopRoomId() - 1);
  const std::string value = CompositeFormat("<color=#5EFF26>{0}%</color>", {static_cast<int>(heroicRoleSave->roomSkillValue)});
  SetText(lvTipsDec_Text, LanguageMgr::GetTranstion(13, 27, {LanguageMgr::GetTranstion(room.StoreName), value}));
  SetShown(lvTips_obj, true);
  SetShown(allInfoTipsClose_btn, true);
}

void ManagerDataPanel::ShowCurLvTips2() {
  if (!heroicRoleSave || !HeroicLevel_proper) return;
  const auto& room = StoreBasicInfo_DataGetter::GetDataByIndex(ShopRoomId() - 1);
  // Here the star coefficient is included, unlike in the room value box above.
  const std::string value = CompositeFormat("{0}%", {heroicRoleSave->roomSkillValue_Forge * HeroicLevel_proper->ShopSkillCoef});
  SetText(lvTipsDec_Text, LanguageMgr::GetTranstion(13, 33, {LanguageMgr::GetTranstion(room.StoreName), value}));
  SetShown(lvTips_obj, true);
  SetShown(allInfoTipsClose_btn, true);
}

// Steps to another manager without closing the panel: the data object is reused and OnShow run
// again. Entry and id must change together, as the arrows use the one and the loading the other. A
// null entry or one without a row changes nothing, so callers may pass a failed lookup.
void ManagerDataPanel::Take(HeroicRoleItem* item) {
  if (!item || !item->role_proper || !mPanelData) return;
  mPanelData->roleItem = item;
  mPanelData->id = item->role_proper->HeroID;
  OnShow(mPanelData);
}

// Follows the order of the entries in their container, so it depends on the catalogue's sorting.
// Only an entry with a save is taken.
void ManagerDataPanel::Previous() {
  HeroicRoleItem* item = mPanelData ? mPanelData->roleItem : nullptr;
  engine::Transform* box = item ? item->transform()->parent() : nullptr;
  if (!box) return;
  const int at = item->transform()->GetSiblingIndex();
  if (at > 0) {
    HeroicRoleItem* before = ItemAt(box, at - 1);
    if (before && before->roleSave) Take(before);
    return;
  }
  // From the first entry it wraps to the last one that has a save, searching backwards past
  // entries without one. A lone owned entry finds itself and is simply shown again.
  for (int i = box->childCount() - 1; i >= 0; --i)
    if (HeroicRoleItem* last = ItemAt(box, i); last && last->roleSave) {
      Take(last);
      return;
    }
}

void ManagerDataPanel::Next() {
  HeroicRoleItem* item = mPanelData ? mPanelData->roleItem : nullptr;
  engine::Transform* box = item ? item->transform()->parent() : nullptr;
  if (!box) return;
  // Past the end ItemAt gives null, and an entry without a save also ends the run; both wrap to
  // the first entry. With four owned entries, index 3 leads to index 0.
  HeroicRoleItem* after = ItemAt(box, item->transform()->GetSiblingIndex() + 1);
  Take(after && after->roleSave ? after : ItemAt(box, 0));
}

// Index 1 gives the close button, any other index the upgrade button, and null if that button is
// not bound.
engine::GameObject* ManagerDataPanel::GetBtn_Guide(int index) {
  if (index == 1) return Close_Btn ? Close_Btn->gameObject() : nullptr;
  return Up_NBtn ? Up_NBtn->gameObject() : nullptr;
}

}  // namespace Korvel
