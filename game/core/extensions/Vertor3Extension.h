#pragma once
#include "engine/math/Vector.h"
#include "engine/util/Log.h"
#include "game/save/records/UnusedRecords.h"

namespace Korvel {

class Vertor3Extension {
 public:
  Vertor3Extension() = delete;
  // The vector of a storable vector record; none gives (0, 0, 0), logged.
  static engine::Vector3 CoverToVector3(const MyVertor3* myVertor3) {
    if (!myVertor3) {
      engine::Log::Error("未知错误 MyVertor3为空");
      return engine::Vector3::zero();
    }
    return {myVertor3->x, myVertor3->y, myVertor3->z};
  }
};

}  // namespace Korvel
