#pragma once
// The gift-code exchange: one HTTPS POST of the code to the publisher's
// gift-code server, whose answer names what the code grants. The outcome
// reaches the caller's action once, on the main thread. Granting it is the
// caller's business.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/Routine.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

enum class CDKReturnCode { Success = 0, NotNet = 1, WrongKey = 2 };

struct RequestProxy {
  std::string cdk;
};

struct RecieveProxy {
  int32_t cdkType = 0;
  std::string cdkNum;
  int32_t retCode = 0;
};

class HttpCDKeyMgr : public Singleton<HttpCDKeyMgr> {
 public:
  using CompleteAction = std::function<void(CDKReturnCode, std::optional<RecieveProxy>)>;

  // A code is 4 to 32 ASCII letters and digits; any other is refused unsent.
  static constexpr size_t kMinCodeLength = 4;
  static constexpr size_t kMaxCodeLength = 32;
  // The answer: at most this many bytes, its cdkNum at most this many.
  static constexpr int64_t kMaxAnswerBytes = 4096;
  static constexpr size_t kMaxCdkNumLength = 256;

  static bool IsWellFormedCode(const std::string& cdk);
  // The server address (the network settings' cdkUrl).
  static std::string HttpUrl();

  // Returns at once; completeAction (may be empty) gets the outcome later.
  void SendCDK(const std::string& cdk, CompleteAction completeAction);
  engine::Routine IESendHttpRequestProxy(std::shared_ptr<RequestProxy> requestProxy, CompleteAction completeAction);

  // The answer's record when it is sound; nothing for anything else.
  static std::optional<RecieveProxy> ReadAnswer(const std::string& text);
};

}  // namespace Korvel
