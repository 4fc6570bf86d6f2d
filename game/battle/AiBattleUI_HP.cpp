/*
 * Fits one of four bar looks to a battle unit and holds it over the unit's anchor. OnInit caches
 * the chosen pair of fill images in curHpFilled and curHpFilled2, and SetHp and DieHp later write
 * to that pair through Show, so OnInit has to come before the first hit. Update copies the
 * anchor's position each frame and leaves the bar where it is when there is no anchor.
 */
#include "game/battle/AiBattleUI_HP.h"

#include "engine/tween/Tweens.h"
#include "game/battle/AiBattle_Base.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/tables/sheets/StoreManagerSkill.h"

namespace Korvel {

namespace {
void Shown(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* g = obj.get()) g->SetActive(on);
}
// A list too short for the wanted side gives null, and SetSprite then keeps the sprite the image
// already has.
std::shared_ptr<engine::Sprite> Side(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, bool mine) {
  const size_t i = mine ? 0 : 1;
  return i < sprites.size() ? sprites[i] : nullptr;
}
void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::Image* i = image.get(); i && sprite) i->sprite = sprite;
}
}  // namespace

void AiBattleUI_HP::OnInit(AiBattle_Base* ai, BTargetType hptype, bool _boss) {
  boss = _boss;
  followPos = ai ? ai->uiPos.get() : nullptr;
  Shown(RoleHp, hptype == BTargetType::T_heroic);
  Shown(soldierHp, hptype == BTargetType::T_soldier);
  Shown(bossHp, hptype == BTargetType::T_monster && boss);
  Shown(mobsHp, hptype == BTargetType::T_monster && !boss);
  const bool mine = ai && ai->isMyHeroic;
  if (ai) {
    SetSprite(RoleHp_img, Side(roleHpUI, mine));
    SetSprite(RoleHp_img2, Side(roleHpUI, mine));
  }
  switch (hptype) {
    case BTargetType::T_monster:
      curHpFilled = boss ? bossHp_img.get() : mobsHp_img.get();
      curHpFilled2 = boss ? bossHp_img2.get() : mobsHp_img2.get();
      break;
    case BTargetType::T_soldier:
      curHpFilled = soldierHp_img.get();
      curHpFilled2 = soldierHp_img2.get();
      SetSprite(curHpFilled, Side(sodlierHpUI, mine));
      SetSprite(curHpFilled2, Side(sodlierHpUI, mine));
      break;
    case BTargetType::T_heroic:
      curHpFilled = RoleHp_img.get();
      curHpFilled2 = RoleHp_img2.get();
      break;
  }
  if (engine::Image* f = curHpFilled.get()) f->setFillAmount(1);
  if (engine::Image* f = curHpFilled2.get()) f->setFillAmount(1);
  if (engine::Transform* at = followPos.get()) transform()->setPosition(at->position());
  transform()->setLocalRotation(engine::Quaternion::identity());
  transform()->setLocalScale(engine::Vector3::one());
  Shown(playSkillAnimat, false);
  if (ai && hptype == BTargetType::T_heroic && skillIcon)
    FunctionMerge::HeroicSkillIcon(skillIcon.get(), StoreManagerSkill_DataGetter::GetDataBySameID(ai->m_RoleID, 0).Icon);
}

void AiBattleUI_HP::Show(float fill, int32_t hp, const char* state) {
  if (engine::Animator* a = animat.get()) a->Play(state, 0);
  // A living unit keeps a visible sliver: 3 of 100 HP comes in as 0.03 and is drawn as 0.1. An
  // exact 0 passes unchanged, so DieHp can empty the bar.
  if (fill > 0 && fill < 0.1f) fill = 0.1f;
  if (engine::Image* f = curHpFilled.get()) f->setFillAmount(fill);
  if (engine::Image* f = curHpFilled2.get()) engine::DOFillAmount(f, fill, 0.8f);
  // The boss's number comes from hp itself, so the raised minimum fill does not alter it.
  if (boss && bossHp_Text) bossHp_Text->text = GlobalFunction::NumberExtension(hp);
}

void AiBattleUI_HP::SetHp(float fill, int32_t hp) { Show(fill, hp, "show"); }
void AiBattleUI_HP::DieHp(float fill, int32_t hp) { Show(fill, hp, "BattleHpUI_OnHide"); }

void AiBattleUI_HP::PlaySkill() {
  if (engine::GameObject* flash = playSkillAnimat.get()) {
    // Switching off first restarts a flash that is still active from an earlier cast;
    // SetActive(true) alone would change nothing on an active object.
    flash->SetActive(false);
    flash->SetActive(true);
  }
}

void AiBattleUI_HP::Update() {
  if (engine::Transform* at = followPos.get()) transform()->setPosition(at->position());
}

}  // namespace Korvel
