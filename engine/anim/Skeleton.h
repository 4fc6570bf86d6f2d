#pragma once
// The skeletal-animation stand-in: tracks that play named animations of a
// skeleton's data, once or looping, with queued follow-ups, a time scale,
// events and completion. Start fires on the first update of an entry;
// Complete at each loop's end (once for an animation played once); End when
// the entry is replaced or cleared. Listeners go on the entry or the state.
//   auto e = spine->AnimationState().SetAnimation(0, "Open", false);
//   e->Complete.AddListener([](TrackEntry&) { ... });
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/core/Component.h"
#include "engine/ui/Event.h"

namespace engine {

class TrackEntry {
 public:
  int trackIndex = 0;
  std::string animationName;
  bool loop = false;
  float timeScale = 1;
  float trackTime = 0;
  float delay = 0;  // seconds the entry waits after it is due
  float duration() const { return clip_ ? clip_->length : 0; }
  bool IsComplete() const { return completes_ > 0; }

  Event<TrackEntry&> Start, Complete, End;
  Event<TrackEntry&, const AnimationEvent&> EventFired;

 private:
  friend class SkeletonAnimationState;
  const AnimationClip* clip_ = nullptr;
  bool started_ = false;
  int completes_ = 0;
  double dueAt_ = 0;  // in the previous entry's track time
};

class SkeletonAnimationState {
 public:
  float TimeScale = 1;
  Event<TrackEntry&> Start, Complete, End;
  Event<TrackEntry&, const AnimationEvent&> EventFired;

  void SetData(std::shared_ptr<SkeletonData> data) { data_ = std::move(data); }
  // Null (and an error log) when the skeleton has no such animation.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  // Plays after what the track holds (or is queued): delay <= 0 starts it when
  // the current loop ends, shifted by the delay.
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // Advances every track; `alive` says whether the owner still stands.
  void Update(float dt, const std::function<bool()>& alive);

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop);
  void EndEntry(const std::shared_ptr<TrackEntry>& e);
  std::shared_ptr<SkeletonData> data_;
  std::map<int, Track> tracks_;
};

// A skeletal figure in the world or, as a SkeletonGraphic, on a screen.
class SkeletonAnimation : public Component {
 public:
  std::string TypeName() const override { return "SkeletonAnimation"; }
  std::shared_ptr<SkeletonData> skeletonData;
  std::string initialSkinName = "default";
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;

  // Sets the figure up first when it has not woken yet (an object never shown).
  SkeletonAnimationState& AnimationState() {
    Initialize();
    return state_;
  }
  const std::string& skin() const { return skin_; }
  // False (the skin kept) when the skeleton has no such skin.
  bool SetSkin(const std::string& name);
  // Applies the data and the starting animation, once there is data; overwrite
  // clears the tracks first and applies it again.
  void Initialize(bool overwrite = false);
  bool valid() const { return skeletonData != nullptr; }

  void Awake() override { Initialize(); }
  void Update() override;

 private:
  SkeletonAnimationState state_;
  std::string skin_;
  bool initialized_ = false;
};

class SkeletonGraphic : public SkeletonAnimation {
 public:
  std::string TypeName() const override { return "SkeletonGraphic"; }
};

}  // namespace engine
