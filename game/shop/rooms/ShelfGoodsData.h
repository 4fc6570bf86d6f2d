#pragma once
// One goods item on a shelf slot. The room owns the record; the customer
// that reserved it and the room's clerks only point at it.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/core/numbers/BigInt.h"

namespace Korvel {

class AiMove_Base;

struct ShelfGoodsData {
  int32_t level = 0;  // from 1
  BigInt price;
  int32_t propwer = 0;
  engine::Ref<AiMove_Base> ai;  // the customer that reserved it; empty while free
  engine::Ref<engine::GameObject> model;
};

}  // namespace Korvel
