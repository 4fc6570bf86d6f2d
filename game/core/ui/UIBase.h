#pragma once
// The base of every screen, and the marker of the data a screen opens with.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Korvel {

// Data handed to a screen when it opens; no operations.
struct UIDataBase {
  virtual ~UIDataBase() = default;
};

class UIBase : public engine::Component {
 public:
  // Position in the back-key stack while open, -1 when not in it.
  int returnEventIndex = -1;

  virtual void OnInit() {}
  virtual void OnShow(const std::shared_ptr<UIDataBase>& /*data*/) {}
  virtual void OnHide() {}
  virtual void OnPreLoad() {}
  virtual void RefreshPanelData() {}
};

}  // namespace Korvel
