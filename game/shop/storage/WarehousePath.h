#pragma once
// The spots of a warehouse's layout node: the doors, the timberjacks' spots,
// the stock places with their paths, and "waitopen", the camera target and
// task-tip anchor of the locked site.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Korvel {

class WarehousePath : public engine::Component {
 public:
  using Nodes = std::vector<engine::Ref<engine::Transform>>;

  WarehousePath() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WarehousePath"; }

  engine::Ref<engine::Transform> room;  // kept with the layout; nothing reads it
  Nodes EnterDoor_Pos;
  Nodes ExitDoor_Pos;
  Nodes worker_Pos;     // a timberjack's spot: the first child of each child of "WorkerPos"
  Nodes workerSit_Pos;  // as long as worker_Pos, left empty
  Nodes warehouse_Pos;
  std::vector<Nodes> warehouse_Path;  // the children of each warehouse_Pos entry
  engine::Ref<engine::Transform> waitopen_Pos;

  void OnInit();
};

}  // namespace Korvel
