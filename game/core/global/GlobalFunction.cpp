#include "game/core/global/GlobalFunction.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/platform/EventAnalyticsMgr.h"

namespace Korvel {

namespace {
struct SharedState {
  std::vector<engine::Ref<engine::Button>> returnKeys;
  bool isOpenHangPanel = false;
  float clickTime = 0;
  bool damageTextLeft = false;
  std::optional<std::map<std::pair<int, int>, DateTime>> bubbleDialogueCD, bubbleEmoDCD;
};
SharedState& Shared() { return engine::Runtime::Get().Extension<SharedState>(); }

}  // namespace

std::vector<engine::Ref<engine::Button>>& GlobalFunction::AndroidReturnKeyEvent() { return Shared().returnKeys; }
bool& GlobalFunction::isOpenHangPanel() { return Shared().isOpenHangPanel; }
float& GlobalFunction::clickTime() { return Shared().clickTime; }
bool& GlobalFunction::damageTextLeft() { return Shared().damageTextLeft; }
std::optional<std::map<std::pair<int, int>, DateTime>>& GlobalFunction::bubbleDialogueCD() {
  return Shared().bubbleDialogueCD;
}
std::optional<std::map<std::pair<int, int>, DateTime>>& GlobalFunction::bubbleEmoDCD() { return Shared().bubbleEmoDCD; }

void GlobalFunction::Update() {
  auto& stack = AndroidReturnKeyEvent();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !stack.empty())
    if (engine::Button* top = stack.back().get()) top->onClick.Invoke();
}

void GlobalFunction::SetReturnKetEvent(engine::Button* button, int& returnEventIndex) {
  auto& stack = AndroidReturnKeyEvent();
  for (size_t i = 0; i < stack.size(); ++i)
    if (stack[i].get() == button) {
      returnEventIndex = static_cast<int>(i);
      return;
    }
  returnEventIndex = static_cast<int>(stack.size());
  stack.emplace_back(button);
}

void GlobalFunction::RemoveReturnKetEvent(engine::Button* button, int& returnEventIndex) {
  returnEventIndex = -1;
  RemoveReturnKetEvent(button);
}

void GlobalFunction::SetReturnKetEvent(engine::Button* button) {
  int index = 0;
  SetReturnKetEvent(button, index);
}

void GlobalFunction::RemoveReturnKetEvent(engine::Button* button) {
  auto& stack = AndroidReturnKeyEvent();
  auto it = std::find_if(stack.begin(), stack.end(), [&](const auto& b) { return b.get() == button; });
  if (it != stack.end()) stack.erase(it);
}

void GlobalFunction::FireBaseSendEvent(const std::string& name) { EventAnalyticsMgr::SendEvent(name, "EmptyKey", "EmptyValue"); }

void GlobalFunction::FireBaseSendEvent(const std::string& name, const std::string& key, const std::string& value) {
  EventAnalyticsMgr::SendEvent(name, key, value);
}

}  // namespace Korvel
