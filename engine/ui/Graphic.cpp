/*
 * Looks upwards through the hierarchy afresh on each call, so reparenting a control needs no
 * refresh here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return FastCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

float Graphic::EffectiveAlpha() const {
  float a = color.a;
  for (Transform* t = transform(); t; t = t->parent()) {
    CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (g && g->enabled()) {
      a *= g->alpha;
      // This group's own alpha has already counted: 0.5 under such a group at 0.5 gives 0.25,
      // whatever lies above.
      if (g->ignoreParentGroups) break;
    }
  }
  return a;
}

}  // namespace engine
