/*
 * Sends each message to stderr through spdlog and to the subscribed hooks, with one leaked
 * LogState shared by all threads. Write checks the two switches, prints, then calls the hooks.
 * Notice goes through Write while the log is on and straight to stderr while it is off.
 * RepeatedNotice sits on top of Notice and folds a run of equal messages into a count.
 */
#include "engine/util/Log.h"
#include "engine/util/Notice.h"
#include "engine/ui/Utf8.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace engine::Log {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Hook>> hooks;
  int nextId = 1;
  // Both switches are atomic because Write reads them without taking the mutex, which guards hooks
  // and nextId.
  std::atomic<bool> enabled{true};
  std::atomic<bool> echo{true};
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    const char* e = std::getenv("KORVEL_LOG_ECHO");
    if (e && std::string(e) == "0") echo = false;
    logger = spdlog::stderr_color_mt("korvel");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    logger->set_level(spdlog::level::trace);
  }
};

LogState& S() {
  static LogState* s = new LogState();  // never freed: threads may log during exit
  return *s;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    default:
      return spdlog::level::err;
  }
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  LogState& s = S();
  if (!s.enabled) return;
  if (s.echo) s.logger->log(ToSpd(level), "{}", Utf8::Escaped(message));  // one line on the terminal, whatever it names
  // Hooks run from a copy, outside the lock, so a hook can itself log, add or remove hooks without
  // deadlock. A hook removed meanwhile on another thread may therefore still get this message.
  std::vector<std::pair<int, Hook>> hooks;
  {
    std::lock_guard lock(s.mutex);
    hooks = s.hooks;
  }
  if (hooks.empty()) return;
  std::string msg(message);
  static const std::string noStack;
  for (auto& [id, h] : hooks) h(level, msg, noStack);
}

void Notice(std::string_view message) {
  // Names in it come from files and scripts: one line whatever they hold.
  const std::string line = Utf8::Escaped(message);
  LogState& s = S();
  if (s.enabled) return Write(LogLevel::Error, line);
  std::lock_guard lock(s.mutex);
  std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  std::fflush(stderr);
}

void RepeatedNotice::Say(std::string message) {
  if (!last_.empty() && message == last_) {
    ++repeats_;
    return;
  }
  // The old count must come out before the new message, since Settle needs the old last_. Saying
  // "x" three times and then "y" gives "x", "x (2 more times)", "y".
  Settle();
  Notice(message);
  last_ = std::move(message);
}

void RepeatedNotice::Settle() {
  if (repeats_ > 0) Notice(last_ + " (" + std::to_string(repeats_) + " more time" + (repeats_ == 1 ? "" : "s") + ")");
  last_.clear();
  repeats_ = 0;
}

void SetEnabled(bool enabled) { S().enabled = enabled; }
bool IsEnabled() { return S().enabled; }
void SetEcho(bool echo) { S().echo = echo; }

int AddHook(Hook hook) {
  LogState& s = S();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.hooks.emplace_back(id, std::move(hook));
  return id;
}

void RemoveHook(int id) {
  LogState& s = S();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.hooks, [id](auto& p) { return p.first == id; });
}

}  // namespace engine::Log
