#pragma once
// Internal: the state of one tween or sequence and how it moves in time.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

struct TweenCore : std::enable_shared_from_this<TweenCore> {
  bool isSequence = false;
  double duration = 0;  // one loop
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = false;
  bool autoKill = true;
  bool relative = false;
  bool isFrom = false;
  bool playing = true;

  std::shared_ptr<LifeToken> target;
  const void* targetKey = nullptr;
  std::string id;

  std::function<void()> setup;                  // takes the start value, once
  std::function<void(float eased, int loop)> render;
  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

  double position = 0;
  bool started = false, complete = false, killed = false, setupDone = false;
  int completedLoops = 0;
  bool inSequence = false;
  std::weak_ptr<TweenCore> parent;  // the sequence that drives it

  // A sequence's items: tweens and calls, kept in time order (ties in the
  // order they were added).
  struct Child {
    double start;
    std::shared_ptr<TweenCore> tween;  // null for a call
    std::function<void()> fn;
    bool fired = false;
  };
  std::vector<Child> children;
  double lastAddedStart = 0;
  void AddChild(Child c);

  double FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
  }
  bool TargetGone() const { return target && !target->alive; }
  // Moves to a position (clamped to the tween's span), rendering values and
  // firing the callbacks passed.
  void Goto(double to, bool fire = true);
  // Kills this tween; callbacks stop at once.
  void KillNow(bool complete);
  // Back to the start of its first loop without callbacks.
  void ResetToStart(bool includeDelay);
  void ResetChildren();
  // Drops the callbacks and items (they may hold handles to this tween); done
  // once a killed tween has left the running list, never inside a callback.
  void Release();
};

// The world's running root tweens; made on first use.
std::shared_ptr<TweenCore> NewTween(double duration);
void RemoveFromRoots(const std::shared_ptr<TweenCore>& core);

}  // namespace engine::detail
