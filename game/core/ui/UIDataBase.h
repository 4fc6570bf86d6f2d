#pragma once

namespace Korvel {

// The data a screen opens with: each screen XPanel has its own XPanelData
// deriving from this, and casts what it is given back to it.
struct UIDataBase {
  virtual ~UIDataBase() = default;
};

}  // namespace Korvel
