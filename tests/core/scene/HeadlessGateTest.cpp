// The headless game as a player starts it: from an empty data folder through
// the login gate into the first chapter, or held at the gate.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

std::string RunHeadless(const std::string& args) {
  // The log lines are echoed to stderr, whatever the test run asked for itself.
  const korvel::test::HeadlessRun r = korvel::test::RunHeadless(args, "KORVEL_LOG_ECHO=1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return r.output;
}

TEST(HeadlessGateTest, AFreshStartPassesTheGateAndPlaysInChapter1) {
  korvel::test::TempDir data;
  const std::string out = RunHeadless("--minutes 2 --data-dir " + data.path().string());
  EXPECT_NE(out.find("认证成功，开始游戏"), std::string::npos) << out;
  EXPECT_NE(out.find("[minute 1] frames=3600"), std::string::npos) << out;
  EXPECT_NE(out.find("[minute 2] frames=7200"), std::string::npos) << out;
  // The town's numbers come before the scene's name.
  const size_t line = out.find("[minute 2]");
  ASSERT_NE(line, std::string::npos) << out;
  const std::string status = out.substr(line, out.find('\n', line) - line);
  size_t at = 0;
  for (const char* field : {" gold=", " gems=", " building=", " served=", " turned_away=", " rooms=", " scene=Chapter_1"}) {
    const size_t next = status.find(field, at);
    EXPECT_NE(next, std::string::npos) << field << " in " << status;
    if (next != std::string::npos) at = next;
  }
  EXPECT_EQ(out.find("scene=Loading"), std::string::npos) << out;
  size_t chapterLines = 0;
  for (size_t at = out.find("scene=Chapter_1\n"); at != std::string::npos; at = out.find("scene=Chapter_1\n", at + 1))
    ++chapterLines;
  EXPECT_EQ(chapterLines, 2u) << out;
}

TEST(HeadlessGateTest, ARefusingGateHoldsTheGameAtTheLoadingScreen) {
  korvel::test::TempDir data;
  std::ofstream(data / "settings.json") << R"({"LocalTapTap_compliance": {"t": "i", "v": 1030}})";
  const std::string out = RunHeadless("--minutes 1 --data-dir " + data.path().string());
  EXPECT_NE(out.find("认证失败，返回登录界面"), std::string::npos) << out;
  EXPECT_NE(out.find("[minute 1] frames=3600"), std::string::npos) << out;
  EXPECT_NE(out.find("scene=Loading"), std::string::npos) << out;
  EXPECT_EQ(out.find("Chapter_1"), std::string::npos) << out;
}

// A signed-out player: the loading screen waits with its login button, which a
// script taps as soon as it shows. The login succeeds, or is cancelled or
// refused and the button stays for another try.
TEST(HeadlessGateTest, TheLoginButtonTappedWhenShownLogsInOrShowsAgain) {
  struct Case {
    const char* login;  // LocalTapTap_login, or none
    const char* log;
    bool reachesTheTown;
  };
  for (const Case& c : {Case{nullptr, "登录成功", true}, Case{"cancel", "用户取消登录", false},
                        Case{"fail", "登录失败", false}}) {
    korvel::test::TempDir data;
    std::ofstream settings(data / "settings.json");
    settings << R"({"LocalTapTap_signedOut": {"t": "i", "v": 1})";
    if (c.login) settings << R"(, "LocalTapTap_login": {"t": "s", "v": ")" << c.login << R"("})";
    settings << "}";
    settings.close();
    std::ofstream(data / "script.txt") << "at 0 tap object LoginBtn when shown within 10\n"
                                          "at 20 print object LoginBtn\n";
    const std::string out =
        RunHeadless("--minutes 1 --data-dir " + data.path().string() + " --script " + (data / "script.txt").string());
    const std::string what = std::string(c.login ? c.login : "success") + ": ";
    EXPECT_NE(out.find("未登录，开启登录流程"), std::string::npos) << what << out;
    EXPECT_NE(out.find(c.log), std::string::npos) << what << out;
    EXPECT_EQ(out.find("[minute 1] frames=3600 ") != std::string::npos &&
                  out.find(" scene=Chapter_1\n") != std::string::npos,
              c.reachesTheTown)
        << what << out;
    if (!c.reachesTheTown) {
      EXPECT_NE(out.find("scene=Loading\n"), std::string::npos) << what << out;
      EXPECT_NE(out.find("object LoginBtn at 20s: active "), std::string::npos) << what << out;
    }
  }
}

}  // namespace
