#include "game/battle/ArrowParent.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BodyPartsCol.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/shop/bot/AiMove_Warrior.h"

namespace Korvel {

Ai_Enemy* ArrowParent::target() const {
  const AiMove_Warrior* shooter = ai.get();
  return shooter ? shooter->ai_Monster.get() : nullptr;
}

void ArrowParent::OnInit(AiMove_Warrior* _ai, int32_t hit, bool _skill1) {
  atkHit = hit;
  skill1 = _skill1;
  ai = _ai;
  if (engine::Transform* from = _ai->arrowPos.get()) {
    transform()->setPosition(from->position());
    transform()->setRotation(from->rotation());
  }
  const BodyPartsCol* body = _ai->bodyPartsCol.get();
  const int32_t helmet = body ? body->bodyItemIndex[static_cast<size_t>(bodyItem::armet)] : -1;
  engine::GameObject* model = FunctionMerge::Spawn("Arrow" + std::to_string(helmet + 1), transform());
  arrow = model ? model->transform() : nullptr;
  if (const Ai_Enemy* monster = target()) {
    const engine::Transform* aim = monster->hitPos.get();
    monsterPos = (aim ? aim : monster->transform())->position();
  }
  begin = true;
}

void ArrowParent::OnInit_1005Skill(engine::Vector3 pos, std::function<void(engine::Vector3)> action) {
  actionSkill_1005 = std::move(action);
  monsterPos = pos;
  begin = false;
  Skill_1005 = true;
}

void ArrowParent::Destory() {
  if (engine::Transform* model = arrow.get()) {
    model->SetParent(transform()->parent(), true);
    FunctionMerge::Despawn(model);
  }
  arrow = nullptr;
  begin = false;
  FunctionMerge::Despawn(transform());
}

void ArrowParent::Update() {
  if (Skill_1005) UpdateHoming();
  if (!begin) return;
  const float radius = engine::Time::timeScale() >= 1.4f ? 1.5f : 0.5f;
  if (engine::Vector3::Distance(transform()->position(), monsterPos) < radius) {
    if (ai) WarriorImpact();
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
    const float fraction = distance > 0 ? speed / distance * engine::Time::deltaTime() : 1.0f;
    t->setRotation(engine::Quaternion::Slerp(t->rotation(), look, fraction));
  }
  t->Translate(engine::Vector3::forward() * (15 * engine::Time::deltaTime()));
  if (engine::Vector3::Distance(t->position(), monsterPos) >= 0.3f) return;
  if (actionSkill_1005) actionSkill_1005(monsterPos);
  Skill_1005 = false;
  FunctionMerge::Despawn(t);
}

}  // namespace Korvel
