#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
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
  for (const char* bad : {"--minutes", "--minutes -3", "--minutes lots", "--seed x", "--frobnicate", "--script",
                          "--script /nonexistent/taps.txt"}) {
    auto r = RunHeadless(bad);
    EXPECT_NE(r.exitCode, 0) << bad;
    EXPECT_NE(r.output.find("korvel-headless:"), std::string::npos) << bad << ": " << r.output;
  }
}

// Script lines that do not parse stop the run before it starts, naming the line.
TEST(HeadlessTest, AScriptWithABadLineIsRefused) {
  korvel::test::TempDir dir;
  for (const char* bad : {"at x tap point 1 2", "at 5 every 0 tap point 1 2", "at 5 tap object", "at 5 tap point 1",
                          "at 5 poke point 1 2", "at 5 tap point 1 2 3"}) {
    std::ofstream(dir / "taps.txt") << "# taps\n\nat 1 tap point 10 20\n" << bad << "\n";
    auto r = RunHeadless("--minutes 0 --script " + (dir / "taps.txt").string());
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.output.find("korvel-headless: script line 4:"), std::string::npos) << bad << ": " << r.output;
  }
}

// A named object is looked up at each of its times: one that is not there is
// reported and the run goes on.
TEST(HeadlessTest, ScriptTapsComeAtTheirTimesOnceOrRepeated) {
  korvel::test::TempDir dir;
  std::ofstream(dir / "taps.txt") << "at 30 tap object NoSuchThing\nat 10 every 20 tap object NoSuchEither\n"
                                     "at 5 tap point 100 200\n";
  auto r = RunHeadless("--minutes 1 --data-dir " + dir.path().string() + " --script " + (dir / "taps.txt").string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(CountLines(r.output, "script line 1: nothing to tap named NoSuchThing"), 1) << r.output;
  EXPECT_EQ(CountLines(r.output, "script line 2: nothing to tap named NoSuchEither"), 3) << "at 10, 30 and 50 s";
  EXPECT_EQ(CountLines(r.output, "[minute "), 1) << r.output;
}

}  // namespace
