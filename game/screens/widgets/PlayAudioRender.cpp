/*
 * The PlayAudio forms ask IsVisible first and drop the sound when the object is not seen; nothing
 * is kept for later. Awake adds a mesh renderer when there is none, since without one IsVisible
 * would stay false.
 */
#include "game/screens/widgets/PlayAudioRender.h"

#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void PlayAudioRender::Awake() {
  if (!GetComponent<engine::Renderer>()) gameObject()->AddComponent<engine::MeshRenderer>();
}

bool PlayAudioRender::IsVisible() {
  const auto* renderer = GetComponent<engine::Renderer>();
  render = renderer && renderer->isVisible();
  return render;
}

void PlayAudioRender::PlayAudio(MusicEffType musicEff) {
  if (IsVisible()) FunctionMerge::PlayMusicEff(musicEff);
}

void PlayAudioRender::PlayAudio(MusicEffType musicEff, float value) {
  if (IsVisible()) FunctionMerge::PlayMusicEff(musicEff, value);
}

void PlayAudioRender::PlayAudio(const std::string& name, float value) {
  if (IsVisible()) FunctionMerge::PlayMusicEff(name, value);
}

}  // namespace Korvel
