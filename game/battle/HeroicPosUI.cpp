/*
 * Draws one lineup slot and keeps the level badge over the hero standing in it. OnInit must come
 * first, as it stores the badge's resting place; SetHeroic then fills or empties the slot, and
 * LateUpdate moves the badge while a hero is held.
 */
#include "game/battle/HeroicPosUI.h"

#include "engine/ui/Button.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

namespace {
void Shown(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

// An index outside Bg_sprite, negative ones included, keeps the old sprite, but the background is
// still switched on.
void HeroicPosUI::Look(int sprite) {
  engine::Image* bg = Bg.get();
  if (!bg) return;
  if (static_cast<size_t>(sprite) < Bg_sprite.size()) bg->sprite = Bg_sprite[static_cast<size_t>(sprite)];
  bg->gameObject()->SetActive(true);
}

void HeroicPosUI::OnInit() {
  ai_Heroic_ = nullptr;
  Look(0);
  // This is the position SetHeroic(nullptr) restores, so it has to be read before the badge
  // follows a hero.
  if (BattleLvUI) BattleLvUI_pos = BattleLvUI->localPosition();
  Shown(move_ui.get(), false);
  Shown(BattleLvUI ? BattleLvUI->gameObject() : nullptr, false);
  if (engine::Button* up = canUp_obj ? canUp_obj->GetComponent<engine::Button>() : nullptr) {
    // Clearing first keeps a repeated OnInit from opening the screen twice per tap.
    up->onClick.RemoveAllListeners();
    // The listener holds a Ref, not a bare this, and does nothing once the Ref is empty.
    engine::Ref<HeroicPosUI> self = this;
    up->onClick.AddListener([self] {
      if (HeroicPosUI* w = self.get()) w->OnClickCanUp();
    });
  }
}

void HeroicPosUI::OnClickCanUp() {
  if (AiBattle_ShopManager* hero = ai_Heroic_.get())
    FunctionMerge::ShowUI<ManagerDataPanel>(std::make_shared<ManagerDataPanelData>(hero->m_RoleID, nullptr));
}

void HeroicPosUI::SetHeroic(AiBattle_ShopManager* hero) {
  ai_Heroic_ = hero;
  engine::Transform* badge = BattleLvUI.get();
  Shown(badge ? badge->gameObject() : nullptr, hero != nullptr);
  if (hero) {
    Shown(canUp_obj.get(), hero->isCanUp);
    if (engine::Text* text = lv_text.get())
      text->text = "LV. " + std::to_string(hero->heroicRoleSave ? hero->heroicRoleSave->Level : 0);
    Look(3);
    if (badge && hero->uiPos) badge->setPosition(hero->uiPos->position());
    if (ComSprite* job = heroJobIcon.get()) job->SetSprite(hero->heroic_Proper.CombatType - 1);
  } else {
    Shown(canUp_obj.get(), false);
    Look(0);
    if (badge) {
      // Reparenting without keeping the world position comes first, since the stored position is
      // local to this widget.
      badge->SetParent(transform(), false);
      badge->setLocalPosition(BattleLvUI_pos);
    }
  }
}

void HeroicPosUI::BeginBattle() {
  Shown(Bg ? Bg->gameObject() : nullptr, false);
  Shown(BattleLvUI ? BattleLvUI->gameObject() : nullptr, false);
}

void HeroicPosUI::LateUpdate() {
  AiBattle_ShopManager* hero = ai_Heroic_.get();
  if (hero && hero->uiPos && BattleLvUI) BattleLvUI->setPosition(hero->uiPos->position());
}

}  // namespace Korvel
