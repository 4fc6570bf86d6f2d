#pragma once
// The model of one built shop room, dressed from its save: the decoration
// parts its level allows, the wood pile of its stock, the forge benches, the
// two goods shelves with their goods positions and empty brackets, the goods
// standing on them and the goods on a service desk. Its lists are the
// geometry the sale, the clerks and the forgers walk to and pick from.
//
// Node layout of the template: child 0 holds the model parts (its child 1 the
// shelves, its child 2 the benches, its child 4 the animated forge of the
// room with index 6); child 1 is the wood pile (a base node, then the logs);
// the other children are decoration parts.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "game/shop/rooms/ShelfGoodsData.h"

namespace Korvel {

class Area_Store_LvCol;
class Area_Store_Path;
struct ShopRoomSave;

class RoomModelLvCol : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  static constexpr int kGoodsSlots = 8;
  static constexpr int kBenchSlots = 6;

  RoomModelLvCol() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RoomModelLvCol"; }

  engine::Ref<Area_Store_LvCol> shopRoomLvCol;
  Objects roomLvModel;         // decoration parts, in the order of DecorModelLv
  Objects roomLvModel_Weapon;  // weapon display parts; none are made
  Objects warehouse_Wood;      // the logs of both piles, five at a time from each
  Objects ForgeBed;            // one bench per hired forger, in hiring order
  Objects ForgeBedWeapon;      // per bench, its child 1: where a forged weapon shows
  Objects shelf_Lv;            // shelf 0, then shelf 1
  std::vector<engine::Ref<engine::Transform>> Shelf_goods_Pos;  // slot i is element i
  // Per slot, the goods model standing there, and its level when the room has
  // no goods record for the slot.
  std::array<std::shared_ptr<ShelfGoodsData>, kGoodsSlots> Shelf_goods_model{};
  Objects Shelf_goods_bracket;  // per slot, shown while the slot is empty (rooms 2 and 3)
  std::array<engine::Ref<engine::SkeletonAnimation>, kBenchSlots> room7ForgeSpine{};
  std::array<engine::Ref<engine::ParticleSystem>, kBenchSlots> room7ForgeEff{};
  // Smoke colour by bench model level 1 to 5.
  std::array<engine::Color, 5> effColor{{
      {0.679408f, 1, 0.372642f, 1},
      {0.372549f, 0.936886f, 1, 1},
      {0.92326f, 0.372549f, 1, 1},
      {1, 0.984879f, 0.523585f, 1},
      {0.570755f, 0.835744f, 1, 1},
  }};

  // Builds everything from the save; once, when the template has been placed.
  void OnInit(Area_Store_LvCol* lvCol);

  void InitForgeBed();
  // Destroys the benches and loads them again at the new model level.
  void UpForgeBed();
  // One more bench when fewer benches than hired forgers exist.
  void UnlockForgeBed();
  void CreateShelf(int index);
  // Rebuilds both shelves at the current goods level; goods keep their slots.
  void UpShelf();
  void ShelfGoodsInit();
  void ShowShelfGoods(int index, int lv);
  void HideShelfGoods(int index);
  void ShowDeskGoods(engine::Transform* weap, int sitIndex) { SetDeskGoodsPos(weap, sitIndex); }
  void SetDeskGoodsPos(engine::Transform* weap, int index);
  void HideDeskGoods(engine::Transform* weap);
  // The whole pile for the stock; or log index alone.
  void SetWarehouse_WoodModel();
  void SetWarehouse_WoodModel(int index);
  void SetForgePos(int index, engine::Transform* forge);
  void SetRoom7FrogeEff(int index, engine::Transform* forge);
  void SetShelfGoodsPos(engine::Transform* model, int index);
  void ShelfEff(engine::Transform* sit);
  void LoadModelLvEff();
  void AddWarehouse_Wood(engine::Transform* paren, int index);
  void CreatForgeBedEff(engine::Transform*) {}

  int RoomIndex() const;
  int RoomId() const;
  ShopRoomSave* Save() const;

 private:
  // The room's seat-and-door layout, which holds the anchors.
  Area_Store_Path* RoomPath() const;
  // Child i of child 0 (the model parts), or none.
  engine::Transform* PartHolder(int i) const;
  engine::GameObject* LoadBench(int i);
  void RebuildBenchWeapons();
  void PlaceSmoke(engine::ParticleSystem* smoke, engine::Transform* forge);
  static engine::Transform* ChildOf(const engine::Transform* t, int i);
};

}  // namespace Korvel
