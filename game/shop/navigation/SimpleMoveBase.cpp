/*
 * Ties arrival callbacks to the walks of SimpleNavigate. A move call finds the walker, queues its
 * callback and then starts the walk, which clears the walker's arrival flag. Update polls that
 * flag and hands over to DequeueArrivedAction while m_arrivedActionCount is above zero. Callbacks
 * run only after Init has set m_isInit, although moves work before it.
 */
#include "game/shop/navigation/SimpleMoveBase.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"

namespace Korvel {

void SimpleMoveBase::Init() {
  simpleNavigate = GetComponent<SimpleNavigate>();
  m_isInit = true;
}

SimpleNavigate* SimpleMoveBase::Walker() {
  // Looks again when Init has not run or found nothing, so a walker added later is still picked
  // up.
  if (!simpleNavigate) simpleNavigate = GetComponent<SimpleNavigate>();
  if (!simpleNavigate) engine::Log::Error(name() + ": 没有SimpleNavigate组件");
  return simpleNavigate.get();
}

void SimpleMoveBase::Queue(ArrivedAction& action) {
  if (action) EnqueueArrivedAction(std::move(action));
}

void SimpleMoveBase::MoveToTarget(engine::Vector3 targetPos, ArrivedAction action) {
  SimpleNavigate* walker = Walker();
  // Returns before queuing, so no callback is left waiting for a walk that did not start.
  if (!walker) return;
  Queue(action);
  walker->MoveToTarget(targetPos);
}

void SimpleMoveBase::MoveToTarget(const std::vector<engine::Vector3>& pointList, ArrivedAction action) {
  SimpleNavigate* walker = Walker();
  if (!walker) return;
  Queue(action);
  walker->MoveToTarget(pointList);
}

void SimpleMoveBase::MoveToTargetByTime(engine::Vector3 targetPos, float time, ArrivedAction action) {
  SimpleNavigate* walker = Walker();
  if (!walker) return;
  Queue(action);
  walker->MoveToTargetByTime(targetPos, time);
}

void SimpleMoveBase::MoveToTargetByTime(const std::vector<engine::Vector3>& pointList, float time,
                                        ArrivedAction action) {
  SimpleNavigate* walker = Walker();
  if (!walker) return;
  Queue(action);
  walker->MoveToTargetByTime(pointList, time);
}

void SimpleMoveBase::SetMoveSpeed(float speed) {
  if (SimpleNavigate* walker = Walker()) walker->SetMoveSpeed(speed);
}

void SimpleMoveBase::Pause() {
  if (SimpleNavigate* walker = Walker()) walker->Pause();
}

void SimpleMoveBase::Resume() {
  if (SimpleNavigate* walker = Walker()) walker->Resume();
}

void SimpleMoveBase::Stop() {
  if (SimpleNavigate* walker = Walker()) walker->Stop();
}

void SimpleMoveBase::EnqueueArrivedAction(ArrivedAction action) {
  arrivedActionList.push_back(std::move(action));
  m_arrivedActionCount = static_cast<int>(arrivedActionList.size());
}

void SimpleMoveBase::DequeueArrivedAction() {
  if (arrivedActionList.empty()) {
    engine::Log::Error(name() + ": 移动逻辑出错-1");
    return;
  }
  // Taken off the queue before it runs, so a callback may itself start a move and queue another
  // callback behind the remaining ones.
  ArrivedAction action = std::move(arrivedActionList.front());
  arrivedActionList.pop_front();
  if (!action) {
    m_arrivedActionCount = static_cast<int>(arrivedActionList.size());
    return;
  }
  try {
    action();
    // Counted after the call, because the callback may have added entries.
    m_arrivedActionCount = static_cast<int>(arrivedActionList.size());
  } catch (const std::exception& e) {
    engine::Log::Error(name() + ": 移动逻辑出错-2:" + e.what());
    // The exception stays out of the frame loop; with the count at zero, Update runs no more
    // callbacks until another one is queued.
    m_arrivedActionCount = 0;
  }
}

void SimpleMoveBase::Update() {
  // The arrival flag stays set after a walk, which lets the queue drain over several frames. A
  // callback that starts a new walk clears it, and the rest wait for that arrival.
  if (m_isInit && simpleNavigate && simpleNavigate->IsArrived() && m_arrivedActionCount > 0) DequeueArrivedAction();
}

}  // namespace Korvel
