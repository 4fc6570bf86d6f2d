#pragma once
// The chapter's anchor points, set on its anchor template: room look points,
// the door, the enrollment spot, and the effect spots of each room (decor
// groups, seats, forges, clerks, upgrade look points).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Korvel {

class SceneEffertAnchor : public engine::Component {
 public:
  using Nodes = std::vector<engine::Ref<engine::Transform>>;

  SceneEffertAnchor() { DisableFrameCalls(); }
  std::string TypeName() const override { return "SceneEffertAnchor"; }

  // Set on the template, one entry per room.
  Nodes ShopRoomList;  // children: decor groups; grandchildren: effect spots
  Nodes ShopRoomSit;
  Nodes ShopRoomForge;
  Nodes ShopWaiter;  // children: the clerk spots the room can show
  Nodes specProbPos;
  Nodes upShopRoomLookList;
  Nodes LookShopRoomPos;
  Nodes LookShopRoomworkingArea;
  engine::Ref<engine::Transform> LookDoorPos;
  engine::Ref<engine::Transform> LookEnrollment;
  engine::Ref<engine::Transform> testPos;

  // Built by OnInit from the nodes above, in child order.
  std::vector<std::vector<Nodes>> ShopRoomArr;  // [room][group][spot]
  std::vector<Nodes> upShopRoomLookArr;
  std::vector<Nodes> ShopRoomSitList;
  std::vector<Nodes> ShopRoomForgeList;
  std::vector<Nodes> ShopWaiterList;

  void OnInit();
};

}  // namespace Korvel
