#include "game/shop/storage/Warehouse.h"

#include "engine/core/GameObject.h"

namespace Korvel {

void WarehouseMgr::OnInit() {
  warehouseList.clear();
  for (engine::Transform* child : transform()->children())
    if (auto* house = child->GetComponent<Warehouse>()) {
      house->OnInit(static_cast<int32_t>(warehouseList.size()));
      warehouseList.emplace_back(house);
    }
}

}  // namespace Korvel
