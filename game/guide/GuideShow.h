#pragma once
// Shows or hides a part of the guide's templates; a part the template lacks
// (or that was destroyed) is skipped.
#include "engine/core/GameObject.h"

namespace Korvel::GuideShow {

inline void SetShown(engine::GameObject* obj, bool on) {
  if (engine::Alive(obj)) obj->SetActive(on);
}

template <class C>
void SetShown(const engine::Ref<C>& part, bool on) {
  if (C* p = part.get()) SetShown(p->gameObject(), on);
}

inline void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) { SetShown(obj.get(), on); }

}  // namespace Korvel::GuideShow
