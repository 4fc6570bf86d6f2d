#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue, set in code or by pressing and
// dragging along the slider's rectangle (left to right).
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  std::string TypeName() const override { return "Slider"; }
  Event<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  void setWholeNumbers(bool w);
  float value() const { return value_; }
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override { FromPointer(e); }
  void OnDrag(PointerEventData& e) override { FromPointer(e); }

 private:
  void Set(float v, bool notify);
  void FromPointer(PointerEventData& e);
  void UpdateVisuals();
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine
