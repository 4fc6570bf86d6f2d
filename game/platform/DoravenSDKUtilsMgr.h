#pragma once
#include "game/core/language/PhoneLanguage.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Bridge to the publisher's device utilities (review dialog, country and language).
class DoravenSDKUtilsMgr : public SDKSingleton<DoravenSDKUtilsMgr> {
 public:
  void Init() {}
  // The device's language. Here the device is this machine: its locale
  // settings (LC_ALL, LC_MESSAGES, LANG) name it; none gives Unkow.
  PhoneLanguage GetPhoneLanguage();
};

}  // namespace Korvel
