#pragma once
// The town's wild resources: eight groups of trees fed by the
// "ResourceSpawner" pods 1 to 8, planted at scene start and again when
// certain shop rooms are unlocked. The scene assigns each group to the
// left (melee) or right (ranged) side, where the timberjacks of even or odd
// warehouses chop.
#include <cstdint>
#include <map>
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/shop/wild/WildResGroup.h"
#include "game/tables/sheets/WarehouseConst.h"

namespace Korvel {

class WildResourceMgr : public Singleton<WildResourceMgr> {
 public:
  static constexpr int kGroups = 8;

  WildResourceMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WildResourceMgr"; }

  std::map<int32_t, WildResGroup::Rows> ResourceSpawnerArrDic;  // by PodID, in sheet order
  std::vector<engine::Ref<WildResGroup>> wildResGroupList_left;
  std::vector<engine::Ref<WildResGroup>> wildResGroupList_right;
  std::vector<engine::Ref<WildResGroup>> wildResGroupList_All;  // group g fed by pod g + 1
  const WarehouseConst_PropertyBase* Const_proper = nullptr;

  void OnInit();
  // Rooms 0, 1, 3 and 5 plant again groups 0-1, 2-3, 4-5 and 6-7.
  void UnlockWildRes(int32_t roomIndex);
  // The thresholds of the tree models (row 0 of "WarehouseConst").
  const WarehouseConst_PropertyBase& Consts();

 private:
  void InitGroup(int group);
};

}  // namespace Korvel
