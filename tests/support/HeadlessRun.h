#pragma once
// Runs the built korvel-headless with arguments (through the shell, so ''
// passes an empty one), with environment settings put before the command
// ("KORVEL_LOG_ECHO=1"), and keeps its exit status and its output, standard
// error included.
#include <string>

namespace korvel::test {

struct HeadlessRun {
  int exitCode = -1;
  std::string output;
};

HeadlessRun RunHeadless(const std::string& args, const std::string& env = "");
// Any shell command, run the same way.
HeadlessRun RunShell(const std::string& command);
// The simulated second of the first runner line that starts with line (a
// pattern) and ends " at Ns"; -1 when there is none.
double SeenAt(const std::string& output, const std::string& line);

}  // namespace korvel::test
