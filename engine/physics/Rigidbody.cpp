/*
 * Collects pushes between fixed steps and turns them into motion: AddForce either changes velocity
 * at once or adds to pendingAcceleration_, which FixedUpdate spends in one step and clears.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace engine {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // A mass of zero or less counts as 1, which keeps the divisions below finite.
  float m = mass > 0 ? mass : 1;
  switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force / m; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: velocity += force / m; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

void Rigidbody::MovePosition(Vector3 position) { transform()->setPosition(position); }

void Rigidbody::FixedUpdate() {
  float dt = Time::fixedDeltaTime();
  if (isKinematic) {
    pendingAcceleration_ = {};
    return;
  }
  Vector3 a = pendingAcceleration_;
  pendingAcceleration_ = {};
  if (useGravity) a += Physics::gravity();
  velocity += a * dt;
  // Dividing keeps the factor between 0 and 1: drag 2 with dt 0.02 gives 1 / 1.04, about 0.96.
  if (drag > 0) velocity *= 1.0f / (1.0f + drag * dt);
  transform()->setPosition(transform()->position() + velocity * dt);
  if (angularDrag > 0) angularVelocity *= 1.0f / (1.0f + angularDrag * dt);
  if (angularVelocity.sqrMagnitude() > 0) transform()->Rotate(angularVelocity * dt, true);
}

}  // namespace engine
