#pragma once
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// A sound: a packed WAV file. Its length and format come from the header; the
// samples are kept for the real output that comes with a window.
class AudioClip : public Asset {
 public:
  AudioClip(std::string name, float length, int channels, int frequency, std::string wav = {})
      : Asset(std::move(name)), length_(length), channels_(channels), frequency_(frequency), wav_(std::move(wav)) {}
  float length() const { return length_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return static_cast<int>(length_ * float(frequency_) + 0.5f); }
  const std::string& wavBytes() const { return wav_; }

  static bool Accepts(AssetKind k) { return k == AssetKind::Audio; }
  static std::shared_ptr<AudioClip> Decode(std::string name, std::string bytes, std::string* error);

 protected:
  void FreePayload() override { std::string().swap(wav_); }

 private:
  float length_;
  int channels_, frequency_;
  std::string wav_;
};

}  // namespace engine
