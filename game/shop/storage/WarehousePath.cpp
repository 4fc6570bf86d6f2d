/*
 * Looks up a warehouse's layout nodes by name once, in OnInit, and keeps them as lists of spots. A
 * missing node leaves an empty list or a null reference, and the rest is still filled.
 */
#include "game/shop/storage/WarehousePath.h"

#include <string_view>

#include "engine/core/GameObject.h"

namespace Korvel {

namespace {
engine::Transform* Child(engine::Transform* t, std::string_view name) {
  for (int i = 0; i < t->childCount(); ++i)
    if (engine::Transform* c = t->GetChild(i); c->gameObject()->name() == name) return c;
  return nullptr;
}

WarehousePath::Nodes Children(engine::Transform* holder) {
  WarehousePath::Nodes nodes;
  if (holder)
    for (int i = 0; i < holder->childCount(); ++i) nodes.emplace_back(holder->GetChild(i));
  return nodes;
}

// The children of the named child; none when it is absent.
WarehousePath::Nodes ChildrenOf(engine::Transform* t, std::string_view name) { return Children(Child(t, name)); }
}  // namespace

void WarehousePath::OnInit() {
  engine::Transform* t = transform();
  waitopen_Pos = Child(t, "waitopen");
  EnterDoor_Pos = ChildrenOf(t, "EnterDoorPoints");
  ExitDoor_Pos = ChildrenOf(t, "ExitDoorPoints");
  worker_Pos = ChildrenOf(t, "WorkerPos");
  warehouse_Pos = ChildrenOf(t, "warehousePos");
  // Replaces each entry by its own first child. One without children turns null but keeps its
  // place, so the positions after it do not shift.
  for (auto& spot : worker_Pos)
    if (engine::Transform* s = spot.get()) spot = s->childCount() > 0 ? s->GetChild(0) : nullptr;
  workerSit_Pos.assign(worker_Pos.size(), nullptr);
  warehouse_Path.clear();
  // Runs in step with warehouse_Pos: entry i holds the path of place i.
  for (auto& place : warehouse_Pos) warehouse_Path.push_back(Children(place.get()));
}

}  // namespace Korvel
