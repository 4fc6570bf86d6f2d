/*
 * Shows a room monster's health over its head and, for a boss, the time left to beat it. Init
 * binds the monster and its anchor and picks the bar, SetHpText redraws the health when called,
 * and LateUpdate follows the anchor and redraws the countdown each frame.
 */
#include "game/battle/EnemyDialog.h"

#include "engine/tween/Tweens.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/numbers/TimeText.h"

namespace Korvel {

const MonsterInfo* EnemyDialog::curMonsterInfo() const {
  // Null both without a monster and for a monster that has no numbers yet; SetHpText then leaves
  // the bar as it is.
  const Ai_Enemy* m = ai_Monster.get();
  return m && m->monsterInfo ? &*m->monsterInfo : nullptr;
}

void EnemyDialog::Awake() { mainCamera = engine::Camera::main(); }

void EnemyDialog::Init(engine::Transform* _pos, Ai_Enemy* _monster, bool _boss) {
  ai_Monster = _monster;
  isBoss = _boss;
  if (engine::GameObject* g = bossHp_obj.get()) g->SetActive(_boss);
  if (engine::GameObject* g = bossCD_obj.get()) g->SetActive(_boss);
  if (engine::GameObject* g = _mobsHp_obj.get()) g->SetActive(!_boss);
  posTrans = _pos;
  if (_pos) {
    pos = _pos->position();
    transform()->setPosition(pos);
  }
  transform()->setLocalRotation(engine::Quaternion::identity());
  if (engine::Image* fill = HpFill_img.get()) fill->setFillAmount(1);
  if (engine::Image* fill = HpFillBg_img.get()) fill->setFillAmount(1);
  gameObject()->SetActive(true);
  // Comes last because it reads the monster and isBoss set above, and replaces the full bar with
  // the real share.
  SetHpText();
}

void EnemyDialog::SetHpText() {
  const MonsterInfo* info = curMonsterInfo();
  if (!info) return;
  engine::Text* number = (isBoss ? bossHp_text : bossHp_text_mobs).get();
  engine::Image* fill = (isBoss ? HpFill_img : HpFill_img_mobs).get();
  engine::Image* trail = (isBoss ? HpFillBg_img : HpFillBg_img_mobs).get();
  float share = 0;
  if (info->curHp <= 0) {
    if (number) number->text.clear();
  } else {
    if (number) number->text = GlobalFunction::NumberExtension(info->curHp);
    // 30 of 120 health gives 0.25. A maximum of zero gives an empty bar instead of a division by
    // zero.
    share = info->maxHp > 0 ? static_cast<float>(info->curHp) / static_cast<float>(info->maxHp) : 0;
  }
  if (fill) fill->setFillAmount(share);
  // The front bar jumps to the new share while this one slides there over 0.8 s, so the loss stays
  // visible for a moment.
  if (trail) engine::DOFillAmount(trail, share, 0.8f);
}

void EnemyDialog::LateUpdate() {
  // Once the anchor is gone the bar stays at its last position.
  if (engine::Transform* anchor = posTrans.get()) {
    pos = anchor->position();
    transform()->setPosition(pos);
  }
  if (!isBoss) return;
  const MapCombat* point = BattleSystem::Ins()->battleTab.get();
  if (!point) return;
  const float left = point->atkBossDownTime;
  const float full = static_cast<float>(point->CurMonsterRoomProper().atkBossTime);
  // 15 s left of 60 fills a quarter; a room without a time limit shows an empty dial.
  if (engine::Image* cd = CdFill_img.get()) cd->setFillAmount(full > 0 ? left / full : 0);
  if (engine::Text* text = downTime_text.get()) text->text = TimeText::TimeToString(left);
}

}  // namespace Korvel
