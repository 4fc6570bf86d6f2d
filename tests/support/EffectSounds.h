#pragma once
// Effect sounds heard by kind: the music manager gets its sources and a
// sound table whose row for each MusicEffType names a clip after the kind's
// number, every clip at hand. Needs a save with the effects switch on.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/music/MusicMgr.h"

namespace korvel::test {

inline std::string EffectClip(Korvel::MusicEffType type) { return "effect_" + std::to_string(static_cast<int>(type)); }

inline void HearEffectSounds() {
  Korvel::MusicMgr& music = *Korvel::MusicMgr::Ins();
  if (!music.defaultEffectAudioSource) music.Init();
  music.PZBMusic_proper.clear();
  for (int i = 0; i <= static_cast<int>(Korvel::MusicEffType::M_new_Role); ++i) {
    Korvel::MusicFile_PropertyBase row;
    row.SoundFile = EffectClip(static_cast<Korvel::MusicEffType>(i));
    row.Volume = 1;
    music.PZBMusic_proper.push_back(row);
    music.allMusicDictionary[row.SoundFile] = std::make_shared<engine::AudioClip>(row.SoundFile, 0.1f, 1, 8000);
  }
  engine::AudioSink::Clear();
}

// How often the effect of that kind was played since HearEffectSounds.
inline int TimesHeard(Korvel::MusicEffType type) {
  int n = 0;
  for (const engine::AudioPlay& p : engine::AudioSink::Records())
    if (p.kind == engine::AudioPlay::Kind::OneShot && p.clip == EffectClip(type)) ++n;
  return n;
}

}  // namespace korvel::test
