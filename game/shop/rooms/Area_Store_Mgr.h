#pragma once
// The room set of the chapter scene: one shop room per child, in child order,
// with the operations that let customers in, unlock rooms, pass level changes
// on and start or end the shop speed-up.
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/shop/rooms/Area_Store.h"

namespace Korvel {

class AiMove_Base;

class Area_Store_Mgr : public Singleton<Area_Store_Mgr> {
 public:
  Area_Store_Mgr() { DisableFrameCalls(); }
  std::vector<engine::Ref<Area_Store>> room;

  // The room at a position, or none outside the set.
  Area_Store* RoomAt(int index) const {
    return index >= 0 && index < static_cast<int>(room.size()) ? room[static_cast<size_t>(index)].get() : nullptr;
  }
  // The chapter's owned rooms, as the save holds them now.
  static int OwnedRoomCount();

  void Init();
  void CheckQueueLine(int index, AiMove_Base* ai);
  void FristAiQueueGoToRoom(int roomIndex, int seat);
  // Lets the customer in when the room has a free seat.
  bool EnterDoor(int index, AiMove_Base* ai);
  bool GoIntoRoom(int index, AiMove_Base* ai) { return EnterDoor(index, ai); }

  // The room is bought.
  void UnlockRoom(int index);
  // The room after the owned ones is asked whether it can be bought now.
  void SetWaitUnlockRoom();
  // The same 0.3 s later (after the boss box's reward).
  void WaitOneSoundsUnlockRoom();
  void UpdateRoomLevel(int index);
  void UpdateRoomModel(int index);
  void UpdateWeaopLevel(int index);
  // The celebration's speed-up of running services and forgings, and its end.
  void UpSpeedShopRoom();
  void UpSpeedShopRoomOver();

 private:
  Area_Store* LevelTarget(int index) const;
};

}  // namespace Korvel
