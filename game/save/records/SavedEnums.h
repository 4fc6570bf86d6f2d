/*
 * Fixes the numbers of the advertisement enums and ties each enum to the type name text used for
 * it through a SavedEnumName specialisation. Since the numbers are saved, changing or reusing one
 * would give existing saves another meaning. A new enum here needs its own specialisation,
 * declared before its first use.
 */
#pragma once
// The enumerations saved by value in the records (no namespace in the stream).
#include "game/save/graph/Shapes.h"

namespace Korvel {

enum class AdsEventType_Right : int32_t { T_Reward = 0, T_AddCustomer = 1, T_Celebration = 2, T_Down = 3 };
enum class AdState_Right : int32_t { Start = 0, inProgress = 1, Over = 2, down = 3 };
enum class AdsEventState_Left : int32_t { ES_Start = 0, ES_SettlementIng = 1, ES_SettlementOver = 2, ES_Over = 3 };
enum class AdsEventType_Left : int32_t { ST_Start = 0, ST_Event1 = 1, ST_Event2 = 2, ST_Down = 3 };

template <>
struct SavedEnumName<AdsEventType_Right> {
  static constexpr const char* value = "AdsEventType_Right";
};
template <>
struct SavedEnumName<AdState_Right> {
  static constexpr const char* value = "AdState_Right";
};
template <>
struct SavedEnumName<AdsEventState_Left> {
  static constexpr const char* value = "AdsEventState_Left";
};
template <>
struct SavedEnumName<AdsEventType_Left> {
  static constexpr const char* value = "AdsEventType_Left";
};

}  // namespace Korvel
