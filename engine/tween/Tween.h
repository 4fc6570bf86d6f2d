#pragma once
// Tweens: a value driven from its start to an end over a duration, shaped by
// an ease, with a delay, loops and callbacks; sequences of them. A tween
// plays as soon as it is made, on the game-speed clock unless SetUpdate(true),
// and by default is killed when it completes. A tween whose target object is
// destroyed stops without touching it. Tweens advance at the start of each
// frame, after the clocks and input.
//   DOMove(t, {0, 5, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   auto s = DOTween::Sequence(); s.Append(DOScale(t, 1, 0.3f)).Join(DOFade(group, 1, 0.3f));
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
struct TweenCore;
}

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops -1: without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: on the real clock, unaffected by the time scale.
  Tween& SetUpdate(bool ignoreTimeScale);
  Tween& SetAutoKill(bool autoKill);
  // The end value counts from the start value.
  Tween& SetRelative(bool relative = true);
  // Runs from the given value to the current one, and jumps to it now
  // (value, move, scale, fade and colour tweens).
  Tween& From(bool relative = false);
  // Killed with this object; DOTween::Kill(target) finds it.
  Tween& SetTarget(const Object* target);
  Tween& SetLink(const Object* target) { return SetTarget(target); }
  Tween& SetId(std::string id);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnPlay(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (values too) and playing.
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind(bool includeDelay = true);
  // Jumps to the end, firing what lies between.
  void Complete();
  // Stops for good; with complete, it first jumps to its end.
  void Kill(bool complete = false);
  // Jumps to a time (seconds from the start, delay included).
  void Goto(float to, bool andPlay = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  float Delay() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return core_ == o.core_; }

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and calls. Tweens added to it play only through it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
  // At the end of the timeline so far.
  Sequence& Append(const Tween& t);
  // At the same time as the last tween added.
  Sequence& Join(const Tween& t);
  // At a time.
  Sequence& Insert(float at, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);
};

namespace DOTween {
engine::Sequence Sequence();
// Tweens of (or linked to) the target; with complete they first jump to their end.
int Kill(const Object* target, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int Complete(const Object* target);
int Pause(const Object* target);
int Play(const Object* target);
void KillAll(bool complete = false);
// Running root tweens and sequences.
int TotalPlayingTweens();
bool IsTweening(const Object* target);
}  // namespace DOTween

}  // namespace engine
