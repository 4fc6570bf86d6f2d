#pragma once
// A model's animation controller: named states playing clips, parameters
// that drive the transitions, and the clips' event timelines. Each event is
// delivered once every time playback passes its time, to the components of
// the same object that receive animation events and to onEvent's listeners;
// delivery stops as soon as the object is destroyed or disabled.
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "engine/anim/AnimationData.h"
#include "engine/core/Component.h"
#include "engine/ui/Event.h"

namespace engine {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // loops passed plus the fraction of the current one
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  std::string TypeName() const override { return "Animator"; }

  std::shared_ptr<AnimatorController> runtimeAnimatorController() const { return controller_; }
  // Starts at the controller's default state.
  void setRuntimeAnimatorController(std::shared_ptr<AnimatorController> c);
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  Event<const AnimationEvent&> onEvent;

  // normalizedTime < 0: a state already playing keeps its time, another starts at 0.
  void Play(const std::string& state, int layer = -1, float normalizedTime = -1);
  void CrossFade(const std::string& state, float /*fade*/, int layer = -1, float normalizedTime = -1) {
    Play(state, layer, normalizedTime);
  }
  bool HasState(int layer, const std::string& state) const;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool v) { values_[name] = v ? 1.0f : 0.0f; }
  bool GetBool(const std::string& name) const { return Value(name) != 0; }
  void SetInteger(const std::string& name, int v) { values_[name] = float(v); }
  int GetInteger(const std::string& name) const { return int(Value(name)); }
  void SetFloat(const std::string& name, float v) { values_[name] = v; }
  float GetFloat(const std::string& name) const { return Value(name); }

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Steps by a time as a frame would (the frame passes its scaled or real delta).
  void Step(float deltaTime);
  void Update() override;
  void OnEnable() override;

 private:
  float Value(const std::string& name) const;
  void Enter(const AnimatorStateData* state, double time);
  bool Deliver(const AnimationEvent& e);
  bool TryTransitions(bool afterTime);
  // False where TryTransitions surely finds none to take: the frame asks
  // this inline, as most frames of most states have none.
  bool MayLeave(bool afterTime) const {
    return leavingFor_ != state_ || leavingOnConditions_ || (afterTime && !(time_ < firstExitAt_));
  }
  std::shared_ptr<AnimatorController> controller_;
  const AnimatorStateData* state_ = nullptr;
  const AnimationClip* clip_ = nullptr;
  double time_ = 0;      // seconds into the state, not wrapped
  float stateSpeed_ = 1;  // state_'s speed, kept here: the controller's lines are mostly out of the cache
  bool fresh_ = false;   // the next step also fires events at time 0
  // The controller's transitions that can leave the state named as it is
  // (its own and those from "Any", less those that never fire from it), in
  // the controller's order, each with the time its exit time stands for in
  // the state's clip: the frame's two looks at the transitions walk these,
  // not every name of the controller. Most states leave only on exit time,
  // and most frames come before the earliest one. Beside the state, as the
  // frame reads them together.
  struct Leaving {
    const AnimatorTransition* transition;
    double exitAt;  // seconds into the state; for a transition with an exit time
  };
  void FindLeaving();
  bool leavingOnConditions_ = false;  // some of leaving_ has no exit time
  const AnimatorStateData* leavingFor_ = nullptr;
  double firstExitAt_ = 0;            // the least exitAt of leaving_'s others; infinite without one
  std::vector<Leaving> leaving_;
  std::map<std::string, float> values_;
  std::map<std::string, bool> triggers_;
};

// The older clip player: plays one clip of a controller by name.
class Animation : public Component {
 public:
  std::string TypeName() const override { return "Animation"; }
  std::shared_ptr<AnimatorController> clips;
  std::string clip;  // played when enabled, if set
  bool playAutomatically = true;
  // The player's wrap mode: true loops every clip, whatever the clip says.
  bool loopClips = false;
  bool Play(const std::string& name = {});
  // The clip of that name, or null.
  const AnimationClip* GetClip(const std::string& name) const { return clips ? clips->FindClip(name) : nullptr; }
  void Stop() { playing_ = nullptr; }
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }
  // The name of the clip playing now ("" when none).
  std::string playingName() const { return playing_ ? playing_->name : std::string(); }
  // Per-clip playback speed, 1 unless set; kept across plays of the clip.
  float GetSpeed(const std::string& name) const;
  void SetSpeed(const std::string& name, float speed);
  void OnEnable() override;
  void Update() override;

 private:
  const AnimationClip* playing_ = nullptr;
  double time_ = 0;
  bool fresh_ = false;
  // GetSpeed of the playing clip, looked up when it starts and kept by
  // SetSpeed: the frame's step reads this, not the map by name.
  float playingSpeed_ = 1;
  std::map<std::string, float> speeds_;
};

}  // namespace engine
