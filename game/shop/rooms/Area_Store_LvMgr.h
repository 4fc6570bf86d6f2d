#pragma once
// The rooms' looks at scene start: one level controller per room, the
// markers on room positions that are not shops yet (the fight, locked, ready
// to buy), two extra buildings and the bell-tower effect of the customer
// speed-up.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/rooms/Area_Store_LvCol.h"

namespace Korvel {

struct ShopRoomSave;

class Area_Store_LvMgr : public Singleton<Area_Store_LvMgr> {
 public:
  static constexpr int kPositions = 8;
  using Marker = engine::Ref<engine::GameObject>;

  Area_Store_LvMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Area_Store_LvMgr"; }

  // Set in the scene.
  std::vector<engine::Ref<Area_Store_LvCol>> allRoom;      // in room order
  std::vector<engine::Ref<engine::Transform>> room_pos;    // one anchor per room position
  std::vector<engine::Ref<engine::GameObject>> otherHouse;  // copies are appended
  // Markers by position.
  std::array<Marker, kPositions> lockRoom{};
  std::array<Marker, kPositions> waitUnlock{};
  std::array<Marker, kPositions + 1> combatRoom{};
  engine::Ref<engine::GameObject> zhonglou_Eff;  // shown during a customer speed-up
  std::vector<engine::Ref<engine::GameObject>> WitchHouse;  // the witch house's objects
  std::vector<ShopRoomSave*> shopRoomSave;       // the owned rooms

  void OnInit();
  // Puts the fight, locked and ready-to-buy markers right for the scene level
  // and the owned rooms.
  void CheckBattleRoom();
  // Rooms 0, 1, 4 and 5 open warehouses 0 to 3.
  void UnlockRoom(int index);
  void BeginAddSpeedCustomer(bool begin);
  void SetOtherHouse(int k);

 private:
  void ReadOwnedRooms();
  // A marker from the pool under the position's anchor.
  engine::GameObject* PlaceMarker(const char* stem, int k);
};

}  // namespace Korvel
