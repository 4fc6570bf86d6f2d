// The administration screen's buildings tab and its rows.
#include "engine/templates/FieldIO.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/AdminPanel.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

namespace {
constexpr float kRoomZoom = 30;
const engine::Vector2 kMarkerAt{-111.6f, 101.6f};
const char* const kEnough = "<color=#4CFF39>";
const char* const kShort = "<color=#FF3939>";

// Moves the one marker object under the given row. The position is set after the change of parent
// because it is relative to the new parent; a marker without a RectTransform is only moved.
void MarkRow(engine::GameObject* marker, BuildingItem* row) {
  if (!marker || !row) return;
  marker->transform()->SetParent(row->transform(), false);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(marker->transform())) rect->setAnchoredPosition(kMarkerAt);
}

// Skips the icon request when the sprite shown already has that name, as rows are filled again
// each time the tab is shown.
void RoomIcon(engine::Image* icon, const std::string& name) {
  if (!icon) return;
  if (!icon->sprite || icon->sprite->name() != name) FunctionMerge::RoomIcon_(icon, name);
}
}  // namespace

void BuildingItem::Fields(BuildingItem& b, engine::FieldIO& io) {
  io("icon_img", b.icon_img);
  io("iconBG_img", b.iconBG_img);
  io("name_text", b.name_text);
  io("name2_text", b.name2_text);
  io("levelDec_text", b.levelDec_text);
  io("levelNum_text", b.levelNum_text);
  io("incomeDec_text", b.incomeDec_text);
  io("incomeNum_text", b.incomeNum_text);
  io("peopleDec_text", b.peopleDec_text);
  io("people_text", b.people_text);
  io("max_text", b.max_text);
  io("lock_obj", b.lock_obj);
  io("lock_text", b.lock_text);
  io("unlockStar_text", b.unlockStar_text);
  io("unlockGoldNum_Text", b.unlockGoldNum_Text);
  io("unlock_Text", b.unlock_Text);
  io("dec_text", b.dec_text);
  io("unlock_Nbtn", b.unlock_Nbtn);
  io("star_obj", b.star_obj);
  io("starNum_text", b.starNum_text);
}

// Sets the fixed captions once per row. Both Start() and OnInit() call it, so it doesn't matter
// which of them runs first.
void BuildingItem::Label() {
  if (labelled_) return;
  labelled_ = true;
  Controls::Say(levelDec_text.get(), LanguageMgr::GetTranstion(1, 42));
  Controls::Say(incomeDec_text.get(), LanguageMgr::GetTranstion(1, 41));
  Controls::Say(max_text.get(), LanguageMgr::GetTranstion(1, 44));
  Controls::Say(peopleDec_text.get(), LanguageMgr::GetTranstion(10, 23));
}

void BuildingItem::Start() {
  Label();
  if (!unlock_Nbtn) return;
  // The listener reads shopRoom_proper at the time of the click, so it follows the room last given
  // to OnInit(), and a click before that does nothing.
  unlock_Nbtn->onClick().AddListener([this] {
    if (!shopRoom_proper) return;
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    const SceneEffertAnchor* anchors = EffectSystemMgr::Ins()->ModelEffPos();
    const size_t i = static_cast<size_t>(shopRoom_proper->ID - 1);
    // Room ids count from 1 and anchors from 0, so room 3 uses anchor 2. Without a matching anchor
    // the camera stays put, but the panel still closes.
    if (anchors && shopRoom_proper->ID >= 1 && i < anchors->LookShopRoomPos.size())
      CameraExcursion::Ins()->MoveCameOnPanel(anchors->LookShopRoomPos[i].get(), kRoomZoom);
    FunctionMerge::HideUI<AdminPanel>();
  });
}

// Fills the row for one of three cases: the room is built, it can be built next because the room
// before it stands, or it is still locked behind that room. Rows are reused, so each case sets
// icon colours and the lock again.
void BuildingItem::OnInit(int id) {
  Label();
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  Controls::Say(unlock_Text.get(), LanguageMgr::GetTranstion(1, 7));
  // Cleared first because only a built room gets an income below; AdminPanel_Building::OnShow()
  // leaves out rows at zero when it looks for the best and lowest.
  income = BigInt(0);
  shopRoom_proper = &StoreBasicInfo_DataGetter::GetDataByID(id);
  const std::string name = LanguageMgr::GetTranstion(shopRoom_proper->StoreName);
  Controls::Say(name_text.get(), name);
  Controls::Say(name2_text.get(), name);
  RoomIcon(icon_img.get(), shopRoom_proper->MiniIcon);
  const std::string perMinute = LanguageMgr::GetTranstion(1, 2);
  if (ShopRoomSave* room = save.GetShopRoom_ID(id, -1)) {
    ImageExtension::SetSpriteNormal(icon_img.get());
    ImageExtension::SetSpriteNormal(iconBG_img.get());
    if (unlock_Nbtn) unlock_Nbtn->SetMaxLevSprite();
    Controls::Show(lock_obj.get(), false);
    Controls::Say(levelNum_text.get(), CompositeFormat("<color=#4CFF39>{0}</color>/100", {room->roomLevel}));
    income = save.GetShopRoomRevenue(*room);
    Controls::Say(incomeNum_text.get(),
                  "<color=#4CFF39>" + GlobalFunction::NumberExtension(income) + "</color>/" + perMinute);
    // Rooms in the town are indexed from 0, hence id - 1. If there is none, the loss is shown as
    // 0.
    const Area_Store* town = Area_Store_Mgr::Ins()->RoomAt(id - 1);
    Controls::Say(people_text.get(),
                  CompositeFormat("<color=#FF3939>{0}</color>/{1}", {town ? town->populationLoss : 0, perMinute}));
    return;
  }
  ImageExtension::SetSpriteGray(icon_img.get());
  ImageExtension::SetSpriteGray(iconBG_img.get());
  Controls::Say(lock_text.get(), "");
  Controls::Say(dec_text.get(), "");
  Controls::Show(lock_obj.get(), true);
  if (save.GetShopRoom_ID(id - 1, -1)) {
    const int req = shopRoom_proper->ConstructionReq;
    // A requirement of 0 hides the whole star entry, not just its number.
    Controls::ShowParent(unlockStar_text.get(), req > 0);
    Controls::ShowParent(unlockGoldNum_Text.get(), true);
    if (unlock_Nbtn) unlock_Nbtn->ShowOtherColorBtn();
    Controls::Say(unlock_Text.get(), LanguageMgr::GetTranstion(10, 24));
    Controls::Say(lock_text.get(), LanguageMgr::GetTranstion(10, 22));
    // Shows what the player has against what is needed, with the first number green if it is
    // enough and red if not: 30 of 50 reads as a red 30 followed by /50.
    Controls::Say(unlockStar_text.get(), std::string(save.CheckBuildingValue(req, false) ? kEnough : kShort) +
                                             GlobalFunction::NumberExtension(save.GetBuildingVlue(-1)) + "</color>/" +
                                             GlobalFunction::NumberExtension(req));
    Controls::Say(unlockGoldNum_Text.get(), std::string(save.CheckGold(shopRoom_proper->BuildGoldCost, false) ? kEnough : kShort) +
                                                GlobalFunction::NumberExtension(shopRoom_proper->BuildGoldCost) + "</color>");
    return;
  }
  Controls::ShowParent(unlockStar_text.get(), false);
  Controls::ShowParent(unlockGoldNum_Text.get(), false);
  if (unlock_Nbtn) {
    unlock_Nbtn->SetNormal();
    Controls::Show(unlock_Nbtn.get(), false);
  }
  // Names the room before this one, which has to be built first.
  Controls::Say(dec_text.get(),
                LanguageMgr::GetTranstion(10, 20, {LanguageMgr::GetTranstion(StoreBasicInfo_DataGetter::GetDataByID(id - 1).StoreName)}));
}

void AdminPanel_Building::Fields(AdminPanel_Building& b, engine::FieldIO& io) {
  io("buildingItem", b.buildingItem);
  io("TitleHead_Text", b.TitleHead_Text);
  io("Title_Text", b.Title_Text);
  io("down_Text", b.down_Text);
  io("LowRoom_obj", b.LowRoom_obj);
  io("Low_Text", b.Low_Text);
  io("BastRoom_obj", b.BastRoom_obj);
  io("BastRoom_Text", b.BastRoom_Text);
}

// Refills the tab from the save each time. Rows are created once and kept, and the markers are
// placed last because they compare the incomes that OnInit() has just worked out.
void AdminPanel_Building::OnShow() {
  // The empty list marks the first showing, so captions and table rows are collected only once.
  if (shopRoom_properArr.empty()) {
    Controls::Say(TitleHead_Text.get(), LanguageMgr::GetTranstion(10, 8));
    Controls::Say(Low_Text.get(), LanguageMgr::GetTranstion(10, 26));
    Controls::Say(BastRoom_Text.get(), LanguageMgr::GetTranstion(10, 25));
    // The template itself serves as the first row, so copies are made only from the second row on.
    if (buildingItem && buildingList.empty()) buildingList.push_back(buildingItem);
    for (const auto& row : StoreBasicInfo_DataGetter::GetArray()) shopRoom_properArr.push_back(&row);
  }
  // Hides all rows first; the loop below turns on those it fills.
  for (const auto& row : buildingList)
    if (row) row->gameObject()->SetActive(false);
  int built = 0;
  for (size_t i = 0; i < shopRoom_properArr.size() && buildingItem; ++i) {
    if (i >= buildingList.size()) {
      engine::GameObject* original = buildingItem->gameObject();
      engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent());
      copy->setName("buildingItem_" + std::to_string(i));
      buildingList.push_back(copy->GetComponent<BuildingItem>());
    }
    BuildingItem* row = buildingList[i].get();
    if (!row) continue;
    row->gameObject()->SetActive(true);
    // Rows are filled by position, not by the table row's own ID, so the sheet's ids must run from
    // 1 without gaps.
    row->OnInit(static_cast<int>(i) + 1);
    if (PlayerDataMgr::Ins()->GetShopRoom_ID(static_cast<int>(i) + 1, -1)) ++built;
  }
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  Controls::Say(Title_Text.get(),
                GlobalFunction::NumberExtension(save.GetShoppingMallRevenue(-1)) + "/" + LanguageMgr::GetTranstion(1, 2));
  Controls::Say(down_Text.get(), LanguageMgr::GetTranstion(10, 18) +
                                     CompositeFormat("{0}/{1}", {built, static_cast<int>(shopRoom_properArr.size())}));
  // Strictly better only, so equal incomes leave the marker on the first.
  BuildingItem* best = nullptr;
  BuildingItem* low = nullptr;
  for (size_t i = 0; i < shopRoom_properArr.size() && i < buildingList.size(); ++i) {
    BuildingItem* row = buildingList[i].get();
    // Unbuilt rooms and rooms without income take no part. Incomes of 50, 80, 80 and 0 put best on
    // the second row and low on the first.
    if (!row || !(row->income > BigInt(0))) continue;
    if (!best || row->income > best->income) best = row;
    if (!low || row->income < low->income) low = row;
  }
  // No room earning yet: the marker stays with the first row.
  if (!best && !buildingList.empty()) best = buildingList[0].get();
  MarkRow(BastRoom_obj.get(), best);
  // With a single room built, the lowest would also be the best, so that marker stays hidden.
  const bool showLow = built > 1 && low;
  Controls::Show(LowRoom_obj.get(), showLow);
  if (showLow) MarkRow(LowRoom_obj.get(), low);
}

}  // namespace Korvel
