#pragma once
// A shell command run to its end: its exit status and what it printed on
// both outputs.
#include <string>

namespace korvel::test {

struct ShellRun {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string output;
};

ShellRun RunShell(const std::string& command);
// The headless game of this build with the given arguments.
ShellRun RunHeadless(const std::string& args);

}  // namespace korvel::test
