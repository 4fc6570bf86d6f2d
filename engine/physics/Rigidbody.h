#pragma once
// A simple body for thrown things: gravity, velocity, drag and pushes, moved
// in the fixed step. Nothing collides.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
 public:
  std::string TypeName() const override { return "Rigidbody"; }
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity;
  Vector3 angularVelocity;  // degrees per second about each axis

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void MovePosition(Vector3 position);
  void FixedUpdate() override;

 private:
  Vector3 pendingAcceleration_;
};

}  // namespace engine
