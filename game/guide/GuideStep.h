#pragma once
#include <cstdint>

namespace Korvel {

// Tutorial steps: the first-run steps of each chapter, then the triggered ones.
enum class GuideStep : int32_t {
  GuideNull = 0,
  FirstSigninGame = 1,
  buildFristRoom = 2,
  UpStatuary = 3,
  BuildLogCabin = 4,
  GuideTask = 5,
  guideOver = 6,
  FirstSigninGame_2 = 10,
  guideOver_2 = 11,
  FirstSigninGame_3 = 20,
  guideOver_3 = 21,
  BuildSecondRoom = 100,
  unlockShopManager = 101,
  UpShopManager = 102,
  unlockTechnical = 103,
  unlockArena = 104,
  upCraftsmanHouse = 105,
  BattleBoss = 106,
};

}  // namespace Korvel
