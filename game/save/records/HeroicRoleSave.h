/*
 * Keeps the levels, pieces and battle values of one owned hero and lists them to a visitor. The
 * values are stored as numbers in the record itself, while the final power is worked out by Prower
 * from the saved base and a table row. PlayerData holds the heroes boxed in a dictionary with
 * int32_t keys.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// One owned hero (room manager).
struct HeroicRoleSave {
  static constexpr const char* kTypeName = "Korvel.HeroicRoleSave";
  int32_t id = 0;
  int32_t starLv = 0;
  int32_t Level = 0;
  int32_t Pieces = 0;
  int32_t baseHp = 0;
  int32_t baseAtk = 0;
  int32_t baseDef = 0;
  float Evasion = 0;
  float HitRate = 0;
  float criticalRate = 0;
  float CriticalHit = 0;
  float parry = 0;
  NetArray<int32_t> skillLv;
  float roomSkillValue = 0;
  float roomSkillValue_Forge = 0;
  int32_t soldierNum = 0;
  // The base of the power, not the power shown by Prower. A base of 150.5 with a PowerCoeff of 1.5
  // makes 225.75, which Prower returns as 225.
  float _ProwerBase = 0;

  HeroicRoleSave() = default;
  HeroicRoleSave(int32_t id, int32_t count);

  // _ProwerBase times the star row's PowerCoeff, truncated towards zero.
  int32_t Prower() const;

  // The result of Prower has no member and so is not listed; a changed PowerCoeff therefore also
  // affects heroes already saved.
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(id);
    KORVEL_FIELD(starLv);
    KORVEL_FIELD(Level);
    KORVEL_FIELD(Pieces);
    KORVEL_FIELD(baseHp);
    KORVEL_FIELD(baseAtk);
    KORVEL_FIELD(baseDef);
    KORVEL_FIELD(Evasion);
    KORVEL_FIELD(HitRate);
    KORVEL_FIELD(criticalRate);
    KORVEL_FIELD(CriticalHit);
    KORVEL_FIELD(parry);
    KORVEL_FIELD(skillLv);
    KORVEL_FIELD(roomSkillValue);
    KORVEL_FIELD(roomSkillValue_Forge);
    KORVEL_FIELD(soldierNum);
    KORVEL_FIELD(_ProwerBase);
  }
  bool operator==(const HeroicRoleSave&) const = default;
};

}  // namespace Korvel
