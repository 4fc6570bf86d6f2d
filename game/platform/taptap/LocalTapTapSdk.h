#pragma once
// The login and compliance SDK as a phone on which the player is already
// signed in to the platform: the device's account is kept in the stored
// settings and compliance lets the player play (code 500). Stored settings
// change that, for tests and trials:
//   LocalTapTap_signedOut   1: no account is signed in; only a login gives one
//   LocalTapTap_login       "success" (default), "cancel" or "fail": how a login ends
//   LocalTapTap_compliance  the code compliance answers (default 500)
//   LocalTapTap_unionId     the device's account (made once when missing)
// Every answer comes on a later frame.
#include "game/platform/taptap/ITapTapSdk.h"

namespace Korvel {

class LocalTapTapSdk : public ITapTapSdk {
 public:
  static constexpr const char* kSignedOutKey = "LocalTapTap_signedOut";
  static constexpr const char* kLoginKey = "LocalTapTap_login";
  static constexpr const char* kComplianceKey = "LocalTapTap_compliance";
  static constexpr const char* kUnionIdKey = "LocalTapTap_unionId";
  static constexpr int kMayPlay = 500;

  void Init(const TapTapSdkOptions& options) override;
  void RegisterComplianceCallback(std::function<void(int, const std::string&)> handler) override;
  void GetCurrentTapAccount(std::function<void(std::optional<TapTapAccount>)> done) override;
  void LoginWithScopes(const std::vector<std::string>& scopes, std::function<void(TapTapLoginResult)> done) override;
  void StartCompliance(const std::string& userIdentifier) override;

  // A client id of 18 lower-case letters and digits and a token of 40 letters
  // and digits, as the platform issues them.
  static bool ValidOptions(const TapTapSdkOptions& options);

 private:
  static TapTapAccount DeviceAccount();
  bool initialised_ = false;
  std::function<void(int, const std::string&)> compliance_;
};

}  // namespace Korvel
