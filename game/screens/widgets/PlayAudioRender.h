#pragma once
// Plays sound effects for a scene agent only while its object is seen (in
// this engine: while the renderer on the same object is active and enabled,
// the visibility every town agent's sound goes by).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/music/MusicEffType.h"

namespace Korvel {

class PlayAudioRender : public engine::Component {
 public:
  PlayAudioRender() { DisableFrameCalls(); }
  std::string TypeName() const override { return "PlayAudioRender"; }

  MusicEffType musicType{};  // what the call without arguments plays
  bool render = false;       // the object is seen now (read at each call)

  // Makes sure the object has a renderer, so that its visibility is known.
  void Awake() override;
  bool IsVisible();

  void PlayAudio(MusicEffType musicEff);
  void PlayAudio(MusicEffType musicEff, float value);
  void PlayAudio() { PlayAudio(musicType); }
  void PlayAudio(const std::string& name, float value);
};

}  // namespace Korvel
