/*
 * Sets up a soldier from its hero and carries out its attacks. Init stores the hero, whose class
 * later decides through HeroClass between a direct blow and a spawned arrow. The figures come from
 * one of the two SetBattleInfo overloads, which start from an empty battleInfo and finish with
 * KeepSetUpNumbers.
 */
#include "game/battle/AiBattle_Soldier.h"

#include "engine/util/Random.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/BodyPartsCol.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/save/GetHeroicRoleData.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TechSkillManage.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

namespace {
int32_t Trunc(float v) { return SaturateToInt(static_cast<double>(v)); }
}  // namespace

void AiBattle_Soldier::Init(engine::Transform* model, AiBattle_ShopManager* hero, SoldierType kind, bool mine) {
  Ai_Heroic = hero;
  isMyHeroic = mine;
  MeleeWarr = kind == SoldierType::warrior;
  bodyPartsCol = model ? model->GetComponent<BodyPartsCol>() : nullptr;
  if (BodyPartsCol* body = bodyPartsCol.get()) body->Init(this);
  curThisType = BTargetType::T_soldier;
  AiBattle_Base::Init(model);
  // Drawn once per Init, so soldiers of one hero differ in reach: a hero's range of 10 gives
  // between 5 and 12.
  _AtkRange = hero->heroic_Proper.AttackRange * engine::Random::Global().FloatClosed(0.5f, 1.2f);
  if (engine::NavMeshAgent* agent = navAgent.get()) agent->avoidancePriority = 10;
}

void AiBattle_Soldier::SetBodyItem(bodyItem item, int32_t index) {
  if (BodyPartsCol* body = bodyPartsCol.get()) body->SetBodyItem(item, index);
}

void AiBattle_Soldier::SetBattleInfo(const StoreManagerLevel_PropertyBase& level) {
  if (!isMyHeroic) return;
  const StoreManager_PropertyBase& row = StoreManager_DataGetter::GetDataByID(level.ManagerID);
  const HeroicRoleSave* hero = PlayerDataMgr::Ins()->GetHeroicRoleSave(row.HeroID);
  const float tech = TechSkillManage::GetSkillBonusCount(TechSkillType::skill_13);
  battleInfo = BattleInfo{};
  battleInfo.id = row.HeroID;
  // With a coefficient of 0.5, a hero's attack of 200 and a tech bonus of 50, the hit is 0.5 * 200
  // * 1.5 = 150. The health below takes no tech bonus.
  battleInfo.hit = Trunc(row.SoldierAtkCoef * static_cast<float>(GetHeroicRoleData::GetAtk(hero)) * (1 + tech / 100));
  battleInfo.curHp = battleInfo.maxHp = Trunc(row.SoldierHPCoef * static_cast<float>(GetHeroicRoleData::GetHp(hero)));
  KeepSetUpNumbers();
}

void AiBattle_Soldier::SetBattleInfo(AiBattle_ShopManager* hero) {
  const StoreManager_PropertyBase& row = hero->heroic_Proper;
  const int32_t minions = hero->arena_proper.Minions;
  battleInfo = BattleInfo{};
  battleInfo.id = row.HeroID;
  battleInfo.hit = Trunc(row.SoldierAtkCoef * static_cast<float>(minions));
  // Minions serves as health unscaled and as the base of the hit: 400 with a coefficient of 0.25
  // gives 400 health and a hit of 100.
  battleInfo.curHp = battleInfo.maxHp = minions;
  KeepSetUpNumbers();
}

int32_t AiBattle_Soldier::HeroClass() const {
  const AiBattle_ShopManager* hero = Ai_Heroic.get();
  // A soldier without a hero counts as melee.
  return hero ? hero->heroic_Proper.Class : 1;
}

void AiBattle_Soldier::PlayAct1Eff() {
  if (HeroClass() == 1) AiBattle_Base::PlayAct1Eff();
}

void AiBattle_Soldier::Act1_hit() {
  if (!Ai_Target) return;
  // A temporary target from a buff takes the blow instead of Ai_Target, though Ai_Target must
  // still be set.
  AiBattle_Base* victim = heroicBuff.tempTarget ? heroicBuff.tempTarget.get() : Ai_Target.get();
  if (!victim) return;
  if (HeroClass() == 1) return victim->BeInjuried(this);
  if (engine::GameObject* shot = FunctionMerge::Spawn("ArrowParent"))
    if (auto* arrow = shot->GetComponent<ArrowParent>()) arrow->OnInit(this, victim);
  FunctionMerge::PlayMusicEff(MusicEffType::M_S2atk);
}

void AiBattle_Soldier::PlayNormalAtkSound() {
  if (HeroClass() == 1) FunctionMerge::PlayMusicEff(MusicEffType::M_S1atk);
}

}  // namespace Korvel
