#pragma once
#include <cstdint>

namespace Korvel {

// Main-task kinds (the Type column of the quest table).
enum class TaskType : int32_t {
  None = 0,
  buildRomm = 1,
  UpRoomLv = 2,
  UpRoomTime = 3,
  UpRoomSit = 4,
  UpRoomForg = 5,
  UpRoomWiter = 6,
  upCustomer = 9,
  killMonster = 10,
  killBoss = 11,
  Recruit = 12,
  upHeroic = 13,
  upStar = 14,
  unlockTech = 16,
  upTechnical = 17,
  gold = 18,
  UpLumberjack = 19,
  UnlockLumberjack = 20,
  UnlockWiter = 21,
  UpWiter = 22,
};

}  // namespace Korvel
