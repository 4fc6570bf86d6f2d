#pragma once
// Resumable routines on C++20 coroutines. A routine is a function returning
// Routine that waits with co_await:
//   co_await WaitForSeconds{0.5f};          game-speed seconds
//   co_await WaitForSecondsRealtime{1};     real seconds, also while paused
//   co_await NextFrame{};                   one frame
//   co_await WaitUntil{[&]{ return done; }};
//   co_await WaitForFixedUpdate{};  co_await WaitForEndOfFrame{};
//   co_await OtherRoutine();                runs it to its end first
// Every wait lasts at least until the next frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct RoutineState;

struct WaitForSeconds {
  float seconds = 0;
};
struct WaitForSecondsRealtime {
  float seconds = 0;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

enum class WaitKind { NextFrame, Scaled, Real, Until, While, Child, FixedStep, EndOfFrame };

struct WaitSpec {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
};

class RoutineHandle;
class Routine;

namespace detail {
struct WaitAwaiter {
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    WaitSpec wait;
    std::exception_ptr error;
    RoutineState* state = nullptr;  // set when the runner takes the routine

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::WaitAwaiter await_transform(WaitForSeconds w);
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w);
    detail::WaitAwaiter await_transform(NextFrame);
    detail::WaitAwaiter await_transform(WaitForFixedUpdate);
    detail::WaitAwaiter await_transform(WaitForEndOfFrame);
    detail::WaitAwaiter await_transform(WaitUntil w);
    detail::WaitAwaiter await_transform(WaitWhile w);
    detail::WaitAwaiter await_transform(RoutineHandle h);
    detail::WaitAwaiter await_transform(Routine child);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Refers to a started routine; copies refer to the same routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

// Starts a routine. With an owner, the routine stops when the owner is
// destroyed or its object deactivated; without one it runs until its end.
namespace Routines {
RoutineHandle Start(Routine routine, Component* owner = nullptr);
void StopAll(Component* owner);
int RunningCount();
}  // namespace Routines

}  // namespace engine
