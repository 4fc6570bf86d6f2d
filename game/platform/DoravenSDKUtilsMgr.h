#pragma once
// The game's way to the publisher's device utilities: the review dialog, the
// device's country and language, and the feedback mail.
#include <memory>
#include <string>

#include "game/core/language/PhoneLanguage.h"
#include "game/core/singleton/Singleton.h"
#include "game/platform/DoravenSDKUtils_Interface.h"
#include "game/platform/IDeviceUtils.h"

namespace Korvel {

class DoravenSDKUtilsMgr : public SDKSingleton<DoravenSDKUtilsMgr> {
 public:
  // Once: makes the device variant over the device utilities in use.
  void Init();
  std::string GetCountryAndLanguage();
  PhoneLanguage GetPhoneLanguage();
  void InAppReview();
  // Opens the feedback mail to the support address of the network settings;
  // an address that could change the link (whitespace, control characters,
  // "?", "&", "#") or none at all opens nothing.
  void EmailFeed();

  // The engine's escaping, with a space always "%20".
  static std::string MyEscapeURL(const std::string& url);
  static PhoneLanguage GetLanguageBySystem();
  // Whether an address can stand in a mailto link as it is.
  static bool IsSafeMailAddress(const std::string& email);
  // Opens "mailto:" + email + "?subject=" + subject + "&body=" + body, both
  // escaped, for a safe address; logs and opens nothing for another.
  static void OpenFeedbackMail(const std::string& email, const std::string& subject, const std::string& body);

  // The device utilities the variant reaches (a LocalDeviceUtils unless a
  // host or a test put another in place before Init).
  static void UseDeviceUtils(std::shared_ptr<IDeviceUtils> device);
  static std::shared_ptr<IDeviceUtils> deviceUtils();

  std::unique_ptr<DoravenSDKUtils_Interface> doravenSDKUtils;
  bool isInit = false;

 private:
  // Made on first use when Init has not run (callers may ask before start-up).
  DoravenSDKUtils_Interface& Utils();
};

}  // namespace Korvel
