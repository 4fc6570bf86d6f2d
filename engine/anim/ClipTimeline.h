#pragma once
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationData.h"

namespace engine::ClipTimeline {

// Fires, in time order, every event of a clip that playback passes going from
// time `from` (exclusive) to `to` (inclusive), both counted from the clip's
// first start; a looping clip repeats every `length`, so one long step can
// pass an event several times. The callback returns false to stop (its
// object died). Returns false when stopped.
// A template: it runs for every playing clip every frame, and most clips
// have no events at all.
// long(floor(x)): for x >= 0 the truncation is the floor, without the call.
inline long LoopOf(double x) { return x >= 0 ? long(x) : long(std::floor(x)); }
template <class Fire>
bool PassEvents(const AnimationClip& clip, double from, double to, Fire&& fire) {
  if (to <= from || clip.events.empty()) return true;
  const double len = clip.length;
  if (!clip.loop) {
    for (const AnimationEvent& e : clip.events)
      if (e.time > from && e.time <= to && !fire(e)) return false;
    return true;
  }
  // Loop k covers [k*len, (k+1)*len); an event at time t passes at k*len + t.
  long first = LoopOf(std::max(0.0, from) / len);
  long last = LoopOf(to / len);
  for (long k = first; k <= last; ++k)
    for (const AnimationEvent& e : clip.events) {
      double at = double(k) * len + e.time;
      if (at > from && at <= to && !fire(e)) return false;
    }
  return true;
}

// How many times the clip ended between the two times (loop ends, or the one end of a clip played once).
int PassedEnds(const AnimationClip& clip, double from, double to);

}  // namespace engine::ClipTimeline
