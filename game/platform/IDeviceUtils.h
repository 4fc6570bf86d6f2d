#pragma once
// What the game needs of the publisher's device utility library: reach it,
// ask the store's review dialog, and read the device's country and language
// ("CN-zh": a country code, "-", a language code). Start and
// GetCountryAndLanguage throw std::exception when the library cannot answer.
#include <string>

namespace Korvel {

class IDeviceUtils {
 public:
  virtual ~IDeviceUtils() = default;
  virtual void Start() = 0;
  virtual void InAppReview() = 0;
  virtual std::string GetCountryAndLanguage() = 0;
};

}  // namespace Korvel
