/*
 * Runs pooled projectiles through launch, flight and impact. Each OnInit records the shooter,
 * fixes a target point in monsterPos and sets begin; Update then steps toward that point every
 * frame and calls the impact method that fits the shooter. An impact delivers the hit and ends in
 * Destory. The homing flight runs on its own flag, Skill_1005, and ends in a callback instead of a
 * hit. Hero, soldier and homing arrows also sit in HeroicBattleMgr's all_Arrow and have to leave
 * it when they land.
 */
#include "game/battle/ArrowParent.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BodyPartsCol.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/shop/bot/AiMove_Warrior.h"

namespace Korvel {

// Looked up anew on each call, so the hit goes to whichever monster the warrior has at impact,
// while monsterPos stays where it was at launch. Null for hero and soldier arrows, which clear ai.
Ai_Enemy* ArrowParent::target() const {
  const AiMove_Warrior* shooter = ai.get();
  return shooter ? shooter->ai_Monster.get() : nullptr;
}

void ArrowParent::OnInit(AiMove_Warrior* _ai, int32_t hit, bool _skill1) {
  atkHit = hit;
  skill1 = _skill1;
  ai = _ai;
  // The object is reused, and Update picks the impact by the first shooter ref that is set, so the
  // other two are cleared.
  thisSoldier = nullptr;
  thisHeroic = nullptr;
  if (engine::Transform* from = _ai->arrowPos.get()) {
    transform()->setPosition(from->position());
    transform()->setRotation(from->rotation());
  }
  const BodyPartsCol* body = _ai->bodyPartsCol.get();
  // Without a body the index is -1 and the model is Arrow0; a helmet index of 3 gives Arrow4.
  const int32_t helmet = body ? body->bodyItemIndex[static_cast<size_t>(bodyItem::armet)] : -1;
  engine::GameObject* model = FunctionMerge::Spawn("Arrow" + std::to_string(helmet + 1), transform());
  arrow = model ? model->transform() : nullptr;
  if (const Ai_Enemy* monster = target()) {
    const engine::Transform* aim = monster->hitPos.get();
    monsterPos = (aim ? aim : monster->transform())->position();
  }
  begin = true;
}

// Shared by heroes and soldiers. _target must not be null; a null from leaves the projectile where
// it stands, and an empty model name launches it with no visible arrow.
void ArrowParent::LaunchAt(engine::Transform* from, const std::string& model, AiBattle_Base* _target) {
  if (from) {
    transform()->setPosition(from->position());
    transform()->setRotation(from->rotation());
  }
  arrow = nullptr;
  if (!model.empty())
    if (engine::GameObject* look = FunctionMerge::Spawn(model, transform())) arrow = look->transform();
  target_pvp = _target;
  const engine::Transform* aim = _target->hitEFFPos.get();
  monsterPos = (aim ? aim : _target->transform())->position();
  begin = true;
  HeroicBattleMgr::Ins()->all_Arrow.push_back(this);
}

void ArrowParent::OnInit(AiBattle_ShopManager* _ai, AiBattle_Base* _target) {
  ai = nullptr;
  thisSoldier = nullptr;
  thisHeroic = _ai;
  const int32_t role = _ai->m_RoleID;
  LaunchAt(_ai->arrowPos.get(), role == 5 || role == 8 ? "" : role == 7 ? "hero_1007_Act" : "Arrow", _target);
}

void ArrowParent::OnInit(AiBattle_Soldier* _ai, AiBattle_Base* _target) {
  ai = nullptr;
  thisHeroic = nullptr;
  thisSoldier = _ai;
  LaunchAt(_ai->arrowPos.get(), "Arrow", _target);
}

void ArrowParent::OnInit_1005Skill(engine::Vector3 pos, std::function<void(engine::Vector3)> action) {
  actionSkill_1005 = std::move(action);
  monsterPos = pos;
  // Keeps Update's straight flight off, since Update runs the homing step first and then still
  // tests begin.
  begin = false;
  Skill_1005 = true;
  HeroicBattleMgr::Ins()->all_Arrow.push_back(this);
}

void ArrowParent::LeaveFlightList() {
  auto& flying = HeroicBattleMgr::Ins()->all_Arrow;
  // Drops refs that have gone empty along with this arrow.
  std::erase_if(flying, [this](const engine::Ref<ArrowParent>& a) { return a.get() == this || !a; });
}

void ArrowParent::HeroImpact() {
  AiBattle_ShopManager* hero = thisHeroic.get();
  AiBattle_Base* victim = target_pvp.get();
  if (Living(victim) && HeroicBattleMgr::BeginSceneBattle()) {
    // Damage needs a living victim and a running battle; otherwise the hero's hit value is only
    // shown as floating text.
    if (hero) victim->BeInjuried(hero, false);
  } else if (victim && hero && victim->hitEFFPos) {
    if (CombatFloatText* text = FunctionMerge::CombatFloatText()) {
      text->transform()->setPosition(victim->hitEFFPos->position());
      text->SetText_monster(hero->battleInfo.hit, false);
    }
  }
  if (hero && hero->m_RoleID == 7 && victim && victim->hitEFFPos)
    FunctionMerge::Spawn("hero_1007_Act_Hit", victim->hitEFFPos->position() + engine::Vector3{-0.9915161f, -0.1499999f, 0.4389038f});
  LeaveFlightList();
  Destory();
}

void ArrowParent::SoldierImpact() {
  AiBattle_Base* victim = target_pvp.get();
  if (Living(victim) && HeroicBattleMgr::BeginSceneBattle())
    if (AiBattle_Soldier* soldier = thisSoldier.get()) victim->BeInjuried(soldier);
  LeaveFlightList();
  Destory();
}

void ArrowParent::Destory() {
  if (engine::Transform* model = arrow.get()) {
    // The model is taken off the projectile first, so the two return to the pool separately and
    // the next launch does not start with an old model attached.
    model->SetParent(transform()->parent(), true);
    FunctionMerge::Despawn(model);
  }
  arrow = nullptr;
  begin = false;
  Skill_1005 = false;  // a homing flight cut short must not resume when the pool hands the object out again
  FunctionMerge::Despawn(transform());
}

void ArrowParent::Update() {
  if (Skill_1005) UpdateHoming();
  if (!begin) return;
  // At the default speed of 40, a deltaTime of 0.02 moves the arrow 0.8 units, which a radius of
  // 0.5 still catches; faster play gets a wider one.
  const float radius = engine::Time::timeScale() >= 1.4f ? 1.5f : 0.5f;
  if (engine::Vector3::Distance(transform()->position(), monsterPos) < radius) {
    if (ai) WarriorImpact();
    else if (thisHeroic) HeroImpact();
    else if (thisSoldier) SoldierImpact();
    // The impact has already despawned this object, so it must not move any further.
    return;
  }
  transform()->LookAt(monsterPos);
  transform()->Translate(engine::Vector3::forward() * (angleSpeed * engine::Time::deltaTime()));
}

void ArrowParent::WarriorImpact() {
  AiMove_Warrior* shooter = ai.get();
  Ai_WarriorBase* warrior = shooter ? shooter->ai_Battle.get() : nullptr;
  if (Ai_Enemy* monster = target()) {
    if (monster->m_die) {
      engine::Transform* head = monster->transform()->childCount() > 0 ? monster->transform()->GetChild(0) : nullptr;
      if (CombatFloatText* text = FunctionMerge::CombatFloatText(); text && head) {
        text->transform()->setPosition(head->position() + Ai_Enemy::effDis);
        // A monster that died during the flight takes no damage; the number shown is the warrior's
        // current _atk(), not the atkHit stored at launch.
        text->SetText_monster(warrior ? warrior->_atk() : 0, false);
      }
    } else {
      monster->BeInjuried(atkHit, warrior);
      if (skill1) monster->PlaySagittarySkillEff();
    }
  }
  Destory();
}

void ArrowParent::UpdateHoming() {
  engine::Transform* t = transform();
  const engine::Vector3 to = monsterPos - t->position();
  const engine::Quaternion look = engine::Quaternion::LookRotation(to);
  if (engine::Quaternion::Dot(look, engine::Quaternion::identity()) <= 0.999999f) {
    speed = 25;
    const float distance = to.magnitude();
    // The turn sharpens as the target nears: with deltaTime 0.02 the fraction is 0.1 at distance 5
    // and 1 at 0.5. Distance zero would divide by zero, so it takes the full turn.
    const float fraction = distance > 0 ? speed / distance * engine::Time::deltaTime() : 1.0f;
    t->setRotation(engine::Quaternion::Slerp(t->rotation(), look, fraction));
  }
  t->Translate(engine::Vector3::forward() * (15 * engine::Time::deltaTime()));
  if (engine::Vector3::Distance(t->position(), monsterPos) >= 0.3f) return;
  if (actionSkill_1005) actionSkill_1005(monsterPos);
  Skill_1005 = false;
  LeaveFlightList();
  FunctionMerge::Despawn(t);
}

}  // namespace Korvel
