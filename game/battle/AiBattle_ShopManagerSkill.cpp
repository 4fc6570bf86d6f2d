// A hero's active skill: the cast and impact effects, the damage check
// around a centre (candidates, the choice rules of each hero, the limit) and
// what the skill does to each chosen unit; heroes 5 and 8 also fire landing
// projectiles whose arrival runs a further check.
#include <algorithm>
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/pool/PoolMgr.h"

namespace Korvel {

namespace {

using engine::Quaternion;
using engine::Vector3;

// Moving the effect under the pool's object frees it from its attach point, so it stays behind
// when the hero moves on. Null is accepted, which lets callers pass a spawn that may have failed
// straight in.
void Detach(engine::Transform* t) {
  if (t) t->SetParent(PoolMgr::Ins()->transform(), true);
}

// An effect under an attach point at a local position, turned by the given
// Euler angles (degrees), uniformly scaled; none without the template.
engine::Transform* EffUnder(const std::string& name, engine::Transform* at, Vector3 local, Vector3 euler = {},
                            float scale = 1) {
  engine::GameObject* g = at ? FunctionMerge::Spawn(name, at) : nullptr;
  if (!g) return nullptr;
  engine::Transform* t = g->transform();
  t->setLocalPosition(local);
  t->setLocalRotation(Quaternion::Euler(euler));
  t->setLocalScale(Vector3::one() * scale);
  return t;
}

// An effect at a world point, turned and scaled.
engine::Transform* EffAt(const std::string& name, Vector3 at, Vector3 euler, float scale) {
  engine::GameObject* g = FunctionMerge::Spawn(name, at);
  if (!g) return nullptr;
  g->transform()->setRotation(Quaternion::Euler(euler));
  g->transform()->setLocalScale(Vector3::one() * scale);
  return g->transform();
}

// Moved under the pool's object, back into its pool when shown, and forgotten.
void Release(engine::Ref<engine::Transform>& eff) {
  if (engine::Transform* t = eff.get()) {
    Detach(t);
    if (t->gameObject()->activeSelf()) FunctionMerge::Despawn(t);
  }
  eff = nullptr;
}

}  // namespace

// A missing entry is logged and comes back empty rather than as 0, so BeInjuried_TargeArr leaves
// out that effect instead of applying one of zero strength or length.
std::optional<float> AiBattle_ShopManager::SkillEffect(size_t i) const {
  if (i < HeroicSkill.Effect.size()) return HeroicSkill.Effect[i];
  engine::Log::Error("英雄技能效果缺失：" + std::to_string(m_RoleID) + " Effect[" + std::to_string(i) + "]");
  return std::nullopt;
}

std::optional<int32_t> AiBattle_ShopManager::Skill1Rate() const {
  const int32_t level = SkillLevel(1);
  const auto& row = HeroicSkill_Proper[0];
  // Levels count from 1 while the list counts from 0: level 3 reads SkillRate[2]. Level 0, an
  // absent row or a level past the end of the list is logged and gives no rate.
  if (level >= 1 && row && static_cast<size_t>(level) <= row->SkillRate.size())
    return row->SkillRate[static_cast<size_t>(level - 1)];
  engine::Log::Error("英雄技能等级数值缺失：" + std::to_string(m_RoleID) + " 等级 " + std::to_string(level));
  return std::nullopt;
}

void AiBattle_ShopManager::PlaySkill1Eff() {
  switch (m_RoleID) {
    case 2:
      skillEff = EffUnder("hero_1002_Ski2", atkEffPos.get(), {0, -0.81f, 0}, {}, 2);
      // More than decoration for hero 2: Skill1Hit takes this effect's position as the centre of
      // the damage check. If it was not spawned, the centre stays at the hero.
      skill2Eff = EffUnder("Hero_1002_Ski1", atkEffPos.get(), {0, -2.16f, 3.42f}, {-90, 0, 0}, 2);
      break;
    case 7: skill2Eff = EffUnder("hero_1007_Ski1", atkEffPos.get(), {0, -2.16f, 0}, {-90, 0, 0}, 2.2f); break;
    default: break;
  }
}

// Needs a living reference in Ai_Target, which is dereferenced untested; Skill1Hit calls this
// inside its own test for that.
void AiBattle_ShopManager::LaunchLandingShots() {
  AiBattle_Base* target = Ai_Target.get();
  const engine::Transform* aim = target->atkEffPos ? target->atkEffPos.get() : target->transform();
  const Vector3 point = aim->position();
  // The landing callback holds a reference and tests it on arrival, so a shot that outlives its
  // hero lands without effect.
  engine::Ref<AiBattle_ShopManager> self = this;
  const std::function<void(Vector3)> landing = [self](Vector3 pos) {
    if (AiBattle_ShopManager* hero = self.get()) hero->Skill1005CheckTarget(pos);
  };
  engine::Random& random = engine::Random::Global();
  // Hero 5 fires ten shots from scattered starts towards one shared aim point, hero 8 a single
  // shot from a fixed start. With the callback on one shot, the volley causes one landing check
  // instead of ten.
  const int shots = m_RoleID == 5 ? 10 : 1;
  for (int i = 0; i < shots; ++i) {
    const Vector3 local = m_RoleID == 5 ? Vector3{random.FloatClosed(-0.4f, 1), random.FloatClosed(-1, 0.7f),
                                                  random.FloatClosed(-1.5f, 2)}
                                        : Vector3{0.6397554f, 2.113f, 0.9961711f};
    engine::Transform* t =
        EffUnder("hero_1005_Act1", arrowPos.get(), local, m_RoleID == 5 ? Vector3{-80, 0, 0} : Vector3{});
    if (!t) continue;
    // Only the first carries the landing check.
    if (auto* shot = t->GetComponent<ArrowParent>()) shot->OnInit_1005Skill(point, i == 0 ? landing : std::function<void(Vector3)>{});
    Detach(t);
  }
}

// Without a target the impact effects are skipped, but the damage check still runs around the
// hero. For heroes 5 and 8 this is the first of two checks; the second comes from
// Skill1005CheckTarget on landing, and a unit within range of both centres is hit by both.
void AiBattle_ShopManager::Skill1Hit() {
  Vector3 centre = transform()->position();
  // The cast effect from PlaySkill1Eff must go back first, because the cases below store the
  // impact effect in the same field and would lose the reference to it.
  Release(skillEff);
  if (Ai_Target) {
    switch (m_RoleID) {
      case 1: skillEff = EffUnder("Hero_1001_Ski1", atkEffPos.get(), {0, -2.16f, 0}, {}, 2.5f); break;
      case 2:
        if (skill2Eff) centre = skill2Eff->position();
        break;
      case 3: skillEff = EffUnder("Hero_1003_Ski1", atkEffPos.get(), {0, -1.69f, 2.75f}, {}, 1.5f); break;
      case 4: skillEff = EffUnder("hero_1004_Ski1", atkEffPos.get(), {0.18f, 0.7f, 4}, {180, 0, 65}); break;
      case 5:
        LaunchLandingShots();
        Detach(EffUnder("hero_1005_Ski1", arrowPos.get(), {0.98f, 0.243f, 0.14f}, {-90, 0, 0}));
        break;
      case 6: Detach(EffUnder("hero_1006_Ski", arrowPos.get(), {0, 0, 1.47f}, {}, 1.5f)); break;
      case 8: LaunchLandingShots(); break;
      default: break;
    }
  }
  CheckSkillDem(centre);
}

void AiBattle_ShopManager::Skill1005CheckTarget(Vector3 skillPos) {
  if (skill2Eff && skill2Eff->gameObject()->activeSelf()) Release(skill2Eff);
  Vector3 centre = skillPos;
  // The landing point is brought down to height 0.2, for the effect and for the check: a shot
  // arriving at (4, 1.5, 6) is measured from (4, 0.2, 6). CheckSkillDem uses the full distance, so
  // height would otherwise use up part of the range.
  const Vector3 ground{skillPos.x, 0.2f, skillPos.z};
  if (m_RoleID == 8) {
    skill2Eff = EffAt("hero_1008_Ski1", ground, {-90, 0, 0}, 1.5f);
    centre = ground;
  } else if (m_RoleID == 5) {
    skill2Eff = EffAt("hero_1005_Ski12", ground, {}, 1);
    centre = ground;
  }
  CheckSkillDem(centre);
}

void AiBattle_ShopManager::PlaySkill2Eff() {
  // The skill row is fetched when the one held belongs to another hero. This has to come before
  // CheckSkillDem, which reads its Range and TargetNum.
  if (HeroicSkill.id != m_RoleID) HeroicSkill = StoreManagerSkill_DataGetter::GetDataBySameID(m_RoleID, 0);
  if (m_RoleID == 1) {
    Release(skillEff);
    skillEff = EffUnder("Hero_1001_Ski11", atkEffPos.get(), {0, -2.16f, 0}, {-90, 0, 0}, 2);
    Skill1Downtime = -1;
  }
  CheckSkillDem(transform()->position());
}

// Gathers one side's living units: heroes and their soldiers for the player or a PVP opponent, the
// single monster of each entry otherwise. CheckSkillDem dereferences the results untested, so
// nothing may bypass the filter in add.
std::vector<AiBattle_Base*> AiBattle_ShopManager::SkillCandidates(bool playerSide) const {
  std::vector<AiBattle_Base*> out;
  auto add = [&out](AiBattle_Base* u) {
    if (Living(u)) out.push_back(u);
  };
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  if (playerSide) {
    for (const auto& slot : mgr->All_heroic)
      if (slot) add(slot->Ai_heroic.get());
    for (const auto& slot : mgr->All_heroic)
      if (slot)
        for (const auto& s : slot->AllAi_soldier) add(s.get());
  } else if (mgr->curBattleType == BattleType::B_PVP) {
    for (const auto& entry : mgr->All_Emeny)
      if (entry) add(entry->Ai_heroic.get());
    for (const auto& entry : mgr->All_Emeny)
      if (entry)
        for (const auto& s : entry->AllAi_soldier) add(s.get());
  } else {
    for (const auto& entry : mgr->All_Emeny)
      if (entry) add(entry->Ai_monster.get());
  }
  return out;
}

void AiBattle_ShopManager::CheckSkillDem(Vector3 skillPos) {
  targetDisList.clear();
  const bool ownSide = m_RoleID == 7;
  const bool unmeasured = m_RoleID == 6 || m_RoleID == 7;
  // The comparison picks the side. The player's hero 7 gives true == true, the player's side; the
  // player's hero 4 gives false == true, the opponents; an opposing hero 4 gives false == false,
  // the player's side again.
  for (AiBattle_Base* u : SkillCandidates(ownSide == isMyHeroic)) {
    if (unmeasured) {
      targetDisList.emplace_back(0.0f, u);
      continue;
    }
    const float d = Vector3::Distance(skillPos, u->transform()->position());
    // A unit standing exactly at Range is left out.
    if (d < HeroicSkill.Range) targetDisList.emplace_back(d, u);
  }
  std::sort(targetDisList.begin(), targetDisList.end(), [](const TargetDis& a, const TargetDis& b) { return a.dis < b.dis; });
  // A negative count is raised to 0 before the cast, since -1 as size_t would become a huge limit.
  const size_t limit = static_cast<size_t>(std::max(0, HeroicSkill.TargetNum));
  for (const TargetDis& c : targetDisList) {
    AiBattle_Base* u = c.target.get();
    const bool taken = std::find(_skillTarget.begin(), _skillTarget.end(), engine::Ref<AiBattle_Base>(u)) != _skillTarget.end();
    // Heroes 6 and 7 skip range, limit and the test for the hero itself, so hero 7's buff reaches
    // hero 7 as well.
    if (unmeasured) {
      if (!taken) _skillTarget.push_back(u);
      continue;
    }
    // Hero 8's main target is struck separately at the end of BeInjuried_TargeArr. Skipping it
    // here keeps it from using up a place: with a limit of 3, three other units are still chosen.
    if (m_RoleID == 8 && u == Ai_Target.get()) continue;
    if (u == this) continue;
    if (m_RoleID == 3 && !CheckIsInFront(u)) continue;
    if (!taken) _skillTarget.push_back(u);
    // Tested after a candidate is taken: a limit of 0 still takes one.
    if (_skillTarget.size() >= limit) break;
  }
  BeInjuried_TargeArr();
  _skillTarget.clear();
}

bool AiBattle_ShopManager::CheckIsInFront(const AiBattle_Base* target) const {
  if (!target) return false;
  const Vector3 to = (target->transform()->position() - transform()->position()).normalized();
  // Vector3::Angle is 0 for a target standing on the hero.
  return Vector3::Angle(transform()->forward(), to) < 90;
}

// Runs over a copy of the list, so a change to _skillTarget set off by a hit cannot invalidate the
// loop.
void AiBattle_ShopManager::BeInjuried_TargeArr() {
  const auto chosen = _skillTarget;
  for (const auto& ref : chosen) {
    AiBattle_Base* u = ref.get();
    if (!u) continue;
    switch (m_RoleID) {
      case 1:
      case 4:
      case 5: u->BeInjuried(this, true); break;
      case 2:
        u->BeInjuried(this, true);
        if (auto time = SkillEffect(0)) u->Vertigo(*time);
        break;
      case 3:
        u->BeInjuried(this, true);
        // The hit just dealt may have killed the unit, so it is tested again before its defence is
        // lowered.
        if (Living(u)) {
          const auto rate = Skill1Rate();
          const auto time = SkillEffect(1);
          if (rate && time) u->DefenseDrop(static_cast<float>(*rate), *time);
        }
        break;
      case 6: {
        const auto per = SkillEffect(0);
        const auto time = SkillEffect(1);
        if (per && time) u->DamageLoss(*per, *time);
        break;
      }
      case 7: {
        const auto rate = Skill1Rate();
        const auto time = SkillEffect(0);
        if (rate && time) u->DamageIncrease(static_cast<float>(*rate), *time);
        break;
      }
      case 8:
        if (u != Ai_Target.get()) {
          // The buffs count while in force (above 0); off is -1.
          const float inc = heroicBuff.DamageIncrease > 0 ? heroicBuff.DamageIncrease : 0;
          const float loss = heroicBuff.DamageLoss > 0 ? heroicBuff.DamageLoss : 0;
          // The parts add up as percentages before multiplying: an increase of 30, a hit_bonus of
          // 20 and no loss give 50, so a hit of 200 becomes 300. Counting a buff that is off as
          // its raw -1 would shift the sum by a point.
          const float sum = inc + static_cast<float>(battleInfo.hit_bonus) - loss;
          u->BeInjuried(this, SaturateToInt(static_cast<double>(static_cast<float>(battleInfo.hit) * (1 + sum * 0.01f))));
        }
        break;
      default: break;
    }
  }
  // The main target is hit once, after the others, whether or not it stood within Range.
  if (m_RoleID == 8)
    if (AiBattle_Base* target = Ai_Target.get()) target->BeInjuried(this, true);
}

}  // namespace Korvel
