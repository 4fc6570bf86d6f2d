/*
 * Plants pooled trees on the group's spots and takes them back. OnInit collects the spots and the
 * possible kinds, then UnlockWildRes fills the places without a tree. It can be called again,
 * since spots whose tree still stands are skipped.
 */
#include "game/shop/wild/WildResGroup.h"

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/shop/wild/WildResTab.h"

namespace Korvel {

void WildResGroup::OnInit(const Rows& rows) {
  resPos.clear();
  for (engine::Transform* spot : transform()->children()) resPos.emplace_back(spot);
  ResourceSpawnerArr = rows;
  UnlockWildRes();
}

void WildResGroup::UnlockWildRes() {
  // The draw of a kind below needs at least one row to choose from.
  if (ResourceSpawnerArr.empty()) {
    engine::Log::Error("野生资源组没有可用的资源配置：" + gameObject()->name());
    return;
  }
  engine::Random& random = engine::Random::Global();
  for (size_t k = 0; k < resPos.size(); ++k) {
    engine::Transform* spot = resPos[k].get();
    if (!spot) continue;
    if (k < wildResTabList.size() && wildResTabList[k]) continue;
    engine::GameObject* made = FunctionMerge::Spawn("Tree");
    WildResTab* tab = made ? made->GetComponent<WildResTab>() : nullptr;
    if (!tab) continue;
    // A tree lost from its place is replaced there, so tree k keeps to spot k.
    if (k < wildResTabList.size()) wildResTabList[k] = tab;
    else wildResTabList.emplace_back(tab);
    engine::Transform* t = made->transform();
    t->SetParent(spot, false);
    const float x = random.FloatClosed(-0.5f, 0.5f);
    const float z = random.FloatClosed(-0.5f, 0.5f);
    // The offset is relative to the spot, up to half a unit each way in x and z, so the trees do
    // not stand in an exact grid.
    t->setLocalPosition({x, 0, z});
    const auto row = static_cast<size_t>(random.IntHalfOpen(0, static_cast<int>(ResourceSpawnerArr.size())));
    // Must follow SetParent: the tree finds its collectPos through its parent, the spot.
    tab->OnInit(this, ResourceSpawnerArr[row]);
  }
}

void WildResGroup::CollectedEnd(WildResTab* tab) {
  for (auto it = wildResTabList.begin(); it != wildResTabList.end(); ++it) {
    if (it->get() != tab) continue;
    wildResTabList.erase(it);
    break;
  }
  // The tree goes back to the pool even if the list did not hold it.
  if (tab) FunctionMerge::Despawn(tab->transform());
  if (wildResTabList.empty()) engine::Log::Error("待处理");
}

}  // namespace Korvel
