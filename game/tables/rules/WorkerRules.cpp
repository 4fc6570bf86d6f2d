/*
 * Computes clerk and forge prices and times from a sheet row and a level, and picks craftsman rows
 * and wild-resource looks.
 */
#include "game/tables/rules/WorkerRules.h"

#include "game/core/numbers/FixedPoint.h"
#include "game/core/numbers/Rounding.h"

namespace Korvel::TableRules {

BigInt ClerkStepPrice(const WaiterBase_PropertyBase& clerk, int level) {
  // Level 0 has its own price column. With BasicCost 100 and IncreaseCost 20, level 1 costs 120
  // and level 3 costs 160.
  if (level <= 0) return clerk.unlockCost;
  return clerk.BasicCost + clerk.IncreaseCost * level;
}

float ClerkServiceTime(const WaiterBase_PropertyBase& clerk, int level) {
  return Rounding::ConvertTwoDecimal(clerk.BuyTime - clerk.upReduceTime * static_cast<float>(level), 2);
}

float ForgeDuration(const ForgeTime_PropertyBase& forge, int level) {
  // Level 1 is the unreduced duration, hence level - 1; clerks subtract for the full level
  // instead.
  return Rounding::ConvertTwoDecimal(forge.CraftingDuration - forge.TimeReductionPerLv * static_cast<float>(level - 1), 2);
}

BigInt ForgeStepPrice(const ForgeTime_PropertyBase& forge, int level) {
  return forge.BaseExpense + FixedPoint::Multiplication(forge.GrowthCost * level, forge.GrowthCoefficient + 1.0f);
}

// The division comes first and drops its remainder: MaxLevel 50 gives steps of 8, so mark 6 is 48,
// not 50.
int ForgeRewardMark(const ForgeTime_PropertyBase& forge, int i) { return forge.MaxLevel / 6 * i; }

HandymanUP_PropertyBase& CraftsmanStageRow(int houseId, int level) {
  return HandymanUP_DataGetter::GetDataBySameID(houseId, CraftsmanStage(level));
}

int DrawWildResourceCuts(const ResourceSpawner_PropertyBase& kind, engine::Random& random) {
  return random.IntHalfOpen(kind.MinHP, kind.MaxHP);
}

int WildResourceLook(const IntArray& visualLarge, int looks, int cutsLeft, int fullCuts) {
  if (fullCuts <= 0 || looks <= 1) return 0;
  const int p = cutsLeft * 100 / fullCuts;
  // The felled look is left out, and n thresholds part n + 1 looks. Taking the smaller count also
  // keeps visualLarge[look] in range below.
  const int shown = std::min(looks - 1, static_cast<int>(visualLarge.size()) + 1);
  for (int look = 0; look < shown - 1; ++look) {
    // With thresholds 60, 30 and 4 looks, 5 of 10 cuts left is 50 percent and gives look 1; 3 of
    // 10 is 30, not above 30, and falls through to look 2.
    if (p > visualLarge[look]) return look;
  }
  return shown - 1;
}

}  // namespace Korvel::TableRules
