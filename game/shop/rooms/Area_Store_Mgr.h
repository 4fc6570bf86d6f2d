#pragma once
// The room set of the chapter scene: its shop rooms by position.
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/shop/rooms/Area_Store.h"

namespace Korvel {

class Area_Store_Mgr : public Singleton<Area_Store_Mgr> {
 public:
  Area_Store_Mgr() { DisableFrameCalls(); }
  std::vector<engine::Ref<Area_Store>> room;

  // The room at a position, or none outside the set.
  Area_Store* RoomAt(int index) const {
    return index >= 0 && index < static_cast<int>(room.size()) ? room[static_cast<size_t>(index)].get() : nullptr;
  }
};

}  // namespace Korvel
