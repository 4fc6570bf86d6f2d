/*
 * Builds the cheat buttons once, in Awake, from the registry's list; a cheat registered after that
 * gets no button on this page.
 */
#include "game/core/develop/DevelopBtnPanel.h"

#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/develop/DevelopBtnResgiter.h"

namespace Korvel {

void DevelopBtnPanel::Awake() {
  if (!btnTemplate) return;
  for (const auto& [name, action] : DevelopBtnResgiter::GetDevelopResgiterBtnDic()) {
    engine::GameObject* btn = engine::Instantiate(btnTemplate.get(), btnParentTrans.get());
    if (!btn) continue;
    engine::Transform* t = btn->transform();
    t->setLocalPosition(engine::Vector3::zero());
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale(engine::Vector3::one());
    // The label is looked for on the first child only; a template without one still gives a
    // working button.
    if (t->childCount() > 0)
      if (auto* label = t->GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->text = name;
    if (auto* button = btn->GetComponent<engine::Button>()) button->onClick.AddListener(action);
    // Switched on last, when label and action are in place.
    btn->SetActive(true);
  }
}

}  // namespace Korvel
