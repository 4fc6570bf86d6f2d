/*
 * Shows short combat texts: damage, misses, blocks, healing and gold. Each entry point moves the
 * object under the shared combat parent, switches on one of three text groups, fills it and pins
 * the object's world position. The lifetime then takes one of two paths: monster damage jumps in a
 * tween that despawns the object on completion, while the other texts set begin and let Update
 * despawn them after a second. LateUpdate holds a pinned object in place meanwhile.
 */
#include "game/battle/CombatFloatText.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

namespace {

using Controls::Show;

float Draw(float min, float max) { return engine::Random::Global().FloatClosed(min, max); }

}  // namespace

void CombatFloatText::UnderCombatParent() {
  engine::Transform* parent = WordUIMgr::Ins()->CombatValueParent.get();
  if (parent) transform()->SetParent(parent, true);
  transform()->setLocalScale(engine::Vector3::one());
  transform()->setLocalRotation(engine::Quaternion::identity());
}

// Has to come after any change of parent or position, since LateUpdate keeps restoring the
// position stored here.
void CombatFloatText::Pin() {
  initPos = transform()->position();
  pinned_ = true;
}

void CombatFloatText::Shown(bool monster, bool warrior, bool gold) {
  Show(monsterText_obj.get(), monster);
  Show(warriorText_obj.get(), warrior);
  Show(goldText_obj.get(), gold);
}

void CombatFloatText::StillText(const std::string& text, engine::Color color) {
  if (engine::Text* t = warrior_text.get()) {
    t->text = text;
    t->color = color;
  }
  begin = true;
  curTime = 0;
}

void CombatFloatText::SetText_warr(int32_t damage) {
  UnderCombatParent();
  Shown(false, true, false);
  // The object is reused, and an earlier block or heal text may have left the badge on.
  if (MissImg_Nbtn) MissImg_Nbtn->gameObject()->SetActive(false);
  StillText(GlobalFunction::NumberExtension(damage), _warrColor);
  Pin();
}

void CombatFloatText::SetText_monster(int32_t damage, bool crit) {
  SetText_monster(damage, crit, engine::Color::white());
}

void CombatFloatText::SetText_monster(int32_t damage, bool crit, engine::Color color) {
  UnderCombatParent();
  Shown(true, false, false);
  Show(CritImg_Nbtn.get(), crit);
  if (engine::Text* t = monster_text.get()) {
    t->text = GlobalFunction::NumberExtension(damage);
    t->fontSize = crit ? 100 : 80;
    t->color = color;
  }
  if (engine::GameObject* number = monsterText_obj.get()) {
    engine::Transform* n = number->transform();
    // The number starts 80 to 130 below its parent and lands 30 to 40 lower still: from -100 it
    // ends between -140 and -130. Sideways it lands 30 to 100 away from the centre. Only this
    // child moves, so pinning the root doesn't disturb the jump.
    n->setLocalPosition({0, -Draw(80, 130), 0});
    randJumpPos = n->localPosition();
    // Consecutive numbers fly to alternate sides.
    bool& left = GlobalFunction::damageTextLeft();
    const bool wasLeft = left;
    left = !left;
    const float x = wasLeft ? Draw(-100, -30) : Draw(30, 100);
    const float y = randJumpPos.y + Draw(-40, -30);
    // The tween may outlast the object, so the callback holds a plain pointer and checks that it
    // is still alive before despawning it.
    engine::GameObject* self = gameObject();
    engine::DOLocalJump(n, {x, y, 0}, Draw(80, 130), 1, 0.8f).OnComplete([self] {
      if (engine::Alive(self)) FunctionMerge::Despawn(self);
    });
  }
  Pin();
}

void CombatFloatText::PlayMissText() {
  UnderCombatParent();
  Shown(false, true, false);
  if (MissImg_Nbtn) MissImg_Nbtn->gameObject()->SetActive(false);
  StillText("MISS", _MissColor);
  Pin();
}

void CombatFloatText::BadgeText(const std::string& sign, int32_t amount, engine::Color color, bool highlighted) {
  UnderCombatParent();
  Shown(false, true, false);
  if (ComButton* badge = MissImg_Nbtn.get()) {
    badge->gameObject()->SetActive(true);
    highlighted ? badge->SetYellowBtn() : badge->SetNormal();
  }
  // One draw serves all three axes, so the text shifts along a diagonal: 0.5 moves it by (0.5,
  // 0.5, 0.5). The shift must precede Pin, or LateUpdate would undo it.
  const float r = Draw(-1, 1);
  transform()->setPosition(transform()->position() + engine::Vector3{r, r, r});
  StillText(sign + GlobalFunction::NumberExtension(amount), color);
  Pin();
}

void CombatFloatText::PlayDefenseText(int32_t blocked) { BadgeText("-", blocked, _addShieldColor, true); }

void CombatFloatText::PlayAddHpText(int32_t healed) { BadgeText("+", healed, _addHPColor, false); }

void CombatFloatText::PlayAddGoldAnimat(const BigInt& gold) {
  UnderCombatParent();
  Shown(false, false, true);
  if (engine::Text* t = goldText_text.get()) t->text = GlobalFunction::NumberExtension(gold);
  begin = true;
  curTime = 0;
  Pin();
}

void CombatFloatText::Update() {
  if (!begin) return;
  curTime += engine::Time::deltaTime();
  if (curTime > 1) {
    // Both flags are cleared before the object goes back, so a reused one neither counts down nor
    // snaps to the old spot until a new text is set.
    begin = false;
    pinned_ = false;
    FunctionMerge::Despawn(gameObject());
  }
}

void CombatFloatText::LateUpdate() {
  // Keeps the text at its world position even when the parent it hangs under moves.
  if (pinned_) transform()->setPosition(initPos);
}

}  // namespace Korvel
