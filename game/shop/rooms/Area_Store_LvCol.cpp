/*
 * Loads a chapter 1 room's model once the room has a save record, then switches the model's parts
 * on and off by level. OnInit can run more than once: a run without a record hides the land and
 * stops, and a later run that finds the record builds the model and shows the land again. The
 * shelf, bench and seat calls are passed on to that model and do nothing until it exists.
 */
#include "game/shop/rooms/Area_Store_LvCol.h"

#include <string>

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/RoomModelLvCol.h"

namespace Korvel {

using engine::Vector3;

// Looked up by index at each call, so the result is none while the room set has no room at that
// position.
Area_Store* Area_Store_LvCol::shopRoom() const { return Area_Store_Mgr::Ins()->RoomAt(_index); }

void Area_Store_LvCol::OnInit(int32_t index) {
  _index = index;
  switch (PlayerDataMgr::Ins()->GetGameChaperId()) {
    case 1: Chapter1Init(index); break;
    case 2: break;
    default: engine::Log::Error("章节待处理"); break;
  }
}

void Area_Store_LvCol::Chapter1Init(int32_t index) {
  if (!ShopRoomBasic_Proper) ShopRoomBasic_Proper = &StoreBasicInfo_DataGetter::GetDataByID(index + 1);
  // Fetched again on every run, because the room can be bought after the first setup. Save and
  // table ids start at 1, so index 0 asks for room 1.
  shopRoomSave = PlayerDataMgr::Ins()->GetShopRoom_ID(index + 1, -1);
  R_land = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
  if (!shopRoomSave) {
    if (engine::GameObject* land = R_land.get()) land->SetActive(false);
    return;
  }
  // Keeps a repeated run from loading a second model. Such a run also skips UpdateRoom, so level
  // changes need their own call to it.
  if (_roomModelLvCol) return;
  engine::GameObject* made = FunctionMerge::LoadGameobj("Room_" + std::to_string(index + 1));
  RoomModelLvCol* model = made ? made->GetComponent<RoomModelLvCol>() : nullptr;
  if (!model) return;
  _roomModelLvCol = model;
  engine::Transform* t = made->transform();
  // Read before the reparenting, so that rooms 1 to 3 can be given the template's own local
  // position afterwards.
  const Vector3 here = t->localPosition();
  t->SetParent(transform(), false);
  // Rooms 1, 2 and 3 keep the template's own place.
  static const Vector3 kPlaces[8] = {{34.70253f, -4.895291f, -41.33151f}, {}, {}, {}, {43.98f, 4.5f, 57.36f},
                                     {68.94f, -1.43f, 5.32f}, {49.427f, -4.877f, -48.701f}, {77.658f, 3.04f, -15.187f}};
  t->setLocalPosition(index >= 0 && index < 8 && (index == 0 || index >= 4) ? kPlaces[index] : here);
  t->setLocalRotation(engine::Quaternion::identity());
  model->OnInit(this);
  gameObject()->SetActive(true);
  if (engine::GameObject* land = R_land.get()) land->SetActive(true);
  UpdateRoom();
}

void Area_Store_LvCol::UpdateRoom() {
  RoomModelLvCol* model = _roomModelLvCol.get();
  if (!model || !shopRoomSave || !ShopRoomBasic_Proper) return;
  // Part i shows from room level thresholds[i] on. With thresholds 1, 5 and 10, level 5 shows
  // parts 0 and 1 and hides part 2.
  const IntArray& thresholds = ShopRoomBasic_Proper->DecorModelLv;
  // The table may name more thresholds than the model has parts.
  for (size_t i = 0; i < thresholds.size(); ++i) {
    if (i >= model->roomLvModel.size()) {
      engine::Log::Error("装饰模型有误：" + std::to_string(i));
      break;
    }
    if (engine::GameObject* part = model->roomLvModel[i].get()) part->SetActive(shopRoomSave->roomLevel >= thresholds[i]);
  }
  // Weapon parts are counted rather than matched to thresholds: goods level 2 shows parts 0 and 1
  // and hides the rest.
  for (size_t i = 0; i < model->roomLvModel_Weapon.size(); ++i)
    if (engine::GameObject* part = model->roomLvModel_Weapon[i].get())
      part->SetActive(static_cast<int>(i) < shopRoomSave->weap_lv);
  level = shopRoomSave->roomLevel;
}

void Area_Store_LvCol::UpShelf() {
  if (RoomModelLvCol* model = _roomModelLvCol.get()) model->UpShelf();
}

void Area_Store_LvCol::UpForgeBed() {
  if (RoomModelLvCol* model = _roomModelLvCol.get()) model->UpForgeBed();
}

// Needs the save record as well as the model, unlike the plain forwards around it.
void Area_Store_LvCol::UnlockForge() {
  if (RoomModelLvCol* model = _roomModelLvCol.get(); model && shopRoomSave) model->UnlockForgeBed();
}

void Area_Store_LvCol::ShowShelfGoods(int slot, int lv) {
  if (RoomModelLvCol* model = _roomModelLvCol.get()) model->ShowShelfGoods(slot, lv);
}

void Area_Store_LvCol::HideShelfGoods(int slot) {
  if (RoomModelLvCol* model = _roomModelLvCol.get()) model->HideShelfGoods(slot);
}

void Area_Store_LvCol::ShowSitGoods(engine::Transform* item, int seat) {
  if (RoomModelLvCol* model = _roomModelLvCol.get()) model->SetDeskGoodsPos(item, seat);
}

void Area_Store_LvCol::HideSitGoods(engine::Transform* item) {
  if (RoomModelLvCol* model = _roomModelLvCol.get()) model->HideDeskGoods(item);
}

}  // namespace Korvel
