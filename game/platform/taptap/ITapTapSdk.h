#pragma once
// What the game uses of the platform's login and compliance SDK. Answers come
// back through callbacks on the main thread, on a later frame, as the SDK's
// awaited tasks resume on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvel {

enum class TapTapRegionType { CN, Overseas };
enum class TapTapLanguageType { Auto, zh_Hans, en };

struct TapTapSdkOptions {
  std::string clientId;
  std::string clientToken;
  bool enableLog = false;
  TapTapRegionType region = TapTapRegionType::CN;
  TapTapLanguageType preferredLanguage = TapTapLanguageType::Auto;
};

struct TapTapAccount {
  std::string unionId;
  std::string openId;
  std::string name;
};

// How an awaited login ended: with an account, cancelled by the player, or
// with an error.
struct TapTapLoginResult {
  enum class Status { Success, Cancelled, Failed };
  Status status = Status::Failed;
  TapTapAccount account;
  std::string error;
};

class ITapTapSdk {
 public:
  virtual ~ITapTapSdk() = default;
  virtual void Init(const TapTapSdkOptions& options) = 0;
  // The compliance result handler: a code (500: may play now) and a message.
  virtual void RegisterComplianceCallback(std::function<void(int code, const std::string& message)> handler) = 0;
  // The account already signed in on the device, or none.
  virtual void GetCurrentTapAccount(std::function<void(std::optional<TapTapAccount>)> done) = 0;
  virtual void LoginWithScopes(const std::vector<std::string>& scopes, std::function<void(TapTapLoginResult)> done) = 0;
  // Starts the compliance check of a user; the registered handler gets the result.
  virtual void StartCompliance(const std::string& userIdentifier) = 0;
};

}  // namespace Korvel
