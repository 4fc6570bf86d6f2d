#pragma once
// The gate before the first chapter scene: the player must be signed in to
// the platform and pass its compliance check (identity, age and play-time
// rules are the platform's). One result, success or failure, goes to the
// loading screen, which holds its bar back until success arrives. Nothing is
// retried by itself: the player retries through the login button.
#include <memory>

#include "game/platform/taptap/ITapTapSdk.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// The end of an awaited step; done turns true once it has finished.
struct TapTask {
  bool done = false;
};

class TapTapLoading : public Singleton<TapTapLoading> {
 public:
  enum class ELoginResult : int32_t { Success = 0, Fail = 1 };

  TapTapLoading();
  ~TapTapLoading() override;

  // Starts the SDK with the client settings and registers the compliance handler.
  void Init();
  // Checks for an account already signed in: with one, the compliance check
  // starts; without one the player is left at the login button.
  std::shared_ptr<TapTask> CheckLoadingAsync();
  // The login button's action.
  void StartLoginAsync();
  std::shared_ptr<TapTask> StartLogin2();
  void StartCompliance(const TapTapAccount& account);
  void LoginEnd(ELoginResult result);
  // The compliance handler: 500 lets the player play, any other code does not.
  void callback(int code, const std::string& message);

  // The SDK in use (the local stand-in unless a test put another in place).
  ITapTapSdk* sdk() const { return sdk_.get(); }
  void UseSdk(std::unique_ptr<ITapTapSdk> sdk);

 private:
  std::unique_ptr<ITapTapSdk> sdk_;
  bool initialised_ = false;
};

}  // namespace Korvel
