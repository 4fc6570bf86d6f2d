#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// Version and origin of the save.
struct ModuleRequest {
  static constexpr const char* kTypeName = "ModuleRequest";
  SaveString gameVersion;  // the application version that last wrote the save
  bool forceClearData = false;
  bool loadFromCloud = false;
  int32_t curChapterID = 0;
  bool isNewUser = false;
  bool isMainLand = false;
  int32_t countryState = 0;  // 0 unknown, 1 mainland, 2 elsewhere

  ModuleRequest() = default;
  explicit ModuleRequest(int);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(gameVersion);
    KORVEL_FIELD(forceClearData);
    KORVEL_FIELD(loadFromCloud);
    KORVEL_FIELD(curChapterID);
    KORVEL_FIELD(isNewUser);
    KORVEL_FIELD(isMainLand);
    KORVEL_FIELD(countryState);
  }
  bool operator==(const ModuleRequest&) const = default;
};

}  // namespace Korvel
