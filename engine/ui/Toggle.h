/*
 * Declares a two-state control and the group that links several of them. Toggles join through
 * setGroup, which fills the group's list; the classes are friends because each writes the other's
 * private state.
 */
#pragma once
#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  std::string TypeName() const override { return "Toggle"; }
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark, shown while on

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData&) override;
  void OnDestroy() override { setGroup(nullptr); }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  // Starts on, so a new toggle that joins a group turns the others off unless it is switched off
  // first.
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff it may be none.
class ToggleGroup : public Component {
 public:
  ToggleGroup() { DisableFrameCalls(); }
  std::string TypeName() const override { return "ToggleGroup"; }
  bool allowSwitchOff = false;
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  void SetAllTogglesOff(bool notify = true);
  void NotifyToggleOn(Toggle* toggle, bool notify = true);

 private:
  friend class Toggle;
  // A Ref here can have gone empty, so the loops over the list check get() first.
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
