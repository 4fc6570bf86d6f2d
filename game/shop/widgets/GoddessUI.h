#pragma once
// The goddess statue of the bell house: its marker shows while no customer
// speed-up runs.
#include "game/shop/widgets/MarkerWidget.h"

namespace Korvel {

struct CustomerFlowSave;

class GoddessUI : public MarkerWidget<GoddessUI> {
 public:
  std::string TypeName() const override { return "GoddessUI"; }
  CustomerFlowSave* customerFlowSave = nullptr;

  void OnInit();
  bool MarkerShown() const;
};

}  // namespace Korvel
