/*
 * Shows the heroes in two sections, owned and not owned, with a second tab that hands over to the
 * soldier panel. Opening the screen or choosing the hero tab runs ShowRoleItem, which fills the
 * entries from the StoreManager table, files them by sortIndex, sizes the sections and sorts them.
 * The entries live in roleItemList and are reused from one opening to the next, so OnInit must
 * have put the template there first. OnShow and OnHide are a pair: the return-key event and the
 * top bar's layout set by one are undone by the other.
 */
#include "game/screens/ManagerCatalogPanel.h"

#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/SoldierCatalogPanel.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/SoldierReward.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

void ManagerCatalogPanel::Fields(ManagerCatalogPanel& p, engine::FieldIO& io) {
  io("roleItem", p.roleItem);
  io("Content1_trans", p.Content1_trans);
  io("Content2_trans", p.Content2_trans);
  io("close_btn", p.close_btn);
  io("Top1_Text", p.Top1_Text);
  io("Top2_Text", p.Top2_Text);
  io("hero_Text", p.hero_Text);
  io("soldier_Text", p.soldier_Text);
  io("HeroicRolePanel_obj", p.HeroicRolePanel_obj);
  io("soldierRolePanel_obj", p.soldierRolePanel_obj);
  io("soldierRolePanel", p.soldierRolePanel);
  io("soldierTips_obj", p.soldierTips_obj);
  io("hero_toggle", p.hero_toggle);
  io("soldier_toggle", p.soldier_toggle);
}

namespace {
// Changes the height only and keeps the width; a transform that isn't a RectTransform is left
// alone.
void SetHeight(engine::Transform* t, float height) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->setSizeDelta({rect->sizeDelta().x, height});
}
}  // namespace

void ManagerCatalogPanel::OnInit() {
  roleItemList.clear();
  // The template itself is entry 0 and shows the first table row, so copies are needed only from
  // the second row on.
  if (roleItem) roleItemList.push_back(roleItem);
  if (soldierRolePanel) soldierRolePanel->OnInit();
  if (close_btn)
    close_btn->onClick.AddListener([] {
      FunctionMerge::HideUI<ManagerCatalogPanel>();
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    });
  screenshow::SetText(hero_Text, LanguageMgr::GetTranstion(49, 6));
  screenshow::SetText(soldier_Text, LanguageMgr::GetTranstion(49, 7));
  screenshow::SetText(Top1_Text, LanguageMgr::GetTranstion(49, 9));
  screenshow::SetText(Top2_Text, LanguageMgr::GetTranstion(49, 4));
  if (hero_toggle)
    hero_toggle->onValueChanged.AddListener([this](bool on) {
      // Switching tabs also notifies the toggle that goes off. Ignoring that call keeps the old
      // tab from showing its panel again.
      if (!on) return;
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      screenshow::SetShown(HeroicRolePanel_obj, true);
      screenshow::SetShown(soldierRolePanel_obj, false);
      ShowRoleItem();
    });
  if (soldier_toggle)
    soldier_toggle->onValueChanged.AddListener([this](bool on) {
      if (!on) return;
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      screenshow::SetShown(HeroicRolePanel_obj, false);
      screenshow::SetShown(soldierRolePanel_obj, true);
      if (soldierRolePanel) soldierRolePanel->OnShow();
      // Opening the soldier tab clears its marker; ShowRoleItem works it out again when the hero
      // tab is chosen or the screen is reopened.
      screenshow::SetShown(soldierTips_obj, false);
    });
}

void ManagerCatalogPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  RecordScreen::OnShow(data);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  screenshow::SetShown(HeroicRolePanel_obj, true);
  screenshow::SetShown(soldierRolePanel_obj, false);
  ShowRoleItem();
  // Set without notifying, because the listeners would play a click and run ShowRoleItem a second
  // time.
  if (hero_toggle) hero_toggle->SetIsOnWithoutNotify(true);
  if (soldier_toggle) soldier_toggle->SetIsOnWithoutNotify(false);
  GlobalFunction::SetReturnKetEvent(close_btn.get(), returnEventIndex);
  if (auto* top = FunctionMerge::GetUI<TopDataPanel>()) top->SetDataGroup_MiddleRight();
}

void ManagerCatalogPanel::OnHide() {
  GlobalFunction::RemoveReturnKetEvent(close_btn.get(), returnEventIndex);
  if (auto* top = FunctionMerge::GetUI<TopDataPanel>()) top->SetDataGroup_MiddleLeft();
}

// One unclaimed card or one ready milestone is enough. The milestones are tested only when no card
// is waiting.
bool ManagerCatalogPanel::SoldierRewardReady() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  auto& cards = mgr.GetAllSodilerSave();
  bool unclaimed = false;
  cards.ForEach([&](const int32_t&, const auto& card) { unclaimed = unclaimed || (card && !card->receiveAward); });
  if (unclaimed) return true;
  for (int j = 0; j < SoldierCatalogPanel::kMilestones; ++j)
    if (SoldierCatalogPanel::MilestoneReady(j)) return true;
  return false;
}

void ManagerCatalogPanel::ShowRoleItem() {
  if (!roleItem || !Content1_trans || !Content2_trans) return;
  const auto& rows = StoreManager_DataGetter::GetArray();
  for (size_t k = 0; k < rows.size(); ++k) {
    // Makes only the entries still missing. With 10 rows the first opening adds 9 copies to the
    // template, and later openings add none.
    if (roleItemList.size() < k + 1) {
      engine::GameObject* copy = engine::Instantiate(roleItem->gameObject(), Content1_trans.get());
      HeroicRoleItem* item = copy ? copy->GetComponent<HeroicRoleItem>() : nullptr;
      if (!item) break;
      roleItemList.emplace_back(item);
    }
    roleItemList[k]->OnInit(rows[k]);
  }
  // Counted afresh on each call, since the loop below goes over the whole list, including fillers
  // made earlier.
  ownedCount = notOwnedCount = 0;
  for (const auto& item : roleItemList) {
    // A sortIndex of 3 or less places an entry in the owned section, anything above in the other.
    const bool owned = item->sortIndex <= 3;
    item->transform()->SetParent(owned ? Content1_trans.get() : Content2_trans.get(), false);
    ++(owned ? ownedCount : notOwnedCount);
  }
  // The blank fillers are made once: with 10 rows the list grows to 14, so the sizes differ on
  // later calls. They also differ if copying stopped early, and then no filler is added.
  if (roleItemList.size() == rows.size()) {
    for (int k = 0; k < 4; ++k) {
      engine::GameObject* copy = engine::Instantiate(roleItem->gameObject(), Content2_trans.get());
      HeroicRoleItem* filler = copy ? copy->GetComponent<HeroicRoleItem>() : nullptr;
      if (!filler) break;
      filler->None();
      roleItemList.emplace_back(filler);
      ++notOwnedCount;
    }
  }
  // Has to follow the fillers, because they count towards the second section's height.
  SetHeight(Content1_trans.get(), SectionHeight(ownedCount));
  SetHeight(Content2_trans.get(), SectionHeight(notOwnedCount));
  screenshow::SetShown(Content1_trans->gameObject(), ownedCount > 0);
  screenshow::SetShown(Top1_Text, ownedCount > 0);
  screenshow::SetShown(Content2_trans->gameObject(), notOwnedCount > 0);
  screenshow::SetShown(Top2_Text, notOwnedCount > 0);
  SortItem();
  screenshow::SetShown(soldierTips_obj, SoldierRewardReady());
}

// Each move puts an entry in front, so going from 12 down to 1 leaves the lowest key first.
// Entries with equal keys end up in reverse list order. It runs after the entries have their
// parents, as sibling order exists only within a section.
void ManagerCatalogPanel::SortItem() {
  for (int key = 12; key >= 1; --key)
    for (const auto& item : roleItemList)
      if (item->sortIndex == key) item->transform()->SetAsFirstSibling();
}

// Gives the button of the template entry, which holds the first table row; after sorting it
// needn't be the first one on screen.
engine::GameObject* ManagerCatalogPanel::GetBtn_Guide() {
  if (roleItemList.empty() || !roleItemList.front()->click_btn) return nullptr;
  return roleItemList.front()->click_btn->gameObject();
}

}  // namespace Korvel
