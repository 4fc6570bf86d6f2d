#pragma once
// Plays a sound effect only while the renderer on the same object is on
// screen (headless: while it is active and enabled).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

class PlayAudioRender : public engine::Component {
 public:
  PlayAudioRender() { DisableFrameCalls(); }
  std::string TypeName() const override { return "PlayAudioRender"; }

  bool IsVisible() const {
    const auto* renderer = GetComponent<engine::Renderer>();
    return renderer && renderer->isVisible();
  }
  void PlayAudio(const std::string& name, float volume) {
    if (IsVisible()) FunctionMerge::PlayMusicEff(name, volume);
  }
};

}  // namespace Korvel
