#pragma once
// The combat numbers of an arena opponent's hero, from the unit's own
// record, by the rules of the player's heroes. The star rows are cached for
// one hero at a time: a lookup for another hero replaces the cache.
#include <cstdint>

namespace Korvel {

class AiBattle_ShopManager;

class GetHeroicRoleData_enemy {
 public:
  GetHeroicRoleData_enemy() = delete;

  // Each gives 0 for a unit without a record.
  static int32_t GetHp(const AiBattle_ShopManager* ai);
  static int32_t GetAtk(const AiBattle_ShopManager* ai);
  static int32_t GetDef(const AiBattle_ShopManager* ai);
  static float GetEvasion(const AiBattle_ShopManager* ai);
  static float GetHitRate(const AiBattle_ShopManager* ai);
  static float GetCriticalRate(const AiBattle_ShopManager* ai);
  static float GetCriticalHit(const AiBattle_ShopManager* ai);
  static float GetParry(const AiBattle_ShopManager* ai);

  // The hero id whose rows the cache holds now, or 0 (for tests).
  static int32_t CachedHero();
};

}  // namespace Korvel
