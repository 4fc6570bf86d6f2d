#pragma once
// A walking agent: straight lines to its destination (or through given
// waypoints) at its speed, speeding up and braking by its acceleration,
// turning at its angular speed, and stopping within its stopping distance. A
// new destination's path is ready at the agent's next update: until then
// pathPending is true and remainingDistance reads infinity.
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  std::string TypeName() const override { return "NavMeshAgent"; }
  float speed = 3.5f;
  float angularSpeed = 120;  // degrees per second
  float acceleration = 8;
  float stoppingDistance = 0;
  bool autoBraking = true;
  float radius = 0.5f;
  float height = 2;
  int avoidancePriority = 50;  // lower keeps its way; others give way
  bool updatePosition = true;
  bool updateRotation = true;

  bool SetDestination(Vector3 target);
  // Walks the points in order, the last one the destination.
  bool SetPath(const std::vector<Vector3>& waypoints);
  Vector3 destination() const { return destination_; }
  void ResetPath();
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pending_; }
  float remainingDistance() const;
  // Arrived: a path, not pending, within the stopping distance.
  bool HasArrived() const;
  bool isStopped() const { return stopped_; }
  void setIsStopped(bool stopped) { stopped_ = stopped; }
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }
  // Moves there at once, dropping the path.
  bool Warp(Vector3 position);
  void Move(Vector3 offset);
  Vector3 velocity() const { return velocity_; }
  bool isOnNavMesh() const { return isActiveAndEnabled(); }
  const std::vector<Vector3>& corners() const { return corners_; }

  void Update() override;
  void OnDisable() override { velocity_ = {}; }

 private:
  std::vector<Vector3> corners_;  // waypoints still ahead
  Vector3 destination_;
  Vector3 velocity_;
  float currentSpeed_ = 0;
  bool hasPath_ = false, pending_ = false, stopped_ = false;
};

// Something agents walk round; headless it is only switched on and off.
class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle() { DisableFrameCalls(); }
  std::string TypeName() const override { return "NavMeshObstacle"; }
  bool carving = false;
  Vector3 size{1, 1, 1};
};

}  // namespace engine
