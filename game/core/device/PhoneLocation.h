#pragma once
// Whether the player is in mainland China, asked once per installation of an
// outside IP-geolocation service (an https GET answered with JSON) and kept in
// the saved game's countryState (0 unknown, 1 mainland, 2 elsewhere). Until an
// answer is known the device's language decides. The country is written to
// the log only in the debug game model.
#include <string>

#include "engine/time/Routine.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// The members of the service's answer that are read.
struct ResponseParm {
  std::string country;
  std::string country_iso;
};

class PhoneLocation : public SDKSingleton<PhoneLocation> {
 public:
  std::string apiUrl;
  bool isInit = false;

  void Init();
  int GetMainLand();
  bool IsMainLandLanguae();

 private:
  engine::Routine GetCountryByIP();
};

}  // namespace Korvel
