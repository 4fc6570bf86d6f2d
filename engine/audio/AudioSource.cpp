/*
 * Turns calls on a source into AudioPlay events and keeps the source's playhead. Each change of
 * state passes through Record, which adds the event to a list held by the Runtime and then hands
 * it to the output, if one is set. Nothing here produces sound: Update moves the playhead by the
 * clock alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct SinkState {
  std::vector<AudioPlay> records;
  std::function<void(const AudioPlay&)> output;
  float volume = 1;
  bool paused = false;
};
SinkState& S() { return Runtime::Get().Extension<SinkState>(); }

// The oldest half goes when the record doubles this: a long run plays sounds
// without end, and the record holds only what tests and the run log look back on.
constexpr size_t kKeptRecords = 1024;
}  // namespace

const std::vector<AudioPlay>& AudioSink::Records() { return S().records; }
void AudioSink::Clear() { S().records.clear(); }
void AudioSink::SetOutput(std::function<void(const AudioPlay&)> output) { S().output = std::move(output); }
float AudioSink::volume() { return S().volume; }
void AudioSink::setVolume(float v) { S().volume = v < 0 ? 0 : (v > 1 ? 1 : v); }
bool AudioSink::paused() { return S().paused; }
void AudioSink::setPaused(bool p) { S().paused = p; }

void AudioSource::Record(AudioPlay::Kind kind, const AudioClip* c, float volume) const {
  AudioPlay p{kind, c ? c->name() : std::string(), gameObject()->name(), mute ? 0.0f : volume, loop,
              Time::unscaledTimeAsDouble()};
  auto& s = S();
  // At 2048 records the oldest 1024 go and the new one makes 1025, so the erase comes once in 1024
  // events.
  if (s.records.size() >= 2 * kKeptRecords)
    s.records.erase(s.records.begin(), s.records.end() - static_cast<std::ptrdiff_t>(kKeptRecords));
  s.records.push_back(p);
  if (s.output) {
    // The kept copy was pushed while source was still null; set any earlier, the list would hold
    // pointers that could outlive their clips.
    p.source = c;
    s.output(p);
  }
}

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  Record(AudioPlay::Kind::Play, clip.get(), volume_);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  Record(AudioPlay::Kind::Pause, clip.get(), volume_);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  Record(AudioPlay::Kind::UnPause, clip.get(), volume_);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = paused_ = false;
  time_ = 0;
  Record(AudioPlay::Kind::Stop, clip.get(), volume_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  if (!shot || !isActiveAndEnabled()) return;
  // Record copies the loop member, so it is cleared around the call: a shot from a looping source
  // is recorded as not looping.
  bool keepLoop = loop;
  loop = false;
  Record(AudioPlay::Kind::OneShot, shot.get(), volume_ * volumeScale);
  loop = keepLoop;
}

void AudioSource::Update() {
  if (!playing_ || paused_ || AudioSink::paused() || !clip) return;
  time_ += double(Time::unscaledDeltaTime()) * double(pitch);
  if (time_ >= clip->length()) {
    // A looping 2 s clip at 2.25 s goes on from 0.25 s. A clip of length 0 ends instead, since
    // fmod by 0 gives NaN.
    if (loop && clip->length() > 0)
      time_ = std::fmod(time_, double(clip->length()));
    else
      playing_ = false;
  }
}

void AudioSource::OnDisable() {
  if (playing_) Stop();
}

}  // namespace engine
