/*
 * Walks an agent along a list of corners in straight lines, one step per Update. SetPath only
 * stores the corners and marks them pending; the next Update makes them the active path, measures
 * what is left, picks a speed and drops corners from the front as it passes them. The last corner
 * stays in the list, so remainingDistance and HasArrived still have a point to measure to once the
 * walk is over.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kArrive = 1e-3f;  // float steps never land exactly
}

bool NavMeshAgent::SetDestination(Vector3 target) { return SetPath({target}); }

// A refused call changes nothing, so an agent already walking keeps its earlier path.
bool NavMeshAgent::SetPath(const std::vector<Vector3>& waypoints) {
  if (!isActiveAndEnabled() || waypoints.empty()) return false;
  corners_ = waypoints;
  destination_ = waypoints.back();
  pending_ = true;
  hasPath_ = false;
  return true;
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  hasPath_ = pending_ = false;
}

float NavMeshAgent::remainingDistance() const {
  if (pending_) return std::numeric_limits<float>::infinity();
  if (!hasPath_ || corners_.empty()) return 0;
  float d = 0;
  Vector3 at = transform()->position();
  for (const Vector3& c : corners_) {
    d += Vector3::Distance(at, c);
    at = c;
  }
  return d;
}

bool NavMeshAgent::HasArrived() const {
  return hasPath_ && !pending_ && remainingDistance() <= stoppingDistance + kArrive;
}

bool NavMeshAgent::Warp(Vector3 position) {
  transform()->setPosition(position);
  ResetPath();
  velocity_ = {};
  currentSpeed_ = 0;
  return true;
}

void NavMeshAgent::Move(Vector3 offset) { transform()->setPosition(transform()->position() + offset); }

void NavMeshAgent::Update() {
  float dt = Time::deltaTime();
  if (pending_) {
    pending_ = false;
    hasPath_ = true;
  }
  float remaining = remainingDistance();
  bool go = hasPath_ && !stopped_ && !corners_.empty() && remaining > stoppingDistance + kArrive;
  if (!go) {
    currentSpeed_ = std::max(0.0f, currentSpeed_ - acceleration * dt);
    if (hasPath_ && remaining <= stoppingDistance + kArrive) currentSpeed_ = 0;
    velocity_ = {};
    return;
  }
  float target = speed;
  if (autoBraking && acceleration > 0) {
    // Slow down so as to stop where the stopping distance begins.
    float braking = std::sqrt(2 * acceleration * std::max(0.0f, remaining - stoppingDistance));
    // From v² = 2·a·s: with acceleration 8 and 0.25 left to go, the cap is sqrt(4) = 2.
    target = std::min(target, braking);
  }
  // Only speeding up is gradual. A lower target is taken at once, or the agent would overrun the
  // braking curve.
  currentSpeed_ = currentSpeed_ < target ? std::min(target, currentSpeed_ + acceleration * dt) : target;
  float step = std::min(currentSpeed_ * dt, remaining - stoppingDistance);
  Vector3 pos = transform()->position();
  Vector3 dir;
  while (step > 1e-6f && !corners_.empty()) {
    Vector3 to = corners_.front() - pos;
    float len = to.magnitude();
    // A corner within reach is landed on exactly, and the rest of the step goes on towards the
    // next one in the same frame.
    if (len <= step + kArrive) {
      pos = corners_.front();
      step -= len;
      if (corners_.size() > 1) corners_.erase(corners_.begin());
      else break;
      continue;
    }
    dir = to / len;
    pos = pos + dir * step;
    step = 0;
  }
  // Must come before setPosition, because it compares the new position with the one the transform
  // still holds.
  velocity_ = dt > 0 ? (pos - transform()->position()) / dt : Vector3{};
  if (updatePosition) transform()->setPosition(pos);
  Vector3 flat{velocity_.x, 0, velocity_.z};
  if (updateRotation && flat.sqrMagnitude() > 1e-8f) {
    Quaternion want = Quaternion::LookRotation(flat.normalized());
    transform()->setRotation(Quaternion::RotateTowards(transform()->rotation(), want, angularSpeed * dt));
  }
}

}  // namespace engine
