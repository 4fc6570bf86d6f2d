#pragma once
// The desktop variant without the publisher's library: fixed answers.
#include "game/platform/DoravenSDKUtils_Interface.h"

namespace Korvel {

class DoravenSDKUtils_Standaralone : public DoravenSDKUtils_Interface {
 public:
  void Init() override {}
  void InAppReview() override;
  std::string GetCountryAndLanguage() override { return "Not Use"; }
  PhoneLanguage GetPhoneLanguage() override { return PhoneLanguage::English; }
  void EmailFeed(const std::string& email) override;
};

}  // namespace Korvel
