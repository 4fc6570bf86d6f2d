/*
 * Fills one skill entry from the tables and the saved record, and passes a tap on to
 * ManagerDataPanel. The OnInit overloads settle which slot or room skill the entry stands for and
 * keep it in index, which Click reads later, so an entry has to be filled before a tap means
 * anything. Entries are refilled in place, so most visual states are written on both outcomes
 * instead of relying on a fresh object.
 */
#include "game/screens/HeroSkillItem.h"

#include <string>

#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/SoldierSkill.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/StoreManagerSkill.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
constexpr int kRoomPlace = 3;

// A null image gives false, so the callers can pass the image on without a check of their own.
// Comparing names avoids setting a sprite that is already shown.
bool NeedsIcon(const engine::Image* image, const std::string& name) {
  return image && (!image->sprite || image->sprite->name() != name);
}

// The manager's room: ShopID1 in chapter 1, ShopID2 otherwise.
int ManagerRoom(int heroId) {
  const auto& row = StoreManager_DataGetter::GetDataByID(heroId);
  return PlayerDataMgr::Ins()->ChapterOf(-1) == 1 ? row.ShopID1 : row.ShopID2;
}
}  // namespace

void HeroSkillItem::Fields(HeroSkillItem& i, engine::FieldIO& io) {
  io("choseBg_obj", i.choseBg_obj);
  io("skillIcon_Img", i.skillIcon_Img);
  io("skillBg1_Nbtn", i.skillBg1_Nbtn);
  io("skillLv_text", i.skillLv_text);
  io("lock_obj", i.lock_obj);
  io("tips_obj", i.tips_obj);
}

bool HeroSkillItem::TwoSkills(int heroId) {
  // Slot 2's row decides: a SkillName of size exactly 1 marks the slot as absent, while an empty
  // or longer one counts as a third skill.
  return StoreManagerSkill_DataGetter::GetDataBySameID(heroId, 2).SkillName.size() == 1;
}

void HeroSkillItem::Awake() {
  // OnInit calls this too, so wired_ keeps the listener from being added twice. With no button yet
  // the flag stays false and a later call can still wire it.
  if (wired_ || !skillBg1_Nbtn) return;
  wired_ = true;
  skillBg1_Nbtn->AddListener([this] { Click(); });
}

void HeroSkillItem::Click() {
  if (index == kRoomPlace) return;  // the room skill has no detail here
  if (!heroDataPanel) heroDataPanel = FunctionMerge::GetUI<ManagerDataPanel>();
  // This sends the remapped slot, not the place: place 2 of a two-skill manager opens slot 1.
  if (heroDataPanel) heroDataPanel->ShowSkillMsgData(index);
  SetChoseUI(true);
}

void HeroSkillItem::SetChoseUI(bool active) { SetShown(choseBg_obj, active); }

void HeroSkillItem::OnInit(int place, HeroicRoleSave* save) {
  Awake();
  if (!heroDataPanel) heroDataPanel = FunctionMerge::GetUI<ManagerDataPanel>();
  // The open panel's manager wins over the record's; with neither, the id is 0.
  const int heroId = heroDataPanel ? heroDataPanel->Id() : (save ? save->id : 0);
  heroicRoleSave = save;
  if (place == kRoomPlace) {
    index = kRoomPlace;
    const int room = ManagerRoom(heroId);
    const auto& skill = SoldierSkill_DataGetter::GetDataByID(room);
    if (NeedsIcon(skillIcon_Img.get(), skill.Icon)) FunctionMerge::HeroRoomSkill_(skillIcon_Img.get(), skill.Icon);
    SetChoseUI(false);
    SetShown(lock_obj, false);
    SetShown(tips_obj, false);
    if (!save) {
      SetText(skillLv_text, "lv.0");
      return;
    }
    const ShopRoomSave* roomSave = PlayerDataMgr::Ins()->GetShopRoom_ID(room, -1);
    // The room's skill level is element 4 of skillLv, so a missing room or a list of four or fewer
    // reads as level 0.
    const int lv = roomSave && roomSave->skillLv.size() > 4 ? roomSave->skillLv[4] : 0;
    SetText(skillLv_text, std::to_string(lv));
    return;
  }
  const bool two = TwoSkills(heroId);
  if (two && place == 1) {
    gameObject()->SetActive(false);
    return;
  }
  index = two && place == 2 ? 1 : place;
  heroicSkill_Proper = &StoreManagerSkill_DataGetter::GetDataBySameID(heroId, index);
  // The same entry may have been hidden for a two-skill manager before, so it is switched on again
  // here.
  gameObject()->SetActive(true);
  SetChoseUI(false);
  const int star = save ? save->starLv : 0;
  maxSkillLv = ManagerDataPanel::SkillCap(StoreManagerLevel_DataGetter::GetDataBySameID(heroId, star), index);
  engine::Image* icon = skillIcon_Img.get();
  if (NeedsIcon(icon, heroicSkill_Proper->Icon)) FunctionMerge::HeroicSkillIcon(icon, heroicSkill_Proper->Icon);
  const int lv = save ? ManagerDataPanel::SkillLevel(*save, index) : 0;
  if (lv <= 0) {
    if (icon) ImageExtension::SetSpriteGray(icon);
    SetShown(lock_obj, true);
    SetText(skillLv_text, "");
  } else {
    if (icon) ImageExtension::SetSpriteNormal(icon);
    SetShown(lock_obj, false);
    SetText(skillLv_text, std::to_string(lv));
  }
  // The null test must come first, as SkillUpReady takes the record by reference.
  SetShown(tips_obj, save && ManagerDataPanel::SkillUpReady(*save, index));
}

void HeroSkillItem::OnInit(int place) {
  // Pass the place, not index: a two-skill manager's place 2 is stored as index 1, and passing 1
  // back would hide the entry. The mark follows the refill because the refill clears it.
  OnInit(place, heroicRoleSave);
  SetChoseUI(true);
}

void HeroSkillItem::OnInit(int place, int id) {
  Awake();
  // Dropping the record means a later OnInit(place) refills the entry as not owned.
  heroicRoleSave = nullptr;
  index = TwoSkills(id) && place == 2 ? 1 : place;
  heroicSkill_Proper = &StoreManagerSkill_DataGetter::GetDataBySameID(id, index);
  engine::Image* icon = skillIcon_Img.get();
  if (NeedsIcon(icon, heroicSkill_Proper->Icon)) FunctionMerge::HeroicSkillIcon(icon, heroicSkill_Proper->Icon);
  if (icon) ImageExtension::SetSpriteNormal(icon);
  SetShown(lock_obj, false);
  SetText(skillLv_text, "0");
}

}  // namespace Korvel
