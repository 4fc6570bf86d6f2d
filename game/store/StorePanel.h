#pragma once
// The store screen. Here: it opens and keeps its record, the section to show; the sections come with the store's own work.
#include <cstdint>
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

// The store section a caller opens the store at.
enum class PurchaseOpenState : int32_t { Box = 0, Vip = 1, Gift = 2, Gem = 3, gold = 4, exp = 5 };

struct StorePanelData : UIDataBase {
  explicit StorePanelData(PurchaseOpenState state) : openState(state) {}
  PurchaseOpenState openState = PurchaseOpenState::Box;
};

class StorePanel : public RecordScreen<StorePanelData> {
 public:
  std::string TypeName() const override { return "StorePanel"; }
};

}  // namespace Korvel
