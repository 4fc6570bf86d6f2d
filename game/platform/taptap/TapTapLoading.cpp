/*
 * Takes the player through sign-in and then compliance, and reports the end to the loading screen.
 * Init must come first, since it registers the handler through which compliance answers.
 * CheckLoadingAsync and StartLogin2 both lead to StartCompliance when they get an account; its
 * code arrives in callback, which ends in LoginEnd. A cancelled or failed login goes to LoginEnd
 * directly, while a check that finds no account reports nothing and waits for the button.
 */
#include "game/platform/taptap/TapTapLoading.h"

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/platform/taptap/LocalTapTapSdk.h"
#include "game/platform/taptap/TapTapSetting.h"

namespace Korvel {

TapTapLoading::TapTapLoading() : sdk_(std::make_unique<LocalTapTapSdk>()) { DisableFrameCalls(); }

TapTapLoading::~TapTapLoading() = default;

void TapTapLoading::UseSdk(std::unique_ptr<ITapTapSdk> sdk) {
  sdk_ = std::move(sdk);
  // Init has to run again after a change of SDK: the new one has neither the options nor the
  // compliance handler yet.
  initialised_ = false;
}

void TapTapLoading::Init() {
  // The gate's handler stays registered for the whole run.
  engine::DontDestroyOnLoad(gameObject());
  engine::Log::Error("开始初始化 TapTap");
  if (initialised_ || !sdk_) return;
  initialised_ = true;
  TapTapSdkOptions options;
  // Without a readable setting the id and token keep their defaults and the start goes on, so the
  // SDK itself judges them and the handler is registered all the same.
  if (auto setting = TapTapSetting::Load()) {
    options.clientId = setting->clientId;
    options.clientToken = setting->clientToken;
  }
  options.enableLog = true;
  options.region = TapTapRegionType::CN;
  options.preferredLanguage = TapTapLanguageType::zh_Hans;
  sdk_->Init(options);
  // The SDK may answer after this object is gone, so the callbacks hold a Ref and test what get()
  // gives instead of capturing this.
  engine::Ref<TapTapLoading> self(this);
  sdk_->RegisterComplianceCallback([self](int code, const std::string& message) {
    if (TapTapLoading* gate = self.get()) gate->callback(code, message);
  });
}

std::shared_ptr<TapTask> TapTapLoading::CheckLoadingAsync() {
  auto task = std::make_shared<TapTask>();
  if (!sdk_) {
    // With no SDK no callback would ever finish the task, so it is handed back already done.
    task->done = true;
    return task;
  }
  engine::Ref<TapTapLoading> self(this);
  sdk_->GetCurrentTapAccount([self, task](std::optional<TapTapAccount> account) {
    if (TapTapLoading* gate = self.get()) {
      if (account)
        gate->StartCompliance(*account);
      else
        engine::Log::Error("未登录，开启登录流程");
    }
    // Set on every path, even when the gate is gone, so that a waiting caller is released. It
    // marks the end of the account query only; the compliance answer may still be on its way.
    task->done = true;
  });
  return task;
}

// The task is dropped because the button waits for nothing; the outcome reaches the loading screen
// through LoginEnd.
void TapTapLoading::StartLoginAsync() { StartLogin2(); }

std::shared_ptr<TapTask> TapTapLoading::StartLogin2() {
  auto task = std::make_shared<TapTask>();
  if (!sdk_) {
    task->done = true;
    return task;
  }
  engine::Ref<TapTapLoading> self(this);
  sdk_->LoginWithScopes({"basic_info"}, [self, task](const TapTapLoginResult& result) {
    // Done comes before the test of the gate, or a waiter would hang once the gate is gone.
    task->done = true;
    TapTapLoading* gate = self.get();
    if (!gate) return;
    switch (result.status) {
      case TapTapLoginResult::Status::Success:
        // The player's platform id is kept out of the logs of a release build.
        engine::Log::Info(std::string("登录成功，当前用户 ID：") +
                          (GameConfig::IsDebugModel() ? result.account.unionId : std::string()));
        // A login alone is not yet a success for the loading screen: LoginEnd waits for the
        // compliance code.
        gate->StartCompliance(result.account);
        break;
      case TapTapLoginResult::Status::Cancelled:
        engine::Log::Info("用户取消登录");
        gate->LoginEnd(ELoginResult::Fail);
        break;
      case TapTapLoginResult::Status::Failed:
        engine::Log::Info(CompositeFormat("登录失败，出现异常：{0}", {result.error}));
        gate->LoginEnd(ELoginResult::Fail);
        break;
    }
  });
  return task;
}

void TapTapLoading::StartCompliance(const TapTapAccount& account) {
  if (sdk_) sdk_->StartCompliance(account.unionId);
}

void TapTapLoading::LoginEnd(ELoginResult result) {
  // After the chapter scene has replaced the first scene there is no loading
  // screen any more; a late result must not make one without its canvases.
  if (!SceneLoadingMgr::HasInstance()) return;
  SceneLoadingMgr::Ins()->OnLoginEnd(static_cast<int>(result));
}

void TapTapLoading::callback(int code, const std::string&) {
  // Any other code ends as a failure, for example the -1 that the local SDK gives when it was not
  // started.
  if (code == 500) {
    engine::Log::Error("认证成功，开始游戏");
    LoginEnd(ELoginResult::Success);
  } else {
    engine::Log::Error("认证失败，返回登录界面");
    LoginEnd(ELoginResult::Fail);
  }
}

}  // namespace Korvel
