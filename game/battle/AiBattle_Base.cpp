/*
 * Drives a unit through the fight, from set-up to the result. Init finds the anchors, the
 * animation components and the bar, and must run before the rest. Update then measures the
 * distance to a living target and executes the current state, or searches again when the target is
 * gone. State switches go through ChangeState, which lets BattleState_Mgr leave the old state and
 * enter the new one. The units share the flag behind HeroicBattleMgr::BeginSceneBattle: a search
 * without result lowers it in BattleOver, the others fall idle in their own Update, and a timer
 * leads to CheckBattleOverUi.
 */
#include "game/battle/AiBattle_Base.h"

#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/util/Log.h"
#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattleState_Mgr.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/HeroicBattleSkill_Item.h"
#include "game/battle/HeroicPosUI.h"
#include "game/battle/HeroicAnimtionEvent.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/WarriorEvent.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

namespace {
constexpr const char* kNoTarget = "目标为空，考虑是否结束战斗";
// Starting value of the nearest-unit search. The comparison is strict, so a unit 1000 or more away
// is not chosen and counts as no opponent.
constexpr float kNoOpponent = 1000;

// An index past the last child gives null, so a root with fewer anchors leaves the later ones
// empty and their users have to check.
engine::Transform* Child(engine::Transform* t, int i) { return i < t->childCount() ? t->GetChild(i) : nullptr; }
}  // namespace

void AiBattle_Base::Init(engine::Transform* model) {
  atkCd_max = 2;
  heroicBuff = HeroicBuff{};
  m_modelTrans = model;
  atkCd = 0;
  battleSkill_ItemUI = nullptr;
  Ai_Target = nullptr;

  curAni_animation = model ? model->GetComponent<engine::Animation>() : nullptr;
  curAni_animator = model ? model->GetComponent<engine::Animator>() : nullptr;
  if (model) {
    if (auto* relay = model->GetComponent<WarriorEvent>()) engine::DestroyImmediate(relay);
    // An existing event component is reused, so a second Init on the same model does not stack
    // another one and double its events.
    auto* events = model->GetComponent<HeroicAnimtionEvent>();
    animationEvent = events ? events : model->gameObject()->AddComponent<HeroicAnimtionEvent>();
    animationEvent->Onint();
  }
  SetAiAnimator(AiState::stop);
  // Assigned directly because ChangeState refuses to leave Ai_Death; a unit set up again after
  // dying would otherwise stay dead.
  _BattleState = BattleState::Ai_Idle;

  engine::Transform* root = transform();
  uiPos = Child(root, 0);
  shadow = Child(root, 1);
  arrowPos = Child(root, 2);
  atkEffPos = Child(root, 3);
  hitEFFPos = Child(root, 4);

  // This has to follow the anchor look-up, since the bar's OnInit reads uiPos, and it needs
  // curThisType and monsterTy set by the caller. A bar that still exists is kept as it is, without
  // another OnInit.
  if (!battleHpUI) {
    if (engine::GameObject* bar = FunctionMerge::Spawn("BattleHpUI", WordUIMgr::Ins()->transform())) {
      battleHpUI = bar->GetComponent<AiBattleUI_HP>();
      if (AiBattleUI_HP* hp = battleHpUI.get())
        hp->OnInit(this, curThisType, curThisType == BTargetType::T_monster && monsterTy == MonsterType::M_Boss);
    }
  }
  navAgent = GetComponent<engine::NavMeshAgent>();
  navObstacle = GetComponent<engine::NavMeshObstacle>();
  AgentOn(false);
  ObstacleOn(false);
  // Clears effects left under the attack point. The loop takes child 0 each time and ends because
  // Despawn moves that child away to its pool.
  if (engine::Transform* eff = atkEffPos.get())
    while (eff->childCount() > 0) FunctionMerge::Despawn(eff->GetChild(0));
  waitPlaySkill = waitverti = false;
  FootLight_obj.clear();
  for (const char* ring : {"green", "red"}) {
    engine::Transform* t = root->FindDeep(ring);
    // A missing ring still adds a null entry, so index 0 stays green and index 1 stays red.
    FootLight_obj.push_back(t ? t->gameObject() : nullptr);
    if (t) t->gameObject()->SetActive(false);
  }
}

void AiBattle_Base::SetChooseUI(HeroicPosUI* ui) { heroicPosUI = ui; }

void AiBattle_Base::AgentOn(bool on) {
  if (engine::NavMeshAgent* agent = navAgent.get()) agent->setEnabled(on);
}

void AiBattle_Base::ObstacleOn(bool on) {
  if (engine::NavMeshObstacle* obstacle = navObstacle.get()) obstacle->setEnabled(on);
}

void AiBattle_Base::FaceTarget() {
  AiBattle_Base* target = Ai_Target.get();
  if (!target) return;
  const engine::Vector3 here = transform()->position();
  const engine::Vector3 there = target->transform()->position();
  // With the height levelled, a target on the same spot or straight above leaves no direction to
  // look in. The limit is on the squared length, so it stands for a distance of 0.00001.
  if ((engine::Vector3{there.x, here.y, there.z} - here).sqrMagnitude() < 1e-10f) return;
  transform()->LookAt({there.x, here.y, there.z});
}

void AiBattle_Base::PlayIdle() {
  ChangeState(BattleState::Ai_Idle);
  AgentOn(false);
  PlayState("Idle");
}

void AiBattle_Base::Update() {
  if (HeroicBattleMgr::BeginSceneBattle()) {
    if (Living(Ai_Target.get())) {
      // The distance is refreshed before the state runs, so the state and a later Act1_hit judge
      // the range by this frame's value. A frame spent searching does not execute the state.
      CheckTargetDis();
      BattleState_Mgr::Ins()->Execute(this, _BattleState);
    } else {
      CheckTargte();
    }
    // Buffs run down in both cases, so a stun or taunt also expires while the unit has no target.
    CheckBuff();
  } else if (_BattleState != BattleState::Ai_Idle && _BattleState != BattleState::Ai_Death) {
    PlayIdle();
  }
}

void AiBattle_Base::CheckTargte() {
  if (!HeroicBattleMgr::BeginSceneBattle()) return PlayIdle();
  // A living target is kept even when another unit is nearer; ChangeTarget clears it first to
  // force a new choice.
  if (Living(Ai_Target.get())) return;
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  float best = kNoOpponent;
  AiBattle_Base* chosen = nullptr;
  BTargetType chosenType = BTargetType::T_heroic;
  const engine::Vector3 here = transform()->position();
  auto consider = [&](AiBattle_Base* unit, BTargetType type) {
    if (!Living(unit)) return;
    const float d = engine::Vector3::Distance(here, unit->transform()->position());
    if (d < best) {
      best = d;
      chosen = unit;
      chosenType = type;
    }
  };
  auto heroAndSoldiers = [&](const BattleUnit& u) {
    consider(u.Ai_heroic.get(), BTargetType::T_heroic);
    for (const auto& s : u.AllAi_soldier) consider(s.get(), BTargetType::T_soldier);
  };
  if (isMyHeroic) {
    for (const auto& entry : mgr->All_Emeny) {
      if (!entry) continue;
      // In PVP an enemy entry holds a hero with soldiers, in the other modes a single monster.
      // Units of the other side always search All_heroic.
      if (mgr->curBattleType == BattleType::B_PVP) heroAndSoldiers(*entry);
      else consider(entry->Ai_monster.get(), BTargetType::T_monster);
    }
  } else {
    for (const auto& slot : mgr->All_heroic)
      if (slot) heroAndSoldiers(*slot);
  }
  if (!chosen) return BattleOver();
  Ai_Target = chosen;
  targetType = chosenType;
}

void AiBattle_Base::CheckTargetDis() {
  AiBattle_Base* target = Ai_Target.get();
  if (!target) {
    engine::Log::Error("目标为空，考虑目标是否死亡  或者 是否结束战斗");
    return;
  }
  targetDis = engine::Vector3::Distance(transform()->position(), target->transform()->position());
}

void AiBattle_Base::ChangeState(BattleState state) {
  if (_BattleState == BattleState::Ai_Death) return;
  // Exit runs while _BattleState still holds the old state, and Enter runs once the new one is
  // stored. Asking for the current state again is not skipped: it is left and entered anew.
  BattleState_Mgr::Ins()->Exit(this, _BattleState);
  _BattleState = state;
  BattleState_Mgr::Ins()->Enter(this, state);
}

void AiBattle_Base::TargetDeath(AiBattle_Base* target) {
  if (Ai_Target.get() == target) Ai_Target = nullptr;
}

void AiBattle_Base::ChangeTarget() {
  Ai_Target = nullptr;
  // This may end the fight through BattleOver, which is why the target is tested again below.
  CheckTargte();
  if (Ai_Target) ChangeState(BattleState::Ai_Chase);
  else engine::Log::Error(kNoTarget);
}

void AiBattle_Base::BeginBattle() {
  AgentOn(true);
  ObstacleOn(false);
  CheckTargte();
  if (Ai_Target) ChangeState(BattleState::Ai_Chase);
  else engine::Log::Error(kNoTarget);
}

void AiBattle_Base::BattleOver() {
  // Lowered first, so another unit that searches afterwards returns at the top of CheckTargte and
  // does not end the fight a second time.
  HeroicBattleMgr::BeginSceneBattle() = false;
  PlayIdle();
  engine::Timer::Cancel(overUiTimer);
  // The timer holds a Ref and not a bare pointer, so it can find the unit gone after the three
  // seconds; no result is reported then.
  engine::Ref<AiBattle_Base> self = this;
  // Kept apart from the unit: the report removes every unit, this one too.
  overUiTimer = engine::Timer::After(3, [self] {
    if (AiBattle_Base* unit = self.get()) unit->CheckBattleOverUi();
  });
}

void AiBattle_Base::CheckBattleOverUi() {
  // The reporting unit is the one that found no opponent, so its side is the winner. The value is
  // copied because the manager's BattleOver removes this unit before the result is shown.
  const bool won = isMyHeroic;
  switch (BattlePanel_PVP_BattleData::battleType()) {
    case BattleType::B_Monster5v5: {
      HeroicBattleMgr::Ins()->BattleOver();
      if (auto* panel = FunctionMerge::GetUI<BattlePanel_PVP_Battle>()) {
        if (won) panel->BattleVictory_5v5();
        else panel->BattleFaill_5v5();
      }
      break;
    }
    case BattleType::B_PVP:
      FunctionMerge::HideUI<BattlePanel_PVP_Battle>();
      HeroicBattleMgr::Ins()->BattleOver();
      if (won) {
        GlobalFunction::OnArenaChanllengeSuccess();
        FunctionMerge::PlayMusicEff(MusicEffType::M_BattleVictory_tower);
      } else {
        GlobalFunction::OnArenaChanllengeFail();
        FunctionMerge::PlayMusicEff(MusicEffType::M_BattleFaill_tower);
      }
      break;
    case BattleType::B_RoomBoss: break;
  }
}

void AiBattle_Base::Death() {
  // The state changes first, so Living is already false for this unit when AiDeath and the skill
  // button handle the death.
  ChangeState(BattleState::Ai_Death);
  HeroicBattleMgr::Ins()->AiDeath(this, isMyHeroic);
  if (HeroicBattleSkill_Item* button = battleSkill_ItemUI.get()) button->OnDeath();
  ReleaseEff(vertiEff);
  ReleaseEff(DamageLossEff);
  ReleaseEff(DamageIncreaseEff);
}

void AiBattle_Base::DespawnEff() {
  ReleaseEff(vertiEff);
  ReleaseEff(DamageLossEff);
  ReleaseEff(DamageIncreaseEff);
  ReleaseEff(normalAtkEff);
}

void AiBattle_Base::ReleaseEff(engine::Ref<engine::Transform>& eff) {
  // An inactive effect is taken as already returned and is only forgotten. Clearing the reference
  // in either case keeps a second call from returning the same effect twice.
  if (engine::Transform* t = eff.get(); t && t->gameObject()->activeSelf()) FunctionMerge::Despawn(t);
  eff = nullptr;
}

void AiBattle_Base::DieOver() {
  gameObject()->SetActive(false);
  if (engine::GameObject* smoke = FunctionMerge::Spawn("smoke3Eff", transform()->position() + engine::Vector3{-0.85f, 1.33f, 0.61f}))
    smoke->transform()->setRotation(engine::Quaternion::Euler(-90, 0, 0));
}

void AiBattle_Base::SetAiAnimator(AiState state) {
  _aiAnimatState = state;
  switch (state) {
    case AiState::move: PlayState("walk"); break;
    case AiState::stop:
    case AiState::Vertigo: PlayState(HeroicBattleMgr::BeginSceneBattle() ? "Idle2" : "Idle"); break;
    case AiState::run: PlayState("run"); break;
    case AiState::die: PlayState("Die"); break;
    case AiState::atk: PlayState("Act1"); break;
    case AiState::skill1: PlayState("Skill_1"); break;
    case AiState::skill2: PlayState("Skill_2"); break;
    default: break;
  }
}

void AiBattle_Base::PlayAct1Eff() { NormalAtkEff(normalAtk1_rota, normalAtk1_pos); }
void AiBattle_Base::PlayAct2Eff() { NormalAtkEff(normalAtk2_rota, normalAtk2_pos); }

void AiBattle_Base::NormalAtkEff(engine::Vector3 rota, engine::Vector3 pos) {
  if (curThisType != BTargetType::T_soldier) return;
  if (!normalAtkEff) {
    engine::GameObject* eff = FunctionMerge::Spawn("NormalAtk_1", atkEffPos.get());
    if (!eff) return;
    normalAtkEff = eff->transform();
    // Scaled only on spawning, since the factor multiplies the current scale: repeated at each
    // swing it would grow to 1.5, then 2.25. Later swings just move the effect and replay it.
    eff->transform()->setLocalScale(eff->transform()->localScale() * 1.5f);
  }
  engine::Transform* eff = normalAtkEff.get();
  eff->setLocalEulerAngles(rota);
  eff->setLocalPosition(pos);
  if (auto* particles = eff->GetComponent<engine::ParticleSystem>()) particles->Play();
}

CombatFloatText* AiBattle_Base::FloatTextAt(engine::Vector3 at) {
  CombatFloatText* text = FunctionMerge::CombatFloatText();
  if (text) text->transform()->setPosition(at);
  return text;
}

}  // namespace Korvel
