// The headless game as a player starts it: from an empty data folder through
// the login gate into the first chapter, or held at the gate.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

std::string RunHeadless(const std::string& args) {
  // The log lines are echoed to stderr, whatever the test run asked for itself.
  std::string cmd = "KORVEL_LOG_ECHO=1 " + std::string(KORVEL_BUILD_DIR) + "/bin/korvel-headless " + args + " 2>&1";
  std::string output;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return output;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
  EXPECT_EQ(pclose(p), 0) << output;
  return output;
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

}  // namespace
