#pragma once
// A process-wide camera holder of the monster icons; nothing creates or uses it yet.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class MonsterUIIconCamera : public Singleton<MonsterUIIconCamera> {
 public:
  MonsterUIIconCamera() { DisableFrameCalls(); }
  std::string TypeName() const override { return "MonsterUIIconCamera"; }
};

}  // namespace Korvel
