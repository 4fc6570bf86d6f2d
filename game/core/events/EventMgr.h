#pragma once
// A process-wide table of typed event handlers: register a handler for an
// event id, fire the id with up to five arguments, remove the handler again.
// Every handler of one id has the same signature; misuse raises an
// EventMgrError with a fixed text and leaves the table as it was. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/util/TypeName.h"

namespace Korvel {

enum class EType : int32_t { Test1 = 0 };

// The id's name as the fault texts give it.
std::string ETypeName(EType eventType);

class EventMgrError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A handler. Copies compare equal to each other and to nothing else, so the
// value given to Register is the value that UnRegistered removes.
template <class... Args>
class EventCallBack {
 public:
  EventCallBack() = default;
  template <class F>
    requires std::is_invocable_v<F&, Args...>
  EventCallBack(F fn) : fn_(std::make_shared<std::function<void(Args...)>>(std::move(fn))) {}

  void operator()(Args... args) const {
    if (fn_ && *fn_) (*fn_)(args...);
  }
  explicit operator bool() const { return fn_ && *fn_; }
  bool operator==(const EventCallBack& o) const { return fn_ == o.fn_; }

  // "EventCallBack", "EventCallBack<int>", "EventCallBack<int, string>".
  static std::string TypeName() {
    std::string name = "EventCallBack";
    if constexpr (sizeof...(Args) > 0) {
      std::string list;
      ((list += (list.empty() ? "" : ", ") + engine::ShortTypeName<Args>()), ...);
      name += "<" + list + ">";
    }
    return name;
  }

 private:
  std::shared_ptr<std::function<void(Args...)>> fn_;
};

class EventMgr {
 public:
  EventMgr() = delete;

  template <class... Args>
    requires(sizeof...(Args) <= 5)
  static void Register(EType eventType, EventCallBack<Args...> handler) {
    OnListenerAdding(eventType, typeid(EventCallBack<Args...>), EventCallBack<Args...>::TypeName());
    auto& entry = Table()[eventType];
    if (!entry) entry = std::make_unique<HandlerList<Args...>>();
    static_cast<HandlerList<Args...>&>(*entry).handlers.push_back(std::move(handler));
  }

  // Removes the last registration of that handler (a handler registered twice
  // stays once), then drops the id when no handler is left.
  template <class... Args>
    requires(sizeof...(Args) <= 5)
  static void UnRegistered(EType eventType, const EventCallBack<Args...>& handler) {
    OnListenerRemoving(eventType, typeid(EventCallBack<Args...>), EventCallBack<Args...>::TypeName());
    auto& handlers = static_cast<HandlerList<Args...>&>(*Table().at(eventType)).handlers;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
      if (*it == handler) {
        handlers.erase(std::next(it).base());
        break;
      }
    OnListenerRemoved(eventType);
  }

  // Calls the id's handlers in registration order; an id without handlers is
  // no fault. The handlers are those registered when the call began.
  template <class... Args>
    requires(sizeof...(Args) <= 5)
  static void Fire(EType eventType, Args... args) {
    auto it = Table().find(eventType);
    if (it == Table().end()) return;
    auto* list = it->second ? dynamic_cast<HandlerList<Args...>*>(it->second.get()) : nullptr;
    if (!list) RaiseFireMismatch(eventType);
    const auto handlers = list->handlers;
    for (const auto& h : handlers) h(args...);
  }

  // Whether the id has an entry (tests, and callers that must not fire blind).
  static bool HasEntry(EType eventType) { return Table().count(eventType) > 0; }
  // Handlers the id holds (0 without an entry).
  static size_t HandlerCount(EType eventType);

  static void OnListenerAdding(EType eventType, const std::type_info& type, const std::string& typeName);
  static void OnListenerRemoving(EType eventType, const std::type_info& type, const std::string& typeName);
  static void OnListenerRemoved(EType eventType);

 private:
  struct HandlerListBase {
    virtual ~HandlerListBase() = default;
    virtual const std::type_info& Type() const = 0;
    virtual std::string TypeName() const = 0;
    virtual size_t Count() const = 0;
  };
  template <class... Args>
  struct HandlerList final : HandlerListBase {
    std::vector<EventCallBack<Args...>> handlers;
    const std::type_info& Type() const override { return typeid(EventCallBack<Args...>); }
    std::string TypeName() const override { return EventCallBack<Args...>::TypeName(); }
    size_t Count() const override { return handlers.size(); }
  };
  // An entry without a list has no handlers yet.
  using EventTable = std::map<EType, std::unique_ptr<HandlerListBase>>;
  static EventTable& Table();
  [[noreturn]] static void RaiseFireMismatch(EType eventType);
};

}  // namespace Korvel
