/*
 * Turns the JSON text of animator controllers and skeletons into checked data that the animation
 * components can play without checking it again. Both Decode functions go through DecodeWith,
 * which parses the text, lets a callback fill a new asset and turns a ParseError thrown at any
 * depth into a null result with a message. ReadClip serves both formats, with the key names passed
 * in. The controller is filled in a fixed order, clips, states, parameters, transitions and
 * default state, because later parts are checked by name against earlier ones.
 */
#include "engine/anim/AnimationData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// Stays within this source: the helpers throw it and DecodeWith catches it, so callers of Decode
// see a null pointer instead.
struct ParseError {
  std::string what;
};

// A missing key gives the fallback, and so does a j that is not an object, as it contains no keys.
// A key that is present with an unsuitable type, null included, is an error and does not fall
// back.
template <class T>
T Get(const Json& j, const char* key, T fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  try {
    return j[key].get<T>();
  } catch (const Json::exception&) {
    throw ParseError{where + ": \"" + key + "\" has the wrong type"};
  }
}

const Json& List(const Json& j, const char* key, const std::string& where) {
  // The result is a reference, so the empty list has to be static to outlive the call.
  static const Json empty = Json::array();
  if (!j.contains(key)) return empty;
  if (!j[key].is_array()) throw ParseError{where + ": \"" + key + "\" must be a list"};
  return j[key];
}

// Until the name is known, errors refer to the clip by its position, counted from 0; after that
// they use the name.
AnimationClip ReadClip(const Json& c, const char* lengthKey, const char* eventNameKey, size_t index) {
  std::string where = "clip " + std::to_string(index);
  if (!c.is_object()) throw ParseError{where + " is not an object"};
  AnimationClip clip;
  clip.name = Get<std::string>(c, "name", "", where);
  if (clip.name.empty()) throw ParseError{where + " has no name"};
  where = "clip '" + clip.name + "'";
  clip.length = Get<float>(c, lengthKey, 1, where);
  // Players divide by the length to get a normalized time, so zero must not get through.
  if (!(clip.length > 0)) throw ParseError{where + ": the length must be above 0"};
  clip.loop = Get<bool>(c, "loop", false, where);
  for (const Json& e : List(c, "events", where)) {
    AnimationEvent ev;
    ev.time = Get<float>(e, "time", 0, where);
    ev.functionName = Get<std::string>(e, eventNameKey, "", where);
    ev.stringParameter = Get<std::string>(e, "string", "", where);
    ev.intParameter = Get<int>(e, "int", 0, where);
    ev.floatParameter = Get<float>(e, "float", 0, where);
    // Both ends are allowed: a clip of 0.8 s may have events at 0 and at 0.8.
    if (ev.time < 0 || ev.time > clip.length)
      throw ParseError{where + ": event '" + ev.functionName + "' lies outside the clip"};
    clip.events.push_back(std::move(ev));
  }
  // Content may list events in any order, while AnimationClip promises time order. The stable sort
  // keeps events with equal times in the order of the file.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return clip;
}

template <class T, class Fill>
std::shared_ptr<T> DecodeWith(std::string name, const std::string& bytes, std::string* error, Fill fill) {
  // With exceptions switched off, bad syntax yields a discarded value, which then takes the same
  // error path as a wrong type.
  Json j = Json::parse(bytes, nullptr, false);
  try {
    if (j.is_discarded() || !j.is_object()) throw ParseError{"not a JSON object"};
    auto out = std::make_shared<T>(name);
    fill(*out, j);
    return out;
  } catch (const ParseError& e) {
    // The name is still needed here, which is why it was copied into the asset and not moved. The
    // error text is written only on failure and only if the caller passed a place for it.
    if (error) *error = "animation data '" + name + "': " + e.what;
    return nullptr;
  }
}

AnimatorCondition::Mode ModeOf(const std::string& s) {
  using M = AnimatorCondition::Mode;
  if (s == "If") return M::If;
  if (s == "IfNot") return M::IfNot;
  if (s == "Greater") return M::Greater;
  if (s == "Less") return M::Less;
  if (s == "Equals") return M::Equals;
  if (s == "NotEqual") return M::NotEqual;
  throw ParseError{"unknown condition mode '" + s + "'"};
}

}  // namespace

// The first match wins and null means none. The pointer leads into the vector, so the list must
// not change while an Animator holds a state from it.
const AnimatorStateData* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Decode(std::string name, std::string bytes, std::string* error) {
  return DecodeWith<AnimatorController>(std::move(name), bytes, error, [](AnimatorController& c, const Json& j) {
    size_t i = 0;
    for (const Json& clip : List(j, "clips", "controller")) c.clips.push_back(ReadClip(clip, "length", "function", i++));
    for (const Json& s : List(j, "states", "controller")) {
      AnimatorStateData st;
      st.name = Get<std::string>(s, "name", "", "state");
      // A state without a clip key plays the clip that shares its name.
      st.clip = Get<std::string>(s, "clip", st.name, "state '" + st.name + "'");
      st.speed = Get<float>(s, "speed", 1, "state '" + st.name + "'");
      if (st.name.empty()) throw ParseError{"a state has no name"};
      // This check lets Animator::Enter find a clip for each state decoded here.
      if (!c.FindClip(st.clip)) throw ParseError{"state '" + st.name + "' plays the unknown clip '" + st.clip + "'"};
      c.states.push_back(std::move(st));
    }
    // Runs after the explicit states so that those keep their own clip and speed. With the clips
    // walk and Act1 and no states list, this makes the two states walk and Act1 at speed 1.
    for (const auto& clip : c.clips)
      if (!c.FindState(clip.name)) c.states.push_back({clip.name, clip.name, 1});
    for (const Json& p : List(j, "parameters", "controller")) {
      std::string n = Get<std::string>(p, "name", "", "parameter"), t = Get<std::string>(p, "type", "Bool", "parameter");
      AnimatorParameterType type = t == "Trigger" ? AnimatorParameterType::Trigger
                                   : t == "Int"   ? AnimatorParameterType::Int
                                   : t == "Float" ? AnimatorParameterType::Float
                                   : t == "Bool"  ? AnimatorParameterType::Bool
                                                  : throw ParseError{"parameter '" + n + "' has the unknown type '" + t + "'"};
      c.parameters.emplace_back(n, type);
    }
    for (const Json& t : List(j, "transitions", "controller")) {
      AnimatorTransition tr;
      // A transition without a from counts as one from any state, and an exitTime left at -1 means
      // it waits for its conditions alone.
      tr.from = Get<std::string>(t, "from", "Any", "transition");
      tr.to = Get<std::string>(t, "to", "", "transition");
      tr.exitTime = Get<float>(t, "exitTime", -1, "transition");
      tr.canTransitionToSelf = Get<bool>(t, "canTransitionToSelf", false, "transition");
      if (!c.FindState(tr.to)) throw ParseError{"a transition leads to the unknown state '" + tr.to + "'"};
      if (tr.from != "Any" && !c.FindState(tr.from))
        throw ParseError{"a transition leaves the unknown state '" + tr.from + "'"};
      for (const Json& cond : List(t, "conditions", "transition")) {
        AnimatorCondition ac;
        ac.parameter = Get<std::string>(cond, "parameter", "", "condition");
        ac.mode = ModeOf(Get<std::string>(cond, "mode", "If", "condition"));
        ac.threshold = Get<float>(cond, "threshold", 0, "condition");
        tr.conditions.push_back(std::move(ac));
      }
      c.transitions.push_back(std::move(tr));
    }
    // Without the key the first state is the default: a listed one if there is any, else that of
    // the first clip. An empty name is accepted and leaves the Animator without a state until Play
    // is called.
    c.defaultState = Get<std::string>(j, "defaultState", c.states.empty() ? "" : c.states.front().name, "controller");
    if (!c.defaultState.empty() && !c.FindState(c.defaultState))
      throw ParseError{"the default state '" + c.defaultState + "' does not exist"};
  });
}

std::shared_ptr<SkeletonData> SkeletonData::Decode(std::string name, std::string bytes, std::string* error) {
  return DecodeWith<SkeletonData>(std::move(name), bytes, error, [](SkeletonData& s, const Json& j) {
    size_t i = 0;
    for (const Json& a : List(j, "animations", "skeleton")) s.animations.push_back(ReadClip(a, "duration", "name", i++));
    if (j.contains("skins")) {
      // The asset starts with the skin "default". A skins key replaces that list, even with an
      // empty one; without the key it stays.
      s.skins.clear();
      for (const Json& k : List(j, "skins", "skeleton")) {
        if (!k.is_string()) throw ParseError{"a skin name is not a text"};
        s.skins.push_back(k.get<std::string>());
      }
    }
  });
}

}  // namespace engine
