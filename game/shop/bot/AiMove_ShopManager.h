#pragma once
// The manager hero of a shop room, strolling inside it: back and forth along
// the room's walking points, pausing at some of them to look around. It has
// no effect on the simulation.
#include <cstdint>

#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

enum class RoleState : int32_t { move = 0, idle = 1 };

class AiMove_ShopManager : public AiMove_Base {
 public:
  static constexpr int32_t kNoWrapRoom = 7;

  std::string TypeName() const override { return "AiMove_ShopManager"; }

  NodeList path;          // the room's walking points
  int32_t curPosIndex = 0;
  float idleTime = 0;     // seconds left of the current pause
  bool begin = false;
  bool dir = true;        // forward along path
  NodeList movePath;
  RoleState roleState = RoleState::idle;
  int32_t roomId = 0;

  void Init(engine::Transform* model, int32_t id);
  float MoveSpeed() const override { return 4; }
  // The next step of the stroll.
  void CheckPath();
  void SetAiAnimator(AiState state) override;

  void FixedUpdate() override;

 private:
  void Pause();
};

}  // namespace Korvel
