// The effect and self-ending components with the fields templates set.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/effects/AutoDespawn.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/effects/ButtonClick.h"
#include "game/core/effects/ClipAnimations.h"
#include "game/core/effects/ParticleEffects.h"
#include "game/core/effects/ShaderAnimations.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/effects/SpriteAnimations.h"
#include "game/core/effects/TextGradient.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

namespace {

// Fields shared by the sprite-frame components: UIAnimation and UISpriteAnimation both pass
// through here, so a key added here reaches both.
void FrameFields(SpriteFrames& a, FieldIO& io) {
  io("SpriteArray", a.SpriteArray);
  io("m_sep", a.m_sep);
  io("isLoop", a.isLoop);
}

// A vertex colour as templates write colours.
void Colour32(FieldIO& io, const char* key, engine::Color32& c) {
  // The field is exchanged as an engine::Color, so the bytes are converted first; the same call
  // serves reading and writing, with the current colour as the starting value.
  engine::Color value = engine::Color::FromBytes(c.r, c.g, c.b, c.a);
  io(key, value);
  // Only a successful read changes c; writing or a failed read leaves the bytes untouched.
  if (io.reading() && !io.failed()) c = engine::Color32::From(value);
}

}  // namespace

// Binds each component's name to a function that lists its template fields. The keys must stay
// spelled as the templates have them, odd spellings included, since they link stored data to
// members. Working state such as curTime or isPlaying is left out, because the components set it
// at run time.
void RegisterEffects() {
  ComponentRegistry::Register<PlayOncePartice>("PlayOncePartice", [](PlayOncePartice& p, FieldIO& io) {
    io("randomMin", p.randomMin);
    io("randomMax", p.randomMax);
    // Start copies this into recordStopTime, the countdown that Update uses.
    io("stopTime", p.stopTime);
  });
  // No fields: the clip name comes from code through Init.
  ComponentRegistry::Register<PlayOnecAnim>("PlayOnecAnim");
  ComponentRegistry::Register<SwitchTwoAnimation>("SwitchTwoAnimation", [](SwitchTwoAnimation& s, FieldIO& io) {
    // Awake hands both names to Init; an empty attckClipName leaves the component inert.
    io("idleClipName", s.idleClipName);
    io("attckClipName", s.attckClipName);
  });
  ComponentRegistry::Register<UIAnimation>("UIAnimation", [](UIAnimation& a, FieldIO& io) { FrameFields(a, io); }, true);
  ComponentRegistry::Register<UISpriteAnimation>("UISpriteAnimation", [](UISpriteAnimation& a, FieldIO& io) {
    FrameFields(a, io);
    io("abName", a.abName);
  });
  ComponentRegistry::Register<UpDownAnim>("UpDownAnim");
  ComponentRegistry::Register<ParticleSpeedController>("ParticleSpeedController",
                                                       [](ParticleSpeedController& c, FieldIO& io) {
                                                         // SetSpeed, called from Awake, clamps the value to
                                                         // 0.1 to 10, so 20 plays at 10.
                                                         io("playbackSpeed", c.playbackSpeed);
                                                         io("playOnAwake", c.playOnAwake);
                                                       });
  ComponentRegistry::Register<SecqueAnimation>("SecqueAnimation", [](SecqueAnimation& s, FieldIO& io) {
    io("rol", s.rol);
    io("col", s.col);
    io("speed", s.speed);
    // May be left unset: Start then takes the renderer on the same object.
    io("spriteRenderer", s.spriteRenderer);
    io("playMaterial", s.playMaterial);
    io("pauseMaterial", s.pauseMaterial);
  });
  ComponentRegistry::Register<TextGradient>("TextGradient", [](TextGradient& g, FieldIO& io) {
    Colour32(io, "topColor", g.topColor);
    Colour32(io, "bottomColor", g.bottomColor);
  }, true);
  ComponentRegistry::Register<SpineHelp_SkeletonGraphic>("SpineHelp_SkeletonGraphic",
                                                         [](SpineHelp_SkeletonGraphic& s, FieldIO& io) {
                                                           io("spineAssetBundleName", s.spineAssetBundleName);
                                                           io("spineAssetName", s.spineAssetName);
                                                           io("m_autoLoadSpine", s.m_autoLoadSpine);
                                                         }, true);
  // Before a template sets it, hideTime is 1 s here and 3 s for AutoHide_Alpha, from their
  // constructors.
  ComponentRegistry::Register<AutoHide>("AutoHide", [](AutoHide& h, FieldIO& io) { io("hideTime", h.hideTime); });
  ComponentRegistry::Register<AutoHide_Alpha>("AutoHide_Alpha", [](AutoHide_Alpha& h, FieldIO& io) { io("hideTime", h.hideTime); });
  ComponentRegistry::Register<AutoHide_Anykey>("AutoHide_Anykey");
  ComponentRegistry::Register<AutoShow>("AutoShow", [](AutoShow& s, FieldIO& io) {
    io("hideTime", s.hideTime);
    // OnHide looks for a CanvasGroup on the object when this is unset.
    io("uiAlpha", s.uiAlpha);
  });
  ComponentRegistry::Register<AutoDespawn>("AutoDespawn", [](AutoDespawn& d, FieldIO& io) { io("DespawnTime", d.DespawnTime); });
  // SetAutoDespawn overwrites this time whenever it arms the countdown.
  ComponentRegistry::Register<AutoDespawn_Action>("AutoDespawn_Action",
                                                  [](AutoDespawn_Action& d, FieldIO& io) { io("DespawnTime", d.DespawnTime); });
  ComponentRegistry::Register<ButtonClick>("ButtonClick", [](ButtonClick& b, FieldIO& io) {
    io("TimeInterval", b.TimeInterval);
    // Release writes this scale on every enable, so it has to match the button's resting scale.
    io("TranScalingOriginal", b.TranScalingOriginal);
    io("TranScalingExpect", b.TranScalingExpect);
  }, true);
}

}  // namespace Korvel::GameComponents
