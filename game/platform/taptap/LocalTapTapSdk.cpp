/*
 * Answers the login and compliance calls from stored settings, with no service behind them. Init
 * decides whether the SDK counts as started. The account query, the login and the compliance check
 * then work out their answer during the call from that flag and the settings, and hand it to
 * Later, so no callback runs inside the call that asked for it. A successful login clears the
 * signed-out setting, which is what lets a later account query find the account.
 */
#include "game/platform/taptap/LocalTapTapSdk.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Timer.h"
#include "engine/util/Log.h"

namespace Korvel {

namespace {

// Answers on the next frame, on the real clock (the SDK does not slow down
// with the game).
void Later(std::function<void()> fn) { engine::Timer::After(0, std::move(fn), engine::TimeKind::Real); }

bool AllOf(const std::string& s, size_t length, bool lowerOnly) {
  // The character is taken as unsigned char because isdigit and its kin are undefined for negative
  // values, which a byte above 127 would give.
  return s.size() == length && std::all_of(s.begin(), s.end(), [lowerOnly](unsigned char c) {
           return std::isdigit(c) || std::islower(c) || (!lowerOnly && std::isupper(c));
         });
}

std::string NewUnionId() {
  std::random_device device;
  static const char* kHex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += kHex[device() % 16];
  return id;
}

}  // namespace

bool LocalTapTapSdk::ValidOptions(const TapTapSdkOptions& options) {
  return AllOf(options.clientId, 18, true) && AllOf(options.clientToken, 40, false);
}

void LocalTapTapSdk::Init(const TapTapSdkOptions& options) {
  // A second Init with bad options turns the SDK off again, as the flag follows the last call.
  initialised_ = ValidOptions(options);
  // The client's credentials are never written out, not even here.
  if (!initialised_) engine::Log::Error("TapTap 初始化失败：客户端设置无效");
}

void LocalTapTapSdk::RegisterComplianceCallback(std::function<void(int, const std::string&)> handler) {
  compliance_ = std::move(handler);
}

TapTapAccount LocalTapTapSdk::DeviceAccount() {
  std::string id = engine::PlayerPrefs::GetString(kUnionIdKey);
  if (id.empty()) {
    // Made and stored only when none is there, so that later calls and later runs answer the same
    // account.
    id = NewUnionId();
    engine::PlayerPrefs::SetString(kUnionIdKey, id);
  }
  return TapTapAccount{id, id, "TapTap"};
}

void LocalTapTapSdk::GetCurrentTapAccount(std::function<void(std::optional<TapTapAccount>)> done) {
  // A missing setting reads as 0, so a fresh device counts as signed in.
  const bool signedIn = initialised_ && engine::PlayerPrefs::GetInt(kSignedOutKey, 0) == 0;
  std::optional<TapTapAccount> account;
  if (signedIn) account = DeviceAccount();
  Later([done = std::move(done), account] { done(account); });
}

void LocalTapTapSdk::LoginWithScopes(const std::vector<std::string>& scopes,
                                     std::function<void(TapTapLoginResult)> done) {
  TapTapLoginResult result;
  const std::string outcome = engine::PlayerPrefs::GetString(kLoginKey, "success");
  if (!initialised_) {
    // The error branches set the text alone and leave the status at its default.
    result.error = "TapTapSDK not initialised";
  } else if (std::find(scopes.begin(), scopes.end(), "basic_info") == scopes.end()) {
    result.error = "scope basic_info not granted";
  } else if (outcome == "cancel") {
    result.status = TapTapLoginResult::Status::Cancelled;
  } else if (outcome == "fail") {
    result.error = "login refused by the platform";
  } else {
    // Reached by any stored text other than "cancel" and "fail", not just by "success".
    result.status = TapTapLoginResult::Status::Success;
    result.account = DeviceAccount();
    engine::PlayerPrefs::SetInt(kSignedOutKey, 0);  // the device keeps the account signed in
  }
  Later([done = std::move(done), result] { done(result); });
}

void LocalTapTapSdk::StartCompliance(const std::string& userIdentifier) {
  // An SDK not started or an empty identifier gives -1, whatever code is stored.
  const int code = initialised_ && !userIdentifier.empty() ? engine::PlayerPrefs::GetInt(kComplianceKey, kMayPlay) : -1;
  // The handler is copied at the call, so one registered afterwards does not get this answer, and
  // the answer does not need this object to be alive.
  Later([handler = compliance_, code] {
    if (handler) handler(code, code == kMayPlay ? "LOGIN_SUCCESS" : "");
  });
}

}  // namespace Korvel
