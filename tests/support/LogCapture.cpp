/*
 * Collects log messages through a hook held from construction to destruction. A mutex guards the
 * list, so messages may arrive from other threads while a test reads it.
 */
#include "tests/support/LogCapture.h"

namespace korvel::test {

LogCapture::LogCapture() {
  // The hook keeps a pointer to this object, so it must be removed before the object goes.
  hook_ = engine::Log::AddHook([this](engine::LogLevel level, const std::string& msg, const std::string&) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, msg});
  });
}

LogCapture::~LogCapture() { engine::Log::RemoveHook(hook_); }

std::vector<LogCapture::Entry> LogCapture::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

int LogCapture::Count(const std::string& text) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // A message counts once, however often it contains the text.
  for (auto& e : entries_)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace korvel::test
