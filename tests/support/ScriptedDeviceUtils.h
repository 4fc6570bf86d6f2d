#pragma once
// Device utilities a test scripts: the country-and-language text it answers,
// whether reaching the library fails, and how often each call came.
#include <optional>
#include <stdexcept>
#include <string>

#include "game/platform/IDeviceUtils.h"

namespace korvel::test {

class ScriptedDeviceUtils : public Korvel::IDeviceUtils {
 public:
  void Start() override {
    ++starts;
    if (failStart) throw std::runtime_error("class not found");
  }
  void InAppReview() override { ++reviews; }
  std::string GetCountryAndLanguage() override {
    ++countryAsks;
    if (!countryAndLanguage) throw std::runtime_error("no answer");
    return *countryAndLanguage;
  }

  bool failStart = false;
  std::optional<std::string> countryAndLanguage;
  int starts = 0;
  int reviews = 0;
  int countryAsks = 0;
};

}  // namespace korvel::test
