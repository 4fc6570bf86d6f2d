#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

RunResult RunHeadless(const std::string& args) {
  std::string cmd = std::string(KORVEL_BUILD_DIR) + "/bin/korvel-headless " + args + " 2>&1";
  RunResult r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

int CountLines(const std::string& text, const std::string& prefix) {
  int n = 0;
  size_t pos = 0;
  while ((pos = text.find(prefix, pos)) != std::string::npos) {
    ++n;
    pos += prefix.size();
  }
  return n;
}

// The status lines of a run (log lines carry wall-clock stamps).
std::string StatusLines(const std::string& output) {
  std::string lines;
  size_t pos = 0;
  while ((pos = output.find("[minute ", pos)) != std::string::npos) {
    size_t end = output.find('\n', pos);
    lines += output.substr(pos, end - pos) + "\n";
    pos = end;
  }
  return lines;
}

TEST(HeadlessTest, PrintsOneStatusLinePerSimulatedMinuteAndIsDeterministic) {
  // Each run starts from an empty data folder: a second run in the first's
  // folder would load the game the first one saved.
  korvel::test::TempDir dirA, dirB;
  auto a = RunHeadless("--minutes 2 --seed 5 --data-dir " + dirA.path().string());
  auto b = RunHeadless("--minutes 2 --seed 5 --data-dir " + dirB.path().string());
  EXPECT_EQ(a.exitCode, 0) << a.output;
  EXPECT_EQ(CountLines(a.output, "[minute "), 2) << a.output;
  EXPECT_NE(a.output.find("frames=7200"), std::string::npos) << a.output;
  EXPECT_EQ(StatusLines(a.output), StatusLines(b.output));
}

TEST(HeadlessTest, BadFlagsExitNonZeroWithAMessage) {
  for (const char* bad : {"--minutes", "--minutes -3", "--minutes lots", "--seed x", "--frobnicate"}) {
    auto r = RunHeadless(bad);
    EXPECT_NE(r.exitCode, 0) << bad;
    EXPECT_NE(r.output.find("korvel-headless:"), std::string::npos) << bad << ": " << r.output;
  }
}

}  // namespace
