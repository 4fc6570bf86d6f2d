// Damage, stun and timed buffs of every battle unit.
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/AiBattle_Base.h"
#include "game/battle/AiBattle_Enemy.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"

namespace Korvel {

namespace {
int32_t Trunc(float v) { return SaturateToInt(static_cast<double>(v)); }
// The difference is formed in 64 bits, so it cannot overflow before it is brought back into range.
int32_t SaturatingSub(int32_t a, int32_t b) { return SaturateToInt(static_cast<double>(int64_t{a} - b)); }
int32_t SaturatingDouble(int32_t a) { return SaturateToInt(2.0 * a); }
// Rolls 0 to 99 and is compared with a strict greater-than: a rate of 25 crits on 0 to 24, a rate
// of 0 never does and 100 always does.
int Roll() { return engine::Random::Global().IntHalfOpen(0, 100); }
// A buff's value while it is in force (above 0), else 0.
float InForce(float v) { return v > 0 ? v : 0; }

// A soldier's or monster's outgoing hit: the loss wins over the increase.
int32_t Buffed(int32_t base, const HeroicBuff& buff, float otherwise) {
  // With a base of 200, a DamageLoss of 50 gives 100 and a DamageIncrease of 50 alone gives 300.
  // The factor in otherwise counts only when neither buff is in force.
  if (buff.DamageLoss > 0) return Trunc(static_cast<float>(base) * (1 - buff.DamageLoss * 0.01f));
  if (buff.DamageIncrease > 0) return Trunc(static_cast<float>(base) * (1 + buff.DamageIncrease * 0.01f));
  return Trunc(static_cast<float>(base) * otherwise);
}
}  // namespace

void AiBattle_Base::Act1_hit() {
  AiBattle_Base* target = Ai_Target.get();
  // Uses the distance stored by the last CheckTargetDis, not a fresh one. A clip that began in
  // range therefore misses when the target has since moved beyond AtkRange.
  if (!target || targetDis > AtkRange()) return;
  // The casts are unchecked, so curThisType must match the unit's real class. The cast type also
  // picks the BeInjuried overload that reads the attacker's numbers.
  switch (curThisType) {
    case BTargetType::T_heroic: target->BeInjuried(static_cast<AiBattle_ShopManager*>(this), false); break;
    case BTargetType::T_soldier: target->BeInjuried(static_cast<AiBattle_Soldier*>(this)); break;
    case BTargetType::T_monster: target->BeInjuried(static_cast<AiBattle_Enemy*>(this), false); break;
  }
}

// The parameter named target is the attacker here and in the overloads below; the unit being hit
// is this one.
void AiBattle_Base::BeInjuried(AiBattle_ShopManager* target, bool) {
  const BattleInfo& info = target->battleInfo;
  const bool crit = info.criticalRate > static_cast<float>(Roll());
  // Bonuses add up as percentages before they are applied once. An increase of 30, a hit_bonus of
  // 20 and a crit worth 100 make 150, so a hit of 100 becomes 250.
  const float sum = InForce(target->heroicBuff.DamageIncrease) + static_cast<float>(info.hit_bonus) -
                    InForce(target->heroicBuff.DamageLoss) + (crit ? info.CriticalHit : 0);
  BeInjuried(Trunc(static_cast<float>(info.hit) * (1 + sum * 0.01f)), crit, target->battleInfo.id);
}

void AiBattle_Base::BeInjuried(AiBattle_ShopManager* target, int32_t hit) {
  const bool crit = target->battleInfo.criticalRate > static_cast<float>(Roll());
  if (crit) engine::Log::Error("暴击");
  const HeroicBuff& buff = target->heroicBuff;
  if (buff.DamageIncrease > 0) hit = Trunc(static_cast<float>(target->battleInfo.hit) * (1 + buff.DamageIncrease * 0.01f));
  if (buff.DamageLoss > 0) hit = Trunc(static_cast<float>(hit) * (1 - buff.DamageLoss * 0.01f));
  // This path doubles the number after the buffs and leaves CriticalHit aside: a hit of 100 under
  // a DamageLoss of 50 drops to 50, and the crit brings it back to 100.
  if (crit) hit = SaturatingDouble(hit);
  BeInjuried(hit, crit, target->battleInfo.id);
}

void AiBattle_Base::BeInjuried(AiBattle_Soldier* target) {
  BeInjuried(Buffed(target->battleInfo.hit, target->heroicBuff, 1), false, target->battleInfo.id);
}

void AiBattle_Base::BeInjuried(AiBattle_Enemy* target, bool skill) {
  // The id of -1 keeps monster damage out of the Role_Harm tally, which takes ids above 0.
  BeInjuried(Buffed(target->battleInfo.hit, target->heroicBuff, skill ? target->monster_Proper.SkillAtkCob : 1), false, -1);
}

void AiBattle_Base::BeInjuried(int32_t hit, bool crit, int32_t id) {
  // The overloads above all end here. Without the Dead test, a second hit landing after the fatal
  // one would run Death again.
  if (!HeroicBattleMgr::BeginSceneBattle() || Dead()) return;
  if (showDamageText && hitEFFPos) {
    // Damage to the player's side is written in red, damage to the other side in white.
    const float g = isMyHeroic ? 0.0f : 1.0f;
    if (CombatFloatText* text = FloatTextAt(hitEFFPos->position() + engine::Vector3{-2.91f, 4.12f, 2.91f}))
      text->SetText_monster(hit, crit, engine::Color{1, g, g, 1});
  }
  // Adds the full hit, even beyond what the victim had left: 50 against 10 HP counts as 50.
  if (id > 0 && !isMyHeroic) HeroicBattleMgr::Ins()->Role_Harm[id] += hit;
  battleInfo.curHp = SaturatingSub(battleInfo.curHp, hit);
  if (battleInfo.curHp <= 0) {
    Death();
    if (AiBattleUI_HP* bar = battleHpUI.get()) bar->DieHp(0, battleInfo.curHp);
    return;
  }
  if (AiBattleUI_HP* bar = battleHpUI.get()) bar->SetHp(HpFill(), battleInfo.curHp);
  if (hitEFFPos) FunctionMerge::Spawn("Effect_act1", hitEFFPos->position());
}

float AiBattle_Base::HpFill() const {
  // The cast comes before the division; dividing the integers would give 0 for a wounded unit.
  return battleInfo.maxHp != 0 ? static_cast<float>(battleInfo.curHp) / static_cast<float>(battleInfo.maxHp) : 0.0f;
}

void AiBattle_Base::Vertigo(float time) {
  if (Dead()) return;
  vertigoTime = time;
  // A cast in progress is not broken off: the stun is only noted in waitverti. Its time starts
  // running at once all the same, because CheckBuff counts whenever vertiEff is set.
  if (_BattleState == BattleState::Ai_Skill) waitverti = true;
  else ChangeState(BattleState::Ai_Vertigo);
  if (vertiEff) vertiEff = FunctionMerge::Despawn(vertiEff.get());
  vertiEff = BuffEff("hero_1002_BUFF", engine::Vector3::zero());
}

engine::Transform* AiBattle_Base::BuffEff(const std::string& name, engine::Vector3 local) {
  engine::GameObject* eff = FunctionMerge::Spawn(name, atkEffPos.get());
  if (!eff) return nullptr;
  eff->transform()->setLocalPosition(local);
  eff->transform()->setLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
  eff->transform()->setLocalScale(engine::Vector3::one());
  return eff->transform();
}

void AiBattle_Base::DefenseDrop(float per, float time) {
  if (Dead()) return;
  heroicBuff.defDrop = per;
  heroicBuff.defDropTime = time;
}

void AiBattle_Base::TauntEnemy(AiBattle_Base* ai, float time) {
  if (Dead()) return;
  heroicBuff.tempTarget = ai;
  heroicBuff.TauntEnemyTime = time;
  ChangeState(BattleState::Ai_Chase);
}

void AiBattle_Base::RestoreHP(float per, float time) {
  if (Dead()) return;
  // The amount is spread over the duration, so time must not be 0. For 30 over 3 seconds,
  // RestoreHP becomes 10 and RestoreHP_keep becomes 2.
  heroicBuff.RestoreHP = per / time;
  heroicBuff.RestoreHPTime = time;
  heroicBuff.RestoreHP_keep = Trunc(time) - 1;
}

void AiBattle_Base::StartDamageBuff(float& value, float& left, engine::Ref<engine::Transform>& eff, const char* look,
                                    float per, float time) {
  if (Dead()) return;
  // A new buff replaces the running one; neither strength nor time adds up. The old effect is
  // released before the next is shown, so one buff never leaves two.
  value = per;
  left = time;
  ReleaseEff(eff);
  eff = BuffEff(look, {0, 2.73f, 0});
}

void AiBattle_Base::DamageLoss(float per, float time) {
  StartDamageBuff(heroicBuff.DamageLoss, heroicBuff.DamageLossTime, DamageLossEff, "hero_1006_Ski_Buff", per, time);
}

void AiBattle_Base::DamageIncrease(float per, float time) {
  StartDamageBuff(heroicBuff.DamageIncrease, heroicBuff.DamageIncreaseTime, DamageIncreaseEff, "hero_1007_Ski_Buff", per,
                  time);
}

void AiBattle_Base::RunDownDamageBuff(float& value, float& left, engine::Ref<engine::Transform>& eff, float dt) {
  // A value above 0 means the buff is in force. On expiry it is set to -1, so the clock and the
  // effect are left alone until the next start.
  if (value <= 0) return;
  left -= dt;
  if (left < 0) {
    value = -1;
    ReleaseEff(eff);
  }
}

void AiBattle_Base::CheckTimedBuffs(float dt) {
  HeroicBuff& b = heroicBuff;
  if (b.tempTarget) {
    b.TauntEnemyTime -= dt;
    if (b.TauntEnemyTime < 0) {
      // Cleared before the switch, so the chase is entered without the taunter still set.
      b.tempTarget = nullptr;
      ChangeState(BattleState::Ai_Chase);
    }
  }
  RunDownDamageBuff(b.DamageLoss, b.DamageLossTime, DamageLossEff, dt);
  RunDownDamageBuff(b.DamageIncrease, b.DamageIncreaseTime, DamageIncreaseEff, dt);
}

void AiBattle_Base::EndVertigo() {
  ReleaseEff(vertiEff);
  waitverti = false;
  // waitPlaySkill picks the next state here, so it may be cleared only afterwards.
  ChangeState(waitPlaySkill ? BattleState::Ai_Skill : BattleState::Ai_AttackEnd);
  waitPlaySkill = false;
}

void AiBattle_Base::CheckBuff() {
  const float dt = engine::Time::deltaTime();
  CheckTimedBuffs(dt);
  if (vertiEff) {
    vertigoTime -= dt;
    if (vertigoTime < 0) EndVertigo();
  }
}

}  // namespace Korvel
