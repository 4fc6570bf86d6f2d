/*
 * Works out a hero's numbers from the save record and the content tables. The calls by id look up
 * the owned record and pass it to the calls by record, where null gives 0. Health, attack and
 * defence are base values scaled by the row of the hero's star level, the rates are read from the
 * record as they stand, and power combines rarity and skills. Only table rows are cached, never
 * results, so a changed record counts at the next call.
 */
#include "game/save/GetHeroicRoleData.h"

#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/core/format/Saturate.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/StoreManagerSkillUpInfo.h"

namespace Korvel {

namespace {

// Star levels 0 to 15 are cached; others are looked up on each call.
constexpr int kStarRanks = 16;

// Holds pointers into the sheets, not copies, so the rows must stay where they are while the cache
// lives.
struct Caches {
  std::vector<StoreManager_PropertyBase>* HeroicRole_proper = nullptr;
  std::map<int32_t, std::vector<StoreManagerLevel_PropertyBase*>> HeroicLevel_proper;
};
Caches& Cache() { return engine::Runtime::Get().Extension<Caches>(); }

// The owned hero, looked up in the live save each time (the save outlives no caller).
const HeroicRoleSave* Owned(int32_t id) { return PlayerDataMgr::Ins()->GetHeroicRoleSave(id); }

const StoreManagerLevel_PropertyBase& StarRow(const HeroicRoleSave& hero) {
  // The index makes an empty list on a hero's first use, which the next test then fills, one row
  // for each star in order, so that the star level is the position.
  auto& rows = Cache().HeroicLevel_proper[hero.id];
  if (rows.empty())
    for (int star = 0; star < kStarRanks; ++star) rows.push_back(&StoreManagerLevel_DataGetter::GetDataBySameID(hero.id, star));
  if (hero.starLv >= 0 && hero.starLv < kStarRanks) return *rows[static_cast<size_t>(hero.starLv)];
  return StoreManagerLevel_DataGetter::GetDataBySameID(hero.id, hero.starLv);
}

// The element picks the coefficient: 0 for health, 1 for attack, 2 for defence. A row too short
// for it gives 0, not the unscaled base. A base of 200 with a coefficient of 1.5 gives 300.
int32_t Scaled(int32_t base, const HeroicRoleSave& hero, size_t element) {
  const auto& coeff = StarRow(hero).valueCoeff;
  const float factor = element < coeff.size() ? coeff[element] : 0.0f;
  return SaturateToInt(static_cast<double>(static_cast<float>(base) * factor));
}

// Base power scaled by the rarity, plus the power of each learnt skill level.
int32_t Power(const HeroicRoleSave& hero, int32_t rarity) {
  float skills = 0;
  for (size_t k = 0; k < 3 && k < hero.skillLv.size(); ++k) {
    const int32_t level = hero.skillLv[k];
    if (level <= 0) continue;
    const auto& add = StoreManagerSkillUpInfo_DataGetter::GetDataBySameID(hero.id, static_cast<int>(k)).SkillPowerAdd;
    // Level 1 is at position 0, and only the entry of the current level is added, not those below
    // it: a skill at level 2 adds add[1] alone. A level past the list adds nothing.
    if (static_cast<size_t>(level - 1) < add.size()) skills += static_cast<float>(add[static_cast<size_t>(level - 1)]);
  }
  const auto& rarityCoeff = Const_DataGetter::Data().HeroRarityCoefficient;
  // Rarity counts from 1. One outside the list gives a coefficient of 0, which leaves only the
  // skills' share.
  const float coeff = rarity >= 1 && static_cast<size_t>(rarity) <= rarityCoeff.size() ? rarityCoeff[static_cast<size_t>(rarity - 1)] : 0.0f;
  // The skills are added after the scaling: a base power of 100, a coefficient of 1.5 and skills
  // worth 20 give 170. The sum is made in float and limited to the int range at the end.
  return SaturateToInt(static_cast<double>(static_cast<float>(hero.Prower()) * coeff + skills));
}

}  // namespace

int32_t GetHeroicRoleData::GetHp(const HeroicRoleSave* r) { return r ? Scaled(r->baseHp, *r, 0) : 0; }
int32_t GetHeroicRoleData::GetAtk(const HeroicRoleSave* r) { return r ? Scaled(r->baseAtk, *r, 1) : 0; }
int32_t GetHeroicRoleData::GetDef(const HeroicRoleSave* r) { return r ? Scaled(r->baseDef, *r, 2) : 0; }
// From here on the star level plays no part.
float GetHeroicRoleData::GetEvasion(const HeroicRoleSave* r) { return r ? r->Evasion : 0; }
float GetHeroicRoleData::GetHitRate(const HeroicRoleSave* r) { return r ? r->HitRate : 0; }
float GetHeroicRoleData::GetCriticalRate(const HeroicRoleSave* r) { return r ? r->criticalRate : 0; }
float GetHeroicRoleData::GetCriticalHit(const HeroicRoleSave* r) { return r ? r->CriticalHit : 0; }
float GetHeroicRoleData::GetParry(const HeroicRoleSave* r) { return r ? r->parry : 0; }

int32_t GetHeroicRoleData::GetHp(int32_t id) { return GetHp(Owned(id)); }
int32_t GetHeroicRoleData::GetAtk(int32_t id) { return GetAtk(Owned(id)); }
int32_t GetHeroicRoleData::GetDef(int32_t id) { return GetDef(Owned(id)); }
float GetHeroicRoleData::GetEvasion(int32_t id) { return GetEvasion(Owned(id)); }
float GetHeroicRoleData::GetHitRate(int32_t id) { return GetHitRate(Owned(id)); }
float GetHeroicRoleData::GetCriticalRate(int32_t id) { return GetCriticalRate(Owned(id)); }
float GetHeroicRoleData::GetCriticalHit(int32_t id) { return GetCriticalHit(Owned(id)); }
float GetHeroicRoleData::GetParry(int32_t id) { return GetParry(Owned(id)); }

int32_t GetHeroicRoleData::GetPrower(int32_t id) { return GetPrower(Owned(id)); }

int32_t GetHeroicRoleData::GetPrower(const HeroicRoleSave* r) {
  if (!r) return 0;
  Caches& c = Cache();
  if (!c.HeroicRole_proper) c.HeroicRole_proper = &StoreManager_DataGetter::GetArray();
  // Hero id N is at position N-1; a table that breaks that is looked up by id.
  const auto& table = *c.HeroicRole_proper;
  // Hero id 3 reads position 2; an id below 1 or past the table's length goes to the lookup by id.
  const bool inPlace = r->id >= 1 && static_cast<size_t>(r->id) <= table.size();
  const int32_t rarity = inPlace ? table[static_cast<size_t>(r->id - 1)].Rarity : StoreManager_DataGetter::GetDataByID(r->id).Rarity;
  return Power(*r, rarity);
}

int32_t GetHeroicRoleData::GetPrower_out(const HeroicRoleSave* r) {
  // Power uses no cache itself, so looking the rarity up by id is enough to keep this call free of
  // them.
  return r ? Power(*r, StoreManager_DataGetter::GetDataByID(r->id).Rarity) : 0;
}

}  // namespace Korvel
