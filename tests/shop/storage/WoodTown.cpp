/*
 * Sets up the woodcutting side of a test town and hands out raw pointers to its timberjacks and
 * trees, which stay owned by the warehouse and the tree groups.
 */
#include "tests/shop/storage/WoodTown.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/shop/wild/WildResTab.h"

namespace korvel::test {

using namespace Korvel;

void WoodTown::BuildWoodTown() {
  ASSERT_TRUE(FunctionMerge::LoadGameobj("WildResMgr"));
  BuildTown();
}

AIWaiter_Timberjack* WoodTown::Jack(int w, int k) {
  Warehouse* house = House(w);
  // Null covers both a missing warehouse and a crew of k or fewer: with two jacks, k = 2 gives
  // null.
  if (!house || k >= static_cast<int>(house->ai_lumberjack_List.size())) return nullptr;
  return house->ai_lumberjack_List[static_cast<size_t>(k)].get();
}

std::vector<WildResTab*> WoodTown::Trees(bool left) {
  std::vector<WildResTab*> trees;
  WildResourceMgr* mgr = WildResourceMgr::Ins();
  for (const auto& g : left ? mgr->wildResGroupList_left : mgr->wildResGroupList_right)
    if (g)
      for (const auto& t : g->wildResTabList)
        if (t) trees.push_back(t.get());
  return trees;
}

}  // namespace korvel::test
