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
// The same for another program of the build's bin folder (the window).
HeadlessRun RunBuilt(const std::string& program, const std::string& args, const std::string& env = "");

}  // namespace korvel::test
