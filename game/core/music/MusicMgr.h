#pragma once
// All sound of the game through three sources of its own (background music,
// effects, screen sounds) plus sources callers hand in for positional effects.
// Clips load from the bundles on first use and stay cached; the player's music
// and effects switches decide what is heard.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/music/MusicEffType.h"
#include "game/core/singleton/Singleton.h"
#include "game/tables/sheets/MusicFile.h"

namespace Korvel {

class MusicMgr : public Singleton<MusicMgr> {
 public:
  std::string TypeName() const override { return "MusicMgr"; }

  engine::Ref<engine::AudioSource> defaultBGAudioSource;
  engine::Ref<engine::AudioSource> defaultEffectAudioSource;
  engine::Ref<engine::AudioSource> openUIAudioSource;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> allMusicDictionary;
  std::vector<engine::Ref<engine::AudioSource>> allEffectAudioSourceList;
  std::vector<MusicFile_PropertyBase> PZBMusic_proper;
  bool isPauseBG = false;
  bool isPauseEffect = false;

  bool IsPauseBG() const { return isPauseBG; }
  void SetIsPauseBG(bool v) { isPauseBG = v; }

  void Init();
  void PreLoadClip();
  // The cached clip, else loaded from the bundle of that name; none (logged) when missing.
  std::shared_ptr<engine::AudioClip> LoadClip(const std::string& audioName);

  void PlayMusicBG(MusicEffType _type);
  void PlayMusicBG(const std::string& audioName, bool loop);
  void PlayMusicBG(const std::string& audioName, float volume, bool loop);
  void PlayPanelMusic(MusicEffType _type);
  void StopPanelMusic();
  void PlayMusicEff(MusicEffType _type);
  void PlayMusicEff(MusicEffType _type, float value);
  void PlayMusicEff(const std::string& soundName, float volume);
  // Ignores the effects switch; nothing while effects are paused.
  void PlayMusicEff(const std::string& audioName, engine::AudioSource* otherAudioSource, bool loop, float pitch);

  void PauseBG();
  void ResumBG();
  void PauseEffect();
  void ResumEffect();
  void PauseAll();
  void ResumAll();
  void RestartMusic();

 private:
  bool MusicOn() const;
  bool EffectOn() const;
  bool KnownRow(MusicEffType type) const;
  engine::AudioSource* MakeSource(const char* name);
};

}  // namespace Korvel
