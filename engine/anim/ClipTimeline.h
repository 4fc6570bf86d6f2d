#pragma once
#include <functional>

#include "engine/anim/AnimationData.h"

namespace engine::ClipTimeline {

// Fires, in time order, every event of a clip that playback passes going from
// time `from` (exclusive) to `to` (inclusive), both counted from the clip's
// first start; a looping clip repeats every `length`, so one long step can
// pass an event several times. The callback returns false to stop (its
// object died). Returns false when stopped.
bool PassEvents(const AnimationClip& clip, double from, double to, const std::function<bool(const AnimationEvent&)>& fire);

// How many times the clip ended between the two times (loop ends, or the one end of a clip played once).
int PassedEnds(const AnimationClip& clip, double from, double to);

}  // namespace engine::ClipTimeline
