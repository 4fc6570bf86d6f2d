#pragma once
// A room boss's reward box, standing at its room once the boss is beaten
// until the player claims it. Two box models come with the template: the
// first for rooms of odd index, the second for even ones.
#include <vector>
#include <cstdint>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Korvel {

class Area_Store;

class BossBox : public engine::Component {
 public:
  BossBox() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BossBox"; }

  std::vector<engine::Ref<engine::SkeletonAnimation>> box_spine;  // two models
  engine::Ref<Area_Store> room;                 // whose boss left the box
  engine::Ref<engine::Transform> curBoxModel;   // the parent of the model in use
  int32_t roomIndex = -1;                       // the index of room, kept for a box without its room

  // Shows the box of room index at the place where that room's mobs stood.
  void Init(int32_t index);
  void OpenBox();

 private:
  engine::SkeletonAnimation* Model() const {
    const size_t k = roomIndex % 2 == 1 ? 0 : 1;
    return k < box_spine.size() ? box_spine[k].get() : nullptr;
  }
};

}  // namespace Korvel
