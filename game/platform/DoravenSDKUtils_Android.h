#pragma once
// The publisher's utility library on the device, reached through the
// device-utilities interface. A library that cannot be reached is logged and
// reported once; the calls then answer nothing.
#include <memory>

#include "game/platform/DoravenSDKUtils_Interface.h"
#include "game/platform/IDeviceUtils.h"

namespace Korvel {

class DoravenSDKUtils_Android : public DoravenSDKUtils_Interface {
 public:
  static constexpr const char* androidJavaClassName = "com.doraven.utils.sdk";

  explicit DoravenSDKUtils_Android(std::shared_ptr<IDeviceUtils> device);
  void Init() override;
  void InAppReview() override;
  std::string GetCountryAndLanguage() override;
  PhoneLanguage GetPhoneLanguage() override;
  // The device code's language part, "zh-cn" or "zh-hant" for Chinese; "" when unreadable.
  std::string GetPhoneLanguageName();
  void EmailFeed(const std::string& email) override;

  // The library, once reached (empty until then, and after a failed Init).
  std::shared_ptr<IDeviceUtils> androidJavaObject;

 private:
  std::shared_ptr<IDeviceUtils> device_;
};

}  // namespace Korvel
