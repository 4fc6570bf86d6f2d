/*
 * Defines two small records that follow the same pattern as the saved ones, with a type name, a
 * Fields() visitor and memberwise comparison.
 */
#pragma once
// Serialisable records that no field of the saved graph refers to.
#include <map>

#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

struct MyVertor3 {
  static constexpr const char* kTypeName = "Korvel.MyVertor3";
  float x = 0, y = 0, z = 0;
  // Declared because the three-value constructor would otherwise suppress it.
  MyVertor3() = default;
  MyVertor3(float _x, float _y, float _z) : x(_x), y(_y), z(_z) {}
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(x);
    KORVEL_FIELD(y);
    KORVEL_FIELD(z);
  }
  bool operator==(const MyVertor3&) const = default;
};

struct PlayerTestData {
  static constexpr const char* kTypeName = "Korvel.PlayerTestData";
  // Starts at 100, not 0.
  int32_t TestInt = 100;
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(TestInt);
  }
  bool operator==(const PlayerTestData&) const = default;
};

}  // namespace Korvel
