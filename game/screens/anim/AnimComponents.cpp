// The animation and dressing components screen and scene templates carry.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/screens/anim/ComAnima_UI.h"
#include "game/screens/anim/Followers.h"
#include "game/screens/anim/MotionTextConfig.h"
#include "game/screens/anim/OneShotSetters.h"
#include "game/screens/anim/RandAnim.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

// Ties the type name written in a template to its class and, where one is given, to the function
// that lists the fields a template can fill. Fields left out keep their defaults or are found at
// run time.
void RegisterScreenAnims() {
  ComponentRegistry::Register<Vt::ComAnima_UI>("Vt.ComAnima_UI", &Vt::ComAnima_UI::Fields);
  // The animation player is not listed, because Start looks it up on the same object.
  ComponentRegistry::Register<AutoRandAnimat>("AutoRandAnimat", [](AutoRandAnimat& a, FieldIO& io) { io("clipName", a.clipName); });
  ComponentRegistry::Register<RandAnimPlayer>("RandAnimPlayer", [](RandAnimPlayer& a, FieldIO& io) {
    io("clipName", a.clipName);
    io("eff", a.eff);
  });
  // The two gradient colours are not listed, so they start as white at the top and black at the
  // bottom.
  ComponentRegistry::Register<MotionTextConfig>("MotionTextConfig", [](MotionTextConfig& m, FieldIO& io) {
    io("useEffect", m.useEffect);
    io("effectColor", m.effectColor);
    io("effectDistance", m.effectDistance);
  });
  ComponentRegistry::Register<StreamlineUI>("StreamlineUI", [](StreamlineUI& s, FieldIO& io) {
    io("fllowTran", s.fllowTran);
    io.Enum("fllowType", s.fllowType, {std::pair{"sceneTrans", FllowType::sceneTrans}, std::pair{"UI", FllowType::UI}});
  });
  // Both fields matter: the follower stays still until show is true and pos is set.
  ComponentRegistry::Register<FollowObjUI>("FollowObjUI", [](FollowObjUI& f, FieldIO& io) {
    io("show", f.show);
    io("pos", f.pos);
  });
  ComponentRegistry::Register<PivotTools::LookAtCamera>("PivotTools.LookAtCamera");
  ComponentRegistry::Register<SetParticleUnscaledTime>("SetParticleUnscaledTime");
  ComponentRegistry::Register<SetBgAlpha>("SetBgAlpha", [](SetBgAlpha& s, FieldIO& io) { io("Bg_img", s.Bg_img); });
}

}  // namespace Korvel::GameComponents
