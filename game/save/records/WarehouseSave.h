/*
 * Holds one warehouse crew, whose figures the constructor copies from the table and Fields()
 * passes to a visitor by name.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// One warehouse crew.
struct WarehouseSave {
  static constexpr const char* kTypeName = "Korvel.WarehouseSave";
  int32_t id = 0;
  int32_t level = 0;
  int32_t Num = 0;
  float Proficiency = 0;
  float Capacity = 0;
  BigInt upConst;
  NetArray<int32_t> value_wood;

  WarehouseSave() = default;
  // Takes an index from 0; the stored id is i + 1.
  explicit WarehouseSave(int32_t i);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(id);
    KORVEL_FIELD(level);
    KORVEL_FIELD(Num);
    KORVEL_FIELD(Proficiency);
    KORVEL_FIELD(Capacity);
    KORVEL_FIELD(upConst);
    KORVEL_FIELD(value_wood);
  }
  bool operator==(const WarehouseSave&) const = default;
};

}  // namespace Korvel
