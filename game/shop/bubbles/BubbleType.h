#pragma once
// The kinds of comment a figure makes; each is one EvaluateShow row.
#include <cstdint>

namespace Korvel {

enum class BubbleType : int32_t {
  QueueTimeout_Room = 1,
  QueueFull_Room = 2,
  Succeed_Room1 = 3,
  Succeed_Room2 = 4,
  Succeed_Room3 = 5,
  Succeed_Room4 = 6,
  Succeed_Room5 = 7,
  Succeed_Room6 = 8,
  Succeed_Room7 = 9,
  Succeed_Room8 = 10,
  NotGoods = 11,
  NotWarrior = 12,
  lock_Room = 13,
  GoodsFull = 14,
  NoWoods = 15,
  forgeSucc = 16,
  forgeFaill = 17,
  timberjackWorking = 18,
  low_transaction_speed = 19,
  battleFail_Room = 20,
};

}  // namespace Korvel
