#pragma once
// The lottery building: its marker shows while lucky-spin plays are left.
#include "game/shop/widgets/MarkerWidget.h"

namespace Korvel {

struct LotterySave;

class LotteryUI : public MarkerWidget<LotteryUI> {
 public:
  std::string TypeName() const override { return "LotteryUI"; }
  LotterySave* lotterySave = nullptr;

  void OnInit();
  bool MarkerShown() const;
};

}  // namespace Korvel
