/*
 * Plays sounds through audio sources that Init creates as children of the manager's own object. A
 * call by type goes from the enum value to a table row, then through the clip cache to a source; a
 * call by name skips the table. Init has to run first, since it makes the sources and fills the
 * table. The player's switches live in the save and are read when needed, while the pause flags
 * are kept here. Effect sources share one list so that pausing and resuming can reach them
 * together.
 */
#include "game/core/music/MusicMgr.h"

#include "engine/util/Log.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/extensions/TransformExtension.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {
// Null while no save is loaded or the save has no settings; both switches then count as off.
const GameSetting* Switches() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->gameSettingSave.get() : nullptr;
}
}  // namespace

bool MusicMgr::MusicOn() const {
  const GameSetting* s = Switches();
  return s && s->isMusicOn;
}

bool MusicMgr::EffectOn() const {
  const GameSetting* s = Switches();
  return s && s->isEffectOn;
}

// Guards the indexing of the table. Before Init the table is empty, so each type is unknown and
// calls by type return without playing.
bool MusicMgr::KnownRow(MusicEffType type) const {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(PZBMusic_proper.size());
}

engine::AudioSource* MusicMgr::MakeSource(const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name, transform());
  TransformExtension::LocalIdentity(child->transform());
  engine::AudioSource* source = child->AddComponent<engine::AudioSource>();
  // Sources stay silent until a play call gives them a clip.
  source->playOnAwake = false;
  return source;
}

void MusicMgr::Init() {
  engine::AudioSource* bg = MakeSource("DefaultBG_Audio");
  bg->loop = true;
  engine::AudioSource* effect = MakeSource("DefaultEffect_Audio");
  effect->loop = false;
  engine::AudioSource* ui = MakeSource("UI_Audio");
  ui->loop = false;
  ui->pitch = 1;
  defaultBGAudioSource = bg;
  defaultEffectAudioSource = effect;
  openUIAudioSource = ui;
  // The default effect source joins the list here because the play path adds only sources handed
  // in by callers.
  allEffectAudioSourceList.emplace_back(effect);
  // Keeps the manager's object, and with it the child sources, alive across scene loads.
  engine::DontDestroyOnLoad(gameObject());
  PZBMusic_proper = MusicFile_DataGetter::GetArray();
}

void MusicMgr::PreLoadClip() { LoadClip("click"); }

// The name serves as both arguments of the load and as the cache key. A failure is not cached, so
// the next request tries the load again and logs again if it fails.
std::shared_ptr<engine::AudioClip> MusicMgr::LoadClip(const std::string& audioName) {
  if (auto it = allMusicDictionary.find(audioName); it != allMusicDictionary.end()) return it->second;
  auto clip = AssetMgr::Ins()->LoadAsset<engine::AudioClip>(audioName, audioName);
  if (!clip) {
    engine::Log::Error("加载音效失败：" + audioName);
    return nullptr;
  }
  allMusicDictionary.emplace(audioName, clip);
  return clip;
}

void MusicMgr::PlayMusicBG(MusicEffType _type) {
  if (!KnownRow(_type)) return;
  PlayMusicBG(PZBMusic_proper[static_cast<size_t>(_type)].SoundFile, true);
}

void MusicMgr::PlayMusicBG(const std::string& audioName, bool loop) {
  engine::AudioSource* bg = defaultBGAudioSource.get();
  // Switched-off music is muted rather than skipped: the track is still assigned and started, so a
  // later volume change can make it audible.
  if (bg) bg->setVolume(MusicOn() ? 1.0f : 0.0f);
  auto clip = LoadClip(audioName);
  if (!bg) {
    engine::Log::Error("找不到默认播放源！");
    return;
  }
  bg->loop = loop;
  bg->clip = clip;
  // During a pause the new clip is assigned but not started.
  if (isPauseBG) {
    bg->Pause();
  } else {
    bg->Play();
  }
}

void MusicMgr::PlayMusicBG(const std::string& audioName, float volume, bool loop) {
  PlayMusicBG(audioName, loop);
  // Must follow the call above, which sets the volume to 1 or 0 and would overwrite this one.
  if (engine::AudioSource* bg = defaultBGAudioSource.get()) bg->setVolume(MusicOn() ? volume : 0.0f);
}

// Uses the separate screen source, so StopPanelMusic can cut these sounds without touching other
// effects. The effects pause flag is not consulted here.
void MusicMgr::PlayPanelMusic(MusicEffType _type) {
  if (!EffectOn() || !KnownRow(_type)) return;
  engine::AudioSource* ui = openUIAudioSource.get();
  if (!ui) return;
  const MusicFile_PropertyBase& row = PZBMusic_proper[static_cast<size_t>(_type)];
  ui->setVolume(row.Volume);
  auto clip = LoadClip(row.SoundFile);
  ui->clip = clip;
  ui->PlayOneShot(clip);
}

void MusicMgr::StopPanelMusic() {
  if (engine::AudioSource* ui = openUIAudioSource.get()) ui->Stop();
}

void MusicMgr::PlayMusicEff(MusicEffType _type) {
  if (!EffectOn() || !KnownRow(_type)) return;
  const MusicFile_PropertyBase& row = PZBMusic_proper[static_cast<size_t>(_type)];
  // The shared overload below takes no volume, so it has to be set on the source beforehand.
  if (engine::AudioSource* effect = defaultEffectAudioSource.get()) effect->setVolume(row.Volume);
  PlayMusicEff(row.SoundFile, nullptr, false, 1);
}

void MusicMgr::PlayMusicEff(MusicEffType _type, float value) {
  if (!EffectOn() || !KnownRow(_type)) return;
  if (engine::AudioSource* effect = defaultEffectAudioSource.get()) effect->setVolume(value);
  PlayMusicEff(PZBMusic_proper[static_cast<size_t>(_type)].SoundFile, nullptr, false, 1);
}

void MusicMgr::PlayMusicEff(const std::string& soundName, float volume) {
  if (!EffectOn()) return;
  if (engine::AudioSource* effect = defaultEffectAudioSource.get()) effect->setVolume(volume);
  PlayMusicEff(soundName, nullptr, false, 1);
}

// Common end of the effect overloads. A null otherAudioSource selects the default effect source; a
// source passed in keeps its own volume, as only clip, loop and pitch are written.
void MusicMgr::PlayMusicEff(const std::string& audioName, engine::AudioSource* otherAudioSource, bool loop, float pitch) {
  if (isPauseEffect) return;
  auto clip = LoadClip(audioName);
  engine::AudioSource* source = otherAudioSource ? otherAudioSource : defaultEffectAudioSource.get();
  if (!source) return;
  if (!otherAudioSource && !clip) engine::Log::Error(audioName);
  source->clip = clip;
  source->loop = loop;
  source->pitch = pitch;
  source->PlayOneShot(clip);
  if (otherAudioSource) {
    bool listed = false;
    // A source used repeatedly is listed once, so pausing and resuming handle it once.
    for (const auto& s : allEffectAudioSourceList) listed = listed || s.get() == otherAudioSource;
    if (!listed) allEffectAudioSourceList.emplace_back(otherAudioSource);
  }
}

void MusicMgr::PauseBG() {
  if (engine::AudioSource* bg = defaultBGAudioSource.get()) bg->Pause();
  isPauseBG = true;
}

void MusicMgr::ResumBG() {
  if (engine::AudioSource* bg = defaultBGAudioSource.get()) {
    bg->setVolume(MusicOn() ? 1.0f : 0.0f);
    bg->UnPause();
  }
  isPauseBG = false;
}

// The flag also blocks effects requested during the pause; they are dropped, not queued.
void MusicMgr::PauseEffect() {
  for (const auto& s : allEffectAudioSourceList)
    if (engine::AudioSource* source = s.get()) source->Pause();
  isPauseEffect = true;
}

void MusicMgr::ResumEffect() {
  // Resuming rereads the switch, so a change made during the pause takes effect now, and volumes
  // set by earlier plays are replaced by 1 or 0.
  const float volume = EffectOn() ? 1.0f : 0.0f;
  if (engine::AudioSource* effect = defaultEffectAudioSource.get()) effect->setVolume(volume);
  for (const auto& s : allEffectAudioSourceList)
    if (engine::AudioSource* source = s.get()) {
      source->UnPause();
      source->setVolume(volume);
    }
  isPauseEffect = false;
}

void MusicMgr::PauseAll() {
  PauseEffect();
  PauseBG();
}

void MusicMgr::ResumAll() {
  ResumBG();
  for (const auto& s : allEffectAudioSourceList)
    if (engine::AudioSource* source = s.get()) {
      source->UnPause();
      source->setVolume(EffectOn() ? 1.0f : 0.0f);
    }
  isPauseEffect = false;
}

void MusicMgr::RestartMusic() { allEffectAudioSourceList.clear(); }

}  // namespace Korvel
