#pragma once
// One revealed card of the divination: it plays its opening animation (the
// chosen card larger, with its rotating background), turns its prize face up
// at the animation's "Open" event and then loops its idle animation. Card 0's
// reveal ends the screen's opening.
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

struct AwardMsg;

class GiftItem : public engine::Component {
 public:
  std::string TypeName() const override { return "GiftItem"; }

  engine::Ref<engine::Text> count_Text;
  engine::Ref<engine::GameObject> iconBg, rotaBg_obj;
  engine::Ref<engine::Image> iconBtn;
  engine::Ref<engine::SkeletonGraphic> spine;
  float waitPlayAgain_chose = 2.66f;
  int index = 0;
  bool choose = false;

  void OnStart(const AwardMsg& award, int index, bool choose);
  void OpenBox(engine::TrackEntry& entry, const engine::AnimationEvent& e);
  void ShowShdowImag(bool) {}
  // Plays an animation on track 0; the graphic takes its data first if it
  // has not yet (a card made while its group was hidden has not woken).
  void Play(const std::string& animation, bool loop);

  static void Fields(GiftItem& g, engine::FieldIO& io);

 private:
  bool listening_ = false;
};

}  // namespace Korvel
