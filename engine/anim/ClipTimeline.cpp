/*
 * Counts the clip ends in (from, to]: looping with length 2, going from 1.5 to 4 passes two.
 */
#include "engine/anim/ClipTimeline.h"

#include <cmath>

namespace engine::ClipTimeline {

int PassedEnds(const AnimationClip& clip, double from, double to) {
  const double len = clip.length;
  if (to <= from) return 0;
  if (!clip.loop) return from < len && to >= len ? 1 : 0;
  return int(std::floor(to / len) - std::floor(std::max(0.0, from) / len));
}

}  // namespace engine::ClipTimeline
