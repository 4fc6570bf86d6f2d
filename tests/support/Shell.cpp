/*
 * Runs a command through popen, reads its output to the end and only then takes the status from
 * pclose. RunHeadless uses the same path, with log echo set for that one command.
 */
#include "tests/support/Shell.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace korvel::test {

ShellRun RunShell(const std::string& command) {
  ShellRun r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

ShellRun RunHeadless(const std::string& args) {
  return RunShell("KORVEL_LOG_ECHO=1 " + std::string(KORVEL_BUILD_DIR) + "/bin/korvel-headless " + args);
}

}  // namespace korvel::test
