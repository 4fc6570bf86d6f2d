#pragma once
// Screens in the headless game: runs korvel-headless on the town's saved
// games with the log echoed, expecting a clean exit.
#include <string>

#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace korvel::test {

class HeadlessScreenTest : public TownTest {
 protected:
  std::string Headless(const std::string& args) {
    const HeadlessRun run = RunHeadless(args, "KORVEL_LOG_ECHO=1");
    const std::string& out = run.output;
    EXPECT_EQ(run.exitCode, 0) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
    return out;
  }
  // When the line was first seen in a run's output; a miss fails the test.
  static double Seen(const std::string& out, const std::string& line) {
    const double seen = SeenAt(out, line);
    EXPECT_GE(seen, 0) << line << "\n" << out.substr(0, 4000);
    return seen;
  }
  TempDir data_;
};

}  // namespace korvel::test
