#pragma once
// One slot of the lucky-spin wheel: its prize row, the amount it grants (gold
// slots in minutes of the town revenue, read when the slot is filled), its
// icon and amount text, and the highlight the turning wheel moves.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/tables/sheets/Lottery.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

class LotteryItem : public engine::Component {
 public:
  std::string TypeName() const override { return "LotteryItem"; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> num;
  engine::Ref<engine::GameObject> chooseBg;

  const Lottery_PropertyBase* rewardArr_proper = nullptr;
  int index = 0;
  BigInt rewardNum;
  int rewardID() const { return rewardArr_proper ? rewardArr_proper->ID : 0; }

  // Binds the slot to the Lottery row at this position and fills it.
  void OnInit(int position);
  void ChooseItem(bool chosen);

  // What a row grants now: gold as revenue x Num (x FreeAdIncomeMultiplier
  // for owners of the ad-free pass), anything else Num as it stands.
  static BigInt Amount(const Lottery_PropertyBase& row);
  // The row's own sprite from "Lottery" (with the suffix), or the resource's
  // large icon when the row names none ("-1"); sized to the sprite.
  static void RowIcon(engine::Image* image, const Lottery_PropertyBase& row, const std::string& suffix);

  static void Fields(LotteryItem& item, engine::FieldIO& io);
};

}  // namespace Korvel
