/*
 * Moves the object point by point until the current index meets the end index. The move calls
 * choose the speed mode, store the points and set m_startMove; Update does the walking while that
 * flag is set. It asks GetNextPoint for the goal, steps toward it, turns the object, then either
 * advances the index or reports arrival. Timed walks use a speed worked out once at the start,
 * from distance and time.
 */
#include "game/shop/navigation/SimpleNavigate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace Korvel {

using engine::Vector3;

namespace {
constexpr const char* kNoPoints = "请先设置路径点！";
// A zero time still gives a finite, very fast walk.
float GuardedTime(float time) { return std::fabs(time) < 1e-6f ? 0.01f : time; }
}  // namespace

void SimpleNavigate::StartOnePoint(Vector3 targetPos) {
  // Drops the arrival of an earlier walk, so that IsArrived speaks only for this one.
  m_arrived = false;
  m_curIndex = 0;
  m_endIndex = 0;
  m_pointList.assign(1, targetPos);
  m_pointCount = 1;
  m_startMove = true;
}

void SimpleNavigate::StartList(const std::vector<Vector3>& pointList) {
  m_curIndex = 0;
  m_arrived = false;
  m_pointList = pointList;
  m_pointCount = static_cast<int>(m_pointList.size());
  // The index of the last point: three points give 2, and reaching that point counts as arrival.
  m_endIndex = m_pointCount - 1;
  m_startMove = true;
}

void SimpleNavigate::MoveToTarget(Vector3 targetPos) {
  simpleNavigateMoveModel = SimpleNavigateMoveModel::MoveBySpeed;
  StartOnePoint(targetPos);
}

void SimpleNavigate::MoveToTarget(const std::vector<Vector3>& pointList) {
  simpleNavigateMoveModel = SimpleNavigateMoveModel::MoveBySpeed;
  StartList(pointList);
}

void SimpleNavigate::MoveToTargetByTime(Vector3 targetPos, float time) {
  simpleNavigateMoveModel = SimpleNavigateMoveModel::MoveByTime;
  // Must be measured before the object moves. A distance of 6 in 3 seconds gives speed 2; a time
  // of 0 is raised to 0.01 and gives 600.
  m_moveByTime_Speed = Vector3::Distance(transform()->position(), targetPos) / GuardedTime(time);
  StartOnePoint(targetPos);
}

void SimpleNavigate::MoveToTargetByTime(const std::vector<Vector3>& pointList, float time) {
  simpleNavigateMoveModel = SimpleNavigateMoveModel::MoveByTime;
  // From 0 through points at 2 and 6 the length is 2 + 4 = 6, so 3 seconds give speed 2 on both
  // legs.
  m_moveByTime_Speed = GetTotalDistanc(pointList) / GuardedTime(time);
  StartList(pointList);
}

void SimpleNavigate::Pause() {
  // Points and index are kept, so Resume goes on from the same leg.
  m_isPause = true;
  m_startMove = false;
}

void SimpleNavigate::Resume() {
  if (m_isPause) m_startMove = true;
  m_isPause = false;
}

void SimpleNavigate::Stop() {
  m_startMove = false;
  m_pointList.clear();
  m_pointCount = 0;
  m_curIndex = 0;
  m_endIndex = 0;
}

void SimpleNavigate::MoveToIndex(int index) {
  // Only the end changes. With five points and the walk still before it, index 2 makes the third
  // point the place of arrival.
  m_endIndex = index;
  m_startMove = true;
}

void SimpleNavigate::InitParm() {
  m_startMove = false;
  m_curIndex = 0;
  m_arrived = false;
}

Vector3 SimpleNavigate::GetNextPoint() {
  if (m_pointList.empty()) {
    engine::Log::Error(kNoPoints);
    return Vector3::zero();
  }
  if (m_curIndex < m_pointCount) {
    if (m_endIndex != -1 && m_endIndex < m_curIndex) return m_pointList[0];
    return m_pointList[static_cast<size_t>(m_curIndex)];
  }
  // Past the last point the walk ends and that point is held: with three points and index 3,
  // min(3, 3) - 1 gives 2.
  m_startMove = false;
  return m_pointList[static_cast<size_t>(std::min(m_curIndex, m_pointCount) - 1)];
}

Vector3 SimpleNavigate::GetTargetPoint() const {
  if (m_pointList.empty()) {
    engine::Log::Error(kNoPoints);
    return Vector3::zero();
  }
  return m_pointList.back();
}

Vector3 SimpleNavigate::GetCurIndexPostion(int index) const {
  if (index < 0 || index >= static_cast<int>(m_pointList.size())) {
    engine::Log::Error("下标越界！");
    return Vector3::zero();
  }
  return m_pointList[static_cast<size_t>(index)];
}

float SimpleNavigate::GetTotalDistanc(const std::vector<Vector3>& pointList) const {
  if (pointList.empty()) return 0;
  float total = Vector3::Distance(transform()->position(), pointList.front());
  for (size_t i = 1; i < pointList.size(); ++i) total += Vector3::Distance(pointList[i - 1], pointList[i]);
  return total;
}

void SimpleNavigate::ResetMoveByTimeSpeed(float time) {
  m_moveByTime_Speed = Vector3::Distance(transform()->position(), GetTargetPoint()) / GuardedTime(time);
}

Vector3 SimpleNavigate::GetDesiredVelocity() const {
  // m_nextPoint is refreshed by Update, so after a new move call this still describes the old
  // point until the next frame.
  Vector3 offset = m_nextPoint - transform()->position();
  return offset.magnitude() <= 1e-5f ? Vector3::zero() : offset.normalized();
}

float SimpleNavigate::CurrentSpeed() const {
  return simpleNavigateMoveModel == SimpleNavigateMoveModel::MoveByTime ? m_moveByTime_Speed : MoveSpeed;
}

void SimpleNavigate::Update() {
  if (!m_startMove) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* self = transform();
  m_nextPoint = GetNextPoint();
  const Vector3 before = self->position();
  // MoveTowards does not overshoot: at speed 2 and a frame of 0.1 the step is 0.2, or less when
  // the point is nearer.
  const Vector3 after = Vector3::MoveTowards(before, m_nextPoint, CurrentSpeed() * dt);
  self->setPosition(after);

  newRotatinForward = m_nextPoint - after;
  // After landing on the point no direction is left to face. The bound is on the squared length,
  // so it means a length of 1e-5.
  if (EnableRotation && newRotatinForward.sqrMagnitude() >= 1e-10f) {
    // A plain blend of the facing and the raw offset, normalised by the look rotation.
    const Vector3 blended = Vector3::Lerp(self->forward(), newRotatinForward, std::clamp(dt * RotationSpeed, 0.0f, 1.0f));
    // Opposite directions can cancel out in the blend, which would leave LookRotation without a
    // direction.
    if (blended.sqrMagnitude() >= 1e-10f) self->setRotation(engine::Quaternion::LookRotation(blended));
  }

  // Tests the position before this frame's step. With StopDistanc 0.1, an object 0.15 away may
  // land on the point now, but the index advances only on the next frame.
  if (Vector3::Distance(before, m_nextPoint) < StopDistanc) {
    if (m_curIndex == m_endIndex) {
      // Stop leaves this flag alone, so SimpleMoveBase can still see the arrival after the points
      // are gone.
      m_arrived = true;
      Stop();
    } else {
      ++m_curIndex;
    }
  }
}

}  // namespace Korvel
