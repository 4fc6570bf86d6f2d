#pragma once
// Puts the standard hero events onto a model's clips with each hero's
// timings (once per hero id, since the clips are shared), and finds an
// object's position in an array.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"

namespace Korvel {

class SetHeroicAnimatEvent {
 public:
  SetHeroicAnimatEvent() = delete;

  static std::vector<int>& alreadyRoleId();

  // Adds an event at time to the clip, named eventName (or the clip's name
  // when empty); nothing without the clip.
  static void AddAnimationEvent(engine::Animation* animation, const std::string& clipName, float time,
                                const std::string& eventName);
  static void AddAnimationEvent(int heroId, engine::Animation* animation);

  template <class T, class U>
  static int GetIndex(const std::vector<T>& array, const U& obj) {
    for (size_t i = 0; i < array.size(); ++i)
      if (array[i] == obj) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace Korvel
