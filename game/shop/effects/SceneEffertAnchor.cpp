/*
 * Turns the template's node lists into lists of their children, so that spots are reached by
 * index. OnInit must run after the template lists are set.
 */
#include "game/shop/effects/SceneEffertAnchor.h"

namespace Korvel {

namespace {
SceneEffertAnchor::Nodes ChildrenOf(const engine::Ref<engine::Transform>& node) {
  SceneEffertAnchor::Nodes out;
  if (engine::Transform* t = node.get())
    for (engine::Transform* child : t->children()) out.emplace_back(child);
  return out;
}

std::vector<SceneEffertAnchor::Nodes> ChildrenOfEach(const SceneEffertAnchor::Nodes& nodes) {
  std::vector<SceneEffertAnchor::Nodes> out;
  out.reserve(nodes.size());
  // An empty node still adds an empty list, which keeps the outer index equal to the room index.
  for (const auto& node : nodes) out.push_back(ChildrenOf(node));
  return out;
}
}  // namespace

void SceneEffertAnchor::OnInit() {
  // This list is appended to, so a repeated OnInit would double it; the others are assigned whole.
  ShopRoomArr.clear();
  for (const auto& room : ShopRoomList) ShopRoomArr.push_back(ChildrenOfEach(ChildrenOf(room)));
  upShopRoomLookArr = ChildrenOfEach(upShopRoomLookList);
  ShopRoomSitList = ChildrenOfEach(ShopRoomSit);
  ShopRoomForgeList = ChildrenOfEach(ShopRoomForge);
  ShopWaiterList = ChildrenOfEach(ShopWaiter);
}

}  // namespace Korvel
