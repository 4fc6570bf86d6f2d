/*
 * Runs a command through the shell, collects its output until the pipe closes, and picks times out
 * of that output by pattern. RunHeadless puts the command line together and leaves the rest to
 * RunShell.
 */
#include "tests/support/HeadlessRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>

namespace korvel::test {

HeadlessRun RunHeadless(const std::string& args, const std::string& env) {
  return RunShell((env.empty() ? "" : env + " ") + std::string(KORVEL_BUILD_DIR) + "/bin/korvel-headless " + args);
}

HeadlessRun RunShell(const std::string& command) {
  const std::string cmd = command + " 2>&1";
  HeadlessRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  const int status = pclose(p);
  // Stays -1 when a signal ended the command.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

double SeenAt(const std::string& output, const std::string& line) {
  std::smatch m;
  // The pattern "Home" finds "Home at 12.5s" and gives 12.5.
  return std::regex_search(output, m, std::regex(line + R"( at ([\d.]+)s)")) ? std::stod(m[1]) : -1.0;
}

}  // namespace korvel::test
