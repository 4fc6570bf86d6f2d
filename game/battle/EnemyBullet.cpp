/*
 * Flies a monster's shot to a point fixed at launch and applies its hit there, for the room fight
 * and for the hero battle. Each OnInit binds one kind of monster and clears the other, and Update
 * moves the shot until it is close and then picks Arrive or ArriveInHeroBattle by whether the room
 * monster is still there. Kind 1105 hits from the end of its growth tween instead of from its
 * flight. Hero-battle shots are also listed in HeroicBattleMgr::all_Bullet, which Destory keeps in
 * step.
 */
#include "game/battle/EnemyBullet.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AiBattle_Enemy.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void EnemyBullet::OnInit(int32_t _id, Ai_Enemy* _monster, bool _skill) {
  skill = _skill;
  id = _id;
  monster = _monster;
  monster_battle = nullptr;
  pvp_Target = nullptr;
  // Attack as it stood at launch. Grow uses this copy for its damage, while Arrive reads the
  // monster again.
  hit = _monster && _monster->monsterInfo ? _monster->monsterInfo->atk : 0;
  begin = true;
  const Ai_WarriorBase* target = _monster ? _monster->curTager.get() : nullptr;
  // The position is copied, so a target that moves on is not followed. Without a target the shot's
  // own position is used, and the next Update counts it as arrived.
  targetPos = target ? target->transform()->position() : transform()->position();
  // Kind 1305 keeps its launch height and so flies level.
  if (id == 1305) targetPos.y = transform()->position().y;
  if (id == 1105) Grow();
}

void EnemyBullet::OnInit(int32_t _id, AiBattle_Enemy* _monster, bool _skill) {
  skill = _skill;
  id = _id;
  monster = nullptr;
  monster_battle = _monster;
  pvp_Target = _monster ? _monster->Ai_Target.get() : nullptr;
  monster_Proper = Monster_DataGetter::GetDataByID(_monster ? _monster->m_RoleID : 0);
  begin = true;
  const AiBattle_Base* target = pvp_Target.get();
  targetPos = target ? target->transform()->position() : transform()->position();
  if (id == 1305) targetPos.y = transform()->position().y;
  // In flight with the fight's arrows: the fight's end takes it away with them.
  HeroicBattleMgr::Ins()->all_Bullet.push_back(this);
  if (id == 1105) Grow();
}

void EnemyBullet::Destory() {
  // The tween is stopped before the object goes to the pool, or its completion could run on a shot
  // already handed back.
  engine::DOTween::Kill(transform());
  begin = false;
  // Entries whose shot no longer exists are dropped along with this one.
  std::erase_if(HeroicBattleMgr::Ins()->all_Bullet, [this](const engine::Ref<EnemyBullet>& b) { return b.get() == this || !b; });
  FunctionMerge::Despawn(transform());
}

void EnemyBullet::Grow() {
  // The callback runs 1.5 s later, so it holds a reference it can test instead of a bare this.
  engine::Ref<EnemyBullet> self = this;
  engine::DOScale(transform(), 4, 1.5f).OnComplete([self] {
    EnemyBullet* b = self.get();
    if (!b) return;
    if (Ai_Enemy* m = b->monster.get()) {
      // With an attack of 100 at launch and a SkillAtkCob of 1.5 this deals 150; fractions are cut
      // off.
      m->SoldierAtk(static_cast<int32_t>(m->monsterGroup_proper.SkillAtkCob * static_cast<float>(b->hit)));
      FunctionMerge::Despawn(b->transform());
      return;
    }
    if (AiBattle_Enemy* m = b->monster_battle.get()) m->CheckTarget();
    b->Destory();
  });
}

void EnemyBullet::Update() {
  if (!begin) return;
  engine::Transform* t = transform();
  const engine::Vector3 to = targetPos - t->position();
  const float step = angleSpeed() * engine::Time::deltaTime();
  const float distance = to.magnitude();
  // A step of 1 with 4 to go covers a quarter of the way. A step that reaches the target lands
  // exactly on it, which also keeps a distance of zero out of the division.
  t->setPosition(step >= distance ? targetPos : t->position() + to * (step / distance));
  if (engine::Vector3::Distance(t->position(), targetPos) >= 0.3f) return;
  // A room shot whose monster has vanished takes the second branch, finds no battle monster there
  // either, and goes back to the pool without a hit.
  if (monster) Arrive();
  else ArriveInHeroBattle();
}

void EnemyBullet::Arrive() {
  Ai_Enemy* m = monster.get();
  const int32_t atk = m && m->monsterInfo ? m->monsterInfo->atk : 0;
  switch (id) {
    case 1100:
      FunctionMerge::Spawn("Monster_1100_skill3", transform()->position(),
                           [](engine::GameObject* g) { g->transform()->setEulerAngles({90, 0, 0}); });
      m->SoldierAtk(m->SkillDamage());
      break;
    case 1101: {
      const float s = skill ? 5.0f : 1.0f;
      FunctionMerge::Spawn("Monster_1101_skill2", transform()->position(),
                           [s](engine::GameObject* g) { g->transform()->setLocalScale({s, s, s}); });
      m->SoldierAtk(skill ? m->SkillDamage() : atk);
      break;
    }
    case 1305: m->SoldierAtk(m->SkillDamage()); break;
    default:
      // The blast waits for its growth to end.
      begin = false;
      return;
  }
  begin = false;
  FunctionMerge::Despawn(transform());
}

void EnemyBullet::ArriveInHeroBattle() {
  AiBattle_Enemy* m = monster_battle.get();
  // Its monster has gone (removed with its fight): the shot lands on nobody.
  if (!m) return Destory();
  switch (id) {
    case 1100:
      FunctionMerge::Spawn("Monster_1100_skill3", transform()->position(),
                           [](engine::GameObject* g) { g->transform()->setEulerAngles({90, 0, 0}); });
      m->CheckTarget();
      break;
    case 1101: {
      AiBattle_Base* target = pvp_Target.get();
      const float s = skill ? 5.0f : 1.5f;
      if (target && target->hitEFFPos)
        FunctionMerge::Spawn("Monster_1101_skill2", target->hitEFFPos->position(),
                             [s](engine::GameObject* g) { g->transform()->setLocalScale({s, s, s}); });
      // The skill lets the monster choose whom it hits on landing, while the plain shot hurts the
      // target picked at launch, if it still exists.
      if (skill) m->CheckTarget();
      else if (target) target->BeInjuried(m, false);
      break;
    }
    case 1305: m->CheckTarget(); break;
    default:
      // The blast waits for its growth to end.
      begin = false;
      return;
  }
  Destory();
}

}  // namespace Korvel
