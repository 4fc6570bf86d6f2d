/*
 * Forwards the game's review, country and language calls to one DoravenSDKUtils_Android, built on
 * first use around an IDeviceUtils that is kept in the engine runtime. The static helpers need no
 * such object: they map the system language and build mailto links, and the Android variant calls
 * back into them. UseDeviceUtils has to run before the first Init or forwarded call, because the
 * variant keeps the pointer it was built with.
 */
#include "game/platform/DoravenSDKUtilsMgr.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"
#include "engine/util/Log.h"
#include "game/core/download/NetworkSetting.h"
#include "game/platform/DoravenSDKUtils_Android.h"
#include "game/platform/LocalDeviceUtils.h"

namespace Korvel {

namespace {

struct DeviceUtilsState {
  std::shared_ptr<IDeviceUtils> device;
};

DeviceUtilsState& D() { return engine::Runtime::Get().Extension<DeviceUtilsState>(); }

}  // namespace

void DoravenSDKUtilsMgr::UseDeviceUtils(std::shared_ptr<IDeviceUtils> device) { D().device = std::move(device); }

std::shared_ptr<IDeviceUtils> DoravenSDKUtilsMgr::deviceUtils() {
  // The fallback is stored, so later callers share the same object instead of each getting a new
  // one.
  if (!D().device) D().device = std::make_shared<LocalDeviceUtils>();
  return D().device;
}

void DoravenSDKUtilsMgr::Init() {
  if (isInit) return;
  // Set before the work starts, so a failed start is not tried again by a later Init.
  isInit = true;
  // Assigned before the library is started: Utils() dereferences this pointer even after a start
  // that threw.
  doravenSDKUtils = std::make_unique<DoravenSDKUtils_Android>(deviceUtils());
  engine::Log::Info("SDK通用工具开始初始化");
  try {
    doravenSDKUtils->Init();
    engine::Log::Info("SDK通用工具 初始化成功");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SDK通用工具 初始化失败:") + e.what());
  }
}

DoravenSDKUtils_Interface& DoravenSDKUtilsMgr::Utils() {
  if (!doravenSDKUtils) Init();
  return *doravenSDKUtils;
}

std::string DoravenSDKUtilsMgr::GetCountryAndLanguage() { return Utils().GetCountryAndLanguage(); }
PhoneLanguage DoravenSDKUtilsMgr::GetPhoneLanguage() { return Utils().GetPhoneLanguage(); }
void DoravenSDKUtilsMgr::InAppReview() { Utils().InAppReview(); }

std::string DoravenSDKUtilsMgr::MyEscapeURL(const std::string& url) {
  std::string escaped = engine::Http::Escape(url);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    // A form-style escape writes a space as "+", which a mail program shows as a plus sign; "a+b"
    // from the escaper becomes "a%20b" here.
    if (c == '+') out += "%20";
    else out += c;
  }
  return out;
}

// A table lookup in which unmapped values give Unkow, the answer that sends the Android variant on
// to the library's language text. Slot 0 is only filler so that values index directly: 10 gives
// English, 16 Unkow, 41 ChineseTraditional.
PhoneLanguage DoravenSDKUtilsMgr::GetLanguageBySystem() {
  using P = PhoneLanguage;
  // Indexed by the system language's value, 1 to 41.
  static constexpr P kTable[42] = {
      P::Unkow,      P::Arabic,     P::Unkow,   P::Unkow,    P::Unkow,      P::Unkow,  P::ChineseSimplified,
      P::Unkow,      P::Danish,     P::Dutch,   P::English,  P::Unkow,      P::Unkow,  P::Finnish,
      P::French,     P::German,     P::Unkow,   P::Unkow,    P::Unkow,      P::Unkow,  P::Indonesian,
      P::Italian,    P::Japanese,   P::Korean,  P::Unkow,    P::Unkow,      P::Norwegian, P::Polish,
      P::Portuguese, P::Unkow,      P::Unkow,   P::Unkow,    P::Unkow,      P::Unkow,  P::Spanish,
      P::Swedish,    P::Thai,       P::Turkish, P::Unkow,    P::Unkow,      P::ChineseSimplified,
      P::ChineseTraditional,
  };
  const int value = static_cast<int>(engine::Application::systemLanguage());
  // Keeps the index inside the 42 slots, whatever value the engine reports.
  if (value < 1 || value > 41) return P::Unkow;
  return kTable[value];
}

bool DoravenSDKUtilsMgr::IsSafeMailAddress(const std::string& email) {
  if (email.empty()) return false;
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fall
  // under the 0x20 test.
  for (unsigned char c : email) {
    if (c <= 0x20 || c == 0x7f || c == '?' || c == '&' || c == '#') return false;
  }
  return true;
}

void DoravenSDKUtilsMgr::OpenFeedbackMail(const std::string& email, const std::string& subject,
                                          const std::string& body) {
  if (!IsSafeMailAddress(email)) {
    // Escaped for the log too, since the refused text may hold line breaks or control characters.
    engine::Log::Error("反馈邮箱地址无效，不打开邮件：" + MyEscapeURL(email));
    return;
  }
  // The address goes in unescaped, which is why the check above must come first; subject and body
  // are escaped so that an "&" or line break in them stays part of their text.
  engine::Application::OpenURL("mailto:" + email + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

// Builds the mail here and not through the variant's EmailFeed, whose body differs, so it needs no
// Init.
void DoravenSDKUtilsMgr::EmailFeed() {
  const std::string& product = engine::SystemInfo::productName();
  OpenFeedbackMail(NetworkSetting::Get().supportEmail, product + " Feedback",
                   std::string("\n\n\n\n") + "Your feedback is important to us\nThanks a lot.\n" + "App Name:" +
                       product + "\n" + "App Version:" + engine::Application::version());
}

}  // namespace Korvel
