/*
 * Runs a customer's fight as a loop between the frame update and the animation events. Update
 * counts the attack cooldown down and starts an attack; the events of that animation then land the
 * hit and set the next cooldown. Init binds the fighter to the mover on the same object and clears
 * the battle numbers, so it has to come before BeginCombat. Hits taken pass through dodge, armour
 * and block before they reach health. The flags that Update reads also decide, through Settle,
 * whether the object gets frame calls.
 */
#include "game/battle/Ai_WarriorBase.h"

#include <cmath>

#include "engine/core/FrameRest.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BodyPartsCol.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/widgets/PlayAudioRender.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bot/AiMove_Warrior.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

// Cuts toward zero, so 7.9 becomes 7 and a damage below 1 becomes 0.
int32_t Trunc(float v) { return static_cast<int32_t>(v); }

// A floating combat number at the anchor's position, or none without the template.
CombatFloatText* FloatTextAt(engine::Transform* anchor) {
  CombatFloatText* text = FunctionMerge::CombatFloatText();
  if (text && anchor) text->transform()->setPosition(anchor->position());
  return text;
}

void SetHurtIntensity(BodyPartsCol* body, float value) {
  if (!body) return;
  for (const auto& mesh : body->curBodyAllMater)
    if (engine::SkinnedMeshRenderer* r = mesh.get(); r && r->material) r->material->SetFloat("_HurtIntensity", value);
}

}  // namespace

AiMove_Warrior* Ai_WarriorBase::ai() const { return dynamic_cast<AiMove_Warrior*>(aiBase_Move.get()); }

SoldierCardData* Ai_WarriorBase::CurCard() const {
  return curCarSave < 0 ? nullptr : PlayerDataMgr::Ins()->GetSodilerSave(curCarSave);
}

int32_t Ai_WarriorBase::sodlierAtkEff() const {
  const SoldierCardData* card = CurCard();
  return card ? card->atkEff : 0;
}

// The tech bonus and the card bonus are added together first, and the room buff multiplies the
// result. A hit of 200 with 50 percent from tech and card and a room rate of 50 gives 200 × 1.5 ×
// 1.5 = 450.
int32_t Ai_WarriorBase::_atk() const {
  const AiMove_Warrior* w = ai();
  const float rote = w ? w->m_RoomSkillBuff.atkRote : 0.0f;
  const float bonus = TechSkillManage::GetSkillBonusCount(TechSkillType::skill_13) + static_cast<float>(sodlierAtkEff());
  return Trunc(static_cast<float>(battleInfo.hit) * (1 + bonus * 0.01f) * (1 + rote * 0.01f));
}

int32_t Ai_WarriorBase::_criticalChance() const {
  const AiMove_Warrior* w = ai();
  return Trunc(battleInfo.criticalRate + static_cast<float>(w ? w->m_RoomSkillBuff.criticalChance : 0));
}

// The fractions are added before the cut: 4.5 and a buff of 0.5 make 5, not 4.
int32_t Ai_WarriorBase::_dodge() const {
  const AiMove_Warrior* w = ai();
  return Trunc(battleInfo.Evasion + (w ? w->m_RoomSkillBuff.dodgeProbty : 0.0f));
}

int32_t Ai_WarriorBase::_blocking() const {
  const AiMove_Warrior* w = ai();
  return Trunc(battleInfo.parry + (w ? w->m_RoomSkillBuff.BlockingProbty : 0.0f));
}

int32_t Ai_WarriorBase::_BlockingCoe() const {
  const AiMove_Warrior* w = ai();
  return Trunc((w ? w->m_RoomSkillBuff.BlockingCoe : 0.0f) + static_cast<float>(battleInfo.defDrop_parry));
}

Ai_Enemy* Ai_WarriorBase::targer_monster() const {
  const AiMove_Base* mover = aiBase_Move.get();
  return mover ? mover->ai_Monster.get() : nullptr;
}

void Ai_WarriorBase::Init() {
  showHitBubble = cloaking = notWeap = beginBattle = beginAtk = isDie = isFought = false;
  beginChangeMaterial = false;
  atkCD = -1;
  if (!aiBase_Move) {
    // This class is itself an AiMove_Base, so the search has to skip warriors or the fighter could
    // bind to itself.
    for (AiMove_Base* mover : gameObject()->GetComponents<AiMove_Base>())
      if (!dynamic_cast<Ai_WarriorBase*>(mover)) {
        aiBase_Move = mover;
        break;
      }
  }
  animat = nullptr;
  if (AiMove_Base* mover = aiBase_Move.get()) {
    mover->ai_Battle = this;
    if (engine::Transform* model = mover->m_modelTrans.get()) animat = model->GetComponent<engine::Animator>();
  }
  normalAtk_proper = {};
  // Only the row with AttackID 1 counts; without one the attack keeps the default values set just
  // above.
  for (const auto& row : SoldierAtkConst_DataGetter::GetArray())
    if (row.AttackID == 1) {
      normalAtk_proper = row;
      break;
    }
  // Wipes the earlier numbers, so health, hit and the rest have to be filled in after Init.
  battleInfo = BattleInfo{};
  battleInfo.defDrop_parry = SoldierAtkConst_DataGetter::GetDataByIndex(0).BlockRate;
  playAudio = GetComponent<PlayAudioRender>();
  if (!playAudio) playAudio = gameObject()->AddComponent<PlayAudioRender>();
  Settle();
}

// During a swing beginAtk is set and no cooldown runs, so the object may rest until the
// animation's end event clears the flag. A running hit flash keeps it awake even after death.
void Ai_WarriorBase::Settle() {
  const bool busy = (beginBattle && !beginAtk) || beginChangeMaterial || (!beginBattle && notWeap);
  engine::SetResting(this, !busy);
}

void Ai_WarriorBase::Play(const char* state) {
  if (engine::Animator* a = animat.get()) a->Play(state);
}

void Ai_WarriorBase::BeginCombat() {
  if (Ai_Enemy* monster = targer_monster()) {
    engine::Vector3 at = monster->transform()->position();
    // The target point is brought to the warrior's own height, so the body turns without tilting.
    at.y = transform()->position().y;
    transform()->LookAt(at);
  }
  beginBattle = true;
  beginAtk = false;
  Settle();
  isDie = false;
  curCarSave = -1;
  if (const AiMove_Base* mover = aiBase_Move.get())
    if (PlayerDataMgr::Ins()->GetSodilerSave(mover->m_RoleID)) curCarSave = mover->m_RoleID;
  if (const SoldierCardData* card = CurCard()) {
    // Health scales from the current value, which then becomes the maximum: 200 with an atkEff of
    // 50 gives 300 of 300. Without a card both numbers stay as they were.
    battleInfo.curHp = Trunc(static_cast<float>(battleInfo.curHp) * (1 + static_cast<float>(card->atkEff) * 0.01f));
    battleInfo.maxHp = battleInfo.curHp;
  }
  Play("Idle2");
}

void Ai_WarriorBase::NotWeap() {
  notWeap = true;
  notWeap_downTime = 0;
  Settle();
}

void Ai_WarriorBase::ShowWeaps() {
  notWeap = false;
  Settle();
}

void Ai_WarriorBase::SetAttackCooldown(float spreadScale) {
  // With an AttackCD of 2 and a scale of 1 the next attack comes after 1.5 to 2.5 seconds of
  // battle time. Clearing beginAtk below lets Update count it down.
  atkCD = normalAtk_proper.AttackCD + engine::Random::Global().FloatClosed(-0.5f, 0.5f) * spreadScale;
  beginAtk = false;
  Settle();
}

void Ai_WarriorBase::DropNormalAtkEff() {
  if (engine::Transform* eff = _normalAtkEff.get()) FunctionMerge::Despawn(eff);
  _normalAtkEff = nullptr;
}

bool Ai_WarriorBase::BeInjuried(int32_t hit) {
  if (BattleSystem::Ins()->stopAtk) return false;
  // A warrior already out of the fight also answers true, so the caller can drop it as a target.
  if (isDie || !beginBattle) return true;
  AiMove_Base* mover = aiBase_Move.get();
  engine::Transform* anchor = mover ? mover->uiPos.get() : nullptr;
  engine::Random& random = engine::Random::Global();
  // The draw is 0 to 99, so a dodge of 0 never succeeds and one of 100 always does.
  if (static_cast<float>(random.IntHalfOpen(0, 100)) < static_cast<float>(_dodge())) {
    engine::Log::Info("闪避");
    if (CombatFloatText* text = FloatTextAt(anchor)) text->PlayMissText();
    return false;
  }
  const AiMove_Warrior* w = ai();
  const float reduction = w ? w->m_RoomSkillBuff.DamageReduction : 0.0f;
  // Armour divides the hit and the room's reduction then takes a percentage off. A hit of 100 with
  // armour 2, bonus 0.5 and reduction 50 gives 100 / 2 × 0.5 = 25.
  int32_t d = Trunc(static_cast<float>(hit) * 1 / (_defensive_bounus() * static_cast<float>(_defensive()) + 1) *
                    (1 - reduction * 0.01f));
  if (d <= 0) {
    if (CombatFloatText* text = FloatTextAt(anchor)) text->PlayDefenseText(hit);
    return false;
  }
  if (random.IntHalfOpen(0, 100) < _blocking()) {
    // b is the part stopped, and the coefficient is the percentage that still gets through: damage
    // 40 with a coefficient of 25 stops 30 and leaves 10.
    const int32_t b = Trunc((1 - static_cast<float>(_BlockingCoe()) * 0.01f) * static_cast<float>(d));
    if (b <= 0) {
      if (CombatFloatText* text = FloatTextAt(anchor)) text->PlayDefenseText(d);
      return false;
    }
    if (CombatFloatText* text = FloatTextAt(anchor)) text->PlayDefenseText(b);
    engine::Log::Info("格挡");
    d -= b;
  }
  if (CombatFloatText* text = FloatTextAt(anchor)) text->SetText_warr(d);
  const int32_t old = battleInfo.curHp;
  battleInfo.curHp -= d;
  const AiMove_Warrior* customer = ai();
  // The flash starts only when there are meshes to colour; Update sets the intensity back to 0
  // when the time runs out.
  if (BodyPartsCol* body = customer ? customer->bodyPartsCol.get() : nullptr; body && !body->curBodyAllMater.empty()) {
    SetHurtIntensity(body, 0.4f);
    beginChangeMaterial = true;
    beginChangeMaterial_time = 0.3f;
    Settle();
  }
  AiUISet* bubbles = mover ? mover->aiBase_Col.get() : nullptr;
  if (battleInfo.curHp > 0) {
    if (bubbles) bubbles->SetAtkText(old, battleInfo.curHp);
    return false;
  }
  // The fight flags change before the point is told of the death, so a further hit returns at the
  // top and the death is reported once.
  beginBattle = false;
  Settle();
  isDie = true;
  if (MapCombat* point = BattleSystem::Ins()->battleTab.get(); point && mover) point->WarriorDie(mover);
  Play("Die");
  if (bubbles) bubbles->SetAtkText(old, 0);
  return true;
}

void Ai_WarriorBase::DieOver() {
  // The swing effect hangs under the customer's own anchor, so it goes back to the pool before the
  // customer is destroyed.
  DropNormalAtkEff();
  const AiMove_Warrior* w = ai();
  if (engine::Transform* at = w ? w->atkEffPos.get() : nullptr)
    FunctionMerge::Spawn("smoke3Eff", at->position(), [](engine::GameObject* g) {
      g->transform()->setEulerAngles({-90, 0, 0});
      g->transform()->setLocalScale({2, 2, 2});
    });
  isFought = false;
  if (AiMove_Base* mover = aiBase_Move.get()) AIEngine::Ins()->DestroyAi(mover);
}

void Ai_WarriorBase::Sad() {
  DropNormalAtkEff();
  isFought = true;
}

void Ai_WarriorBase::Update() {
  if (beginBattle && !beginAtk) {
    // The cooldown follows the hero-battle clock, while the hit flash and the wait for goods below
    // follow the engine's frame time.
    atkCD -= HeroicBattleMgr::deltaTime();
    // Init leaves atkCD at -1 and BeginCombat does not raise it, so the first attack after Init is
    // due on the first update of the fight.
    if (atkCD <= 0) BeginAttack();
  }
  if (beginChangeMaterial) {
    beginChangeMaterial_time -= engine::Time::deltaTime();
    if (beginChangeMaterial_time < 0) {
      const AiMove_Warrior* w = ai();
      SetHurtIntensity(w ? w->bodyPartsCol.get() : nullptr, 0);
      beginChangeMaterial = false;
    }
  }
  UpdateWaitForGoods();
  // The end of the flash and of the wait clear their flags without calling Settle themselves; this
  // call lets the object rest afterwards.
  Settle();
}

void Ai_WarriorBase::UpdateWaitForGoods() {
  if (beginBattle || !notWeap) return;
  AiMove_Base* mover = aiBase_Move.get();
  // Once goods are chosen the timer stands still, even if notWeap is still set.
  if (!mover || mover->curChoseGoods) return;
  notWeap_downTime += engine::Time::deltaTime();
  if (notWeap_downTime < static_cast<float>(Const_DataGetter::Data().shoppingWaitTimeout)) return;
  Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(mover->roomIndex);
  AiUISet* bubbles = mover->aiBase_Col.get();
  if (room && room->HasFreeGoods()) {
    // Only a shown bubble sends the customer away; else it asks again next frame.
    if (!bubbles || !bubbles->ShowBubble(BubbleType::QueueTimeout_Room, mover->roomIndex + 1)) return;
  } else if (bubbles) {
    // With no free goods the customer leaves whether or not this bubble appears.
    bubbles->ShowBubble(BubbleType::low_transaction_speed, mover->roomIndex + 1);
  }
  mover->shoppingState = ShoppingState::toExit;
  mover->curChoseGoods.reset();
  mover->curChoseGoods_trans.reset();
  if (Area_Store_Path* path = room ? room->shopRoomPath() : nullptr) path->Timeout_exit(mover);
  notWeap = false;
  if (bubbles) bubbles->ShowEmj_Despawn();
}

// ---- Melee ----

engine::Transform* Ai_Soldier::normalAtkEff() {
  const AiMove_Warrior* w = ai();
  const BodyPartsCol* body = w ? w->bodyPartsCol.get() : nullptr;
  const int32_t sword = body ? body->bodyItemIndex[static_cast<size_t>(bodyItem::sword)] : -1;
  // Index 0 and a missing body both end here with whatever effect is already held, possibly none.
  // Higher indexes name their own effect, so index 3 uses NormalAtk_4.
  if (sword < 1) return _normalAtkEff.get();
  const std::string name = "NormalAtk_" + std::to_string(sword + 1);
  if (engine::Transform* eff = _normalAtkEff.get(); eff && eff->gameObject()->name() == name) return eff;
  DropNormalAtkEff();
  engine::GameObject* g = FunctionMerge::Spawn(name);
  if (!g) return nullptr;
  // The reuse check above compares names, so the spawned object must carry exactly this one or it
  // would be replaced at every swing.
  g->setName(name);
  if (engine::Transform* at = w->atkEffPos.get()) g->transform()->SetParent(at, false);
  g->transform()->setLocalScale({1.5f, 1.5f, 1.5f});
  // The effect waits stopped under the anchor until PlaySwing starts it.
  if (auto* particles = g->GetComponent<engine::ParticleSystem>()) particles->Stop();
  _normalAtkEff = g->transform();
  return g->transform();
}

void Ai_Soldier::BeginAttack() {
  const Ai_Enemy* monster = targer_monster();
  // beginAtk stays clear here, so with no living monster Update simply tries again on the next
  // frame.
  if (!monster || monster->m_die) return;
  beginAtk = true;
  Settle();
  NormalAtk1();
}

void Ai_Soldier::NormalAtk1() {
  Play("Act1");
  FunctionMerge::PlayMusicEff(MusicEffType::M_S1atk);
}

void Ai_Soldier::NormalAtk2() { Play("Act2"); }

void Ai_Soldier::HitMonster() {
  Ai_Enemy* monster = targer_monster();
  // Checked again at the moment of impact, because the monster may have died since the swing
  // began.
  if (monster && !monster->m_die) monster->BeInjuried(_atk(), this);
}

void Ai_Soldier::Act1_hit() { HitMonster(); }
void Ai_Soldier::Act2_hit() { HitMonster(); }

void Ai_Soldier::PlaySwing(engine::Vector3 rota, engine::Vector3 pos) {
  engine::Transform* eff = normalAtkEff();
  if (!eff) return;
  // Both attacks share one effect object, so its pose is set anew before each play.
  eff->setLocalEulerAngles(rota);
  eff->setLocalPosition(pos);
  if (auto* particles = eff->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void Ai_Soldier::PlayAct1Eff() { PlaySwing(normalAtk1_rota, normalAtk1_pos); }
void Ai_Soldier::PlayAct2Eff() { PlaySwing(normalAtk2_rota, normalAtk2_pos); }
void Ai_Soldier::Act1_Over() { AttackOver(); }
void Ai_Soldier::Act2_Over() { AttackOver(); }
// Closes the loop: until an end event arrives here, beginAtk stays set and no further attack
// starts.
void Ai_Soldier::AttackOver() { SetAttackCooldown(1); }

}  // namespace Korvel
