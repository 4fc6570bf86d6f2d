// Cameras, colliders and bodies as templates name them.
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCameraController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

// Gives ComponentRegistry one entry per type: the name a template uses and a callback that pairs
// field names with members. The strings are separate from the C++ names, so renaming a member
// leaves templates valid, while changing a string breaks the templates that use it.
void RegisterPhysicsComponents() {
  using R = ComponentRegistry;
  R::Register<Camera>("Camera", [](Camera& c, FieldIO& io) {
    io("orthographic", c.orthographic);
    io("fieldOfView", c.fieldOfView);
    io("orthographicSize", c.orthographicSize);
    io("nearClipPlane", c.nearClipPlane);
    io("farClipPlane", c.farClipPlane);
    io("depth", c.depth);
    io("cullingMask", c.cullingMask);
  });
  // The callback covers settings only, so a new member stays unknown to templates until it gets
  // its own io line here.
  R::Register<TouchCameraController>("TouchCameraController", [](TouchCameraController& t, FieldIO& io) {
    io("camZoomMin", t.camZoomMin);
    io("camZoomMax", t.camZoomMax);
    io("boundaryMin", t.boundaryMin);
    io("boundaryMax", t.boundaryMax);
    io("groundLevel", t.groundLevel);
    io("autoScrollDamping", t.autoScrollDamping);
    io("allowInput", t.allowInput);
  });
  R::Register<BoxCollider>("BoxCollider", [](BoxCollider& c, FieldIO& io) {
    io("center", c.center);
    io("size", c.size);
    io("isTrigger", c.isTrigger);
  });
  R::Register<SphereCollider>("SphereCollider", [](SphereCollider& c, FieldIO& io) {
    io("center", c.center);
    io("radius", c.radius);
    io("isTrigger", c.isTrigger);
  });
  // velocity and angularVelocity are left out, so a template sets how a body responds but not its
  // starting motion.
  R::Register<Rigidbody>("Rigidbody", [](Rigidbody& b, FieldIO& io) {
    io("mass", b.mass);
    io("drag", b.drag);
    io("angularDrag", b.angularDrag);
    io("useGravity", b.useGravity);
    io("isKinematic", b.isKinematic);
  });
}

}  // namespace engine::detail
