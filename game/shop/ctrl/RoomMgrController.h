#pragma once
// Decides, each time a customer stands outside a room door, where it goes
// next: the first room of a column, the next room of its column, the fight
// of room combat or out of town; and places the flag of the current fight.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class MapCombat;
class RoomFlag;

class RoomMgrController : public Singleton<RoomMgrController> {
 public:
  RoomMgrController() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RoomMgrController"; }

  std::vector<engine::Ref<engine::GameObject>> flag_Pos;  // per scene level, at level - 1
  std::vector<engine::Ref<AiMove_Base>> goToBattlePath;    // customers walking to a fight
  engine::Ref<RoomFlag> Room_Flag;

  void OnInit();
  // The room decision.
  virtual void ExitDoorOverEvent(AiMove_Base* ai);
  bool CheckQueueLine(int32_t roomIndex, AiMove_Base* ai);
  // A full queue or a time-out: skip this room or leave town.
  void QuqueIsFull(RoomType roomType, int32_t roomIndex, AiMove_Base* ai);
  bool MoveTo_Room(RoomType roomType, int32_t roomIndex, AiMove_Base* ai);
  void Prepare_OutRoom(RoomType roomType, int32_t roomIndex, int32_t sitIndex);
  // The fight site moved: the walkers to a fight decide again.
  void ChangAiPath();
  void SetFlagPos();
  void RefreshFlag();
  void SetFlagText_left();
  void SetFlagText_Right();

  void ToCombat(AiMove_Base* ai);
  void CheckCombatRoomIndex(AiMove_Base* ai);
  void Combat(AiMove_Base* ai);

 private:
  void CreateRoomDoorFlag();
  void PlaceFlag(engine::GameObject* flag);
  void ForgetWalker(AiMove_Base* ai);
  // Seated customers plus queued ones.
  static int32_t RoomLoad(int32_t roomIndex);
  static MapCombat* CurrentSite();
};

}  // namespace Korvel
