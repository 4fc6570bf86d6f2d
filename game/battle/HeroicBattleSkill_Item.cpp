/*
 * Binds a button to a unit's hero and redraws it by polling that hero's cooldown each frame.
 * OnInit stores the link both ways and must run before the button can do anything, since Update
 * and OnClick return at once without a hero. From then on Update moves the button between counting
 * down and ready, and OnClick hands the cast to the hero and switches to the casting look.
 * SkillOver and OnDeath bring back the resting look, in grey if the hero is dead.
 */
#include "game/battle/HeroicBattleSkill_Item.h"

#include "engine/tween/Tweens.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/NumberFormat.h"
#include "game/screens/widgets/ComButton.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerSkill.h"

namespace Korvel {

namespace {
// The cooldown the hero holds while its skill runs.
constexpr float kCastingCd = 100;
// The ready look: scale, height above the resting position, and seconds the growth takes.
constexpr float kReadyScale = 1.1f;
constexpr float kReadyLift = 25;
constexpr float kReadySeconds = 0.3f;

void Fill(engine::Image* image, float amount) {
  if (image) image->setFillAmount(amount);
}
}  // namespace

void HeroicBattleSkill_Item::Start() {
  if (clickBtn) clickBtn->onClick.AddListener([this] { OnClick(); });
}

void HeroicBattleSkill_Item::ShowPortrait(bool portrait) {
  if (roleIcon_img) roleIcon_img->gameObject()->SetActive(portrait);
  if (skillIcon_img) skillIcon_img->gameObject()->SetActive(!portrait);
}

// Undoes the growth and lift of the ready look; x is kept, so the button holds its place in the
// row.
void HeroicBattleSkill_Item::Rest() {
  if (!bg_trans) return;
  bg_trans->setLocalScale({1, 1, 1});
  bg_trans->setAnchoredPosition({bg_trans->anchoredPosition().x, 0});
}

// Also resets everything an earlier fight may have left, such as a grey portrait or a hidden
// cooldown text. A null unit gives a blank button that can't be tapped.
void HeroicBattleSkill_Item::OnInit(const std::shared_ptr<BattleUnit>& unit) {
  battleUnit = unit;
  ai = unit ? unit->Ai_heroic.get() : nullptr;
  if (AiBattle_ShopManager* hero = ai.get()) {
    hero->uiItem = this;
    hero->battleSkill_ItemUI = this;
    const StoreManager_PropertyBase& row = StoreManager_DataGetter::GetDataByID(hero->battleInfo.id);
    // Combat types count from 1 and the icons from 0. A type of 0 wraps to a huge index, fails the
    // size check and leaves the icon as it was.
    const size_t job = static_cast<size_t>(row.CombatType - 1);
    if (jobIcon_img && job < jobSpirte_normal.size()) jobIcon_img->sprite = jobSpirte_normal[job];
    FunctionMerge::RoleIcon108x108(roleIcon_img.get(), "role108x108_" + row.iconIndex);
    FunctionMerge::HeroicSkillIcon(skillIcon_img.get(), StoreManagerSkill_DataGetter::GetDataBySameID(hero->battleInfo.id, 0).Icon);
  }
  if (roleIcon_img) ImageExtension::SetSpriteNormal(roleIcon_img.get());
  ShowPortrait(true);
  // The fill must start below 1, or Update would never see the change to ready.
  Fill(CDfilled_Fill.get(), 0);
  Fill(CDfilled2_Fill.get(), 0);
  if (CD_text) {
    CD_text->text.clear();
    CD_text->gameObject()->SetActive(true);
  }
  if (waitChoseBg) waitChoseBg->SetMaxLevSprite();
  Rest();
  if (clickBtn) clickBtn->interactable = false;
}

void HeroicBattleSkill_Item::Update() {
  AiBattle_ShopManager* hero = ai.get();
  // Nothing is redrawn after death, so the look set by OnDeath stays.
  if (!hero || hero->battleState() == BattleState::Ai_Death) return;
  const float cd = hero->battleInfo.skillCd;
  // The fill doubles as a marker: it is set to 1 inside, so this block runs once per cooldown and
  // not on each ready frame.
  if (CDfilled_Fill && CDfilled_Fill->fillAmount() < 1 && cd <= 0) {
    // Just became ready: the body grows and rises.
    if (waitChoseBg) {
      waitChoseBg->SetNormal();
      waitChoseBg->SetNativeSize();
    }
    Fill(CDfilled_Fill.get(), 1);
    Fill(CDfilled2_Fill.get(), 0);
    if (bg_trans) {
      engine::DOScale(bg_trans.get(), kReadyScale, kReadySeconds);
      bg_trans->setAnchoredPosition({bg_trans->anchoredPosition().x, kReadyLift});
    }
    if (CD_text) CD_text->text.clear();
  }
  if (cd <= 0) {
    // Set again on every ready frame, so OnClick can't rely on the button being off and checks the
    // hero's state itself.
    if (clickBtn) clickBtn->interactable = true;
    return;
  }
  if (cd > kCastingCd) {
    Fill(CDfilled_Fill.get(), 1);
    Fill(CDfilled2_Fill.get(), 0);
    if (CD_text) CD_text->text.clear();
    return;
  }
  const float max = hero->battleInfo.skillCd_max;
  // A maximum of 0 would divide by zero, so it counts as nothing elapsed. With 3 of 12 seconds
  // left, elapsed is 0.75, the fills are 0.75 and 0.25, and the text reads 3.0s.
  const float elapsed = max > 0 ? 1 - cd / max : 0;
  Fill(CDfilled_Fill.get(), elapsed);
  Fill(CDfilled2_Fill.get(), 1 - elapsed);
  if (CD_text) CD_text->text = NumberFormat::FormatFloat(cd, "0.0") + "s";
  ShowPortrait(true);
}

void HeroicBattleSkill_Item::OnClick() {
  AiBattle_ShopManager* hero = ai.get();
  // Its fight over (the wait before the result shows), the button casts nothing.
  if (!hero || !HeroicBattleMgr::BeginSceneBattle()) return;
  const BattleState s = hero->battleState();
  if (s == BattleState::Ai_Skill || s == BattleState::Ai_Skill2 || s == BattleState::Ai_Death) return;
  if (hero->battleInfo.skillCd > 0) return;
  hero->PlaySkill_UiCommand(this);
  if (waitChoseBg) {
    waitChoseBg->SetYellowBtn();
    waitChoseBg->SetNativeSize();
  }
  if (engine::Animator* effect = skillAnimat.get()) {
    effect->setEnabled(true);
    effect->Play("useSkillUi");
  }
  if (clickBtn) clickBtn->interactable = false;
  // The text stays hidden and the skill icon shown until the cast ends or the countdown brings the
  // portrait back.
  if (CD_text) CD_text->gameObject()->SetActive(false);
  ShowPortrait(false);
  Fill(CDfilled2_Fill.get(), 0);
}

// The hero may have died during its cast, so its state picks the frame; a plain reset would make a
// fallen hero look alive.
void HeroicBattleSkill_Item::SkillOver() {
  AiBattle_ShopManager* hero = ai.get();
  const bool dead = hero && hero->battleState() == BattleState::Ai_Death;
  if (waitChoseBg) {
    if (dead) waitChoseBg->SetGray();
    else waitChoseBg->SetMaxLevSprite();
    waitChoseBg->SetNativeSize();
  }
  if (dead && skillAnimat) skillAnimat->setEnabled(false);
  ShowPortrait(true);
  if (CD_text) CD_text->gameObject()->SetActive(true);
  Rest();
}

void HeroicBattleSkill_Item::OnDeath() {
  if (waitChoseBg) {
    waitChoseBg->SetGray();
    waitChoseBg->SetNativeSize();
  }
  if (roleIcon_img) ImageExtension::SetSpriteGray(roleIcon_img.get());
  ShowPortrait(true);
  if (CD_text) {
    CD_text->gameObject()->SetActive(true);
    CD_text->text.clear();
  }
  Fill(CDfilled_Fill.get(), 0);
  Fill(CDfilled2_Fill.get(), 0);
  Rest();
}

}  // namespace Korvel
