#pragma once
// Base of components that move their object through the SimpleNavigate on
// the same object: a move queues its arrival callback, and once the walker
// has arrived the queued callbacks run one per frame, oldest first.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/shop/navigation/SimpleNavigate.h"

namespace Korvel {

class SimpleMoveBase : public engine::Component {
 public:
  using ArrivedAction = std::function<void()>;
  std::string TypeName() const override { return "SimpleMoveBase"; }

  engine::Ref<SimpleNavigate> simpleNavigate;
  int m_arrivedActionCount = 0;
  std::deque<ArrivedAction> arrivedActionList;
  bool m_isInit = false;

  // Finds the walker on the same object.
  virtual void Init();
  virtual void MoveToTarget(engine::Vector3 targetPos, ArrivedAction action);
  virtual void MoveToTarget(const std::vector<engine::Vector3>& pointList, ArrivedAction action);
  virtual void MoveToTargetByTime(engine::Vector3 targetPos, float time, ArrivedAction action);
  virtual void MoveToTargetByTime(const std::vector<engine::Vector3>& pointList, float time, ArrivedAction action);
  virtual void SetMoveSpeed(float speed);
  virtual void Pause();
  virtual void Resume();
  virtual void Stop();

  void EnqueueArrivedAction(ArrivedAction action);
  void DequeueArrivedAction();

 protected:
  void Update() override;

 private:
  // The walker, or none (logged) when the object carries none.
  SimpleNavigate* Walker();
  void Queue(ArrivedAction& action);
};

}  // namespace Korvel
