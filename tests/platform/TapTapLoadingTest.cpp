/*
 * Checks the TapTap login gate against the local SDK, from the client settings to the log lines a
 * login leaves. Settings pass two separate checks: FromJson looks at the JSON and its types, and
 * ValidOptions at the shape of the values. The gate is used in a fixed order: UseSdk if the SDK is
 * replaced, then Init, then the login calls, then a few frames for them to finish. Both login
 * tests also make sure that a secret value stays out of the log.
 */
#include <memory>

#include "engine/platform/PlayerPrefs.h"
#include "game/core/boot/GameConfig.h"
#include "game/platform/taptap/LocalTapTapSdk.h"
#include "game/platform/taptap/TapTapLoading.h"
#include "game/platform/taptap/TapTapSetting.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class TapTapLoadingTest : public korvel::test::EngineTest {};

TEST_F(TapTapLoadingTest, TheClientSettingsMustBeWellFormed) {
  // A client id is 18 lower-case letters or digits, a token 40 letters or digits of either case.
  // The refused rows each break one rule: 17 characters, a capital in the id, 41 characters, a
  // dash in the token, and both empty.
  const std::string id(18, 'a'), token(40, 'B');
  struct Case {
    std::string id, token;
    bool valid;
  } cases[] = {{id, token, true},
               {"0123456789abcdefgh", "0123456789ABCDEFGHIJabcdefghij0123456789", true},
               {id.substr(1), token, false},
               {"A" + id.substr(1), token, false},
               {id, token + "x", false},
               {id, token.substr(1) + "-", false},
               {"", "", false}};
  for (const auto& c : cases)
    EXPECT_EQ(LocalTapTapSdk::ValidOptions({c.id, c.token}), c.valid) << c.id << " / " << c.token;

  std::string error;
  EXPECT_FALSE(TapTapSetting::FromJson(R"({"clientId": 5, "clientToken": "x"})", &error));
  EXPECT_FALSE(TapTapSetting::FromJson("not json", &error));
  // "a" and "b" are far too short for ValidOptions, yet they load, because FromJson does not check
  // the shape.
  auto ok = TapTapSetting::FromJson(R"({"clientId": "a", "clientToken": "b"})", &error);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->clientToken, "b");
  // The shipped settings are what the platform issues.
  auto shipped = TapTapSetting::Load();
  ASSERT_TRUE(shipped);
  EXPECT_TRUE(LocalTapTapSdk::ValidOptions({shipped->clientId, shipped->clientToken}));
}

// A stand-in given malformed settings refuses every login, and says so without the values.
class MalformedSettings : public LocalTapTapSdk {
 public:
  // Swaps the token alone and hands the rest on, so the base class does the refusing.
  void Init(const TapTapSdkOptions& options) override {
    TapTapSdkOptions bad = options;
    bad.clientToken = "short-secret";
    LocalTapTapSdk::Init(bad);
  }
};

TEST_F(TapTapLoadingTest, MalformedSettingsFailTheLoginWithoutShowingThem) {
  TapTapLoading* gate = TapTapLoading::Ins();
  // The SDK is replaced before Init, which passes the settings to it.
  gate->UseSdk(std::make_unique<MalformedSettings>());
  gate->Init();
  EXPECT_TRUE(log_.Contains("TapTap 初始化失败：客户端设置无效"));
  auto check = gate->CheckLoadingAsync();
  auto login = gate->StartLogin2();
  Frames(3);
  // A refused login must still finish both tasks; one left pending would keep its caller waiting.
  EXPECT_TRUE(check->done && login->done);
  EXPECT_TRUE(log_.Contains("未登录，开启登录流程"));
  EXPECT_TRUE(log_.Contains("登录失败，出现异常："));
  EXPECT_FALSE(log_.Contains("short-secret"));
}

TEST_F(TapTapLoadingTest, TheReleaseModelKeepsThePlayersIdOutOfTheLog) {
  auto release = std::make_shared<GameConfig>();
  release->gameModel = GameModel::Release;
  // The release settings are in place before the gate starts, so they cover everything it logs.
  GameConfig::SetGameSetting(release);
  // The stored id is a distinctive text, so its absence from the log can be checked exactly, while
  // the line that introduces it must still appear.
  engine::PlayerPrefs::SetString(LocalTapTapSdk::kUnionIdKey, "feedfacecafebeef");
  TapTapLoading* gate = TapTapLoading::Ins();
  gate->Init();
  gate->StartLoginAsync();
  Frames(3);
  EXPECT_TRUE(log_.Contains("登录成功，当前用户 ID："));
  EXPECT_FALSE(log_.Contains("feedfacecafebeef"));
  EXPECT_TRUE(log_.Contains("认证成功，开始游戏"));  // no loading screen to tell: nothing else happens
}

}  // namespace
