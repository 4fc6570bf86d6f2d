#pragma once
// The process log: levels, a switch for the whole log, and hooks that other
// code (the developer console, tests) subscribes to. Safe from any thread;
// hooks are called on the thread that logs.
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
using Hook = std::function<void(LogLevel level, const std::string& message, const std::string& stackTrace)>;

void Write(LogLevel level, std::string_view message);
inline void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
inline void Info(std::string_view m) { Write(LogLevel::Info, m); }
inline void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
inline void Error(std::string_view m) { Write(LogLevel::Error, m); }
template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... args) {
  Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
}

// Off: nothing is printed and no hook is called.
void SetEnabled(bool enabled);
bool IsEnabled();
// Whether messages are also printed to stderr (on by default; KORVEL_LOG_ECHO=0 turns it off).
void SetEcho(bool echo);

int AddHook(Hook hook);
void RemoveHook(int id);
}  // namespace Log

}  // namespace engine
