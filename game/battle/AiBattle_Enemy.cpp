/*
 * Sets up a monster or boss and replaces the base attack with its own clips, shots and area hits.
 * Init comes first, then one of the two SetBattleInfo overloads, which fill battleInfo and
 * monster_Proper; the attack code reads its sounds, range and skill rhythm from the latter. In a
 * fight SetAiAnimator hands the attack state to CheckActAnimat, which chooses a normal or a skill
 * clip, and Act1_hit or Act2_hit then delivers the damage. Some behaviour hangs on the number in
 * the model's name, tested by ModelIs.
 */
#include "game/battle/AiBattle_Enemy.h"

#include "engine/util/Log.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/SceneMonster.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/pool/PoolMgr.h"

namespace Korvel {

namespace {
int32_t Trunc(float v) { return SaturateToInt(static_cast<double>(v)); }
}  // namespace

void AiBattle_Enemy::Init(engine::Transform* model, MonsterType _monsterTy) {
  skillEffParent = nullptr;
  // These fields must be set before the base Init. It reads curThisType and monsterTy to choose
  // the bar, and its call to SetAiAnimator lands in this class, where Play needs the animator.
  monsterTy = _monsterTy;
  curThisType = BTargetType::T_monster;
  isMyHeroic = false;
  animator = model ? model->GetComponent<engine::Animator>() : nullptr;
  atkAnimatNum = 0;
  AiBattle_Base::Init(model);
}

bool AiBattle_Enemy::ModelIs(int id) const {
  const engine::Transform* model = m_modelTrans.get();
  // A substring test, so a longer name containing the number matches as well, and so would a
  // longer number with these digits inside.
  return model && model->gameObject()->name().find(std::to_string(id)) != std::string::npos;
}

void AiBattle_Enemy::SetBattleInfo(const SceneMonster& sceneMonster, const Monster_PropertyBase& _Proper) {
  const bool boss = monsterTy == MonsterType::M_Boss;
  const SceneMonster_Data* data = sceneMonster.sceneMonster_Data;
  const int32_t combat = data ? data->combatTower : 0;
  battleInfo = BattleInfo{};
  // With combat 1000, atkCoe 0.5 and MonsterCombat 2, a mob hits for 1000 and has 500 HP, while a
  // boss hits for 500 and has 1000 HP.
  const float factor = boss ? _Proper.atkCoe : sceneMonster.sceneMonsterGroup_Proper.MonsterCombat * _Proper.atkCoe;
  battleInfo.hit = SaturateToInt(GlobalFunction::Multiplication(BigInt(combat), factor));
  battleInfo.curHp = battleInfo.maxHp = boss ? combat : Trunc(_Proper.atkCoe * static_cast<float>(combat));
  m_RoleID = data ? data->id : 0;
  monster_Proper = _Proper;
  // Saved once the numbers are complete, as RestoreSetUpNumbers goes back to exactly this copy.
  // SizeAndShadow needs monster_Proper, so it also has to come after the assignment above.
  KeepSetUpNumbers();
  SizeAndShadow();
}

void AiBattle_Enemy::SetBattleInfo(const TowerBattle_PropertyBase& _Proper, float atkCoe) {
  const bool boss = monsterTy == MonsterType::M_Boss;
  const int32_t combat = boss ? _Proper.BossCombat : _Proper.MonsterCombat;
  const int32_t id = boss ? _Proper.BossID : _Proper.MonsterID;
  battleInfo = BattleInfo{};
  battleInfo.hit = Trunc(static_cast<float>(combat) * atkCoe);
  // In the tower atkCoe scales the hit alone; the HP is the table's combat number unchanged.
  battleInfo.curHp = battleInfo.maxHp = combat;
  m_RoleID = id;
  monster_Proper = Monster_DataGetter::GetDataByID(id);
  KeepSetUpNumbers();
  SizeAndShadow();
}

void AiBattle_Enemy::SizeAndShadow() {
  const float size = monsterTy == MonsterType::M_Boss ? monster_Proper.Bosssize : monster_Proper.mobssize;
  if (engine::Transform* model = m_modelTrans.get()) model->setLocalScale(engine::Vector3::one() * size);
  engine::Transform* shade = shadow.get();
  if (!shade) return;
  // Two entries each (x, z); a shorter list leaves the shadow as it is.
  const auto& at = monster_Proper.Offset;
  const auto& scale = monster_Proper.Scale;
  if (at.size() >= 2) shade->setLocalPosition({at[0], 0.1f, at[1]});
  else engine::Log::Error("怪物阴影位置缺失：" + std::to_string(monster_Proper.Id));
  if (scale.size() >= 2) shade->setLocalScale({scale[0], 1, scale[1]});
  else engine::Log::Error("怪物阴影大小缺失：" + std::to_string(monster_Proper.Id));
}

void AiBattle_Enemy::Play(const char* clip) {
  if (engine::Animator* a = animator.get()) a->Play(clip, 0);
}

void AiBattle_Enemy::SetAiAnimator(AiState state) {
  _aiAnimatState = state;
  switch (state) {
    case AiState::move:
    case AiState::run: Play("walk"); break;
    case AiState::stop: Play("Idle"); break;
    case AiState::die: Play("Die"); break;
    case AiState::atk: CheckActAnimat(); break;
    case AiState::atk2: Play("Act2"); break;
    case AiState::atk3: Play("Act3"); break;
    case AiState::skill1: Play("skill_1"); break;
    case AiState::skill2: Play("skil2"); break;
    default: break;  // a stunned monster keeps its clip
  }
}

void AiBattle_Enemy::CheckActAnimat() {
  // With a SkillNeedAtkNum of 3, three normal attacks raise the counter to 3 and the fourth is the
  // skill, which resets it. A value of 0 makes each attack a skill.
  if (monster_Proper.SkillNeedAtkNum <= static_cast<float>(atkAnimatNum)) {
    Play(ModelIs(1102) || ModelIs(1106) || ModelIs(1206) ? "Act3" : "Act2");
    Act2_Start();
    atkAnimatNum = 0;
  } else {
    atkAnimatNum += 1;
    Play("Act1");
  }
}

void AiBattle_Enemy::Shoot1101(engine::Vector3 local, bool skill) {
  engine::GameObject* shot = FunctionMerge::Spawn("Monster_1101_skill1", atkEffPos.get());
  if (!shot) return;
  // The offset is relative to the attack point, so it is set while the shot still hangs there.
  // Moving the shot under the pool's object then keeps it from following the monster's own
  // movement.
  shot->transform()->setLocalPosition(local);
  shot->transform()->SetParent(PoolMgr::Ins()->transform(), true);
  if (auto* bullet = shot->GetComponent<EnemyBullet>()) bullet->OnInit(1101, this, skill);
}

void AiBattle_Enemy::Act1_hit() {
  FunctionMerge::PlayMusicEff(monster_Proper.atkSoundEffect, monster_Proper.AtkVolume);
  // This model fires a shot in place of the direct hit, so the base method's target and range test
  // is not applied to it.
  if (ModelIs(1101)) return Shoot1101({0, -1.41f, 1.61f}, false);
  AiBattle_Base::Act1_hit();
}

void AiBattle_Enemy::Act2_hit() {
  if (ModelIs(1100) || ModelIs(1105) || ModelIs(1305)) return;  // their projectile deals the damage
  if (ModelIs(1101)) return Shoot1101({0.036f, -1.123f, 2.341f}, true);
  CheckTarget();
}

void AiBattle_Enemy::CheckTarget() {
  // Targets are gathered first and hit afterwards, so a death caused by one hit cannot disturb the
  // lists being searched. Heroes come before soldiers, and a unit exactly at SkillRange is left
  // out.
  targetList.clear();
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  const engine::Vector3 here = transform()->position();
  const float range = monster_Proper.SkillRange;
  auto near = [&](AiBattle_Base* unit) {
    if (Living(unit) && engine::Vector3::Distance(here, unit->transform()->position()) < range) targetList.push_back(unit);
  };
  for (const auto& slot : mgr->All_heroic)
    if (slot) near(slot->Ai_heroic.get());
  for (const auto& slot : mgr->All_heroic)
    if (slot)
      for (const auto& s : slot->AllAi_soldier) near(s.get());
  // The skill factor is asked for only when at least two units were caught; a single one takes the
  // plain hit.
  const bool skill = targetList.size() > 1;
  for (const auto& v : targetList)
    if (AiBattle_Base* unit = v.get()) unit->BeInjuried(this, skill);
}

void AiBattle_Enemy::Release1100() {
  if (ModelIs(1100)) ReleaseEff(skillEff);
}

void AiBattle_Enemy::Act2_Over() {
  // Released both here and in Death, because a monster killed during its skill may not reach the
  // end of the clip.
  Release1100();
  Act1_Over();
}

void AiBattle_Enemy::Death() {
  Release1100();
  AiBattle_Base::Death();
}

void AiBattle_Enemy::PlaySkillAtkSound() {
  FunctionMerge::PlayMusicEff(monster_Proper.skillSoundEffect, monster_Proper.SkillVolume);
}

}  // namespace Korvel
