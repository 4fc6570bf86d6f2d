/*
 * Builds the list of technology skills and lets the player unlock them in order and raise their
 * levels. The panel makes one TechItem per table row, and InitTechItem passes each item its row
 * through OnStart, which draws it as locked, ready to unlock, upgradable or at maximum. A press
 * runs TechItem::UpSkill, which checks the conditions again, changes the save through
 * PlayerDataMgr and asks the panel to redraw the whole list, because one unlock can open the next
 * skill. The effects for unlocking and levelling belong to the panel and are moved to the icon of
 * the item that was pressed.
 */
#include "game/screens/TechnologySkillPanel.h"

#include <cmath>

#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/TaskDataSave.h"
#include "game/save/records/TechSkillSave.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/bot/WoodUI.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/tables/sheets/Quest.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

namespace {
constexpr int32_t kTechPointsResId = 5;
// The effect type of the rooms' wood capacity.
constexpr int32_t kWoodCapacityType = 8;

// Skill 1002 lowers its quantity, so its effect is shown with a minus.
std::string Sign(int32_t id) { return id == 1002 ? "-" : "+"; }
// Skills 1002, 1004 and 1008 show a plain number. With Sign, 1004 reads as "+" and the value
// alone, while 1001 reads as "+", the value and "%".
std::string Unit(int32_t id) { return id == 1002 || id == 1004 || id == 1008 ? "" : "%"; }
std::string Green(int32_t id, float value) {
  return CompositeFormat("<color=#01EB0C>{0}{1}{2}</color>", {Sign(id), value, Unit(id)});
}
std::string ResName(int32_t resId) {
  return LanguageMgr::GetTranstion(ResMoney_DataGetter::GetDataByID(resId).Name);
}
// The wood counters of every room, after a change of the rooms' wood capacity.
void RefreshWoodCounters() {
  // Tested before Ins() is used: without a room manager there are no counters to redraw.
  if (!Area_Store_LvMgr::HasInstance()) return;
  for (auto& col : Area_Store_LvMgr::Ins()->allRoom)
    if (Area_Store* room = col ? col->shopRoom() : nullptr; room && room->woodUI) room->woodUI->SetCurWoodNum(room);
}
}  // namespace

void TechItem::Fields(TechItem& t, engine::FieldIO& io) {
  io("icon_img", t.icon_img);
  io("iconBg_NImg", t.iconBg_NImg);
  io("Name_text", t.Name_text);
  io("lvNum_text", t.lvNum_text);
  io("LvFilled_img", t.LvFilled_img);
  io("nextSkillDec_text", t.nextSkillDec_text);
  io("maxLv_text", t.maxLv_text);
  io("Desc_text", t.Desc_text);
  io("Up_Nbtn", t.Up_Nbtn);
  io("up_Text", t.up_Text);
  io("upNum_Text", t.upNum_Text);
  io("star_Text", t.star_Text);
  io("starParent_obj", t.starParent_obj);
  io("lock_obj", t.lock_obj);
  io("lockName_text", t.lockName_text);
  io("lockDesc_text", t.lockDesc_text);
}

// Binds the item to its skill and draws it. It runs again on every redraw of the list, so all that
// depends on the level is read afresh here.
void TechItem::OnStart(int32_t id, TechStor_PropertyBase& row) {
  if (!techSkillPanel) techSkillPanel = FunctionMerge::GetUI<TechnologySkillPanel>();
  // The listener is added once per item. Without the flag each redraw would add another, and one
  // press would run UpSkill several times.
  if (!listenerBound_ && Up_Nbtn) {
    Up_Nbtn->AddListener([this] { UpSkill(); });
    listenerBound_ = true;
  }
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  skillId = id;
  techSkillSave = mgr.GetTechSkillSave();
  techStor_proper = &row;
  const int32_t rows = TechStor_DataGetter::GetArrayLenth();
  // horizontal counts from 1 while GetDataByIndex counts from 0. For horizontal 3, index 3 is the
  // following row and index 1 the preceding one; the last row has no next and the first no
  // previous.
  NextTechStor_proper = row.horizontal >= rows ? nullptr : &TechStor_DataGetter::GetDataByIndex(row.horizontal);
  lasttechStor_proper = row.horizontal <= 1 ? nullptr : &TechStor_DataGetter::GetDataByIndex(row.horizontal - 2);
  tech_Property = &TechUI_DataGetter::GetDataByID(id);
  const TechUI_PropertyBase& ui = *tech_Property;
  if (icon_img) FunctionMerge::TechSkill(icon_img.get(), ui.Icon);
  const int32_t L = mgr.GetTechSkillLv(id);
  // Level 0 means not yet unlocked. Its config row 0 holds the unlock price, and DrawLocked reads
  // it through techLevelData, so the row is set before that call.
  if (L <= 0) {
    techLevelData = &TechConfig_DataGetter::GetDataBySameID(id, 0);
    ImageExtension::SetSpriteGray(icon_img.get());
    if (iconBg_NImg) iconBg_NImg->SetSprite(1);
    LanguageMgr::SetTranstion(up_Text.get(), 1, 7);
    DrawLocked();
    return;
  }
  // Brings back the level bar that DrawLocked hides, since the same item is redrawn after its
  // unlock.
  Controls::ShowParent(LvFilled_img.get(), true);
  ImageExtension::SetSpriteNormal(icon_img.get());
  if (iconBg_NImg) iconBg_NImg->SetSprite(0);
  if (lock_obj) lock_obj->SetActive(false);
  if (Name_text) Name_text->text = LanguageMgr::GetTranstion(ui.name);
  techLevelData = &TechConfig_DataGetter::GetDataBySameID(id, L);
  const TechConfig_PropertyBase& level = *techLevelData;
  if (lvNum_text) lvNum_text->text = CompositeFormat("LV.{0}", {L});
  if (maxLv_text) maxLv_text->text = CompositeFormat("{0}/{1}", {L, ui.MaxLevel});
  // Level 3 of 12 fills 0.25 of the bar. A MaxLevel of 0 shows it full and avoids the division by
  // zero.
  if (LvFilled_img)
    LvFilled_img->setFillAmount(ui.MaxLevel > 0 ? static_cast<float>(L) / static_cast<float>(ui.MaxLevel) : 1.0f);
  LanguageMgr::SetTranstion(up_Text.get(), 1, 4);
  if (L < ui.MaxLevel) {
    if (Up_Nbtn) {
      // The false flag goes with drawing; UpSkill passes true when the player buys.
      if (mgr.CheckAllBuildingValue(ui.ValueLimit) && mgr.CheckResNum(level.CostType, level.Cost, false))
        Up_Nbtn->SetNormal();
      else
        Up_Nbtn->SetGray();
    }
    if (upNum_Text) upNum_Text->text = GlobalFunction::NumberExtension(level.Cost);
    if (star_Text) star_Text->text = GlobalFunction::NumberExtension(ui.ValueLimit);
    // The star requirement is shown just while the building value is still too low.
    if (starParent_obj) starParent_obj->SetActive(!mgr.CheckAllBuildingValue(ui.ValueLimit));
    // Row L + 1 is read inside this branch because a skill at MaxLevel has no further level to
    // preview.
    const TechConfig_PropertyBase& next = TechConfig_DataGetter::GetDataBySameID(id, L + 1);
    // The line shows the gain of one level, not the new total: from 7.5 to 10 it is 2.5. fabs
    // drops the sign because Sign() adds it, which matters for a skill whose value falls.
    const float step = MathExtension::ConvertTwoDecimal(std::fabs(next.SkillEffValue - level.SkillEffValue), 2);
    if (nextSkillDec_text)
      nextSkillDec_text->text = LanguageMgr::GetTranstion(1, 22) +
                                CompositeFormat(": <color=#01EB0C>{0}{1}{2}</color>", {Sign(id), step, Unit(id)});
  } else {
    if (nextSkillDec_text) nextSkillDec_text->text.clear();
    if (Up_Nbtn) Up_Nbtn->SetMaxLevSprite();
    if (starParent_obj) starParent_obj->SetActive(false);
  }
  if (Desc_text)
    Desc_text->text =
        LanguageMgr::GetTranstion(level.Des, {Green(id, MathExtension::ConvertTwoDecimal(level.SkillEffValue, 2))});
}

// Draws a skill of level 0, either closed behind the lock or open for purchase. It relies on
// tech_Property, techLevelData and lasttechStor_proper, which OnStart sets first.
void TechItem::DrawLocked() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const TechUI_PropertyBase& ui = *tech_Property;
  // Skill 1001 starts the chain and needs no predecessor; any other skill needs the one in the row
  // before it to be at level 1 or higher.
  const bool canUnlock = techLevelData->ID == 1001 ||
                         (lasttechStor_proper && mgr.GetTechSkillLv(lasttechStor_proper->curSkillArr) > 0);
  if (!canUnlock) {
    if (lock_obj) lock_obj->SetActive(true);
    LanguageMgr::SetTranstion(lockDesc_text.get(), 2, 11);
    if (lockName_text) lockName_text->text = LanguageMgr::GetTranstion(ui.name);
    return;
  }
  // There is no progress to show before the unlock, so the bar is hidden together with its parent.
  Controls::ShowParent(LvFilled_img.get(), false);
  const TechConfig_PropertyBase& unlock = *techLevelData;
  if (Up_Nbtn) {
    if (mgr.CheckAllBuildingValue(ui.ValueLimit) && mgr.CheckResNum(unlock.CostType, unlock.Cost, false))
      Up_Nbtn->SetNormal();
    else
      Up_Nbtn->SetGray();
  }
  if (starParent_obj) starParent_obj->SetActive(!mgr.CheckAllBuildingValue(ui.ValueLimit));
  if (upNum_Text) upNum_Text->text = GlobalFunction::NumberExtension(unlock.Cost);
  if (star_Text) star_Text->text = GlobalFunction::NumberExtension(ui.ValueLimit);
  if (lock_obj) lock_obj->SetActive(false);
  // The sentence comes from row 0, but the value in it is that of level 1, which is what the
  // unlock gives.
  const float first = TechConfig_DataGetter::GetDataBySameID(skillId, 1).SkillEffValue;
  if (Desc_text) Desc_text->text = LanguageMgr::GetTranstion(unlock.Des, {Green(skillId, first)});
  if (Name_text) Name_text->text = LanguageMgr::GetTranstion(ui.name);
  if (lvNum_text) lvNum_text->text = CompositeFormat("LV.{0}", {0});
}

// Handles a press for all states of the item: a level rise, the maximum, a closed predecessor and
// the unlock. The level is read from the save again instead of being taken from what was drawn.
void TechItem::UpSkill() {
  if (!tech_Property) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const TechUI_PropertyBase& ui = *tech_Property;
  const int32_t L = mgr.GetTechSkillLv(skillId);
  const int32_t chapter = mgr.ChapterOf(-1);
  TipsMgr& tips = *TipsMgr::Ins();
  // A refusal shows its reason and plays the error sound; nothing in the save is changed on this
  // path.
  auto refuse = [&](const std::string& tip) {
    tips.OpenTips(TipsType::CommonTips, tip);
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
  };
  // The common ending of an unlock and a level rise. It must run after the save has been changed,
  // since the redraw reads the new level from there; newLv is used for the event and for the
  // config row.
  auto done = [&](AutoHide* eff, int32_t newLv) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_upTechSkillPoint);
    // For chapter 2, skill 1001 and new level 4 the value sent is "buff_2_1001_4".
    GlobalFunction::FireBaseSendEvent("other_buff", "buff_lv",
                                      CompositeFormat("buff_{0}_{1}_{2}", {chapter, skillId, newLv}));
    // Both the unlock and every later level store a new value of the effect type.
    if (TechConfig_DataGetter::GetDataBySameID(skillId, newLv).SkillTepy == kWoodCapacityType) RefreshWoodCounters();
    // The icon is held in a local reference before the list is redrawn and is used afterwards to
    // place the effect.
    engine::Ref<engine::Image> icon = icon_img;
    // Redraws all items, not just this one, so that the following skill can lose its lock and the
    // other buttons match the points left.
    if (TechnologySkillPanel* panel = techSkillPanel.get()) panel->InitTechItem();
    TechnologySkillPanel::PlayAt(eff, icon.get());
  };
  if (L > 0 && L < ui.MaxLevel) {
    const TechConfig_PropertyBase& level = TechConfig_DataGetter::GetDataBySameID(skillId, L);
    // This check with true comes right before the level rise, and no other call in this branch
    // takes the cost.
    if (mgr.CheckResNum(level.CostType, level.Cost, true)) {
      mgr.UpTechSkill(skillId);
      done(techSkillPanel ? techSkillPanel->upLvEff.get() : nullptr, L + 1);
    } else {
      refuse(LanguageMgr::GetTranstion(2, 10, {ResName(kTechPointsResId)}));
    }
    return;
  }
  // The test for L > 0 keeps a locked skill out of this branch even if its MaxLevel is 0, so it
  // can go on to the unlock.
  if (L >= ui.MaxLevel && L > 0) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  // From here on the skill is locked. The tip names the predecessor that has to be unlocked first.
  if (lasttechStor_proper && mgr.GetTechSkillLv(lasttechStor_proper->curSkillArr) <= 0) {
    const std::string previous = LanguageMgr::GetTranstion(TechUI_DataGetter::GetDataByID(lasttechStor_proper->curSkillArr).name);
    refuse(LanguageMgr::GetTranstion(2, 11, {previous}));
    return;
  }
  const TechConfig_PropertyBase& unlock = TechConfig_DataGetter::GetDataBySameID(skillId, 0);
  // Kept in a variable because it also selects the tip below. As it stands first in the condition,
  // the resource check with true is not reached while the building value is too low.
  const bool valueOk = mgr.CheckAllBuildingValue(ui.ValueLimit);
  if (valueOk && mgr.CheckResNum(unlock.CostType, unlock.Cost, true)) {
    mgr.UnlockTechSkill(skillId);
    done(techSkillPanel ? techSkillPanel->unlockEff.get() : nullptr, 1);
    return;
  }
  // If the value was sufficient, the resource was what failed, so the tip names that; otherwise it
  // gives the required building value.
  refuse(valueOk ? LanguageMgr::GetTranstion(2, 10, {ResName(kTechPointsResId)})
                 : LanguageMgr::GetTranstion(2, 1, {ui.ValueLimit}));
}

void TechnologySkillPanel::Fields(TechnologySkillPanel& p, engine::FieldIO& io) {
  io("techItem", p.techItem);
  io("ItemParent", p.ItemParent);
  io("upLvEff", p.upLvEff);
  io("unlockEff", p.unlockEff);
  io("Title_Text", p.Title_Text);
  io("fashionValue_Text", p.fashionValue_Text);
  io("close_btn", p.close_btn);
}

void TechnologySkillPanel::OnInit() {
  techSkillSave = PlayerDataMgr::Ins()->GetTechSkillSave();
  techStor_proper.clear();
  // Pointers into the table are kept, so the rows are shared with the table and not copied.
  for (auto& row : TechStor_DataGetter::GetArray()) techStor_proper.push_back(&row);
  techItemList.clear();
  if (techItem) {
    // The item from the layout serves as the first entry and as the pattern for the others, which
    // is why the loop starts at 1. Four rows give the original and three copies, and entry i of
    // both lists belongs together.
    techItemList.push_back(techItem);
    engine::GameObject* original = techItem->gameObject();
    for (size_t i = 1; i < techStor_proper.size(); ++i) {
      // Without ItemParent the copies go beside the original, under its own parent.
      engine::GameObject* copy = engine::Instantiate(original, ItemParent ? ItemParent.get() : original->transform()->parent());
      techItemList.push_back(copy->GetComponent<TechItem>());
    }
  }
  LanguageMgr::SetTranstion(Title_Text.get(), 35, 34);
  if (close_btn)
    close_btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      // The home screen checks for possible skill upgrades again, as the points and levels may
      // have changed here.
      if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->CheckTechSkillUp();
      FunctionMerge::HideUI<TechnologySkillPanel>();
    });
}

void TechnologySkillPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<TechnologySkillPanelData>(data)) mPanelData = d;
  techSkillSave = PlayerDataMgr::Ins()->GetTechSkillSave();
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(close_btn.get(), returnEventIndex);
  if (TopDataPanel* top = FunctionMerge::GetUI<TopDataPanel>()) top->ShowTechNum();
  InitTechItem();
  // Puts the list back at its starting position each time the panel opens.
  if (auto* content = ItemParent ? dynamic_cast<engine::RectTransform*>(ItemParent.get()) : nullptr)
    content->setAnchoredPosition({0, 0});
  // If the current task asks for an unlock or a level rise, the hint is placed on the button of
  // the skill it names. This comes after InitTechItem because skillId is set there, through
  // OnStart.
  if (QuestManage::taskTipsType == TaskType::unlockTech || QuestManage::taskTipsType == TaskType::upTechnical) {
    const TaskDataSave* task = PlayerDataMgr::Ins()->GetTaskData(-1);
    if (task) {
      const Quest_PropertyBase& quest = Quest_DataGetter::GetDataBySameID(task->phase, QuestManage::taskIdIndex);
      // A quest without an object id gives 0 as the target.
      const int32_t target = quest.objID.empty() ? 0 : quest.objID[0];
      for (auto& item : techItemList)
        if (item && item->skillId == target && item->Up_Nbtn) TipsMgr::Ins()->SetTaskTipsUiPos(item->Up_Nbtn->image());
    }
  }
  // Both effects stay hidden until PlayAt shows one of them.
  for (AutoHide* eff : {upLvEff.get(), unlockEff.get()})
    if (eff) eff->gameObject()->SetActive(false);
}

void TechnologySkillPanel::OnHide() {
  GlobalFunction::RemoveReturnKetEvent(close_btn.get(), returnEventIndex);
  TipsMgr::Ins()->HideTaskTipsUi();
  // Undoes the ShowTechNum call from OnShow, so the gold counter returns to the top bar.
  if (TopDataPanel* top = FunctionMerge::GetUI<TopDataPanel>()) top->HideTechNum();
}

void TechnologySkillPanel::InitTechItem() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Renews the number in the top bar as well, since this method also runs after points were spent.
  if (TopDataPanel* top = FunctionMerge::GetUI<TopDataPanel>()) top->ShowTechNumText();
  if (fashionValue_Text)
    fashionValue_Text->text = GlobalFunction::NumberExtension(mgr.data ? mgr.data->techSkillPoint : 0);
  // Both lengths are tested because the item list stays empty when no techItem is bound, while the
  // row list is still filled.
  for (size_t i = 0; i < techStor_proper.size() && i < techItemList.size(); ++i)
    if (TechItem* item = techItemList[i].get()) item->OnStart(techStor_proper[i]->curSkillArr, *techStor_proper[i]);
}

// Index 1 stands for the button of the first skill; other indexes, or an empty list, give null.
engine::Button* TechnologySkillPanel::GetBtn_Guide(int index) {
  if (index == 1 && !techItemList.empty() && techItemList[0]) return techItemList[0]->Guide_GetUI();
  return nullptr;
}

void TechnologySkillPanel::PlayAt(AutoHide* eff, engine::Image* icon) {
  if (!eff || !icon) return;
  eff->transform()->setPosition(icon->transform()->position());
  // Hidden first and then shown, so an effect still running from an earlier press starts over at
  // the new place.
  eff->OnHide();
  eff->OnShow();
}

}  // namespace Korvel
