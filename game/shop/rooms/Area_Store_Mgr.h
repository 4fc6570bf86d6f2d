#pragma once
// The room set of the chapter scene: one shop room per child, in child order.
// Here: its set-up and the calls that let customers in and hand them to the
// queues; unlocking, level changes and the speed-up come with the rooms' own
// work.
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
};

}  // namespace Korvel
