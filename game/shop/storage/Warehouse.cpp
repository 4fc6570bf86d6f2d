#include "game/shop/storage/Warehouse.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/WarehouseSave.h"

namespace Korvel {

void Warehouse::SetState(RoomState state) {
  if (state == roomState) return;
  roomState = state;
  if (state != RoomState::_open || model) return;
  engine::GameObject* building = FunctionMerge::LoadGameobj("Warehouse_1");
  if (!building) return;
  model = building;
  static const engine::Vector3 kPlaces[4] = {{75.30002f, 0.0012f, 21.3f},
                                             {-53.45794f, 0.0012f, 21.27968f},
                                             {75.3f, 0.0012f, -46.90001f},
                                             {-53.45796f, 0.0012f, -46.92035f}};
  if (index >= 0 && index < 4) building->transform()->setPosition(kPlaces[index]);
  building->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
}

void Warehouse::UnlockWarehouse() {
  gameObject()->SetActive(true);
  if (WarehouseSave* save = PlayerDataMgr::Ins()->GetWarehousSave(index, -1)) save->level = 1;
  SetState(RoomState::_open);
}

void WarehouseMgr::OnInit() {
  warehouseList.clear();
  for (engine::Transform* child : transform()->children())
    if (auto* house = child->GetComponent<Warehouse>()) {
      house->OnInit(static_cast<int32_t>(warehouseList.size()));
      warehouseList.emplace_back(house);
    }
}

}  // namespace Korvel
