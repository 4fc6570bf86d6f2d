#pragma once
// Animation content: clip lengths and event times, animator states with their
// transitions, and skeletal animations with their events. Packed as
// "Name.anim.json" (an animator controller) and "Name.skel.json" (skeleton data):
//   {"clips": [{"name": "Act1", "length": 1.2, "loop": false,
//               "events": [{"time": 0.4, "function": "Attack", "string": "", "int": 0, "float": 0}]}],
//    "states": [{"name": "Act1", "clip": "Act1", "speed": 1}],   (a clip without a state gets one of its name)
//    "defaultState": "Idle",
//    "parameters": [{"name": "run", "type": "Bool"}],             (Trigger, Bool, Int, Float)
//    "transitions": [{"from": "Act1", "to": "Idle", "exitTime": 1},  ("Any" as from; exitTime in loops of the clip)
//                    {"from": "Any", "to": "Die", "conditions": [{"parameter": "die", "mode": "If"}],
//                     "canTransitionToSelf": false}]}
//   {"animations": [{"name": "Open", "duration": 1, "events": [{"time": 0.5, "name": "BOOM"}]}], "skins": ["default"]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationEvent> events;  // in time order
};

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // "Any": from every state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float exitTime = -1;  // < 0: no exit time; else in loops of the state's clip
  bool canTransitionToSelf = false;  // for "Any": may restart the state it is in
};

struct AnimatorStateData {
  std::string name;
  std::string clip;
  float speed = 1;
};

class AnimatorController : public Asset {
 public:
  using Asset::Asset;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorStateData> states;
  std::vector<std::pair<std::string, AnimatorParameterType>> parameters;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  const AnimatorStateData* FindState(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;

  static bool Accepts(AssetKind k) { return k == AssetKind::Clips; }
  static std::shared_ptr<AnimatorController> Decode(std::string name, std::string bytes, std::string* error);
};

class SkeletonData : public Asset {
 public:
  using Asset::Asset;
  std::vector<AnimationClip> animations;  // an event's name is its functionName
  std::vector<std::string> skins{"default"};
  const AnimationClip* FindAnimation(std::string_view name) const;

  static bool Accepts(AssetKind k) { return k == AssetKind::Skeleton; }
  static std::shared_ptr<SkeletonData> Decode(std::string name, std::string bytes, std::string* error);
};

}  // namespace engine
