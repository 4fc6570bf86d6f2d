// Animation components as templates name them.
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine::detail {

void RegisterAnimComponents() {
  using R = ComponentRegistry;
  R::Register<Animator>("Animator", [](Animator& a, FieldIO& io) {
    // The controller is reached through a getter and a setter, so io works on a copy. The setter
    // runs only after a good read that changed the value, because it drops the current state, the
    // parameter values and the pending triggers.
    auto c = a.runtimeAnimatorController();
    io("controller", c);
    if (io.reading() && !io.failed() && c != a.runtimeAnimatorController()) a.setRuntimeAnimatorController(c);
    io("speed", a.speed);
    io.Enum("updateMode", a.updateMode,
            {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
  });
  R::Register<Animation>("Animation", [](Animation& a, FieldIO& io) {
    io("clips", a.clips);
    io("clip", a.clip);
    io("playAutomatically", a.playAutomatically);
  });
  // Both skeleton components share this one field list; a field added here is read and written for
  // each of them.
  auto skeletonFields = [](SkeletonAnimation& s, FieldIO& io) {
    io("skeletonData", s.skeletonData);
    io("initialSkinName", s.initialSkinName);
    io("startingAnimation", s.startingAnimation);
    io("startingLoop", s.startingLoop);
    io("timeScale", s.timeScale);
    io("unscaledTime", s.unscaledTime);
  };
  R::Register<SkeletonAnimation>("SkeletonAnimation", skeletonFields);
  // The wrapper captures the list by value, since the local is gone when the function returns.
  R::Register<SkeletonGraphic>("SkeletonGraphic", [skeletonFields](SkeletonGraphic& s, FieldIO& io) { skeletonFields(s, io); }, true);
}

}  // namespace engine::detail
