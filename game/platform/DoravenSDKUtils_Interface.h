#pragma once
// One way of reaching the publisher's device utilities.
#include <string>

#include "game/core/language/PhoneLanguage.h"

namespace Korvel {

class DoravenSDKUtils_Interface {
 public:
  virtual ~DoravenSDKUtils_Interface() = default;
  virtual void Init() = 0;
  virtual void InAppReview() = 0;
  virtual std::string GetCountryAndLanguage() = 0;
  virtual PhoneLanguage GetPhoneLanguage() = 0;
  virtual void EmailFeed(const std::string& email) = 0;
};

}  // namespace Korvel
