/*
 * Works out an arena opponent's combat numbers from the HeroicRoleSave its unit carries. Health,
 * attack and defence go through Scaled, which multiplies a base value by a coefficient of the
 * hero's star row, while the rates go through Rate and come back as stored. Both pass through
 * StarRows, which keeps the star rows of the last hero asked for.
 */
#include "game/battle/GetHeroicRoleData_enemy.h"

#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/core/format/Saturate.h"

namespace Korvel {

namespace {
// Star levels 0 to 15 are cached; Scaled looks any other level up directly.
constexpr int kStarRanks = 16;

struct EnemyCache {
  std::vector<StoreManager_PropertyBase>* HeroicRole_proper = nullptr;
  // Holds at most one hero id. The pointers lead into the sheet's own rows, so the cache is only
  // good while those rows stay in place.
  std::map<int32_t, std::vector<const StoreManagerLevel_PropertyBase*>> HeroicLevel_proper;
};
EnemyCache& Cache() { return engine::Runtime::Get().Extension<EnemyCache>(); }

const std::vector<const StoreManagerLevel_PropertyBase*>& StarRows(int32_t id) {
  EnemyCache& c = Cache();
  if (!c.HeroicRole_proper) c.HeroicRole_proper = &StoreManager_DataGetter::GetArray();
  auto it = c.HeroicLevel_proper.find(id);
  if (it != c.HeroicLevel_proper.end()) return it->second;
  // Clearing frees the previous hero's list, so a reference returned earlier must not be kept
  // across a lookup for another hero.
  c.HeroicLevel_proper.clear();
  auto& rows = c.HeroicLevel_proper[id];
  for (int p = 0; p < kStarRanks; ++p) rows.push_back(&StoreManagerLevel_DataGetter::GetDataBySameID(id, p));
  return rows;
}

const HeroicRoleSave* Record(const AiBattle_ShopManager* ai) { return ai ? ai->heroicRoleSave : nullptr; }

int32_t Scaled(const AiBattle_ShopManager* ai, int32_t HeroicRoleSave::*base, size_t element) {
  const HeroicRoleSave* r = Record(ai);
  if (!r) return 0;
  const auto& rows = StarRows(r->id);
  const StoreManagerLevel_PropertyBase& row = r->starLv >= 0 && r->starLv < kStarRanks
                                                  ? *rows[static_cast<size_t>(r->starLv)]
                                                  : StoreManagerLevel_DataGetter::GetDataBySameID(r->id, r->starLv);
  // The index picks the stat: 0 health, 1 attack, 2 defence. A row with too few coefficients
  // yields 0 for the missing stat.
  const float coeff = element < row.valueCoeff.size() ? row.valueCoeff[element] : 0.0f;
  // A base health of 500 with a coefficient of 1.5 gives 750.
  return SaturateToInt(static_cast<double>(coeff * static_cast<float>(r->*base)));
}

float Rate(const AiBattle_ShopManager* ai, float HeroicRoleSave::*field) {
  const HeroicRoleSave* r = Record(ai);
  if (!r) return 0;
  // The rows are not needed for a rate; the call moves the cache to this hero, so CachedHero
  // reports it after a rate lookup too.
  StarRows(r->id);
  return r->*field;
}
}  // namespace

int32_t GetHeroicRoleData_enemy::GetHp(const AiBattle_ShopManager* ai) { return Scaled(ai, &HeroicRoleSave::baseHp, 0); }
int32_t GetHeroicRoleData_enemy::GetAtk(const AiBattle_ShopManager* ai) { return Scaled(ai, &HeroicRoleSave::baseAtk, 1); }
int32_t GetHeroicRoleData_enemy::GetDef(const AiBattle_ShopManager* ai) { return Scaled(ai, &HeroicRoleSave::baseDef, 2); }
float GetHeroicRoleData_enemy::GetEvasion(const AiBattle_ShopManager* ai) { return Rate(ai, &HeroicRoleSave::Evasion); }
float GetHeroicRoleData_enemy::GetHitRate(const AiBattle_ShopManager* ai) { return Rate(ai, &HeroicRoleSave::HitRate); }
float GetHeroicRoleData_enemy::GetCriticalRate(const AiBattle_ShopManager* ai) {
  return Rate(ai, &HeroicRoleSave::criticalRate);
}
float GetHeroicRoleData_enemy::GetCriticalHit(const AiBattle_ShopManager* ai) {
  return Rate(ai, &HeroicRoleSave::CriticalHit);
}
float GetHeroicRoleData_enemy::GetParry(const AiBattle_ShopManager* ai) { return Rate(ai, &HeroicRoleSave::parry); }

int32_t GetHeroicRoleData_enemy::CachedHero() {
  const auto& map = Cache().HeroicLevel_proper;
  return map.empty() ? 0 : map.begin()->first;
}

}  // namespace Korvel
