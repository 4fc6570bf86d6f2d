/*
 * Maps technology skills to their levels and keeps the building's level, points and time stamp;
 * the constructor taking an int enters each skill of the table at level 0.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// Technology skill levels and the technology building.
struct TechSkillSave {
  static constexpr const char* kTypeName = "Korvel.TechSkillSave";
  NetDictionary<int32_t, int32_t> skillList;  // skill id to level
  int32_t techPointlv = 0;
  int32_t cur_gatherTechPoint = 0;
  // Set from the device clock, so don't compare it with game time.
  NetDateTime reveneTime;

  TechSkillSave() = default;
  explicit TechSkillSave(int);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(skillList);
    KORVEL_FIELD(techPointlv);
    KORVEL_FIELD(cur_gatherTechPoint);
    KORVEL_FIELD(reveneTime);
  }
  bool operator==(const TechSkillSave&) const = default;
};

}  // namespace Korvel
