/*
 * Plays the engine's audio events through SDL_mixer. Once the device is open, the constructor
 * registers Hear as the engine's output, and each event then arrives there. Decoded sounds are
 * cached by clip name, and channels_ links an engine channel to the mixer channel of its latest
 * Play. Without a device nothing is registered, and the destructor has nothing to undo.
 */
#include "Sound.h"

#include <cmath>

#include "engine/util/Log.h"

namespace korvel::window {

Sound::Sound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Warning(std::string("no sound device: the window runs silent (") + SDL_GetError() + ")");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(32);
  engine::AudioSink::SetOutput([this](const engine::AudioPlay& p) { Hear(p); });
}

Sound::~Sound() {
  if (!open_) return;
  // The callback holds this, so it is removed first. Playback is then halted before the chunks it
  // reads from are freed, and the device closes last.
  engine::AudioSink::SetOutput(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
}

Mix_Chunk* Sound::ChunkOf(const engine::AudioClip& clip) {
  auto it = chunks_.find(clip.name());
  if (it != chunks_.end()) return it->second;
  const std::string& wav = clip.wavBytes();
  Mix_Chunk* c = wav.empty() ? nullptr : Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  if (!c && !wav.empty()) engine::Log::Warning("cannot decode the sound " + clip.name() + ": " + Mix_GetError());
  // Null is stored for an empty or undecodable clip, so the decode and its warning happen once per
  // name.
  chunks_[clip.name()] = c;
  return c;
}

void Sound::Hear(const engine::AudioPlay& p) {
  using Kind = engine::AudioPlay::Kind;
  // The mixer's scale ends at 128: a play at 0.5 with the overall volume at 1 gives 64.
  const int volume = int(std::lround(p.volume * engine::AudioSink::volume() * MIX_MAX_VOLUME));
  auto own = channels_.find(p.channel);
  const int channel = own == channels_.end() ? -1 : own->second;
  switch (p.kind) {
    case Kind::Play:
    case Kind::OneShot: {
      Mix_Chunk* chunk = p.source ? ChunkOf(*p.source) : nullptr;
      // Leaves before the halt below, so a play without a usable sound does not cut off what is
      // already playing.
      if (!chunk) return;
      // A play replaces what its source played; one-shots mix over it.
      if (p.kind == Kind::Play && channel >= 0) Mix_HaltChannel(channel);
      // The first -1 asks for any free channel, and the call fails when all 32 are busy. The last
      // argument counts repeats: -1 loops without end, 0 plays once.
      const int on = Mix_PlayChannel(-1, chunk, p.kind == Kind::Play && p.loop ? -1 : 0);
      if (on < 0) return;
      Mix_Volume(on, volume);
      // A one-shot leaves no entry, so the channel of the source's last Play stays on record for
      // Pause, UnPause and Stop.
      if (p.kind == Kind::Play) channels_[p.channel] = on;
      break;
    }
    case Kind::Pause:
      if (channel >= 0) Mix_Pause(channel);
      break;
    case Kind::UnPause:
      if (channel >= 0) Mix_Resume(channel);
      break;
    case Kind::Stop:
      if (channel >= 0) Mix_HaltChannel(channel);
      channels_.erase(p.channel);
      break;
  }
}

}  // namespace korvel::window
