#pragma once
// The amount popup of a resource burst: the resource's big icon and the
// amount, played by its animation "AddResAnima", whose fade brings the
// opacity group to 0; then it returns itself to the pool.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"

namespace Korvel {

class AddResAnim : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  std::string TypeName() const override { return "AddResAnim"; }

  engine::Ref<engine::Image> iocn_img;
  engine::Ref<engine::Text> num_Text;
  engine::Ref<engine::CanvasGroup> alpha;
  engine::Ref<engine::Animator> anima;  // found on first use
  bool begin = false;

  void OnInit(int32_t id, const BigInt& num);
  void Update() override;
  // The clip's "FadeOut" event fades the group to 0 in its float seconds.
  void OnAnimationEvent(const engine::AnimationEvent& e) override;

 private:
  engine::Tween fade_;
};

}  // namespace Korvel
