// The manager detail screen's skill tab: the entries, the chosen skill's
// detail with its level list and star hints, and the upgrade for skill books.
#include <fmt/format.h>

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HeroSkillItem.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/SkillPosInsufficienPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/StoreManagerSkill.h"
#include "game/tables/sheets/StoreManagerSkillUpInfo.h"
#include "game/tables/sheets/StoreManagerSkillUpLv.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
// CompositeFormat puts the number in place of {0}, and the percent sign stays inside the colour:
// 15 gives a green 15%.
constexpr const char* kGreen = "<color=#5EFF26>{0}%</color>";

// The entry of a per-level list for `level` (from 1). Past either end is
// logged and read as the last entry, the slot's maximum.
int AtLevel(const std::vector<int>& list, int level) {
  // Has to come before the range check, whose fallback reads the last entry and needs one to
  // exist.
  if (list.empty()) {
    engine::Log::Error("英雄技能：等级表为空");
    return 0;
  }
  // With the list 5, 10, 20, level 2 reads 10, while levels 0 and 4 are both logged and read 20.
  if (level < 1 || level > static_cast<int>(list.size())) {
    engine::Log::Error(fmt::format("英雄技能：等级{}超出范围", level));
    return list.back();
  }
  return list[static_cast<size_t>(level - 1)];
}

// The entry for level n is the number of skill books needed to go from n to n + 1, so the list is
// read with the current level, not the next.
const std::vector<int>& UpNeed(int heroId, int slot) {
  return StoreManagerSkillUpLv_DataGetter::GetDataBySameID(heroId, slot).UpNeedSkill;
}

// A row with fewer effects than the description asks for reads as 0 instead of past the end.
float EffectAt(const std::vector<float>& e, size_t i) { return i < e.size() ? e[i] : 0.0f; }
}  // namespace

// A slot outside 0 to 2 has a cap of 0, so a test for a level below the cap fails and StarsToOpen
// finds no row for it.
int ManagerDataPanel::SkillCap(const StoreManagerLevel_PropertyBase& row, int slot) {
  return slot == 0 ? row.MaxSkill1 : slot == 1 ? row.MaxSkill2 : slot == 2 ? row.MaxSkill3 : 0;
}

// Returns 0 both for a skill not opened yet and for a slot the record lacks. Callers that must
// tell the two apart ask SlotInRecord as well.
int ManagerDataPanel::SkillLevel(const HeroicRoleSave& role, int slot) {
  if (slot < 0 || slot >= static_cast<int>(role.skillLv.size())) return 0;
  return role.skillLv[static_cast<size_t>(slot)];
}

// A slot the record lacks counts as at its maximum: nothing to upgrade.
static bool SlotInRecord(const HeroicRoleSave& role, int slot) {
  if (slot >= 0 && slot < static_cast<int>(role.skillLv.size())) return true;
  engine::Log::Error(fmt::format("英雄{}技能位{}不在存档中", role.id, slot));
  return false;
}

// Works from the given record alone, not from the panel's chosen skill. The level must be opened,
// below the cap of the record's star row and below the length of the cost list. That last test
// stands before AtLevel so that the lookup never falls back to the last entry. With costs 10, 20,
// 40, a cap of 3 and level 2, holding 20 books is enough; at level 3 the answer is no, however
// many are held.
bool ManagerDataPanel::SkillUpReady(const HeroicRoleSave& role, int slot) {
  if (slot < 0 || slot > 2 || slot >= static_cast<int>(role.skillLv.size())) return false;
  const int lv = SkillLevel(role, slot);
  const auto& need = UpNeed(role.id, slot);
  return lv > 0 && lv < SkillCap(StoreManagerLevel_DataGetter::GetDataBySameID(role.id, role.starLv), slot) &&
         lv < static_cast<int>(need.size()) && PlayerDataMgr::Ins()->GetHeroSkillPos() >= AtLevel(need, lv);
}

// Enters the tab with the first skill chosen. The entries are set up before the detail is filled,
// and both read the same record.
void ManagerDataPanel::ShowSkillData() {
  SetShown(lvPanel_obj, false);
  SetShown(upStarPanel_obj, false);
  SetShown(skillPanel_obj, true);
  HideTips();
  skillTabActive = true;
  baseTabActive = false;
  SetShown(skillMsg_obj, false);
  for (size_t k = 0; k < skillItemArr.size(); ++k)
    if (skillItemArr[k]) skillItemArr[k]->OnInit(static_cast<int>(k), heroicRoleSave);
  ShowSkillMsgData(0);
  // Comes after ShowSkillMsgData, which clears the chosen mark on every entry and sets none
  // itself.
  if (!skillItemArr.empty() && skillItemArr[0]) skillItemArr[0]->SetChoseUI(true);
}

// Fills the description's placeholders. By default that is the level's rate as a green percentage;
// the first skill of a few managers also takes fixed values from Effect, or shows the rate without
// a percent sign. The number and order of the arguments belong to the description text, so a
// change to one needs the other.
std::string ManagerDataPanel::SkillDec(int roleId, int skillIndex, int skillLv, const std::vector<int>& descId,
                                       const StoreManagerSkillUpInfo_PropertyBase& skillInfo_proper,
                                       const StoreManagerSkill_PropertyBase& heroicSkill_proper) {
  const int rate = AtLevel(skillInfo_proper.SkillRate, skillLv);
  const auto& e = heroicSkill_proper.Effect;
  const std::string r = CompositeFormat(kGreen, {rate});
  if (skillIndex == 0) {
    // Here the rate is the second argument, between a fixed percentage and a plain number, whereas
    // the other branches put it first.
    if (roleId == 3)
      return LanguageMgr::GetTranstion(descId, {CompositeFormat(kGreen, {EffectAt(e, 0)}), r,
                                                CompositeFormat("<color=#5EFF26>{0}</color>", {EffectAt(e, 1)})});
    if (roleId == 4) return LanguageMgr::GetTranstion(descId, {CompositeFormat("<color=#5EFF26>{0}</color>", {rate})});
    if (roleId == 6 || roleId == 7)
      return LanguageMgr::GetTranstion(descId, {r, CompositeFormat("<color=#5EFF26>{0}</color>", {EffectAt(e, 0)})});
    if (roleId == 8) return LanguageMgr::GetTranstion(descId, {r, CompositeFormat(kGreen, {EffectAt(e, 0)})});
  }
  return LanguageMgr::GetTranstion(descId, {r});
}

// Adds to the text already in the label, so the caller has to set the heading first and call this
// once per redraw. Rates 10, 20, 30 at level 2 add " 10% / 20% / 30%" with the 20% in green; level
// 0 matches no position and leaves them all uncoloured.
void ManagerDataPanel::AppendLevelList(int slot, int level) {
  if (!skillNewDec_Text) return;
  const auto& rates = StoreManagerSkillUpInfo_DataGetter::GetDataBySameID(Id(), slot).SkillRate;
  std::string list;
  for (size_t n = 1; n <= rates.size(); ++n) {
    if (n > 1) list += " /";
    list += CompositeFormat(static_cast<int>(n) == level ? kGreen : " {0}%", {rates[n - 1]});
  }
  skillNewDec_Text->text += list;
}

// Needs a record and an opened level, which both callers check first: the record is dereferenced
// here, and level 0 would be logged and show the last cost. Holding exactly the cost counts as
// enough and is shown in green; only the held number is coloured.
void ManagerDataPanel::SetSkillCost(int slot) {
  const int need = AtLevel(UpNeed(Id(), slot), SkillLevel(*heroicRoleSave, slot));
  const int have = PlayerDataMgr::Ins()->GetHeroSkillPos();
  SetText(skillUpNum_Text, std::string(have >= need ? "<color=#5EFF26>" : "<color=#FD2828>") +
                               GlobalFunction::NumberExtension(int64_t{have}) + "</color>/" +
                               GlobalFunction::NumberExtension(int64_t{need}));
}

// The whole stars of the first star row whose cap for the slot is above
// `above`; -1 when none is (logged).
int ManagerDataPanel::StarsToOpen(int slot, int above) const {
  // The first match is the lowest star level only while the sheet lists a manager's rows in rising
  // order. Three star levels make one whole star and the division drops the rest, so a match at
  // StarLevel 7 returns 2.
  for (const auto& row : StoreManagerLevel_DataGetter::GetArray())
    if (row.ManagerID == Id() && SkillCap(row, slot) > above) return row.StarLevel / 3;
  engine::Log::Error("错误");
  return -1;
}

// Redraws the whole detail for one entry. When it is done, exactly one of the upgrade button, the
// star hint and the maximum mark is showing: the button when the skill can be raised, the mark
// when no rate is left, the hint otherwise.
void ManagerDataPanel::ShowSkillMsgData(int index) {
  if (index < 0 || index > 2) return;
  SetShown(skillMsg_obj, true);
  SetShown(SkillMax_obj, false);
  skill_proper = &StoreManagerSkill_DataGetter::GetDataBySameID(Id(), index);
  int slot = index;
  // A SkillName of one element marks a slot with no skill of its own, and the detail falls back to
  // slot 1. This is how the third entry of a manager with two skills leads to the second skill.
  if (skill_proper->SkillName.size() == 1) {
    skill_proper = &StoreManagerSkill_DataGetter::GetDataBySameID(Id(), 1);
    slot = 1;
  }
  // Keeps the slot after that fallback, not the tapped index, since RefshSkillBtn and UpSkillLv
  // use it to read and raise the level.
  choseSkillIndex = slot;
  choseSkillID = skill_proper->SkillID;
  const HeroicRoleSave* role = heroicRoleSave;
  const int level = role ? SkillLevel(*role, slot) : 0;
  SetText(skillName_Text, LanguageMgr::GetTranstion(skill_proper->SkillName));
  SetText(skillLv_Text, "LV." + (role ? std::to_string(level) : std::string("0")));
  SetText(skillType_Text, LanguageMgr::GetTranstion(13, 20));
  for (const auto& item : skillItemArr)
    if (item) item->SetChoseUI(false);
  SetText(skillNewDec_Text, LanguageMgr::GetTranstion(13, 24));
  SetShown(skillUpTips_Text, true);
  const auto& info = StoreManagerSkillUpInfo_DataGetter::GetDataBySameID(Id(), slot);
  if (role && level > 0) {
    SetText(skillOldDec_Text, SkillDec(Id(), slot, level, skill_proper->Description, info, *skill_proper));
    // Two limits apply: the number of rates is the skill's final maximum, the cap only what the
    // present stars allow. With 5 rates, level 3 and a cap of 4 the cost is shown; with a cap of 3
    // the hint names the stars that lift it.
    if (level < static_cast<int>(info.SkillRate.size())) {
      AppendLevelList(slot, level);
      if (level < SkillCap(*HeroicLevel_proper, slot)) {
        // Only an owned manager is upgraded: the preview's record is never saved.
        const bool upgradable = Owned() && SlotInRecord(*role, slot);
        SetShown(skillUp_btn, upgradable);
        SetShown(skillUpTips_Text, !upgradable);
        if (upgradable) SetSkillCost(slot);
      } else {
        SetShown(skillUpTips_Text, true);
        SetShown(skillUp_btn, false);
        if (const int stars = StarsToOpen(slot, level); stars >= 0)
          SetText(skillUpTips_Text, LanguageMgr::GetTranstion(13, 15, {stars}));
      }
      // The level list has been added by now; going on to the end of the method would add it a
      // second time.
      return;
    }
    SetShown(skillUp_btn, false);
    SetShown(skillUpTips_Text, false);
    SetShown(SkillMax_obj, true);
  } else {
    SetShown(skillUp_btn, false);
    // A skill that is not opened is described as it would be at level 1, while the list below
    // still gets level 0 and so marks no rate as current.
    SetText(skillOldDec_Text, SkillDec(Id(), slot, 1, skill_proper->Description, info, *skill_proper));
    if (!role) SetText(skillUpTips_Text, "");
    else if (const int stars = StarsToOpen(slot, 0); stars >= 0)
      SetText(skillUpTips_Text, LanguageMgr::GetTranstion(13, 15, {stars}));
  }
  AppendLevelList(slot, level);
}

// Brings only the button and its cost up to date, leaving the texts and hints alone. It applies
// the same limits as ShowSkillMsgData, and anything that fails them ends in a hidden button.
void ManagerDataPanel::RefshSkillBtn() {
  const HeroicRoleSave* role = Owned() ? heroicRoleSave : nullptr;
  const int slot = choseSkillIndex;
  if (role && slot >= 0 && slot <= 2 && SlotInRecord(*role, slot)) {
    const int level = SkillLevel(*role, slot);
    const auto& rates = StoreManagerSkillUpInfo_DataGetter::GetDataBySameID(Id(), slot).SkillRate;
    if (level > 0 && level < static_cast<int>(rates.size()) && HeroicLevel_proper &&
        level < SkillCap(*HeroicLevel_proper, slot)) {
      SetShown(skillUp_btn, true);
      SetSkillCost(slot);
      return;
    }
  }
  SetShown(skillUp_btn, false);
}

// Raises the chosen skill by one level. A success returns early with its own sound; every other
// outcome ends in the plain click.
void ManagerDataPanel::UpSkillLv() {
  const int slot = choseSkillIndex;
  HeroicRoleSave* role = Owned() ? heroicRoleSave : nullptr;
  if (role && slot >= 0 && slot <= 2 && SlotInRecord(*role, slot)) {
    const int level = SkillLevel(*role, slot);
    const auto& need = UpNeed(Id(), slot);
    if (level > 0 && level < static_cast<int>(need.size())) {
      const int cost = AtLevel(need, level);
      // The level changes only once this check has passed; a refusal leads to the shortage panel,
      // which is given the cost.
      if (PlayerDataMgr::Ins()->CheckHeroSkillPos(cost, true)) {
        engine::GameObject* eff = nullptr;
        if (level_Text)
          eff = FunctionMerge::Spawn("Hero_Skill_up", level_Text->transform()->position(), [](engine::GameObject* e) {
            e->transform()->setLocalScale({0.2f, 0.5f, 0.3f});
          });
        // Has to come before the redraw, which reads the new level from the record.
        role->skillLv[static_cast<size_t>(slot)] += 1;
        ShowSkillMsgData(slot);
        FunctionMerge::PlayMusicEff(MusicEffType::M_upRoleSkillUp);
        // A manager with two skills shows slot 1 in the third entry, so the entry to redraw is at
        // position 2 there. The effect, spawned at the level text, is then moved onto that same
        // entry.
        const int place = slot == 1 && HeroSkillItem::TwoSkills(Id()) ? 2 : slot;
        if (place < static_cast<int>(skillItemArr.size()) && skillItemArr[static_cast<size_t>(place)]) {
          HeroSkillItem& item = *skillItemArr[static_cast<size_t>(place)];
          item.OnInit(place);
          if (eff) eff->transform()->setPosition(item.transform()->position());
        }
        return;
      }
      FunctionMerge::ShowUI<SkillPosInsufficienPanel>(std::make_shared<SkillPosInsufficienPanelData>(cost));
    }
  }
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
}

}  // namespace Korvel
