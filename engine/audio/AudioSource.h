#pragma once
// Sound sources and the sink that takes what they play. Headless the sink
// records the latest plays (for tests and the run log); a window's output gets
// every one as it happens. Sources count time on the real clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioPlay {
  enum class Kind { Play, OneShot, Pause, UnPause, Stop };
  Kind kind = Kind::Play;
  std::string clip;
  std::string channel;  // the source's object name
  float volume = 1;     // as heard: the source's volume (times the shot's scale), 0 when muted
  bool loop = false;
  double time = 0;      // real time of the event
  // The clip itself, for a real output: set only while the output is called
  // (kept records do not hold it).
  const AudioClip* source = nullptr;
};

namespace AudioSink {
// The latest plays, oldest first: at least the last 1024, at most 2048.
const std::vector<AudioPlay>& Records();
void Clear();
// A real output (a window's mixer) that gets every record as it happens.
void SetOutput(std::function<void(const AudioPlay&)> output);
// The listener's master volume and pause.
float volume();
void setVolume(float v);
bool paused();
void setPaused(bool p);
}  // namespace AudioSink

class AudioSource : public Component {
 public:
  std::string TypeName() const override { return "AudioSource"; }
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float pitch = 1;

  float volume() const { return volume_; }
  void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
  bool isPlaying() const { return playing_ && !paused_; }
  float time() const { return float(time_); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Record(AudioPlay::Kind kind, const AudioClip* c, float volume) const;
  float volume_ = 1;
  bool playing_ = false, paused_ = false;
  double time_ = 0;
};

}  // namespace engine
