// The camera rig's components and the town's tap and gesture helpers, with
// the fields their templates set.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/camera/CameraSetting.h"
#include "game/shop/camera/CarmerMgr.h"
#include "game/shop/camera/GestureRotateAndScale.h"
#include "game/shop/camera/RaycastMgr.h"
#include "game/shop/camera/ScreenToWorldMgr.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

// Ties component names to their C++ types, with a callback listing the fields where a template
// sets some. The quoted names are the keys the templates use, so a C++ member can be renamed
// freely, but its key has to stay in step with the templates.
void RegisterShopCamera() {
  ComponentRegistry::Register<CameraExcursion>("CameraExcursion", [](CameraExcursion& c, FieldIO& io) {
    // mobileTouchCamera and MainCamera are not listed, since CameraExcursion::Init looks them up
    // on its own object.
    io("CamSize", c.CamSize);
    io("RoomUpCamera", c.RoomUpCamera);
    io("RoomUp_Camera", c.RoomUp_Camera);
  });
  // No field callback here: this registration takes nothing from a template.
  ComponentRegistry::Register<CameraSetting>("CameraSetting");
  ComponentRegistry::Register<CarmerMgr>("CarmerMgr");
  ComponentRegistry::Register<RaycastMgr>("RaycastMgr");
  ComponentRegistry::Register<GestureRotateAndScale>(
      "GestureRotateAndScale", [](GestureRotateAndScale& g, FieldIO& io) { io("targetTrans", g.targetTrans); }, true);
  ComponentRegistry::Register<ScreenToWorldMgr>(
      "ScreenToWorldMgr", [](ScreenToWorldMgr& s, FieldIO& io) { io("FollowParentTrans", s.FollowParentTrans); });
}

}  // namespace Korvel::GameComponents
