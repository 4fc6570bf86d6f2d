/*
 * Dresses a placed room template from its save and keeps lists of the objects it made, where an
 * object's place in its list serves as its slot number. OnInit empties the lists and fills them
 * again, shelves before goods, because goods hang on the positions that the shelves supply. Later
 * changes in level go through the Up and Unlock methods, which read the save afresh, so the save
 * has to be raised before they are called. World anchors come from the room's Area_Store_Path, and
 * an index without an anchor is logged.
 */
#include "game/shop/rooms/RoomModelLvCol.h"

#include <optional>
#include <string>

#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"

namespace Korvel {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Builds prefab names from stem, id and level: "Shelf_" with room 3 and level 2 gives Shelf_3_2.
std::string Named(const char* stem, int id, int lv) { return stem + std::to_string(id) + "_" + std::to_string(lv); }

// Decoration parts by room index: children of the model, in threshold order.
const std::vector<int>& DecorChildren(int roomIndex) {
  static const std::vector<int> kParts[] = {
      {6, 5, 9, 7, 4}, {6, 7, 3, 5, 4}, {6, 8, 10, 7, 4}, {6, 3, 8, 7, 5},
      {6, 3, 7, 4, 5}, {5, 3, 6, 7, 4}, {6, 3, 7, 4, 2}, {8, 4, 9, 3, 6},
  };
  static const std::vector<int> kNone;
  // RoomIndex gives -1 without a level controller, and that index gets the empty list here.
  return roomIndex >= 0 && roomIndex < 8 ? kParts[roomIndex] : kNone;
}

// The bench offset by room id and bench model level; none where the room's
// bench stands right on its anchor.
std::optional<Vector3> BenchOffset(int roomId, int modelLv) {
  using O = std::optional<Vector3>;
  // Rows are room id minus 1, columns model level minus 1. Room 5 at level 3 reads kTable[4][2],
  // which is (-0.39, 0.04, 0.39), while its levels 1 and 2 have no offset. SetForgePos adds the
  // value in world space.
  static const O kTable[8][5] = {
      {Vector3{-1.53f, -0.108f, -0.91f}, Vector3{-1.53f, -0.108f, -0.56f}, Vector3{-1.29f, -0.11f, -0.14f},
       Vector3{-1.13f, -0.108f, -0.18f}, Vector3{-1.41f, -0.108f, 0.19f}},
      {Vector3{-0.3f, -0.128f, -0.38f}, Vector3{-1.09f, -0.1f, 0.07f}, Vector3{-1.27f, -0.22f, 0.24999f},
       Vector3{-1.04f, -0.41f, 0.219987f}, Vector3{-1.11f, -0.12f, -0.03f}},
      {Vector3{-0.97f, -0.133f, 0.43f}, Vector3{-0.95f, -0.09f, 0.56f}, Vector3{-0.96f, -0.118f, 0.63f},
       Vector3{-1, -0.115f, 0.64f}, Vector3{-1.09f, -0.101f, 0.81f}},
      {Vector3{-1.01f, -0.12f, -0.61f}, Vector3{-1.21f, 0, -0.64f}, Vector3{-1.56f, 0, -0.63f},
       Vector3{-1.34f, 0, -0.63f}, Vector3{-1.56f, 0, -0.44f}},
      {std::nullopt, std::nullopt, Vector3{-0.39f, 0.04f, 0.39f}, Vector3{-0.54f, 0, 0.4f},
       Vector3{-0.35f, -0.13f, 0.13f}},
      {Vector3{-0.17f, 0, 0.27f}, Vector3{0.89f, 0, 0.08f}, Vector3{1.19f, -0.11f, -0.06f},
       Vector3{1.03f, -0.098f, 0.19f}, Vector3{0.74f, 0, 0.41f}},
      {Vector3{-1.23f, -0.126f, -0.84f}, Vector3{-1.05f, -0.126f, -0.46f}, Vector3{-1.23f, -0.126f, -0.84f},
       Vector3{-1.23f, -0.126f, -0.84f}, Vector3{-1.33f, 0, -0.42f}},
      {Vector3{0, 0, 0}, Vector3{0, 0, 0}, Vector3{0, 0, 0}, Vector3{-0.63f, 0, 0.13f},
       Vector3{-0.91f, 0.088f, 0.23f}},
  };
  // A model level of 0, which SetForgePos passes when there is no save, ends here and leaves the
  // bench on its anchor.
  if (roomId < 1 || roomId > 8 || modelLv < 1 || modelLv > 5) return std::nullopt;
  return kTable[roomId - 1][modelLv - 1];
}

// Which children of a new shelf are goods positions and brackets, in slot order.
struct ShelfLayout {
  // Entry k of both lists belongs to the same slot of the shelf; brackets stays empty for rooms
  // whose shelves have none.
  std::vector<int> positions, brackets;
};

// Counts from one end to the other with both included, upward or downward: Run(0, 3) gives 0, 1,
// 2, 3 and Run(3, 0) gives 3, 2, 1, 0.
std::vector<int> Run(int from, int to) {
  std::vector<int> out;
  for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) out.push_back(i);
  return out;
}

// The second shelf lists its children in reverse, so its slots run the other way. With c = 5
// children, room 0 uses 0 to 3 and leaves out the last child, while room 1 uses 1 to 4 and leaves
// out the first; both give four slots a shelf, eight in all, which matches kGoodsSlots.
ShelfLayout LayoutOf(int roomIndex, int shelf, int c) {
  const bool second = shelf == 1;
  switch (roomIndex) {
    case 0:
    case 5: return {second ? Run(c - 2, 0) : Run(0, c - 2), {}};
    case 1:
    case 4:
    case 6:
    case 7: return {second ? Run(c - 1, 1) : Run(1, c - 1), {}};
    case 2: return second ? ShelfLayout{{4, 3, 2, 1}, {8, 7, 6, 5}} : ShelfLayout{{1, 2, 3, 4}, {5, 6, 7, 8}};
    case 3: return second ? ShelfLayout{{3, 2, 1, 0}, {7, 6, 5, 4}} : ShelfLayout{{0, 1, 2, 3}, {4, 5, 6, 7}};
    default: return {};
  }
}

// Takes a signed index, so that -1 is refused before callers cast it to size_t.
template <class List>
bool InRange(const List& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size());
}

}  // namespace

// Accepts a null parent and a bad index, which lets PartHolder nest two calls without a check in
// between.
Transform* RoomModelLvCol::ChildOf(const Transform* t, int i) {
  return t && i >= 0 && i < t->childCount() ? t->GetChild(i) : nullptr;
}

int RoomModelLvCol::RoomIndex() const {
  const Area_Store_LvCol* lvCol = shopRoomLvCol.get();
  return lvCol ? lvCol->_index : -1;
}

ShopRoomSave* RoomModelLvCol::Save() const {
  const Area_Store_LvCol* lvCol = shopRoomLvCol.get();
  return lvCol ? lvCol->shopRoomSave : nullptr;
}

// The saved id wins; without a save it is the index plus 1, and 0 when there is no controller
// either, an id for which BenchOffset has no row.
int RoomModelLvCol::RoomId() const {
  const ShopRoomSave* save = Save();
  return save ? save->id : RoomIndex() + 1;
}

Area_Store_Path* RoomModelLvCol::RoomPath() const {
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(RoomIndex());
  return room ? room->shopRoomPath() : nullptr;
}

Transform* RoomModelLvCol::PartHolder(int i) const { return ChildOf(ChildOf(transform(), 0), i); }

void RoomModelLvCol::OnInit(Area_Store_LvCol* lvCol) {
  // Has to come first: RoomIndex, Save and RoomPath all work through this reference.
  shopRoomLvCol = lvCol;
  // The template may arrive with filled lists. Appending to them would shift the slot numbers, so
  // they start empty.
  roomLvModel.clear();
  roomLvModel_Weapon.clear();
  Shelf_goods_bracket.clear();
  Shelf_goods_Pos.clear();
  ForgeBed.clear();
  shelf_Lv.clear();
  warehouse_Wood.clear();
  for (auto& slot : Shelf_goods_model) slot = std::make_shared<ShelfGoodsData>();
  room7ForgeSpine = {};
  room7ForgeEff = {};
  transform()->setLocalPosition(Vector3::zero());

  // Two piles: the model's own and a copy beside it; the logs alternate
  // between them five at a time.
  if (Transform* pile = ChildOf(transform(), 1)) {
    GameObject* copy = engine::Instantiate(pile->gameObject(), PartHolder(1));
    // Child 0 of the pile is its base. A pile of 11 children has 10 logs, k takes 0 and 5, and the
    // list becomes own logs 1 to 5, copied logs 1 to 5, own 6 to 10, copied 6 to 10.
    const int logs = pile->childCount() - 1;
    for (int k = 0; k < logs; k += 5) {
      AddWarehouse_Wood(pile, k);
      if (copy) AddWarehouse_Wood(copy->transform(), k);
    }
    // Set as a world position after the copy has its parent, so the distance between the piles
    // does not depend on where the shelf holder stands.
    if (copy) copy->transform()->setPosition(pile->position() + Vector3{0, 0, -6.5f});
  }
  for (int child : DecorChildren(RoomIndex()))
    if (Transform* part = ChildOf(transform(), child)) roomLvModel.emplace_back(part->gameObject());
  LoadModelLvEff();
  InitForgeBed();
  // Shelf 0 before shelf 1, because CreateShelf appends and the order of the calls decides the
  // slot numbers.
  CreateShelf(0);
  CreateShelf(1);
  ShelfGoodsInit();
  SetWarehouse_WoodModel();
}

// Takes the five children after index, so index 5 adds children 6 to 10. Missing children are
// skipped, which lets the last batch be shorter.
void RoomModelLvCol::AddWarehouse_Wood(Transform* paren, int index) {
  for (int i = index + 1; i <= index + 5; ++i)
    if (Transform* log = ChildOf(paren, i)) warehouse_Wood.emplace_back(log->gameObject());
}

// Room index 6 keeps the skeleton of its built-in forge and hides the object; room index 1 moves
// its child 7 to a fixed place. Other rooms need nothing.
void RoomModelLvCol::LoadModelLvEff() {
  const int room = RoomIndex();
  if (room == 6) {
    if (Transform* forge = PartHolder(4)) {
      room7ForgeSpine[0] = forge->GetComponent<engine::SkeletonAnimation>();
      forge->gameObject()->SetActive(false);
    }
  } else if (room == 1) {
    if (Transform* part = ChildOf(transform(), 7)) part->setLocalPosition({-16.41f, 0.2f, -3.73f});
  }
}

// ---- Forge benches ----

GameObject* RoomModelLvCol::LoadBench(int i) {
  // The argument i picks the anchor, while the bench itself goes to the end of ForgeBed. Callers
  // therefore count up from the current size of the list. Without a save or a prefab nothing is
  // added and the result is null.
  const ShopRoomSave* save = Save();
  if (!save) return nullptr;
  GameObject* bench = FunctionMerge::LoadGameobj(Named("Forge_", RoomId(), save->forgeBedModelLv));
  if (!bench) return nullptr;
  bench->transform()->SetParent(PartHolder(2), true);
  ForgeBed.emplace_back(bench);
  SetForgePos(i, bench->transform());
  return bench;
}

// Adds one entry per bench, an empty one where the bench has no child 1, so that both lists share
// their indices.
void RoomModelLvCol::RebuildBenchWeapons() {
  ForgeBedWeapon.clear();
  for (const auto& bench : ForgeBed) {
    Transform* slot = bench ? ChildOf(bench->transform(), 1) : nullptr;
    ForgeBedWeapon.emplace_back(slot ? slot->gameObject() : nullptr);
  }
}

// Appends only, so ForgeBed must be empty beforehand. With forgeLv 3 it loads benches 0, 1 and 2
// and rebuilds the weapon list once, after bench 2 has loaded.
void RoomModelLvCol::InitForgeBed() {
  const ShopRoomSave* save = Save();
  const int hired = save ? save->forgeLv : 0;
  for (int i = 0; i < hired; ++i)
    if (LoadBench(i) && i == hired - 1) RebuildBenchWeapons();
}

void RoomModelLvCol::UnlockForgeBed() {
  const ShopRoomSave* save = Save();
  // Compares with the save, so a repeated call adds nothing once the numbers match. With two
  // benches and forgeLv 3 the new bench gets index 2, the next free anchor.
  if (!save || static_cast<int>(ForgeBed.size()) >= save->forgeLv) return;
  if (GameObject* bench = LoadBench(static_cast<int>(ForgeBed.size()))) {
    Transform* slot = ChildOf(bench->transform(), 1);
    ForgeBedWeapon.emplace_back(slot ? slot->gameObject() : nullptr);
  }
}

// LoadBench reads forgeBedModelLv, so the new level must be in the save before this runs.
void RoomModelLvCol::UpForgeBed() {
  for (int removed = 0; !ForgeBed.empty() && removed < 10; ++removed) {
    if (GameObject* bench = ForgeBed.front().get()) engine::Destroy(bench);
    ForgeBed.erase(ForgeBed.begin());
  }
  InitForgeBed();
}

void RoomModelLvCol::SetForgePos(int index, Transform* forge) {
  const Area_Store_Path* path = RoomPath();
  if (!forge || !path || !InRange(path->forge_Pos, index) || !path->forge_Pos[static_cast<size_t>(index)]) {
    engine::Log::Error("锻造台位置有误：" + std::to_string(index));
    return;
  }
  // Anchor first, then the offset: the later line adds to the position set here.
  forge->setPosition(path->forge_Pos[static_cast<size_t>(index)]->position());
  forge->setLocalRotation(Quaternion::identity());
  const ShopRoomSave* save = Save();
  const int modelLv = save ? save->forgeBedModelLv : 0;
  if (auto offset = BenchOffset(RoomId(), modelLv)) forge->setPosition(forge->position() + *offset);
  if (RoomId() == 7) SetRoom7FrogeEff(index, forge);
}

void RoomModelLvCol::SetRoom7FrogeEff(int index, Transform* forge) {
  if (!InRange(room7ForgeEff, index)) {
    engine::Log::Error("锻造台位置有误：" + std::to_string(index));
    return;
  }
  auto& smoke = room7ForgeEff[static_cast<size_t>(index)];
  // Each bench slot makes its smoke once; while the reference holds, later calls only recolour it
  // and move it to the given bench.
  if (!smoke) {
    GameObject* made = FunctionMerge::LoadGameobj("Forge_fumo");
    smoke = made ? made->GetComponent<engine::ParticleSystem>() : nullptr;
  }
  PlaceSmoke(smoke.get(), forge);
}

void RoomModelLvCol::PlaceSmoke(engine::ParticleSystem* smoke, Transform* forge) {
  if (!smoke) return;
  const ShopRoomSave* save = Save();
  const int modelLv = save ? save->forgeBedModelLv : 0;
  // A bench model past the colours keeps the smoke's colour.
  if (InRange(effColor, modelLv - 1))
    smoke->main.startColor = effColor[static_cast<size_t>(modelLv - 1)];
  else
    engine::Log::Error("锻造台模型等级有误：" + std::to_string(modelLv));
  Transform* t = smoke->transform();
  // The parent comes first, as the position, scale and rotation that follow are relative to the
  // bench.
  t->SetParent(forge, true);
  t->setLocalPosition({0.62f, 2.84f, -0.69f});
  t->setLocalScale(Vector3::one());
  t->setLocalRotation(Quaternion::Euler(90, 0, 0));
}

// ---- Shelves ----

void RoomModelLvCol::CreateShelf(int index) {
  // Appends a shelf and its slots, so it is called for 0 and then 1 on empty lists. With four
  // positions a shelf, shelf 0 supplies slots 0 to 3 and shelf 1 slots 4 to 7.
  const ShopRoomSave* save = Save();
  if (!save) return;
  GameObject* shelf = FunctionMerge::LoadGameobj(Named("Shelf_", RoomId(), save->weap_lv));
  if (!shelf) return;
  shelf_Lv.emplace_back(shelf);
  Transform* t = shelf->transform();
  t->SetParent(PartHolder(1), true);
  const Area_Store_Path* path = RoomPath();
  if (path && InRange(path->Shelf_Pos, index) && path->Shelf_Pos[static_cast<size_t>(index)])
    t->setPosition(path->Shelf_Pos[static_cast<size_t>(index)]->position());
  else
    engine::Log::Error("货架位置有误：" + std::to_string(index));
  t->setLocalRotation(Quaternion::identity());
  // Missing children keep their place in the numbering as empty entries.
  const ShelfLayout layout = LayoutOf(RoomIndex(), index, t->childCount());
  for (int child : layout.positions) Shelf_goods_Pos.emplace_back(ChildOf(t, child));
  for (int child : layout.brackets) {
    Transform* bracket = ChildOf(t, child);
    Shelf_goods_bracket.emplace_back(bracket ? bracket->gameObject() : nullptr);
  }
  // Puts goods that are already shown onto the new positions, which matters after UpShelf.
  // Following the first shelf, slots 4 to 7 have no position yet; SetShelfGoodsPos skips them and
  // the second call places them.
  for (int slot = 0; slot < kGoodsSlots; ++slot)
    if (const auto& goods = Shelf_goods_model[static_cast<size_t>(slot)]; goods && goods->model)
      SetShelfGoodsPos(goods->model->transform(), slot);
}

void RoomModelLvCol::UpShelf() {
  // Goods are children of the shelf positions and would be destroyed along with the shelves, so
  // they wait under the model parts until CreateShelf attaches them again.
  Transform* keep = ChildOf(transform(), 0);
  for (const auto& goods : Shelf_goods_model)
    if (goods && goods->model) goods->model->transform()->SetParent(keep, true);
  // The drop effect is for replaced shelves only; a first build appears in place.
  const bool rebuilt = !shelf_Lv.empty();
  for (const auto& shelf : shelf_Lv)
    if (GameObject* g = shelf.get()) engine::Destroy(g);
  shelf_Lv.clear();
  Shelf_goods_Pos.clear();
  Shelf_goods_bracket.clear();
  for (int i = 0; i < 2; ++i) {
    // CreateShelf may add nothing, and back() would then be the previous shelf. Comparing sizes
    // keeps that one from dropping twice.
    const size_t before = shelf_Lv.size();
    CreateShelf(i);
    if (rebuilt && shelf_Lv.size() > before && shelf_Lv.back()) ShelfEff(shelf_Lv.back()->transform());
  }
}

// Lifts the shelf 3 units and lets it fall back within 0.2 seconds, then spawns the effect where
// it lands. The callback holds the landing point by value, so it does not need the shelf.
void RoomModelLvCol::ShelfEff(Transform* sit) {
  if (!sit) return;
  const Vector3 at = sit->position();
  sit->setPosition(at + Vector3{0, 3, 0});
  engine::DOMove(sit, at, 0.2f).OnComplete([at] { FunctionMerge::Spawn("UpShelf", at); });
}

// ---- Goods on the shelves ----

void RoomModelLvCol::ShelfGoodsInit() {
  const ShopRoomSave* save = Save();
  if (!save) return;
  for (int i = 0; i < kGoodsSlots; ++i) {
    // Saved arrays shorter than eight entries end the loop at the first missing slot; the goods
    // before it stay shown.
    if (i >= save->goodsShelfState.Length() || i >= save->goodsShelf_lv.Length()) {
      engine::Log::Error("货架存档有误：" + std::to_string(i));
      return;
    }
    if (save->goodsShelfState[static_cast<size_t>(i)]) ShowShelfGoods(i, save->goodsShelf_lv[static_cast<size_t>(i)]);
  }
}

void RoomModelLvCol::ShowShelfGoods(int index, int lv) {
  if (!InRange(Shelf_goods_model, index)) {
    engine::Log::Error("货架位置有误：" + std::to_string(index));
    return;
  }
  GameObject* model = FunctionMerge::Spawn(Named("ShelfGoods_", RoomId(), lv));
  auto& shown = Shelf_goods_model[static_cast<size_t>(index)];
  if (!shown) shown = std::make_shared<ShelfGoodsData>();
  shown->model = model;
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(RoomIndex());
  // The model goes into this slot's own record and into the room's record if there is one. The
  // level is noted here only when the room has none.
  if (ShelfGoodsData* record = room ? room->curGoodsData[static_cast<size_t>(index)].get() : nullptr)
    record->model = model;
  else
    shown->level = lv;
  SetShelfGoodsPos(model ? model->transform() : nullptr, index);
}

// Hangs the model on its slot and hides the slot's bracket. Rooms without brackets have an empty
// list and fail the range check; a slot without a position leaves model and bracket as they are.
void RoomModelLvCol::SetShelfGoodsPos(Transform* model, int index) {
  if (!model || !InRange(Shelf_goods_Pos, index)) return;
  Transform* at = Shelf_goods_Pos[static_cast<size_t>(index)].get();
  if (!at) return;
  model->SetParent(at, true);
  model->setLocalPosition(Vector3::zero());
  model->setLocalRotation(Quaternion::identity());
  if (InRange(Shelf_goods_bracket, index))
    if (GameObject* bracket = Shelf_goods_bracket[static_cast<size_t>(index)].get()) bracket->SetActive(false);
}

void RoomModelLvCol::HideShelfGoods(int index) {
  if (!InRange(Shelf_goods_model, index)) {
    engine::Log::Error("货架位置有误：" + std::to_string(index));
    return;
  }
  // The record stays for the next goods in this slot; only the model is given back and its
  // reference dropped.
  if (auto& shown = Shelf_goods_model[static_cast<size_t>(index)]; shown) {
    if (GameObject* model = shown->model.get()) FunctionMerge::Despawn(model);
    shown->model.reset();
  }
  if (InRange(Shelf_goods_bracket, index))
    if (GameObject* bracket = Shelf_goods_bracket[static_cast<size_t>(index)].get()) bracket->SetActive(true);
}

// ---- Goods on a desk ----

void RoomModelLvCol::SetDeskGoodsPos(Transform* weap, int index) {
  const Area_Store_Path* path = RoomPath();
  if (!weap) return;
  if (!path || !InRange(path->sitGoodsPos, index) || !path->sitGoodsPos[static_cast<size_t>(index)]) {
    engine::Log::Error("座位位置有误：" + std::to_string(index));
    return;
  }
  weap->SetParent(ChildOf(transform(), 0), true);
  // World position before the switch, since room 0 adds its shift to the local position that
  // results from it.
  weap->setPosition(path->sitGoodsPos[static_cast<size_t>(index)]->position());
  // Goods models need a rotation and scale per room; indices 3, 5 and 6 share the default.
  switch (RoomIndex()) {
    case 0:
      weap->setLocalPosition(weap->localPosition() + Vector3{-0.754f, 0.194f, 0});
      weap->setLocalRotation(Quaternion::Euler(90, 90, 0));
      weap->setLocalScale(Vector3::one() * 1.5f);
      break;
    case 1:
      weap->setLocalRotation(Quaternion::Euler(90, 90, 0));
      weap->setLocalScale(Vector3::one() * 1.5f);
      break;
    case 2:
      weap->setLocalRotation(Quaternion::Euler(0, 180, 0));
      weap->setLocalScale(Vector3::one() * 1.7f);
      break;
    case 4:
      weap->setLocalScale(Vector3::one() * 1.7f);
      weap->setLocalRotation(Quaternion::Euler(-94.4f, 0, 0));
      break;
    case 7:
      weap->setLocalRotation(Quaternion::Euler(90, 90, 0));
      weap->setLocalScale(Vector3::one() * 2.0f);
      break;
    default:
      weap->setLocalScale(Vector3::one() * 2.0f);
      weap->setLocalRotation(Quaternion::identity());
      break;
  }
}

void RoomModelLvCol::HideDeskGoods(Transform* weap) {
  if (weap) FunctionMerge::Despawn(weap);
}

// ---- Wood pile ----

void RoomModelLvCol::SetWarehouse_WoodModel() {
  for (int i = 0; i < static_cast<int>(warehouse_Wood.size()); ++i) SetWarehouse_WoodModel(i);
}

void RoomModelLvCol::SetWarehouse_WoodModel(int index) {
  if (!InRange(warehouse_Wood, index)) return;
  GameObject* log = warehouse_Wood[static_cast<size_t>(index)].get();
  const ShopRoomSave* save = Save();
  // A stock of 7 shows logs 0 to 6, which are five of the model's own pile and the first two of
  // the copy. Without a save the log is hidden.
  if (log) log->SetActive(save && index < save->volume_wood);
}

}  // namespace Korvel
