#pragma once
// The level and price formulas of a room's clerks and forge, the craftsman
// houses' stages and the wild resources' cut counts and looks.
#include "engine/util/Random.h"
#include "game/core/numbers/BigInt.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/HandymanUP.h"
#include "game/tables/sheets/ResourceSpawner.h"
#include "game/tables/sheets/WaiterBase.h"

namespace Korvel::TableRules {

// A clerk slot's step price at level: unlockCost while not hired (0),
// BasicCost + IncreaseCost × level once hired.
BigInt ClerkStepPrice(const WaiterBase_PropertyBase& clerk, int level);
// Service time of a clerk of level: BuyTime - upReduceTime × level, to two decimals.
float ClerkServiceTime(const WaiterBase_PropertyBase& clerk, int level);

// Seconds of one forging at forge-speed level: CraftingDuration -
// TimeReductionPerLv × (level - 1), to two decimals.
float ForgeDuration(const ForgeTime_PropertyBase& forge, int level);
// Price of the step from level to level + 1: BaseExpense + (level ×
// GrowthCost) × (GrowthCoefficient + 1), the product in thousandths.
BigInt ForgeStepPrice(const ForgeTime_PropertyBase& forge, int level);
// The forge-speed levels that grant building value: (MaxLevel div 6) × i, i = 1..6.
int ForgeRewardMark(const ForgeTime_PropertyBase& forge, int i);

// A craftsman house's stage (level div 10) and its "HandymanUP" row.
inline int CraftsmanStage(int level) { return level / 10; }
HandymanUP_PropertyBase& CraftsmanStageRow(int houseId, int level);
// Whether the level-up from level is a promotion (a level ending in 9).
inline bool IsCraftsmanPromotion(int level) { return level % 10 == 9; }

// Cuts a new or regrown wild resource yields: from [MinHP, MaxHP), MinHP when they are equal.
int DrawWildResourceCuts(const ResourceSpawner_PropertyBase& kind, engine::Random& random = engine::Random::Global());
// The look of a resource with cutsLeft of fullCuts left (above 0), with
// `looks` looks whose last is the felled one: look 0 while p > VisualLarge[0],
// look i while VisualLarge[i - 1] >= p > VisualLarge[i], p the whole percent left.
int WildResourceLook(const IntArray& visualLarge, int looks, int cutsLeft, int fullCuts);

}  // namespace Korvel::TableRules
