/*
 * Carries a hero through the battle, from its numbers to its death. Init and one of the
 * SetBattleInfo overloads fill the table rows and battleInfo, in that order, because the player's
 * overload reads the save that Init fetched. BeginBattle then sets the cooldown and adds the
 * passives, and FixedUpdate counts the cooldown down until PlaySkill_UiCommand starts the active
 * skill. EndSkill, or the last heal in CheckBuff, starts the count again. Damage enters through
 * BeInjuried and ends in TakeLoss, which chooses between Death and a new bar value.
 */
#include "game/battle/AiBattle_ShopManager.h"

#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/GetHeroicRoleData_enemy.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/HeroicBattleSkill_Item.h"
#include "game/battle/HeroicPosUI.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/GetHeroicRoleData.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TechSkillManage.h"

namespace Korvel {

namespace {
// A plain cast of a float outside the int range is undefined in C++, so large products go through
// the saturating conversion.
int32_t Trunc(float v) { return SaturateToInt(static_cast<double>(v)); }
// Gives 0 to 99, so "rate > Roll()" succeeds in rate percent of cases: 30 passes on 0 to 29, 0
// never passes and 100 always does.
int Roll() { return engine::Random::Global().IntHalfOpen(0, 100); }

// A fresh record with the stats calculator's health, defence and rates, the cooldown at 0.
template <class Stats, class Key>
BattleInfo FromStats(int32_t id, int32_t hit, const Key& key) {
  // Starting from a new record drops bonuses that passives added to an earlier one. The attack
  // comes in as a parameter because the player's side raises it by a tech bonus first.
  BattleInfo b;
  b.id = id;
  b.hit = hit;
  b.curHp = b.maxHp = Stats::GetHp(key);
  b.defensive = Stats::GetDef(key);
  b.HitRate = Stats::GetHitRate(key);
  b.Evasion = Stats::GetEvasion(key);
  b.criticalRate = Stats::GetCriticalRate(key);
  b.CriticalHit = Stats::GetCriticalHit(key);
  b.parry = Stats::GetParry(key);
  b.skillCd = b.skillCd_max = 0;
  return b;
}
}  // namespace

void AiBattle_ShopManager::Init(engine::Transform* model, int32_t _roleID, bool _isMyHeroic) {
  isCanUp = false;
  isMyHeroic = _isMyHeroic;
  curThisType = BTargetType::T_heroic;
  m_RoleID = _roleID;
  AiBattle_Base::Init(model);
  // Only the player's heroes have a save; an opponent's pointer is set by the arena overload of
  // SetBattleInfo.
  if (isMyHeroic) heroicRoleSave = PlayerDataMgr::Ins()->GetHeroicRoleSave(_roleID);
  HeroicSkill_Proper = {};
  // Skill k lands in slot k - 1, and a slot without a row stays empty, which SkillRate and
  // Skill1Cooldown treat as not usable. If two rows share a skill id, the later one wins.
  for (const auto& row : StoreManagerSkillUpInfo_DataGetter::GetArray())
    if (row.id == _roleID && row.skillId >= 1 && row.skillId <= 3) HeroicSkill_Proper[static_cast<size_t>(row.skillId - 1)] = row;
  HeroicSkill = StoreManagerSkill_DataGetter::GetDataBySameID(_roleID, 0);
  uiItem = nullptr;
  if (engine::NavMeshAgent* agent = navAgent.get()) agent->avoidancePriority = 1;
}

void AiBattle_ShopManager::SetBattleInfo(const StoreManagerLevel_PropertyBase& level, float coe) {
  heroic_Proper = StoreManager_DataGetter::GetDataByID(level.ManagerID);
  const HeroicRoleSave* hero = heroicRoleSave;
  // The index counts from 0, so level 1 reads row 0, and so does a hero without a save.
  HeroicExp_Proper = StoreManagerUpExp_DataGetter::GetDataByIndex(hero ? hero->Level - 1 : 0);
  const float tech = TechSkillManage::GetSkillBonusCount(TechSkillType::skill_13);
  // The tech bonus is a percentage: an attack of 200 with a bonus of 50 gives 300.
  const int32_t hit = Trunc((1 + tech * 0.01f) * static_cast<float>(GetHeroicRoleData::GetAtk(hero)));
  battleInfo = FromStats<GetHeroicRoleData>(heroic_Proper.HeroID, hit, hero);
  // Has to follow FromStats, which replaces the whole record, and precede KeepSetUpNumbers.
  battleInfo.AttributeCoe = coe;
  KeepSetUpNumbers();
}

const StoreManagerLevel_PropertyBase& AiBattle_ShopManager::SetBattleInfo(int32_t id, const Arena_HeroBattle_PropertyBase& row) {
  heroic_Proper = StoreManager_DataGetter::GetDataByID(id);
  // The opponent's record lives inside this object and heroicRoleSave points into it, so the
  // pointer is valid only while this object stays in place and ownRecord_ is not replaced.
  ownRecord_.emplace(id, 0);
  heroicRoleSave = &*ownRecord_;
  arena_proper = row;
  HeroicRoleSave& rec = *ownRecord_;
  for (const auto& level : StoreManagerLevel_DataGetter::GetArray()) {
    // Relies on the rows being sorted by ascending ManagerID; an unsorted table would end the
    // search too early.
    if (level.ManagerID > id) break;
    if (level.ManagerID != id || level.StarLevel != rec.starLv) continue;
    // One pass is one level. With RankUpLv 10, the tenth pass raises starLv, which lets the next
    // star's row match in the outer loop. Stopping before that pass leaves starLv alone, so the
    // rows of later stars are skipped.
    for (int rep = 1; rep <= heroic_Proper.RankUpLv; ++rep) {
      rec._ProwerBase += level.PowerPerLv;
      rec.Level += 1;
      const auto& attr = level.AttrPerLv;
      if (attr.size() > 0) rec.baseHp += attr[0];
      if (attr.size() > 1) rec.baseAtk += attr[1];
      if (attr.size() > 2) rec.baseDef += attr[2];
      if (rep == heroic_Proper.RankUpLv) rec.starLv = level.StarLevel + 1;
      if (rec.Level >= row.lv) break;
    }
    // Ends up as the last row that was applied; the method returns a reference to this member.
    heroiclv_Proper = level;
  }
  HeroicExp_Proper = StoreManagerUpExp_DataGetter::GetDataByIndex(rec.Level - 1);
  const AiBattle_ShopManager* self = this;
  // The calculator is given the hero itself, so the record and the rows above must be filled
  // before this call.
  battleInfo = FromStats<GetHeroicRoleData_enemy>(id, GetHeroicRoleData_enemy::GetAtk(self), self);
  KeepSetUpNumbers();
  return heroiclv_Proper;
}

void AiBattle_ShopManager::SetChooseUI(HeroicPosUI* ui) {
  heroicPosUI = ui;
  heroic_Proper = StoreManager_DataGetter::GetDataByID(m_RoleID);
  if (const HeroicRoleSave* hero = heroicRoleSave) {
    const int32_t upExp = StoreManagerUpExp_DataGetter::GetDataByIndex(hero->Level - 1).UpExp;
    // The level cap grows with the stars: RankUpLv 10 and starLv 2 allow raising below level 30.
    // The cost is checked only when the cap leaves room.
    isCanUp = hero->Level < heroic_Proper.RankUpLv * (hero->starLv + 1) && PlayerDataMgr::Ins()->CheckHeroExpGold(upExp, false);
  }
  if (ui) ui->SetHeroic(this);
}

int32_t AiBattle_ShopManager::SkillLevel(int k) const {
  const HeroicRoleSave* hero = heroicRoleSave;
  const size_t i = static_cast<size_t>(k - 1);
  return hero && i < hero->skillLv.size() ? hero->skillLv[i] : 0;
}

int32_t AiBattle_ShopManager::SkillRate(int k) const {
  const int32_t level = SkillLevel(k);
  const auto& row = HeroicSkill_Proper[static_cast<size_t>(k - 1)];
  // Levels count from 1 and the list from 0, so level 3 reads entry 2. A level past the list's end
  // gives 0 instead of reading outside it.
  if (level <= 0 || !row || static_cast<size_t>(level) > row->SkillRate.size()) return 0;
  return row->SkillRate[static_cast<size_t>(level - 1)];
}

std::optional<float> AiBattle_ShopManager::Skill1Cooldown() const {
  const int32_t level = SkillLevel(1);
  const auto& row = HeroicSkill_Proper[0];
  // No value is distinct from a cooldown of 0: FixedUpdate never casts without a value, but casts
  // almost at once with 0.
  if (level <= 0 || !row || static_cast<size_t>(level) > row->SkillCooldown.size()) return std::nullopt;
  return row->SkillCooldown[static_cast<size_t>(level - 1)];
}

void AiBattle_ShopManager::ResetSkillCooldown() {
  battleInfo.skillCd = battleInfo.skillCd_max = Skill1Cooldown().value_or(0);
}

std::vector<AiBattle_ShopManager*> AiBattle_ShopManager::Allies() const {
  std::vector<AiBattle_ShopManager*> allies;
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  if (isMyHeroic) {
    for (const auto& slot : mgr->All_heroic)
      if (slot && slot->Ai_heroic) allies.push_back(slot->Ai_heroic.get());
  } else {
    for (const auto& entry : mgr->All_Emeny)
      if (entry && entry->Ai_heroic) allies.push_back(entry->Ai_heroic.get());
  }
  return allies;
}

void AiBattle_ShopManager::BeginBattle() {
  // Ring 0 is for the player's side and ring 1 for the opponents; with another number of rings
  // none is lit.
  if (FootLight_obj.size() == 2)
    if (engine::GameObject* ring = FootLight_obj[isMyHeroic ? 0 : 1].get()) ring->SetActive(true);
  ResetSkillCooldown();
  if (curBattleUnit)
    for (const auto& soldier : curBattleUnit->AllAi_soldier)
      if (AiBattle_Soldier* s = soldier.get()) s->BeginBattle();
  AiBattle_Base::BeginBattle();
  // Comes after the cooldown, the soldiers and the base start. Most passives add to the current
  // numbers, so a second call on the same record would stack them.
  ApplyPassives();
}

void AiBattle_ShopManager::ApplyPassives() {
  const bool l2 = SkillLevel(2) > 0, l3 = SkillLevel(3) > 0;
  const int32_t r2 = SkillRate(2), r3 = SkillRate(3);
  BattleInfo& own = battleInfo;
  // Reaches the whole side, this hero included, because Allies lists it too.
  const auto everyAlly = [&](auto apply) {
    for (AiBattle_ShopManager* ally : Allies()) apply(ally->battleInfo);
  };
  switch (heroic_Proper.HeroID) {
    case 1:
      if (l2) own.parry += static_cast<float>(r2);
      break;
    case 2:
      if (l2) {
        // The bonus goes to one ally, the last in list order with an attack of at least 1, and not
        // to the strongest.
        AiBattle_ShopManager* last = nullptr;
        for (AiBattle_ShopManager* ally : Allies())
          if (ally->battleInfo.hit >= 1) last = ally;
        if (last) last->battleInfo.criticalRate += static_cast<float>(r2);
      }
      if (l3) own.defensive_bounus += r3;
      break;
    case 3:
      // Both values are raised together so that the hero still starts with a full bar: 1000 health
      // and a rate of 50 give 1500.
      if (l2) own.curHp = own.maxHp = Trunc((1 + static_cast<float>(r2) * 0.01f) * static_cast<float>(own.curHp));
      if (l3) own.atkCdRobat = static_cast<float>(r3);
      break;
    case 4:
      if (l2) everyAlly([&](BattleInfo& b) { b.defensive_bounus += r2; });
      if (l3) own.defDrop += r3;
      break;
    case 5:
      if (l2) own.hit_bonus += r2;
      break;
    case 6:
      if (l2) own.defDrop += r2;
      if (l3) everyAlly([&](BattleInfo& b) { b.hit_bonus += r3; });
      break;
    case 7:
      if (l2) everyAlly([&](BattleInfo& b) { b.atkCdRobat += static_cast<float>(r2); });
      if (l3) everyAlly([&](BattleInfo& b) { b.CriticalHit += static_cast<float>(r3); });
      break;
    case 8:
      if (l2) own.criticalRate += static_cast<float>(r2);
      if (l3) own.Evasion += static_cast<float>(r3);
      break;
    default: break;
  }
}

void AiBattle_ShopManager::FixedUpdate() {
  // The cooldown stands still in these states and runs in the others, a stun included.
  switch (_BattleState) {
    case BattleState::Ai_Idle:
    case BattleState::Ai_Skill:
    case BattleState::Ai_Skill2:
    case BattleState::Ai_Death: return;
    default: break;
  }
  if (!Skill1Cooldown()) return;  // skill 1 not learned, or no cooldown at its level: never cast
  battleInfo.skillCd -= engine::Time::deltaTime();
  // Zero itself still waits; the cast comes on the first step below it.
  if (battleInfo.skillCd >= 0) return;
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  const bool autoBattle = save && save->battleComData && save->battleComData->autoBattle;
  // Without the auto switch the count keeps falling below zero, so switching it on casts at the
  // next step that gets this far.
  if (isMyHeroic && !autoBattle) return;
  if (HeroicBattleSkill_Item* button = uiItem.get()) button->OnClick();
  else PlaySkill_UiCommand(nullptr);
}

void AiBattle_ShopManager::PlaySkill_UiCommand(HeroicBattleSkill_Item* ui) {
  if (AiBattleUI_HP* bar = battleHpUI.get()) bar->PlaySkill();
  uiItem = ui;
  // Parks the cooldown far from zero. A cast delayed by a stun leaves FixedUpdate counting, and
  // without this it would trigger again on the next step. ResetSkillCooldown puts the real value
  // back when the skill ends.
  battleInfo.skillCd = 1000;
  if (_BattleState == BattleState::Ai_Vertigo) waitPlaySkill = true;
  else ChangeState(BattleState::Ai_Skill);
}

void AiBattle_ShopManager::EndSkill() {
  if (HeroicBattleSkill_Item* button = uiItem.get()) button->SkillOver();
  ChangeState(BattleState::Ai_AttackEnd);
  // Replaces the parked 1000 from PlaySkill_UiCommand with the full cooldown.
  ResetSkillCooldown();
  // A stun that was held back during the skill begins now. It comes last so that it overrides the
  // attack-end state set above.
  if (waitverti) ChangeState(BattleState::Ai_Vertigo);
}

void AiBattle_ShopManager::Skill1Over() { EndSkill(); }

void AiBattle_ShopManager::Skill2Over() {
  if (m_RoleID == 1) ChangeState(BattleState::Ai_AttackEnd);
  EndSkill();
}

void AiBattle_ShopManager::Act1_hit() {
  if (!Ai_Target) return;
  // A temporary target from a buff takes precedence over the normal one, but a normal target must
  // still exist for the attack to count.
  AiBattle_Base* victim = heroicBuff.tempTarget ? heroicBuff.tempTarget.get() : Ai_Target.get();
  if (!victim) return;
  // Class 1 strikes directly and is heard through PlayNormalAtkSound; the other classes send a
  // projectile and play their sound here, so neither path plays it twice.
  if (heroic_Proper.Class == 1) return victim->BeInjuried(this, false);
  const bool ownLook = m_RoleID == 5 || m_RoleID == 8;
  if (engine::GameObject* shot = FunctionMerge::Spawn(ownLook ? "hero_1005_Act1" : "ArrowParent"))
    if (auto* arrow = shot->GetComponent<ArrowParent>()) arrow->OnInit(this, victim);
  FunctionMerge::PlayMusicEff(heroic_Proper.AttackSound, heroic_Proper.AtkVol);
}

void AiBattle_ShopManager::PlayNormalAtkSound() {
  if (heroic_Proper.Class == 1) FunctionMerge::PlayMusicEff(heroic_Proper.AttackSound, heroic_Proper.AtkVol);
}

void AiBattle_ShopManager::PlaySkillAtkSound() { FunctionMerge::PlayMusicEff(heroic_Proper.SkillSound, heroic_Proper.SkillVol); }

void AiBattle_ShopManager::BeInjuried(int32_t hit, bool crit, int32_t id) {
  const engine::Vector3 textAt = hitEFFPos ? hitEFFPos->position() + engine::Vector3{0, 2, 0} : transform()->position();
  // Evasion is rolled before parry, so a dodged hit takes no health and adds nothing to the
  // tallies.
  if (battleInfo.Evasion > static_cast<float>(Roll())) {
    if (showDamageText)
      if (CombatFloatText* text = FloatTextAt(textAt)) text->PlayMissText();
    return;
  }
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  if (battleInfo.parry > static_cast<float>(Roll())) {
    // Credits 80 percent of the incoming hit to the player's hero as defended, whatever share gets
    // through below.
    if (isMyHeroic) mgr->Role_Def[battleInfo.id] += GlobalFunction::Multiplication(BigInt(hit), 0.8f);
    if (showDamageText)
      if (CombatFloatText* text = FloatTextAt(textAt)) text->PlayDefenseText(hit);
    // The percentage of the hit that still gets through: with defDrop_parry at 20, a hit of 500
    // takes 100. While the timed buff runs, its defDrop is added to that percentage. Defence plays
    // no part on this path.
    const float through = heroicBuff.defDropTime > 0
                              ? (heroicBuff.defDrop + static_cast<float>(battleInfo.defDrop_parry)) * 0.01f * static_cast<float>(hit)
                              // The product in 64 bits: as an int it overflows for large hits.
                              : static_cast<float>(int64_t{battleInfo.defDrop_parry} * hit) * 0.01f;
    battleInfo.curHp = SaturateToInt(static_cast<double>(int64_t{battleInfo.curHp} - Trunc(through)));
    // A parried hit that takes the last health kills as any other: a hero
    // that parries often would otherwise fight on below zero for ever.
    TakeLoss();
    return;
  }
  // The added 1 keeps the divisor at 1 when defence is zero. With DefCoeff 0.01 and defence 100
  // the guard is 2, so a hit of 500 becomes 250, and a defDrop of 50 then halves it to 125.
  const float guard = HeroicExp_Proper.DefCoeff * static_cast<float>(battleInfo.defensive + battleInfo.defensive_bounus) + 1;
  int32_t d = Trunc(static_cast<float>(hit) / guard);
  d = Trunc(static_cast<float>(d) * (1 - static_cast<float>(battleInfo.defDrop) * 0.01f));
  // A defDrop above 100 makes the product negative, which would heal the hero without this floor.
  if (d < 0) d = 0;
  // Damage is tallied only when an opponent is hit, under the id passed in, and counts in full
  // even if it exceeds the health left.
  if (!isMyHeroic) mgr->Role_Harm[id] += d;
  battleInfo.curHp = SaturateToInt(static_cast<double>(int64_t{battleInfo.curHp} - d));
  // A dead hero gets no hit effect or damage number.
  if (!TakeLoss()) return;
  if (hitEFFPos) {
    engine::Random& random = engine::Random::Global();
    const engine::Vector3 jitter{random.FloatClosed(-0.5f, 0.5f), random.FloatClosed(-0.5f, 0.5f), random.FloatClosed(-0.5f, 0.5f)};
    FunctionMerge::Spawn("Effect_act1", hitEFFPos->position() + jitter);
  }
  if (showDamageText)
    if (CombatFloatText* text = FloatTextAt(textAt)) {
      if (isMyHeroic) text->SetText_warr(d);
      else text->SetText_monster(d, crit, GlobalFunction::color_white);
    }
}

bool AiBattle_ShopManager::TakeLoss() {
  if (battleInfo.curHp <= 0) {
    Death();
    if (AiBattleUI_HP* bar = battleHpUI.get()) bar->DieHp(0, battleInfo.curHp);
    return false;
  }
  if (AiBattleUI_HP* bar = battleHpUI.get()) bar->SetHp(HpFill(), battleInfo.curHp);
  return true;
}

void AiBattle_ShopManager::CheckBuff() {
  const float dt = engine::Time::deltaTime();
  CheckTimedBuffs(dt);
  if (vertiEff) {
    // The stun does not run down while the skill state lasts, so it keeps its remaining time until
    // afterwards.
    if (_BattleState != BattleState::Ai_Skill) vertigoTime -= dt;
    if (vertigoTime < 0) EndVertigo();
  }
  HeroicBuff& b = heroicBuff;
  if (b.RestoreHP_keep <= 0) return;
  b.RestoreHPTime -= dt;
  // Heals once per matching whole second: with three heals left it waits until the time reads 3,
  // then drops to two left and waits for 2, so further steps within the same second do nothing.
  if (Trunc(b.RestoreHPTime) == b.RestoreHP_keep) {
    --b.RestoreHP_keep;
    const int32_t gain = Trunc(b.RestoreHP);
    if (hitEFFPos)
      if (CombatFloatText* text = FloatTextAt(hitEFFPos->position() + engine::Vector3{0, 2, 0})) text->PlayAddHpText(gain);
    // Added in 64 bits so that a large heal cannot overflow, then capped at full health.
    battleInfo.curHp = std::min(battleInfo.maxHp, SaturateToInt(static_cast<double>(int64_t{battleInfo.curHp} + gain)));
    if (AiBattleUI_HP* bar = battleHpUI.get()) bar->SetHp(HpFill(), battleInfo.curHp);
  }
  // Reached once per heal, since the next call returns early on a count of zero. The last tick
  // ends the skill here, with its own cooldown reset and effect release, without going through
  // EndSkill.
  if (b.RestoreHP_keep == 0) {
    ChangeState(BattleState::Ai_AttackEnd);
    if (HeroicBattleSkill_Item* button = uiItem.get()) button->SkillOver();
    battleInfo.skillCd = Skill1Cooldown().value_or(0);
    ReleaseEff(skillEff);
    ReleaseEff(skill2Eff);
  }
}

void AiBattle_ShopManager::Death() {
  // The rings and skill effects are cleared before the base class handles the death.
  DespawnEff();
  AiBattle_Base::Death();
}

void AiBattle_ShopManager::DespawnEff() {
  for (const auto& ring : FootLight_obj)
    if (engine::GameObject* g = ring.get()) g->SetActive(false);
  ReleaseEff(skillEff);
  ReleaseEff(skill2Eff);
  AiBattle_Base::DespawnEff();
}

void AiBattle_ShopManager::SetAiAnimator(AiState state) {
  // Recorded even for a state without a clip below, in which case the current animation simply
  // goes on.
  _aiAnimatState = state;
  switch (state) {
    case AiState::move:
    case AiState::run: PlayState("Run"); break;
    case AiState::stop:
    case AiState::Vertigo: PlayState("Idle"); break;
    case AiState::die: PlayState("Die"); break;
    case AiState::atk: PlayState("Act1"); break;
    case AiState::skill1: PlayState("Skill_1"); break;
    case AiState::skill2: PlayState("Skill_2"); break;
    default: break;
  }
}

}  // namespace Korvel
