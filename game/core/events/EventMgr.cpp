/*
 * Keeps the handler table and the checks that Register and UnRegistered run around each change.
 * The checks for adding and removing come before a handler list is touched and throw on a
 * signature clash, which is what makes the static casts to the concrete list valid. Fire does its
 * own test with a dynamic cast.
 */
#include "game/core/events/EventMgr.h"

#include "engine/core/Runtime.h"
#include "game/core/format/CompositeFormat.h"

namespace Korvel {

std::string ETypeName(EType eventType) {
  switch (eventType) {
    case EType::Test1:
      return "Test1";
  }
  return std::to_string(static_cast<int32_t>(eventType));
}

EventMgr::EventTable& EventMgr::Table() {
  // One table per running game (a fresh world starts with none).
  struct State {
    EventTable table;
  };
  return engine::Runtime::Get().Extension<State>().table;
}

size_t EventMgr::HandlerCount(EType eventType) {
  auto it = Table().find(eventType);
  return it == Table().end() || !it->second ? 0 : it->second->Count();
}

void EventMgr::OnListenerAdding(EType eventType, const std::type_info& type, const std::string& typeName) {
  auto& entry = Table()[eventType];
  // An empty list is dropped so that the id can take handlers of another signature.
  if (entry && entry->Count() == 0) entry.reset();
  if (entry && entry->Type() != type)
    throw EventMgrError(CompositeFormat("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                                        {ETypeName(eventType), entry->TypeName(), typeName}));
}

// A handler of the right type that was not registered passes all three checks; UnRegistered then
// finds no match and removes nothing.
void EventMgr::OnListenerRemoving(EType eventType, const std::type_info& type, const std::string& typeName) {
  auto it = Table().find(eventType);
  if (it == Table().end())
    throw EventMgrError(CompositeFormat("移除监听错误：没有事件码{0}", {ETypeName(eventType)}));
  if (!it->second || it->second->Count() == 0)
    throw EventMgrError(CompositeFormat("移除监听错误：事件{0}没有对应的委托", {ETypeName(eventType)}));
  if (it->second->Type() != type)
    throw EventMgrError(
        CompositeFormat("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                        {ETypeName(eventType), it->second->TypeName(), typeName}));
}

void EventMgr::OnListenerRemoved(EType eventType) {
  auto it = Table().find(eventType);
  if (it != Table().end() && (!it->second || it->second->Count() == 0)) Table().erase(it);
}

// Reached, for one, when the fired argument types differ from the registered ones: firing 1.5f at
// an id that holds int handlers ends here, with no conversion.
void EventMgr::RaiseFireMismatch(EType eventType) {
  throw EventMgrError(CompositeFormat("广播事件错误：事件{0}对应委托具有不同的类型", {ETypeName(eventType)}));
}

}  // namespace Korvel
