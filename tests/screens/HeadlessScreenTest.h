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
  TempDir data_;
};

}  // namespace korvel::test
