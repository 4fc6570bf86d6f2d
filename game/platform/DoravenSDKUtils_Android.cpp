/*
 * Serves the device calls through two pointers to one library: device_ as it was given, and
 * androidJavaObject, set once the library has started. Calls that need the library test the second
 * pointer, so Init comes first, and after a failed start they do nothing or return empty text. The
 * phone language is taken from the engine, with the library's text as the fallback.
 */
#include "game/platform/DoravenSDKUtils_Android.h"

#include <exception>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/platform/DoravenSDKUtilsMgr.h"

namespace Korvel {

DoravenSDKUtils_Android::DoravenSDKUtils_Android(std::shared_ptr<IDeviceUtils> device) : device_(std::move(device)) {}

void DoravenSDKUtils_Android::Init() {
  if (androidJavaObject) return;
  try {
    // Thrown into the catch below, so a null device is logged and reported just like a failed
    // start.
    if (!device_) throw std::runtime_error(std::string("no ") + androidJavaClassName);
    device_->Start();
    // Set only after Start returns, so a non-null pointer means a started library.
    androidJavaObject = device_;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("初始化通用工具失败：") + e.what());
    AnalyticsEvents::Send(AnalyticsEvents::CommonUtilsFail());
  }
}

void DoravenSDKUtils_Android::InAppReview() {
  if (androidJavaObject) androidJavaObject->InAppReview();
}

std::string DoravenSDKUtils_Android::GetCountryAndLanguage() {
  if (!androidJavaObject) return {};
  // An exception from the library passes to the caller here; GetPhoneLanguageName catches its own.
  return androidJavaObject->GetCountryAndLanguage();
}

PhoneLanguage DoravenSDKUtils_Android::GetPhoneLanguage() {
  const PhoneLanguage bySystem = DoravenSDKUtilsMgr::GetLanguageBySystem();
  if (bySystem != PhoneLanguage::Unkow) return bySystem;
  // Reached only when the engine's language has no entry: "IN-hi" yields "hi" and so India, while
  // an empty or unlisted code ends as English.
  const std::string code = GetPhoneLanguageName();
  if (code == "hi" || code == "in") return PhoneLanguage::India;
  if (code == "ms") return PhoneLanguage::Malaysia;
  return PhoneLanguage::English;
}

std::string DoravenSDKUtils_Android::GetPhoneLanguageName() {
  try {
    if (!androidJavaObject) throw std::runtime_error("no answer");
    const std::string text = engine::Text::ToLowerAscii(GetCountryAndLanguage());
    const size_t dash = text.find('-');
    // Exactly one dash is accepted. "CN-zh" is lowered to "cn-zh" and gives "zh-cn", "TW-zh" gives
    // "zh-hant", "US-en" gives "en"; a text with two dashes is logged and gives "".
    if (dash != std::string::npos && text.find('-', dash + 1) == std::string::npos) {
      const std::string first = text.substr(0, dash);
      const std::string second = text.substr(dash + 1);
      if (second != "zh") return second;
      engine::Log::Info(first);
      return first == "cn" ? "zh-cn" : "zh-hant";
    }
    engine::Log::Info("获取语言失败: " + text);
    return {};
  } catch (const std::exception&) {
    engine::Log::Error("Android端获取语言失败");
    return {};
  }
}

void DoravenSDKUtils_Android::EmailFeed(const std::string& email) {
  const std::string& product = engine::SystemInfo::productName();
  DoravenSDKUtilsMgr::OpenFeedbackMail(email, product + " Feedback",
                                       std::string("\n\n\n\n\n") + "Thanks For Your Feedback\n" + product + "\n" +
                                           "App Version:" + engine::Application::version());
}

}  // namespace Korvel
