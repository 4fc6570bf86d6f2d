#pragma once
// The store's product keys and the sections a caller opens the store at.
#include <cstdint>

namespace Korvel {

// The product key of the whole store; the gateway's product list is in this
// order, so a product's position in it is its StoreType.
enum class StoreType : int32_t {
  S_FreeAds = 0,
  S_MonthPass = 1,
  S_GatePass = 2,
  S_Gift1 = 3,
  S_Gift2 = 4,
  S_Gift3 = 5,
  S_jewel_1 = 6,
  S_jewel_2 = 7,
  S_jewel_3 = 8,
  S_jewel_4 = 9,
  S_jewel_5 = 10,
  S_jewel_6 = 11,
  S_RoleGold_1 = 12,
  S_RoleGold_2 = 13,
  S_RoleGold_3 = 14,
  S_Exp_1 = 15,
  S_Exp_2 = 16,
  S_Exp_3 = 17,
  _null = 18,
};

// The store section a caller opens the store at.
enum class PurchaseOpenState : int32_t { Box = 0, Vip = 1, Gift = 2, Gem = 3, gold = 4, exp = 5 };

}  // namespace Korvel
