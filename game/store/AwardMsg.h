#pragma once
// The three prizes of one divination: each card's resource id and amount.
#include <array>
#include <cstdint>

#include "game/core/numbers/BigInt.h"
#include "game/tables/family/ColumnTypes.h"

namespace Korvel {

struct AwardMsg {
  static constexpr int kCards = 3;
  std::array<int32_t, kCards> award_ID{};
  std::array<BigInt, kCards> awardCount{};

  // Card k from a row's AwardMIN (resource id, amount): gold as minutes of
  // the town revenue, x FreeAdIncomeMultiplier for owners of the ad-free
  // pass; anything else the amount truncated.
  void SetAward(const FloatArray& award, int k);
};

}  // namespace Korvel
