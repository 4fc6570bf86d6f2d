#pragma once
// A hero's combat numbers and power, for battle, the hero screens and the
// arena. Each exists by hero id (0 for a hero not owned) and by record (0 for
// none). The manager rows and the star rows of each hero are cached on first
// use for the running game.
#include <cstdint>

namespace Korvel {

struct HeroicRoleSave;

class GetHeroicRoleData {
 public:
  GetHeroicRoleData() = delete;

  static int32_t GetHp(int32_t id);
  static int32_t GetHp(const HeroicRoleSave* record);
  static int32_t GetAtk(int32_t id);
  static int32_t GetAtk(const HeroicRoleSave* record);
  static int32_t GetDef(int32_t id);
  static int32_t GetDef(const HeroicRoleSave* record);
  static float GetEvasion(int32_t id);
  static float GetEvasion(const HeroicRoleSave* record);
  static float GetHitRate(int32_t id);
  static float GetHitRate(const HeroicRoleSave* record);
  static float GetCriticalRate(int32_t id);
  static float GetCriticalRate(const HeroicRoleSave* record);
  static float GetCriticalHit(int32_t id);
  static float GetCriticalHit(const HeroicRoleSave* record);
  static float GetParry(int32_t id);
  static float GetParry(const HeroicRoleSave* record);

  // Power: the record's base power scaled by its rarity, plus its skills'.
  static int32_t GetPrower(int32_t id);
  static int32_t GetPrower(const HeroicRoleSave* record);
  // The same without the caches (the rarity looked up by hero id).
  static int32_t GetPrower_out(const HeroicRoleSave* record);
};

}  // namespace Korvel
