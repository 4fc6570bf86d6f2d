/*
 * Restarts a pooled amount popup, fades it when its clip asks for it and returns it to the pool
 * once it is invisible. OnInit sets begin, the clip's event starts the tween on alpha, and Update
 * watches that same alpha to know when to despawn.
 */
#include "game/screens/resgain/AddResAnim.h"

#include "engine/tween/Tweens.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

void AddResAnim::OnInit(int32_t id, const BigInt& num) {
  FunctionMerge::RewardIcon(iocn_img.get(), ResMoney_DataGetter::GetDataByID(id).MaxIcon);
  if (num_Text) num_Text->text = GlobalFunction::NumberExtension(num);
  transform()->setLocalScale(engine::Vector3::one());
  // A fade left over from an earlier use would pull the opacity down again, so it is stopped
  // before alpha goes back to 1.
  fade_.Kill();
  if (alpha) alpha->alpha = 1;
  begin = true;
  if (!anima) anima = GetComponent<engine::Animator>();
  if (anima) anima->Play("AddResAnima", 0, 0);
}

void AddResAnim::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.functionName != "FadeOut" || !alpha) return;
  fade_.Kill();
  // The fade follows the animator's clock, so a popup animated in unscaled time also fades while
  // game time stands still.
  const bool real = anima && anima->updateMode == engine::AnimatorUpdateMode::UnscaledTime;
  fade_ = engine::DOFade(alpha.get(), 0, e.floatParameter).SetEase(engine::Ease::Linear).SetUpdate(real).SetTarget(this);
}

void AddResAnim::Update() {
  if (!begin) return;
  if (!alpha || alpha->alpha <= 0) {
    begin = false;
    FunctionMerge::Despawn(gameObject());
  }
}

}  // namespace Korvel
