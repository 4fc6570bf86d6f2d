/*
 * Clones the target button under this holder, counts down the clone's lifetime in Update, then
 * gives the holder back to its pool and destroys the clone.
 */
#include "game/screens/resgain/GoldPanelResBtnIcon.h"

#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void GoldPanelResBtnIcon::SetResBtn(engine::Transform* target) {
  // The holder can get a new target while an earlier copy is still there; without this that copy
  // would stay under it.
  if (engine::GameObject* old = btnTrans.get()) engine::Destroy(old);
  btnTrans = engine::Alive(target) ? engine::Instantiate(target->gameObject(), transform()) : nullptr;
  if (engine::GameObject* copy = btnTrans.get()) copy->transform()->setLocalPosition(engine::Vector3::zero());
  despawnDowntime = kLife;
  begin = true;
}

void GoldPanelResBtnIcon::Update() {
  if (!begin) return;
  despawnDowntime -= engine::Time::deltaTime();
  if (despawnDowntime >= 0) return;
  begin = false;
  FunctionMerge::Despawn(gameObject());
  if (engine::GameObject* copy = btnTrans.get()) engine::Destroy(copy);
  btnTrans = nullptr;
}

}  // namespace Korvel
