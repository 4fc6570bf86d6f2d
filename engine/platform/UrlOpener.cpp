/*
 * Records each requested link in state held by the current Runtime, then starts the desktop's
 * handler if that Runtime's switch is on. The record is made first, so it holds the link even when
 * the launch fails.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

extern char** environ;

namespace engine::Application {

namespace {

struct UrlState {
  std::vector<std::string> opened;
  bool desktop = false;
};

UrlState& S() { return Runtime::Get().Extension<UrlState>(); }

void LaunchDesktopHandler(const std::string& url) {
  std::string program = "xdg-open";
  // The argument array needs writable char pointers, hence local copies of both strings.
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so strerror is given rc and not errno.
  if (rc != 0) {
    Log::Warning(std::string("xdg-open not started: ") + std::strerror(rc));
    return;
  }
  // Reaped off the main thread so that no zombie is left behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

}  // namespace

void OpenURL(const std::string& url) {
  S().opened.push_back(url);
  if (S().desktop) LaunchDesktopHandler(url);
}

const std::vector<std::string>& openedUrls() { return S().opened; }
void ClearOpenedUrls() { S().opened.clear(); }
void setOpensUrlsOnDesktop(bool on) { S().desktop = on; }

}  // namespace engine::Application
