// The store screen's texts and lists set at creation, the icons and frames of
// an entry, and the item-tips bubble.
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/StorePanel.h"
#include "game/tables/sheets/EquipmentStarLv.h"
#include "game/tables/sheets/ResMoney.h"
#include "game/tables/sheets/StoreBundle.h"
#include "game/tables/sheets/StoreDiamond.h"
#include "game/tables/sheets/StoreExp.h"
#include "game/tables/sheets/StoreGold.h"

namespace Korvel {

namespace {
// Fills the store's labels, gift cells and pack rows from the language and config sheets, and
// gives an entry its icon, frame and tips bubble. Ids below 1000 are resources looked up in
// ResMoney; the others are weapons looked up in EquipmentStarLv, where the number beside the id is
// a level and not an amount. GetCurrentMoneyIcon makes that choice for the gift cells and, through
// ShowCellIcon, for the result overlay. InitGiftList reads storeSave, which must be set before it
// runs.
void Say(const engine::Ref<engine::Text>& t, int a, int b) { Controls::Say(t.get(), LanguageMgr::GetTranstion(a, b)); }
// ResMoney rows stand in id order: the row at position id - 1 is resource id.
const ResMoney_PropertyBase& Money(int id) { return ResMoney_DataGetter::GetDataByIndex(id - 1); }
// Scans for the first row with this id whose level, or colour when byColor is set, equals lv.
// Callers have to handle nullptr, which means no such row.
const EquipmentStarLv_PropertyBase* WeaponRow(int id, int lv, bool byColor) {
  for (const auto& row : EquipmentStarLv_DataGetter::GetArray())
    if (row.ID == id && (byColor ? row.Color : row.Lv) == lv) return &row;
  return nullptr;
}
}  // namespace

void StorePanel::SetFixedTexts() {
  Say(boxTitle_Text, 48, 15);
  Say(box3Name_Text, 48, 16);
  // The text rows do not run in the order of the three lines, hence the table.
  static constexpr int kGoldLines[] = {21, 19, 20};
  for (size_t i = 0; i < 3; ++i) Say(box3Desc_Text[i], 48, kGoldLines[i]);
  Say(box3One_Text, 48, 24);
  Say(box3Ten_Text, 48, 25);
  Say(box1Name_Text, 48, 18);
  Say(box1Desc_Text, 48, 22);
  Say(box2Name_Text, 48, 17);
  Say(box2Desc_Text, 48, 23);
  Say(box2Open_Text, 48, 24);
  Say(box2AdLabel_Text, 1, 11);
  Say(giftTitle_Text, 48, 28);
  // Rows 31 to 33, the same ones GetGoods uses as overlay titles for these packs.
  for (size_t i = 0; i < 3; ++i) Say(giftName_Text[i], 48, 31 + static_cast<int>(i));
  Say(gemTitle_Text, 48, 29);
  Say(goldTitle_Text, 39, 1);
  if (isEnableExpPurchase) Say(expTitle_Text, 48, 66);
  Say(freeAdsNote_Text, 48, 3);
  Say(awardTap_Text, 1, 14);
}

void StorePanel::InitGiftList() {
  const auto& packs = storeSave->giftPack;
  const int rows = StoreBundle_DataGetter::GetArrayLenth();
  // Bounded by the panels and by the sheet, so a sheet with two rows leaves the third panel
  // untouched.
  for (int p = 0; p < 3 && p < rows; ++p) {
    const auto& row = StoreBundle_DataGetter::GetDataByIndex(p);
    const size_t pack = static_cast<size_t>(p);
    Controls::Say(giftValue_Text[pack].get(), CompositeFormat("{0}%{1}", {row.ShowValue, LanguageMgr::GetTranstion(48, 55)}));
    // A bought pack gets its value label but no cells. A null or short flag list counts as not
    // bought.
    if (!packs.IsNull() && pack < packs.size() && packs[pack]) continue;
    const size_t n = std::min(row.giftId.size(), row.giftNum.size());
    for (size_t i = 0; i < 3 && i < n; ++i) {
      const int id = row.giftId[i], num = row.giftNum[i];
      FunctionMerge::CellType(giftFrame_img[pack][i].get(), 100, Money(id).Quality);
      std::string icon;
      const std::string group = GetCurrentMoneyIcon(id, p == 2 ? 4 : num, icon);
      FunctionMerge::LoadSprite(giftIcon_img[pack][i].get(), group, icon);
      Controls::Say(giftAmount_Text[pack][i].get(), GetCurrentMoneyText(id, num, p == 0 && i == 0 ? 1 : -1));
    }
    for (auto& price : giftPrice_Text[pack]) Controls::Say(price.get(), "");
  }
  // The first three cells of each pack show the tips of their entry.
  for (size_t p = 0; p < 3 && static_cast<int>(p) < rows; ++p)
    for (size_t i = 0; i < 3; ++i)
      if (const auto& cell = giftCell_btn[p][i])
        cell->onClick.AddListener([this, p, i] {
          // The row is looked up at press time and the index tested, because all three cells can
          // have a listener even when the pack lists fewer entries.
          const auto& row = StoreBundle_DataGetter::GetDataByIndex(static_cast<int>(p));
          if (i < row.giftId.size() && i < row.giftNum.size())
            ShowuiGoodsTipsUI(giftCell_btn[p][i]->transform(), row.giftId[i], row.giftNum[i]);
        });
}

void StorePanel::InitPackLists() {
  for (int i = 0; i < 6 && i < StoreDiamond_DataGetter::GetArrayLenth(); ++i) {
    const auto& row = StoreDiamond_DataGetter::GetDataByIndex(i);
    const size_t k = static_cast<size_t>(i);
    Controls::Say(gemAmount_Text[k].get(), GlobalFunction::NumberExtension2(row.Diamond));
    const std::string bonus =
        i < 5 ? GlobalFunction::NumberExtension(row.FreeDiamond) : GlobalFunction::NumberExtension2(row.FreeDiamond);
    Controls::Say(gemBonus_Text[k].get(), LanguageMgr::GetTranstion(48, 30, {"<color=#F0FF00>+" + bonus + "</color>"}));
    Controls::Say(gemPrice_Text[k].get(), "");
  }
  if (isEnableCoinPurchase)
    for (int i = 0; i < 3 && i < StoreGold_DataGetter::GetArrayLenth(); ++i) {
      const auto& row = StoreGold_DataGetter::GetDataByIndex(i);
      // GetGold is a multiplier, not an amount: 60 shows as 60M here, and GetGoods multiplies the
      // shop revenue by 60.
      Controls::Say(goldTime_Text[static_cast<size_t>(i)].get(), std::to_string(row.GetGold) + "M");
      Controls::Say(goldPrice_Text[static_cast<size_t>(i)].get(), GlobalFunction::NumberExtension(row.PriceDiamond));
    }
  if (isEnableExpPurchase)
    for (int i = 0; i < 3 && i < StoreExp_DataGetter::GetArrayLenth(); ++i) {
      const auto& row = StoreExp_DataGetter::GetDataByIndex(i);
      const size_t k = static_cast<size_t>(i);
      Controls::Say(expAmount_Text[k].get(), GlobalFunction::NumberExtension(row.Exp));
      // Base and bonus stand apart here, while GetGoods grants their sum: 1000 and 200 give 1200.
      Controls::Say(expBonus_Text[k].get(), LanguageMgr::GetTranstion(48, 67) + "+" + GlobalFunction::NumberExtension(row.FreeExp));
      Controls::Say(expPrice_Text[k].get(), GlobalFunction::NumberExtension(row.PriceDiamond));
    }
}

std::string StorePanel::GetCurrentMoneyIcon(int id, int weaponLv, std::string& probIcon) {
  // Cleared first so a reused string does not keep its old name when no weapon row matches.
  probIcon.clear();
  if (id < 1000) {
    probIcon = Money(id).MaxIcon;
    return "RewardIcon";
  }
  if (const auto* row = WeaponRow(id, weaponLv, false))
    probIcon = row->Icon;
  else
    engine::Log::Error("错误");
  return "weaponIcon";
}

void StorePanel::SetWeaponBgIcon(ComSprite* frame, int id, int weaponLv) {
  if (!frame) return;
  if (id < 1000) {
    // Qualities count from 1 and sprites from 0, so quality 3 takes sprite 2.
    frame->SetSprite(Money(id).Quality - 1);
    return;
  }
  Controls::Show(frame->gameObject(), true);
  if (WeaponRow(id, weaponLv, true)) frame->SetSprite(weaponLv - 1);
}

void StorePanel::SetWeaponBgIcon(engine::Image* frame, int id, int weaponLv) {
  if (!frame) return;
  if (id < 1000) {
    // This overload frames weapons only. A resource hides the image, so the weapon branch has to
    // show it again when a cell is reused.
    Controls::Show(frame->gameObject(), false);
    return;
  }
  Controls::Show(frame->gameObject(), true);
  if (WeaponRow(id, weaponLv, false))
    FunctionMerge::WeaponIconbg(frame, CompositeFormat("weapIconBg_{0}_3", {id}));
}

void StorePanel::ShowCellIcon(size_t cell, int id, int weaponLv) {
  std::string icon;
  const std::string group = GetCurrentMoneyIcon(id, weaponLv, icon);
  // The callback holds its own copy of the image reference and tests it before use. Native size is
  // applied there because it depends on the sprite having been loaded.
  FunctionMerge::LoadSprite(goodsIcon_img[cell].get(), group, icon,
                            [img = goodsIcon_img[cell]] { if (img) img->SetNativeSize(); });
}

void StorePanel::ShowuiGoodsTipsUI(engine::Transform* parent, int id, int num) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  std::string name, desc, amount;
  int colour = 0;
  if (id < 1000) {
    const auto& row = ResMoney_DataGetter::GetDataByID(id);
    name = LanguageMgr::GetTranstion(row.Name);
    desc = LanguageMgr::GetTranstion(row.Des);
    amount = LanguageMgr::GetTranstion(48, 63) + GlobalFunction::NumberExtension(num);
    colour = row.Quality;
  } else {
    // For a weapon num is its level, counted from 1, while the lookup counts from 0: level 3 asks
    // for 2. The amount shown is therefore a fixed 1.
    const auto& row = EquipmentStarLv_DataGetter::GetDataBySameID(id, num - 1);
    name = LanguageMgr::GetTranstion(row.Name);
    desc = LanguageMgr::GetTranstion(row.Desc);
    amount = LanguageMgr::GetTranstion(48, 63) + "1";
    colour = row.Color;
  }
  static const char* const kColours[] = {"<color=#44E025>", "<color=#26B1DF>", "<color=#A759CC>", "<color=#FFD83D>"};
  // Values 1 to 4 pick a colour, so 3 takes the third tag; any other value leaves the name
  // untinted and avoids reading outside the table.
  if (colour >= 1 && colour <= 4) name = kColours[colour - 1] + name + "</color>";
  Controls::Say(goodsTipsName_Text.get(), name);
  Controls::Say(goodsTipsDesc_Text.get(), desc);
  Controls::Say(goodsTipsNum_Text.get(), amount);
  if (!goodsTips_hide) return;
  engine::Transform* bubble = goodsTips_hide->transform();
  // The parent is changed first because the local position is relative to it: zero then puts the
  // bubble on the pressed cell. With a null parent it stays under its current one.
  if (parent) bubble->SetParent(parent);
  bubble->setLocalPosition({0, 0, 0});
  goodsTips_hide->OnShow();
}

}  // namespace Korvel
