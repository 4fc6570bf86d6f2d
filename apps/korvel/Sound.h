#pragma once
// The audio sink's plays heard through SDL2_mixer: each source's clip on a
// channel of its own (looping when the source loops), one-shots on free
// channels, at the volume the sink reports. With no sound device the window
// runs silent and says so once.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"

namespace korvel::window {

class Sound {
 public:
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  bool open() const { return open_; }

 private:
  void Hear(const engine::AudioPlay& p);
  Mix_Chunk* ChunkOf(const engine::AudioClip& clip);
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // by clip name
  std::map<std::string, int> channels_;       // a source's channel, by its name
};

}  // namespace korvel::window
