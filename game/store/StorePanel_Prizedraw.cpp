// The chest drop-chance screen and its hero entries.
#include "game/store/StorePanel_Prizedraw.h"

#include "engine/templates/Template.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/rules/RecruitmentDraw.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

namespace {
// The current chapter holds the hero's room.
bool HasRoom(int shopId) { return shopId >= 1 && PlayerDataMgr::Ins()->GetShopRoom_ID(shopId, -1) != nullptr; }
std::string Percent(float chance) { return CompositeFormat("{0}%", {chance}); }
std::string Percent(int chance) { return CompositeFormat("{0}%", {chance}); }
}  // namespace

void BoxProbabilityItem::Fields(BoxProbabilityItem& item, engine::FieldIO& io) {
  io("frame_sprite", item.frame_sprite);
  io("icon_img", item.icon_img);
  io("rate_Text", item.rate_Text);
  io("name_Text", item.name_Text);
  io("lock_obj", item.lock_obj);
  io("click_btn", item.click_btn);
}

// Unlocked only with a single chapter in the save whose town has the hero's room.
void BoxProbabilityItem::CheckLock() {
  const auto* save = PlayerDataMgr::Ins()->data.get();
  const bool oneChapter = save && save->chapterData.Count() == 1;
  Controls::Show(lock_obj.get(), !(oneChapter && HasRoom(data.ShopID1)));
}

// Binds the entry to its table row. It must run before OnInit(chance), whose CheckLock reads
// data.ShopID1, and it leaves rate_Text for that overload to fill.
void BoxProbabilityItem::OnInit(const StoreManager_PropertyBase& row) {
  data = row;
  if (frame_sprite) frame_sprite->SetSprite(row.Rarity - 1);
  FunctionMerge::RoleIcon90x90(icon_img.get(), "role90x90_" + row.iconIndex);
  Controls::Say(name_Text.get(), LanguageMgr::GetTranstion(row.HeroName));
  // clickBound_ keeps a second call from adding another listener, which would play the click and
  // open the bubble twice. The listener reads data at tap time through *this, so a new row needs
  // no new wiring.
  if (click_btn && !clickBound_) {
    clickBound_ = true;
    click_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      if (panel) panel->ShowRoleDescTips(*this);
    });
  }
  CheckLock();
}

// Runs from SetItem when the screen is shown. The lock is checked again here because the entries
// outlive a closing, and the player may have gained the room since.
void BoxProbabilityItem::OnInit(float chance) {
  Controls::Say(rate_Text.get(), Percent(chance));
  CheckLock();
}

void StorePanel_Prizedraw::Fields(StorePanel_Prizedraw& p, engine::FieldIO& io) {
  io("closeBg_btn", p.closeBg_btn);
  io("title_Text", p.title_Text);
  io("list_trans", p.list_trans);
  io("item", p.item);
  io("tips_hide", p.tips_hide);
  io("tipsDamage_sprite", p.tipsDamage_sprite);
  io("tipsCareer_sprite", p.tipsCareer_sprite);
  io("tipsName_Text", p.tipsName_Text);
  io("tipsDesc_Text", p.tipsDesc_Text);
  io("tipsLock_Text", p.tipsLock_Text);
  // The template names count headers from 1 and the arrays from 0: "header1_obj" fills
  // header_obj[0].
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    io("header" + n + "_obj", p.header_obj[i]);
    io("header" + n + "Title_Text", p.headerTitle_Text[i]);
    io("header" + n + "Rate_Text", p.headerRate_Text[i]);
  }
}

void StorePanel_Prizedraw::OnInit() {
  // Entries go in from the last row to the first, each just above the next
  // header of its rarity: the list reads header 1, the rarity-3 heroes in
  // table order, header 2, the rarity-2 heroes, header 3, the rarity-1 heroes.
  const auto& rows = StoreManager_DataGetter::GetArray();
  items.clear();
  if (item) {
    engine::GameObject* original = item->gameObject();
    engine::Transform* parent = list_trans ? list_trans.get() : original->transform()->parent();
    // The insertion indexes right below header 2 and header 3, given that the three headers are
    // the list's first children. An entry placed higher up pushes them down by one. Rows of rarity
    // 3, 2, 3, 1, taken backwards, go in at 3, 1, 3, 1 and leave header 1, first row, third row,
    // header 2, second row, header 3, fourth row.
    int rare2 = 2, rare1 = 3;
    for (size_t i = rows.size(); i-- > 0;) {
      const StoreManager_PropertyBase& row = rows[i];
      // The last row is handled first and takes over the template itself, so no unused template
      // stays in the list; the other rows get copies of it.
      BoxProbabilityItem* entry =
          i + 1 == rows.size() ? item.get() : engine::Instantiate(original, parent)->GetComponent<BoxProbabilityItem>();
      if (!entry) continue;
      // Distinct names, so that a script can tap one hero.
      entry->gameObject()->setName("BoxProbabilityItem_" + std::to_string(row.HeroID));
      entry->panel = this;
      int at = rare1;
      if (row.Rarity == 3) {
        at = 1;
        ++rare2;
        ++rare1;
      } else if (row.Rarity == 2) {
        at = rare2;
        ++rare1;
      }
      entry->transform()->SetSiblingIndex(at);
      entry->OnInit(row);
      // Inserting at the front undoes the backward walk, so items ends up in table order.
      items.insert(items.begin(), entry);
    }
  }
  if (closeBg_btn)
    closeBg_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      ClosePanel();
    });
  // Header index h stands for rarity 3 - h, hence the falling ids: index 0, rarity 3, takes text
  // 32 and index 2, rarity 1, takes text 30.
  static constexpr int kHeaderTexts[] = {32, 31, 30};
  for (size_t h = 0; h < 3; ++h) Controls::Say(headerTitle_Text[h].get(), LanguageMgr::GetTranstion(1, kHeaderTexts[h]));
  Controls::Say(title_Text.get(), LanguageMgr::GetTranstion(48, 35));
}

void StorePanel_Prizedraw::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // The cast gives null for missing data or data of another type; the default that replaces it has
  // boxindex 0, so the bronze chest is shown.
  mPanelData = std::dynamic_pointer_cast<StorePanel_PrizedrawData>(data);
  if (!mPanelData) mPanelData = std::make_shared<StorePanel_PrizedrawData>();
  boxData = StoreManagerRecruitment_DataGetter::GetDataByIndex(mPanelData->boxindex);
  if (tips_hide) tips_hide->OnHide();
  SetItem();
  if (list_trans) list_trans->setLocalPosition({0, 0, 0});
}

// ColorProb is indexed by rarity - 1 while the headers run from rarity 3 down: {70, 25, 5} puts 5%
// in header 1, 25% in header 2 and 70% in header 3. The entries take the chance worked out once
// for their rarity, so heroes of equal rarity show the same rate.
void StorePanel_Prizedraw::SetItem() {
  // A chest gives rarity 3 only when its list holds a third chance.
  const bool rare3 = boxData.ColorProb.size() == 3;
  float chance[4] = {0, 0, 0, 0};
  for (int r = 1; r <= 3; ++r) chance[r] = TableRules::RecruitmentPreviewChance(boxData, r);
  for (const auto& entry : items) {
    const int r = entry->data.Rarity;
    if (r == 3) {
      // Set both ways, since the same entries serve each chest: a hero hidden for a two-chance
      // list must come back for a three-chance one.
      Controls::Show(entry->gameObject(), rare3);
      if (!rare3) continue;
    }
    if (r >= 1 && r <= 3) entry->OnInit(chance[r]);
  }
  Controls::Show(header_obj[0].get(), rare3);
  if (rare3) Controls::Say(headerRate_Text[0].get(), Percent(boxData.ColorProb[2]));
  if (boxData.ColorProb.size() >= 2) Controls::Say(headerRate_Text[1].get(), Percent(boxData.ColorProb[1]));
  if (!boxData.ColorProb.empty()) Controls::Say(headerRate_Text[2].get(), Percent(boxData.ColorProb[0]));
}

// One bubble serves the whole list: it is hung under the tapped entry and then placed on its icon,
// in that order, so the final position does not depend on the change of parent.
void StorePanel_Prizedraw::ShowRoleDescTips(BoxProbabilityItem& entry) {
  if (!tips_hide) return;
  tips_hide->OnShow();
  engine::Transform* bubble = tips_hide->transform();
  bubble->SetParent(entry.transform());
  if (entry.icon_img) bubble->setPosition(entry.icon_img->transform()->position());
  const StoreManager_PropertyBase& row = entry.data;
  if (tipsDamage_sprite) tipsDamage_sprite->SetSprite(row.CombatType - 1);
  if (tipsCareer_sprite) tipsCareer_sprite->SetSprite(row.Class - 1);
  Controls::Say(tipsName_Text.get(), LanguageMgr::GetTranstion(row.HeroName));
  // Either the description or the lock text is filled. The other is blanked, because the shared
  // bubble still holds the texts of the last hero tapped.
  if (HasRoom(row.ShopID1)) {
    Controls::Say(tipsDesc_Text.get(), LanguageMgr::GetTranstion(row.Desc));
    Controls::Say(tipsLock_Text.get(), "");
  } else {
    Controls::Say(tipsDesc_Text.get(), "");
    const std::string room = LanguageMgr::GetTranstion(StoreBasicInfo_DataGetter::GetDataByID(row.ShopID1).StoreName);
    Controls::Say(tipsLock_Text.get(), LanguageMgr::GetTranstion(67, 3, {room}));
  }
}

}  // namespace Korvel
