// The profile screen's head icon picker: the grid, its locks, the preview
// and details of a tapped icon, the unlock tip and the replace button.
#include <algorithm>

#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/PlayerInfoSelectHeroItem.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"

namespace Korvel {

namespace {

// Pivot y and height of the unlock tip by its line count.
std::pair<float, float> TipShape(int lines) {
  // Both values move together so that the box's bottom edge keeps much the same gap above the tip
  // position: a pivot of -0.6 at height 80 gives 48 units, -0.5 at 100 gives 50, -0.4 at 130 gives
  // 52. The default case carries on from five lines with 0.1 and 20 more per line, so seven lines
  // give -0.1 and 190.
  switch (lines) {
    case 1:
    case 2: return {-0.6f, 80};
    case 3: return {-0.5f, 100};
    case 4: return {-0.4f, 130};
    case 5: return {-0.3f, 150};
    default: return {static_cast<float>(lines - 5) * 0.1f - 0.3f, static_cast<float>(lines * 20 + 50)};
  }
}
}  // namespace

// Builds the grid by cloning the first child of Layout_trans once per icon: the three general
// icons, then the soldier heads in table order, then the heroes by rising rarity. It appends to
// the grid and the list without clearing either, so it is to run once for a screen.
void PlayerProfileAndSettingsPanel::InitAllHeroIcon() {
  std::vector<IconParm> heroes;
  for (const StoreManager_PropertyBase& row : StoreManager_DataGetter::GetArray())
    heroes.push_back({row.HeroID, row.Rarity + 2});
  // A stable sort keeps heroes of equal rarity in table order.
  std::stable_sort(heroes.begin(), heroes.end(), [](const IconParm& a, const IconParm& b) { return a.gradeType < b.gradeType; });
  std::vector<int32_t> ids{1001, 1002, 1003};
  for (const TacticalDossier_PropertyBase& row : TacticalDossier_DataGetter::GetArray()) ids.push_back(row.HeadIcon);
  for (const IconParm& h : heroes) ids.push_back(h.id);

  engine::Transform* grid = Layout_trans.get();
  engine::GameObject* model = grid && grid->childCount() > 0 ? grid->GetChild(0)->gameObject() : nullptr;
  if (!model) return;
  // The template stays in the grid as its first child but hidden, and does not enter the item
  // list.
  model->SetActive(false);
  for (int32_t id : ids) {
    engine::GameObject* copy = engine::Instantiate(model, grid);
    PlayerInfoSelectHeroItem* item = copy ? copy->GetComponent<PlayerInfoSelectHeroItem>() : nullptr;
    if (!item) continue;
    copy->setName("Icon_" + std::to_string(id));  // a script addresses an entry by its icon
    item->iconID = id;
    // FlashItem needs iconID, so the id is set first, and the entry is shown only once it has been
    // filled.
    item->FlashItem();
    playerInfoSelectHeroItemList.emplace_back(item);
    copy->SetActive(true);
  }
}

// The masks are read in a second pass, after each item has refreshed. Moving the masked ones to
// the end in list order turns A, B (locked), C, D (locked) into A, C, B, D. Only the siblings
// move; the list keeps its build order.
void PlayerProfileAndSettingsPanel::FlashHeroItemIcon() {
  for (const auto& ref : playerInfoSelectHeroItemList)
    if (PlayerInfoSelectHeroItem* item = ref.get()) item->FlashItem();
  // Locked ones to the end, both groups keeping their order.
  for (const auto& ref : playerInfoSelectHeroItemList)
    if (PlayerInfoSelectHeroItem* item = ref.get(); item && item->BlackMaskObj && item->BlackMaskObj->activeSelf())
      item->transform()->SetAsLastSibling();
}

// The id's range picks the kind of icon: below 100 a hero, 100 to 999 a soldier head, from 1000 a
// general icon. Badges and both texts are hidden first, since each branch shows only its own.
void PlayerProfileAndSettingsPanel::SetSelectBtnState(int32_t clickID) {
  for (auto* badge : {Quilty1_obj.get(), Quilty2_obj.get(), Quilty3_obj.get()}) Controls::Show(badge, false);
  Controls::Show(HeroDesc_Text.get(), false);
  Controls::Show(OtherDesc_Text.get(), false);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (clickID < 100) {
    Controls::Show(HeroDesc_Text.get(), true);
    const bool owned = mgr.GetHeroicRoleSave(clickID) != nullptr;
    SetReplaceButton(owned);
    Controls::Say(HeroDesc_Text.get(), owned ? LanguageMgr::GetTranstion(15, clickID) + "\n<color=#FFCD54>" +
                                                   LanguageMgr::GetTranstion(19, clickID) + "</color>"
                                             : LanguageMgr::GetTranstion(41, 2));
    for (const StoreManager_PropertyBase& row : StoreManager_DataGetter::GetArray())
      if (row.HeroID == clickID) {
        engine::GameObject* badges[] = {Quilty1_obj.get(), Quilty2_obj.get(), Quilty3_obj.get()};
        // Rarity counts from 1 and the array from 0, so rarity 3 shows badges[2]. Other rarities
        // show no badge.
        if (row.Rarity >= 1 && row.Rarity <= 3) Controls::Show(badges[row.Rarity - 1], true);
        break;
      }
  } else if (clickID < 1000) {
    Controls::Show(OtherDesc_Text.get(), true);
    const TacticalDossier_PropertyBase* row = DossierByHeadIcon(clickID);
    // A row whose ID is -1 counts as not found, like a null one.
    if (!row || row->ID == -1) {
      engine::Log::Info("BUG");
      return;
    }
    const bool owned = mgr.GetSodilerSave(row->ID) != nullptr;
    SetReplaceButton(owned);
    Controls::Say(OtherDesc_Text.get(), owned ? LanguageMgr::GetTranstion(32, row->ID + 1) : LanguageMgr::GetTranstion(41, 10));
  } else {
    Controls::Show(OtherDesc_Text.get(), true);
    SetReplaceButton(true);
    // General icons need no ownership check. Their text follows from the id: 1001 reads entry 11
    // and 1003 entry 13.
    Controls::Say(OtherDesc_Text.get(), LanguageMgr::GetTranstion(41, clickID - 990));
  }
}

void PlayerProfileAndSettingsPanel::SetReplaceButton(bool usable) {
  if (Replacement_img) {
    if (usable) ImageExtension::SetSpriteNormal(Replacement_img.get());
    else ImageExtension::SetSpriteGray(Replacement_img.get());
  }
  if (Replacement_Btn) Replacement_Btn->interactable = usable;
}

// Previews an icon, locked or not, without touching the save; ApplyPickedIcon does that. The old
// outline has to go before recordClickID is overwritten, because HideOutLine finds its item
// through that field.
void PlayerProfileAndSettingsPanel::OnHeroItemClick(int32_t heroID) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (heroID != recordClickID) HideOutLine();
  recordClickID = heroID;
  FunctionMerge::LoadHeroIcon(HeroIcon_img.get(), 120, heroID);
  SetSelectBtnState(heroID);
}

void PlayerProfileAndSettingsPanel::SetTips(int32_t iconID, const std::vector<int>& decID, const std::vector<int>& nameId,
                                            engine::Vector3 pos) {
  (void)iconID;
  engine::Text* text = unlockTips_Text.get();
  engine::RectTransform* box = UnlockTips_Trans.get();
  if (!text || !box) return;
  // Taken once and kept, so later tips are measured with the same settings.
  if (!tipsLayout) tipsLayout = text->layoutSettings();
  if (AutoHide_Anykey* hide = tips_autoHide.get()) hide->OnShow();
  else box->gameObject()->SetActive(true);
  box->setPosition(pos);
  // The translated name is filled into the translated tip. The text must be final before its lines
  // are counted, as the count decides the box's pivot and height.
  text->text = LanguageMgr::GetTranstion(decID, {LanguageMgr::GetTranstion(nameId)});
  engine::RectTransform* area = text->rectTransform();
  const int lines = engine::TextLayout::LineCount(text->text, area ? area->rect().width : 0, *tipsLayout);
  engine::Log::Error(std::to_string(lines));
  const auto [pivotY, height] = TipShape(lines);
  box->setPivot({0.5f, pivotY});
  box->setSizeDelta({box->sizeDelta().x, height});
}

void PlayerProfileAndSettingsPanel::HideOutLine() {
  if (PlayerInfoSelectHeroItem* item = ItemOf(recordClickID)) item->HideOutLine();
}

void PlayerProfileAndSettingsPanel::HideLastSelectMask(int32_t id) {
  if (PlayerInfoSelectHeroItem* item = ItemOf(id)) item->HideSelectMask();
}

// Stores recordClickID as the player's icon. Whether that icon is owned was settled in
// SetSelectBtnState, which sets the replace button's state; here only a missing save or an
// unchanged icon ends the call.
void PlayerProfileAndSettingsPanel::ApplyPickedIcon() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || !save->playerInfoData || recordClickID == save->playerInfoData->playerIconID) return;
  // Uses the saved id, so it must run before that id is replaced.
  HideLastSelectMask(save->playerInfoData->playerIconID);
  save->playerInfoData->playerIconID = recordClickID;
  GlobalFunction::OnPlayerIconChange(recordClickID);
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
}

// Returns null for an id without an entry, such as the initial -1, and skips references that no
// longer resolve; callers test the result.
PlayerInfoSelectHeroItem* PlayerProfileAndSettingsPanel::ItemOf(int32_t iconID) const {
  for (const auto& ref : playerInfoSelectHeroItemList)
    if (PlayerInfoSelectHeroItem* item = ref.get(); item && item->iconID == iconID) return item;
  return nullptr;
}

}  // namespace Korvel
