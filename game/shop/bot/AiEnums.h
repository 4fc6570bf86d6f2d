#pragma once
// The small states of the town's walking figures. Values are stored in
// saves and compared in code, so they never change.
#include <cstdint>

namespace Korvel {

enum class AiState : int32_t {
  move = 0, stop = 1, run = 2, Forging = 3, lift_up = 4, victory = 5, die = 6, atk = 7, atk2 = 8, atk3 = 9,
  skill1 = 10, skill2 = 11, Vertigo = 12, shopping = 13, sit = 14, idle3 = 15, idle4 = 16,
};

// Where a customer is in one room visit; serverComing and beginCD are never entered.
enum class ShoppingState : int32_t {
  outRoom = 0, toEnter = 1, onDesk = 2, serverComing = 3, Reception = 4, beginCD = 5, PrepareCD = 6,
  changeWeapon = 7, toExit = 8,
};

enum class AiType : int32_t { warrior = 0, waiter = 1, blacksmith = 2, worker = 3, monster = 4 };

enum class RoomType : int32_t { _shopRoom = 0 };

// The four equipment slots of a body.
enum class bodyItem : int32_t { armet = 0, barde = 1, shield = 2, sword = 3 };

}  // namespace Korvel
