#include "engine/anim/ClipTimeline.h"

#include <cmath>

namespace engine::ClipTimeline {

bool PassEvents(const AnimationClip& clip, double from, double to, const std::function<bool(const AnimationEvent&)>& fire) {
  if (to <= from || clip.events.empty()) return true;
  const double len = clip.length;
  if (!clip.loop) {
    for (const AnimationEvent& e : clip.events)
      if (e.time > from && e.time <= to && !fire(e)) return false;
    return true;
  }
  // Loop k covers [k*len, (k+1)*len); an event at time t passes at k*len + t.
  long first = long(std::floor(std::max(0.0, from) / len));
  long last = long(std::floor(to / len));
  for (long k = first; k <= last; ++k)
    for (const AnimationEvent& e : clip.events) {
      double at = double(k) * len + e.time;
      if (at > from && at <= to && !fire(e)) return false;
    }
  return true;
}

int PassedEnds(const AnimationClip& clip, double from, double to) {
  const double len = clip.length;
  if (to <= from) return 0;
  if (!clip.loop) return from < len && to >= len ? 1 : 0;
  return int(std::floor(to / len) - std::floor(std::max(0.0, from) / len));
}

}  // namespace engine::ClipTimeline
