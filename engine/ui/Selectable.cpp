/*
 * Answers whether a control reacts right now, walking up from its own object through the canvas
 * groups above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (Transform* t = transform(); t; t = t->parent()) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (g && g->enabled()) {
      if (!g->interactable) return false;
      // This group's own switch has been tested; groups further up no longer count.
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

}  // namespace engine
