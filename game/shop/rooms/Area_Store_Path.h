#pragma once
// The seat-and-door layout of one shop room (the room's child 1): the named
// point groups of the room, the seat list and the customers inside; it lets
// a customer in, walks it to the first free seat and walks it out again.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class Area_Store;

class Area_Store_Path : public engine::Component {
 public:
  using NodeList = AiMove_Base::NodeList;

  Area_Store_Path() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Area_Store_Path"; }

  engine::Ref<Area_Store> room;
  NodeList putaway_ToSit, putaway2_ToSit;
  NodeList forge_Pos;
  std::vector<NodeList> forgingPos;  // per forge bench, the forger's places there
  NodeList Shelf_Pos, sitGoodsPos, rolePath;
  engine::Transform* middle_pos = nullptr;
  std::vector<engine::Ref<AiMove_Base>> StudyingList;  // customers inside, in entry order
  NodeList sitPosArr;                                  // the seats, in order
  std::vector<engine::Vector3> EnterDoorPosArr, ExitDoorPosArr;
  NodeList EnterWarehousePosArr, ExitWarehousePosArr, WarehousePos;
  NodeList workerPos;
  NodeList combatPatn_Enter, combatPatn_Exit;
  engine::Transform* waitopen = nullptr;
  engine::Transform* spectProbPos = nullptr;
  // Children 0, 1 and 2 of each seat; the second and third lead out of it.
  std::vector<std::array<engine::Transform*, 3>> sitDownArr;
  std::vector<engine::Ref<AiMove_Base>> isCanComeIn;  // per seat, its customer or none
  int32_t CurAiCount = 0;     // customers holding or walking to a seat
  int32_t CurAiCount_UI = 0;  // the same for display
  int32_t roomIndex = 0;

  void Init(int32_t index);
  void EnterDoor(AiMove_Base* ai);
  void EnterDoorEvent(AiMove_Base* ai);
  void GoToSit(int32_t seat, AiMove_Base* ai);
  void ArrivedTarget_Sit(AiMove_Base* ai);
  // Leaves after a sale.
  void NextComein(AiMove_Base* ai);
  // Gives up waiting for goods at its seat.
  void Timeout_exit(AiMove_Base* ai);
  void ExitDoor(AiMove_Base* ai);
  int32_t GetVacancyCount() const;
  std::vector<engine::Ref<AiMove_Base>>& GetAllCustomer() { return StudyingList; }
  std::vector<engine::Ref<AiMove_Base>>& GetCanComeInList() { return isCanComeIn; }
  void SetCurMaxSitCount() {}
  void UnlockSit() {}
  void UpRoom() {}

  // The children of a group, in order; nothing without the group.
  static NodeList SetTransArr(engine::Transform* parent);
  static std::vector<engine::Vector3> SetPosArr(engine::Transform* parent);

 private:
  // Frees c's seat and lets the queue fill it.
  void LeaveSeat(AiMove_Base* ai);
  // Out of the seat (by seat 2's way while two or more queue and c sat on
  // seat 0 or 2), then along the exit door points; then done.
  void WalkOut(AiMove_Base* ai, AiMove_Base::Callback done);
  void AddStudying(AiMove_Base* ai);
};

}  // namespace Korvel
