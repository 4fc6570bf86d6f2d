// The town's wild resources, warehouses and their workers as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/shop/bot/AIWaiter_Timberjack.h"
#include "game/shop/bot/ForgeUI.h"
#include "game/shop/rooms/WaitOpen.h"
#include "game/shop/storage/Warehouse.h"
#include "game/shop/storage/WarehousePath.h"
#include "game/shop/wild/WildResGroup.h"
#include "game/shop/wild/WildResTab.h"
#include "game/shop/wild/WildResourceMgr.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

// A type registered with a lambda has the listed fields tied to the names templates use for them,
// so a changed string no longer matches templates that carry the old name. A type registered by
// name alone binds no fields here.
void RegisterTownWorkers() {
  // The three lists are bound independently; nothing here builds the combined list from the left
  // and right ones.
  ComponentRegistry::Register<WildResourceMgr>("WildResourceMgr", [](WildResourceMgr& m, FieldIO& io) {
    io("wildResGroupList_left", m.wildResGroupList_left);
    io("wildResGroupList_right", m.wildResGroupList_right);
    io("wildResGroupList_All", m.wildResGroupList_All);
  });
  ComponentRegistry::Register<WildResGroup>("WildResGroup");
  ComponentRegistry::Register<WildResTab>("WildResTab");
  ComponentRegistry::Register<WarehouseMgr>("WarehouseMgr");
  // The warehouse binds its path as a field, and WarehousePath is also registered below as a
  // component under its own name.
  ComponentRegistry::Register<Warehouse>("Warehouse", [](Warehouse& w, FieldIO& io) {
    io("warehousePath", w.warehousePath);
    io("waitOpen", w.waitOpen);
  });
  ComponentRegistry::Register<WarehousePath>("WarehousePath");
  ComponentRegistry::Register<WarehouseLvModel>("WarehouseLvModel");
  ComponentRegistry::Register<AIWaiter_Timberjack>("AIWaiter_Timberjack");
  ComponentRegistry::Register<AiMove_Timberjack>("AiMove_Timberjack");
  ComponentRegistry::Register<ForgeUI>("ForgeUI", [](ForgeUI& u, FieldIO& io) {
    io("forgeText", u.forgeText);
    io("cd_Nimg", u.cd_Nimg);
    io("forgeCd_img", u.forgeCd_img);
  });
  ComponentRegistry::Register<ComSprite>("ComSprite", [](ComSprite& s, FieldIO& io) {
    io("icon_Sprite", s.icon_Sprite);
    // SetNativeSize is handed over as a data field here, not called.
    io("SetNativeSize", s.SetNativeSize);
  });
}

}  // namespace Korvel::GameComponents
