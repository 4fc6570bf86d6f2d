#pragma once
// Walks its object along a list of points, at a set speed or so that the
// whole walk takes a set time, turning toward the next point on the way.
// It only moves; SimpleMoveBase runs the arrival callbacks.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Korvel {

enum class SimpleNavigateMoveModel : int32_t { MoveBySpeed = 0, MoveByTime = 1 };

class SimpleNavigate : public engine::Component {
 public:
  std::string TypeName() const override { return "SimpleNavigate"; }

  float MoveSpeed = 1;
  bool EnableRotation = true;
  float RotationSpeed = 0.5f;
  float StopDistanc = 0.1f;
  std::vector<float> moveTimeList;
  std::vector<engine::Vector3> m_pointList;
  int m_pointCount = 0;
  int m_curIndex = 0;
  int m_endIndex = -1;
  bool m_startMove = false;
  SimpleNavigateMoveModel simpleNavigateMoveModel = SimpleNavigateMoveModel::MoveBySpeed;
  engine::Vector3 m_nextPoint;
  engine::Vector3 newRotatinForward;
  float m_moveByTime_Speed = 0;
  bool m_arrived = false;
  bool m_isPause = false;

  void MoveToTarget(engine::Vector3 targetPos);
  void MoveToTarget(const std::vector<engine::Vector3>& pointList);
  void MoveToTargetByTime(engine::Vector3 targetPos, float time);
  void MoveToTargetByTime(const std::vector<engine::Vector3>& pointList, float time);
  void Pause();
  void Resume();
  // Stops and forgets the points (the arrival flag stays as it is).
  void Stop();
  void SetMoveSpeed(float speed) { MoveSpeed = speed; }
  void SetEnableRotate(bool enable) { EnableRotation = enable; }
  void MoveToIndex(int index);
  void StartMove() { m_startMove = true; }
  void InitParm();
  void Arrived() { m_arrived = true; }
  bool IsArrived() const { return m_arrived; }

  // The point being approached (see the walk in Update).
  engine::Vector3 GetNextPoint();
  // The last point; the origin (logged) without points.
  engine::Vector3 GetTargetPoint() const;
  // The point at index; the origin (logged) outside the list.
  engine::Vector3 GetCurIndexPostion(int index) const;
  // The object's distance to the first point plus the legs between the points.
  float GetTotalDistanc(const std::vector<engine::Vector3>& pointList) const;
  void ResetMoveByTimeSpeed(float time);
  // Unit direction toward the next point; zero when already there.
  engine::Vector3 GetDesiredVelocity() const;

  void Update() override;

 private:
  void StartOnePoint(engine::Vector3 targetPos);
  void StartList(const std::vector<engine::Vector3>& pointList);
  float CurrentSpeed() const;
};

}  // namespace Korvel
