/*
 * Switches a control on and off and keeps the toggles of a group exclusive. A toggle going on
 * updates its state and mark, has the group turn the others off, and only then tells its own
 * listeners, so they find the group settled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::setGroup(ToggleGroup* g) {
  // Refs whose toggle is gone are dropped along with this one.
  if (ToggleGroup* old = group_.get())
    std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return t.get() == this || !t; });
  group_ = g;
  if (g) {
    g->toggles_.emplace_back(this);
    // Joining while on turns the others off silently.
    if (isOn_) g->NotifyToggleOn(this, false);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last toggle on in a group that needs one stays on.
  if (!on && g && !g->allowSwitchOff && g->ActiveToggles().size() == 1 && isOn_) return;
  isOn_ = on;
  if (Graphic* mark = graphic.get()) mark->gameObject()->SetActive(on);
  if (on && g) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) setIsOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (Toggle* p = t.get(); p && p->isOn()) out.push_back(p);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // A listener may change the membership, so the loop runs over a copy.
  auto copy = toggles_;
  for (auto& t : copy)
    if (Toggle* p = t.get(); p && p != toggle && p->isOn()) {
      p->isOn_ = false;
      if (Graphic* mark = p->graphic.get()) mark->gameObject()->SetActive(false);
      if (notify) p->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifted for the loop, as Set would otherwise refuse to switch off the last toggle.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& t : copy)
    if (Toggle* p = t.get()) notify ? p->setIsOn(false) : p->SetIsOnWithoutNotify(false);
  allowSwitchOff = keep;
}

}  // namespace engine
