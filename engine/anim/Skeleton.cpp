/*
 * Plays named animations on numbered tracks. SetAnimation replaces a track's entry at once,
 * AddAnimation queues one behind it, and Update moves the current entries along their clips,
 * raises their events and lets the first queued entry take over when it is due. Listeners run in
 * the middle of these calls and may change the tracks or destroy the owner, so a track is changed
 * before End is raised and looked up again after other events.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace engine {

std::shared_ptr<TrackEntry> SkeletonAnimationState::Make(int track, const std::string& name, bool loop) {
  const AnimationClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
  if (!clip) {
    Log::Error("skeleton '" + (data_ ? data_->name() : std::string("none")) + "' has no animation '" + name + "'");
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->trackIndex = track;
  e->animationName = name;
  e->loop = loop;
  e->clip_ = clip;
  return e;
}

void SkeletonAnimationState::EndEntry(const std::shared_ptr<TrackEntry>& e) {
  if (!e) return;
  e->End.Invoke(*e);
  End.Invoke(*e);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  // Made before the track is touched, so an unknown name leaves what is playing and queued as it
  // was.
  auto e = Make(track, name, loop);
  if (!e) return nullptr;
  Track& t = tracks_[track];
  auto old = t.current;
  auto dropped = std::move(t.queue);
  t.queue.clear();
  t.current = e;
  // Raised only now that the track holds the new entry, so a listener that sets another animation
  // replaces e, not old. The locals keep the ended entries alive meanwhile.
  EndEntry(old);
  for (auto& q : dropped) EndEntry(q);
  return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                                 float delay) {
  Track& t = tracks_[track];
  if (!t.current) {
    auto e = SetAnimation(track, name, loop);
    if (e) e->delay = std::max(0.0f, delay);
    return e;
  }
  auto e = Make(track, name, loop);
  if (!e) return nullptr;
  // Due in the track time of the entry before it.
  const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
  double len = last.duration();
  if (delay <= 0) {
    // For a looping current entry this finds the end of the loop in progress: a 2 s clip at track
    // time 5 gives floor(2.5) + 1 = 3 loops, due at 6; a delay of -0.5 makes that 5.5. Behind a
    // queued entry one pass is counted.
    double loopsDone = t.queue.empty() && last.loop && len > 0 ? std::floor(double(last.trackTime) / len) + 1 : 1;
    e->dueAt_ = std::max(0.0, len * loopsDone + double(delay));
  } else {
    e->dueAt_ = delay;
  }
  t.queue.push_back(e);
  return e;
}

void SkeletonAnimationState::ClearTrack(int track) {
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return;
  // Taken out of the map first, as an End listener may start this track anew.
  Track t = std::move(it->second);
  tracks_.erase(it);
  EndEntry(t.current);
  for (auto& q : t.queue) EndEntry(q);
}

void SkeletonAnimationState::ClearTracks() {
  std::vector<int> keys;
  for (auto& [k, v] : tracks_) keys.push_back(k);
  for (int k : keys) ClearTrack(k);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : it->second.current;
}

void SkeletonAnimationState::Update(float dt, const std::function<bool()>& alive) {
  // The keys are copied because listeners may add or erase tracks during the walk.
  std::vector<int> keys;
  for (auto& [k, v] : tracks_) keys.push_back(k);
  for (int k : keys) {
    auto found = tracks_.find(k);
    if (found == tracks_.end()) continue;
    std::shared_ptr<TrackEntry> e = found->second.current;
    if (!e) continue;
    if (!e->started_) {
      e->started_ = true;
      e->Start.Invoke(*e);
      Start.Invoke(*e);
      if (!alive() || GetCurrent(k) != e) continue;
    }
    double step = double(dt) * double(TimeScale) * double(e->timeScale);
    if (e->delay > 0) {
      // The step pays off the delay first: 0.3 s of delay in a 0.5 s step leaves 0.2 s to play.
      double wait = std::min(double(e->delay), step);
      e->delay -= float(wait);
      step -= wait;
    }
    double from = e->trackTime, to = from + std::max(0.0, step);
    if (from == 0 && !e->IsComplete()) from = -1e-9;  // events at time 0 fire on the first step
    // A copy, as the entry's loop flag overrides the clip's own, which other entries may share.
    AnimationClip clip = *e->clip_;
    clip.loop = e->loop;
    bool stillThere = ClipTimeline::PassEvents(clip, from, to, [&](const AnimationEvent& ev) {
      e->EventFired.Invoke(*e, ev);
      if (alive() && GetCurrent(k) == e) EventFired.Invoke(*e, ev);
      return alive() && GetCurrent(k) == e;
    });
    if (!stillThere) continue;
    // An entry played once keeps adding track time past its end, so completes_ holds it to one
    // Complete.
    int ends = e->loop ? ClipTimeline::PassedEnds(clip, std::max(0.0, from), to)
                       : (e->completes_ == 0 && to >= clip.length ? 1 : 0);
    e->trackTime = float(to);
    for (int i = 0; i < ends; ++i) {
      ++e->completes_;
      e->Complete.Invoke(*e);
      if (!alive() || GetCurrent(k) != e) break;
      Complete.Invoke(*e);
      if (!alive() || GetCurrent(k) != e) break;
    }
    if (!alive()) return;
    auto again = tracks_.find(k);
    if (again == tracks_.end() || again->second.current != e || again->second.queue.empty()) continue;
    auto next = again->second.queue.front();
    if (double(e->trackTime) >= next->dueAt_) {
      again->second.queue.erase(again->second.queue.begin());
      again->second.current = next;
      EndEntry(e);
    }
  }
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
  if (!skeletonData) return false;
  auto& skins = skeletonData->skins;
  if (std::find(skins.begin(), skins.end(), name) == skins.end()) return false;
  skin_ = name;
  return true;
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (initialized_ && !overwrite) return;
  // Ends the old entries while state_ still holds the data their bare clip pointers came from.
  if (overwrite) state_.ClearTracks();
  state_.SetData(skeletonData);
  // Without data nothing is set up yet: the first call that finds data does it.
  initialized_ = skeletonData != nullptr;
  if (!initialized_) return;
  skin_ = "default";
  // An unknown initial skin leaves "default" in place.
  if (!initialSkinName.empty()) SetSkin(initialSkinName);
  if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
  if (!initialized_) Initialize();
  Ref<Component> self(this);
  float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale;
  // self is tested first: once a listener has destroyed this component, the other calls have no
  // object to run on.
  state_.Update(dt, [&] { return self && !gameObject()->isDestroyQueued() && isActiveAndEnabled(); });
}

}  // namespace engine
