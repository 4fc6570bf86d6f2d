/*
 * Runs one enemy from its set-up through its attacks to its death and, for a mob, its replacement.
 * Init prepares the object and leaves it hidden; BeginBattle gives it figures and shows it. Update
 * counts down the cooldown and starts a normal or special attack, Attack picks the targets and the
 * clip, the hit methods deal the damage, and the over methods restore the cooldown. The flag
 * beginAtk spans that whole cycle and must be cleared at its end, or Update starts no further
 * attack. BeInjuried leads to Die, and DieOver puts the next mob into the same object.
 */
#include "game/battle/Ai_Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/util/Random.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/EnemyAnimaEvent.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/EnemyDialog.h"
#include "game/battle/HeroicAnimtionEvent.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/MapCombat.h"
#include "game/battle/MonsterBones.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/widgets/PlayAudioRender.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

// Health and attack come from the group row, the attack rhythm from the monster row, so one
// monster can differ in strength between groups. The unnamed type has no influence on the result.
MonsterInfo::MonsterInfo(const Monster_PropertyBase& monster, MonsterType, const MonsterGroup_PropertyBase& group)
    : curHp(group.monsterPower),
      maxHp(group.monsterPower),
      atk(group.monsterHit),
      NormalAtkCD(monster.NormalAtkCD),
      atkCount_cd(monster.SkillNeedAtkNum),
      monsterGroupProper(group) {}

namespace {

// Cuts towards zero, so 12.9 becomes 12. The value has to fit an int32_t.
int32_t Trunc(float v) { return static_cast<int32_t>(v); }

using MonsterBones::kLeftHand;
using MonsterBones::kRightFingerTip;
using MonsterBones::kRightHand;
using MonsterBones::kRightHandBone019;

// A model-specific effect: its template, where it sits and its scale.
struct ModelEffect {
  // Compared as digits with the prefab's name, see NameHas.
  int32_t model;
  const char* name;
  std::string bone;  // empty: under effPos
  float scale;
  engine::Vector3 local{};
  engine::Vector3 euler{};
};

// The wind-ups shown at the start of a special attack, in the order they are tested.
const std::vector<ModelEffect>& WindUps() {
  static const std::vector<ModelEffect> table = {
      {1100, "Monster_1100_skill2", "", 1},
      {1103, "Monster_1103_skill", "Bone001", 1, {-0.267f, 0.241f, 0.006f}},
      {1104, "Monster_1104_skill1", kRightHand, 1, {-0.267f, 0.241f, 0.006f}},
      {1202, "Monster_1202_skill", "Bone001", 1, {-5.18f, -0.17f, -0.08f}, {107, 42.23f, 44.79f}},
      {1205, "Monster_1205_skill", "Bone001", 1},
      {1301, "Monster_1301_skill", kRightFingerTip, 1},
      {1401, "Monster_1401_skill", kRightHandBone019, 1},
      {1403, "Monster_1403_skill", kRightHand, 2.5f},
      {1502, "Monster_1502_skill", kLeftHand, 1},
      {1505, "Monster_1505_skill", kRightHand, 2},
      {1404, "Monster_1404_skill", "Bone001", 3.4f},
  };
  return table;
}

// The skill effects shown at "Atk2_Eff", in the order they are tested.
const std::vector<ModelEffect>& SkillEffects() {
  static const std::vector<ModelEffect> table = {
      {1000, "Monster_1000_skill", "", 1, {0.99f, -0.48f, 7.39f}},
      {1001, "Monster_1001_skill", "", 1},
      {1002, "Monster_1002_skill", "", 1},
      {1003, "Monster_1003_skill", "", 1},
      {1004, "Monster_1004_skill", "", 1},
      {1005, "Monster_1005_skill", "", 2.5f},
      {1006, "Monster_1006_skill", "", 2.5f},
      {1100, "Monster_1100_skill1", "", 1},
      {1102, "Monster_1102_skill", "", 1, {0.28f, -2.65f, 7.75f}, {0, -90, 0}},
      {1105, "Monster_1105_skill1", "", 1},
      {1106, "Monster_1106_skill", "", 1},
      {1200, "Monster_1200_skill", "", 1},
      {1201, "Monster_1201_skill", "", 1},
      {1203, "Monster_1203_skill", "", 1},
      {1204, "Monster_1204_skill", "", 2},
      {1206, "Monster_1206_skill", "", 1},
      {1302, "Monster_1302_skill", "Bone001", 1.8f},
      {1303, "Monster_1303_skill", "", 2.5f},
      {1304, "Monster_1304_skill", "", 4},
      {1305, "Monster_1305_skill", "", 1.5f},
      {1306, "Monster_1306_skill", "", 2.5f},
      {1402, "Monster_1402_skill", "", 1},
      {1406, "Monster_1406_skill", "", 1},
      {1504, "Monster_1504_skill", "", 2},
      {1400, "Monster_1400_skill", "", 3},
      {1405, "Monster_1405_skill", "", 2},
      {1500, "Monster_1500_skill", "", 1},
      {1503, "Monster_1503_skill", "", 2.5f},
      {1506, "Monster_1506_skill", "", 1},
  };
  return table;
}

// A plain substring test: 1100 matches "Monster_1100" and would match "Monster_11001" too, so
// prefab names must not contain a listed number by accident.
bool NameHas(const std::string& prefab, int32_t model) { return prefab.find(std::to_string(model)) != std::string::npos; }

const ModelEffect* FirstMatch(const std::vector<ModelEffect>& table, const std::string& prefab) {
  for (const ModelEffect& e : table)
    if (NameHas(prefab, e.model)) return &e;
  return nullptr;
}

void ShowFloatNumber(engine::Vector3 at, int32_t damage, bool crit) {
  if (CombatFloatText* text = FunctionMerge::CombatFloatText()) {
    text->transform()->setPosition(at);
    text->SetText_monster(damage, crit);
  }
}

}  // namespace

// Knows just the models in this list and gives 0 for the rest, so a model that needs its own
// branch on this result must be added here first.
int32_t Ai_Enemy::ModelId() const {
  for (int32_t id : {1100, 1101, 1102, 1105, 1106, 1206, 1305, 1104})
    if (NameHas(monster_proper.prefab, id)) return id;
  return 0;
}

// Points into the current battle tab, so it is fetched afresh for each use and should not be
// stored. Without a tab it is null, and the ring getters below pass that on.
MonsterPos* Ai_Enemy::monsterPosPath() const {
  MapCombat* point = BattleSystem::Ins()->battleTab.get();
  return point ? &point->monsterPosPath : nullptr;
}

MonsterPos_AtkPos* Ai_Enemy::AtkPos_front() const {
  MonsterPos* places = monsterPosPath();
  return places ? &places->AtkPos_near : nullptr;
}

MonsterPos_AtkPos* Ai_Enemy::AtkPos_back() const {
  MonsterPos* places = monsterPosPath();
  return places ? &places->AtkPos_far : nullptr;
}

bool Ai_Enemy::OddRoom() const {
  const MapCombat* point = BattleSystem::Ins()->battleTab.get();
  return point && point->roomIndex % 2 == 1;
}

void Ai_Enemy::Play(const char* state) {
  if (engine::Animator* a = curAnimat.get()) a->Play(state);
}

void Ai_Enemy::SetHurtIntensity(float value) {
  for (const auto& mesh : curBodyAllMater)
    if (engine::SkinnedMeshRenderer* r = mesh.get(); r && r->material) r->material->SetFloat("_HurtIntensity", value);
}

// Clears what belonged to the previous model before the null test, so that a null model leaves no
// stale animator or bone behind. skillEffParent matters most here: Bone would otherwise go on
// returning a bone of the old model.
void Ai_Enemy::BindModel(engine::Transform* model) {
  model_trans = model;
  skillEffParent = nullptr;
  amteEvent = nullptr;
  curAnimat = nullptr;
  if (!model) return;
  // A model may arrive with a hero's event relay on it. That is removed at once, and the enemy's
  // relay below takes its place.
  if (auto* heroRelay = model->GetComponent<HeroicAnimtionEvent>()) engine::DestroyImmediate(heroRelay);
  EnemyAnimaEvent* relay = model->GetComponent<EnemyAnimaEvent>();
  // A pooled model may already carry the relay from an earlier use. Adding a second would have its
  // animation events handled twice.
  amteEvent = relay ? relay : model->gameObject()->AddComponent<EnemyAnimaEvent>();
  curAnimat = model->GetComponent<engine::Animator>();
  // A model back from the pool would go on with the clip it died in (and its
  // death event): it starts again at its controller's first state.
  if (engine::Animator* animator = curAnimat.get())
    if (auto controller = animator->runtimeAnimatorController(); controller && !controller->defaultState.empty())
      animator->Play(controller->defaultState, -1, 0);
  amteEvent->Onint();
}

void Ai_Enemy::Init(MonsterType _type, engine::Transform* model, int32_t id,
                    const MonsterGroup_PropertyBase& _MonsterRoomProper) {
  monsterType = _type;
  // Group 9 must be tested before the parity, as it is odd itself: 9 gives 0 degrees, 5 gives -88
  // and 4 gives 92.
  const float turn = _MonsterRoomProper.id == 9 ? 0.0f : _MonsterRoomProper.id % 2 == 1 ? -88.0f : 92.0f;
  thisRota = engine::Quaternion::Euler(0, turn, 0);
  beginAtk = false;
  monster_proper = Monster_DataGetter::GetDataByID(id);
  curTager = nullptr;
  m_die = false;
  BindModel(model);
  // Children are found by position: the first anchors the health bar and the damage numbers, the
  // second is the shadow. A change to their order in the prefab breaks both.
  uipos = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  Play("Idle");
  if (const MonsterPos* places = monsterPosPath())
    transform()->setPosition(_type == MonsterType::M_Boss ? places->bossPos : places->mobsPos);
  if (model) {
    model->setLocalPosition({});
    model->setLocalRotation(engine::Quaternion::identity());
    model->setLocalScale({1, 1, 1});
  }
  curBodyAllMater.clear();
  // Walks the model's whole hierarchy with an explicit stack to collect its skinned meshes for
  // SetHurtIntensity. Children are pushed last to first, so they come off in their natural order.
  std::vector<engine::Transform*> stack;
  if (model) stack.push_back(model);
  while (!stack.empty()) {
    engine::Transform* node = stack.back();
    stack.pop_back();
    if (auto* mesh = node->GetComponent<engine::SkinnedMeshRenderer>()) {
      curBodyAllMater.push_back(mesh);
      // The model may have gone back to the pool in the middle of a hurt flash, so the tint is
      // reset.
      if (mesh->material) mesh->material->SetFloat("_HurtIntensity", 0);
    }
    for (int i = node->childCount() - 1; i >= 0; --i) stack.push_back(node->GetChild(i));
  }
  if (engine::GameObject* deco = Normalarray.get()) deco->SetActive(_type == MonsterType::M_Boss);
  shadow = transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr;
  if (engine::Transform* s = shadow.get()) {
    const auto& off = monster_proper.Offset;
    const auto& sc = monster_proper.Scale;
    // Offset holds x and z, in that order, and the height is fixed at 0.1. Short lists are
    // tolerated: a missing offset counts as 0 and a missing scale as 1.
    s->setLocalPosition({off.size() > 0 ? off[0] : 0, 0.1f, off.size() > 1 ? off[1] : 0});
    s->setLocalScale({sc.size() > 0 ? sc[0] : 1, 1, sc.size() > 1 ? sc[1] : 1});
  }
  // Stays hidden until BeginBattle activates it.
  gameObject()->SetActive(false);
  playAudio = GetComponent<PlayAudioRender>();
  if (!playAudio) playAudio = gameObject()->AddComponent<PlayAudioRender>();
  ApplyRestingRotation();
}

// Also the restart after a mob's death, so it resets the target, the attack flag and the death
// flag as well as the figures.
void Ai_Enemy::BeginBattle(const MonsterGroup_PropertyBase& group_proper) {
  gameObject()->SetActive(true);
  monsterGroup_proper = group_proper;
  monsterInfo = MonsterInfo(monster_proper, MonsterType::M_Mobs, group_proper);
  const float size = group_proper.mobssize;
  transform()->setLocalScale({size, size, size});
  // A bar that is still held is used again; BeInjuried gives it up on death, so a restarted mob
  // spawns a new one.
  if (!_bubble) {
    engine::Transform* layer = WordUIMgr::Ins()->CombatValueParent_monster.get();
    engine::GameObject* bar = FunctionMerge::Spawn("MonsterBubble", layer);
    _bubble = bar ? bar->GetComponent<EnemyDialog>() : nullptr;
  }
  curTager = nullptr;
  beginAtk = false;
  m_die = false;
  if (EnemyDialog* bar = _bubble.get()) bar->Init(uipos.get(), this, monsterType == MonsterType::M_Boss);
  engine::Ref<Ai_Enemy> self = this;
  // The resting rotation is applied again one scaled second later. The enemy may be gone by then,
  // hence the reference that is tested first.
  engine::Timer::After(1, [self] {
    if (Ai_Enemy* m = self.get()) m->ApplyRestingRotation();
  }, engine::TimeKind::Scaled, this);
}

// Hands back the pooled objects it holds and forgets them, so that none is returned twice. With
// m_die set, Update starts no attack and BeInjuried and Vertigo return at once.
void Ai_Enemy::Despawn() {
  m_die = true;
  if (EnemyDialog* bar = _bubble.get()) FunctionMerge::Despawn(bar->transform());
  _bubble = nullptr;
  if (engine::Transform* stun = vertiEff.get()) FunctionMerge::Despawn(stun);
  vertiEff = nullptr;
  if (engine::Transform* model = model_trans.get()) FunctionMerge::Despawn(model);
  model_trans = nullptr;
  skillEffParent = nullptr;
}

void Ai_Enemy::Update() {
  const float dt = engine::Time::deltaTime();
  if (beginChangeMaterial) {
    beginChangeMaterial_time -= dt;
    if (beginChangeMaterial_time < 0) {
      SetHurtIntensity(0);
      beginChangeMaterial = false;
    }
  }
  // vertiEff doubles as the stunned flag. The stun time stands still while an attack is running,
  // so a stun received in the middle of one starts to count after it has ended.
  if (!beginAtk && vertiEff) {
    vertigoTime -= dt;
    if (vertigoTime < 0) {
      FunctionMerge::Despawn(vertiEff.get());
      vertiEff = nullptr;
    }
  }
  // Stun halts the attack cooldown as well: with 2 seconds left when the stun begins, 2 seconds
  // are left when it ends.
  if (!monsterInfo || vertiEff || beginAtk || m_die) return;
  monsterInfo->NormalAtkCD -= HeroicBattleMgr::deltaTime();
  if (monsterInfo->NormalAtkCD > 0) return;
  // atkCount_cd holds the normal attacks still due before a special. Starting at 3, Atk1_Over
  // takes it to 2, 1 and 0; the next attack is then the special, and EndSpecial sets it back to 3.
  if (monsterInfo->atkCount_cd <= 0) {
    const int32_t model = ModelId();
    if (model == 1102 || model == 1106 || model == 1206)
      Atk3_Start();
    else
      Atk2_Start();
    return;
  }
  StartAtk1();
}

bool Ai_Enemy::Valid(const Ai_WarriorBase* w) { return w && w->beginBattle && !w->cloaking; }

// Adds the ring's valid warriors to the list and, if there is no current target, makes the first
// of them the target. A target already held is kept.
void Ai_Enemy::ListRing(MonsterPos_AtkPos* ring, std::vector<engine::Ref<Ai_WarriorBase>>& into) {
  if (!ring) return;
  for (const auto& [anchor, holder] : ring->AtkPos) {
    Ai_WarriorBase* w = holder.get();
    if (!Valid(w)) continue;
    if (!curTager) curTager = w;
    into.push_back(w);
  }
}

void Ai_Enemy::StartAtk1() {
  beginAtk = true;
  Attack(AtkType::NormalAtk, 1);
}

// Rebuilds both lists for the coming attack. atkNum means two things: for a normal attack it is a
// count of targets, for a special it chooses which rings are struck.
void Ai_Enemy::Attack(AtkType atkType, int32_t atkNum) {
  allTarget_front.clear();
  allTarget_Back.clear();
  if (atkType == AtkType::NormalAtk) {
    if (curTager && curTager->cloaking) curTager = nullptr;
    // The target of the last attack is kept and counts as the first. With atkNum 1 the count is
    // then 0, yet the walk still examines the first entry and may list a second warrior; Atk1_hit
    // strikes curTager alone, so that one takes no blow.
    if (Ai_WarriorBase* kept = curTager.get()) {
      allTarget_front.push_back(kept);
      --atkNum;
    }
    auto walk = [&](MonsterPos_AtkPos* ring, std::vector<engine::Ref<Ai_WarriorBase>>& into) {
      if (!ring) return;
      for (const auto& [anchor, holder] : ring->AtkPos) {
        // Each entry is looked at before the count is tested.
        Ai_WarriorBase* w = holder.get();
        if (Valid(w)) {
          if (!curTager) curTager = w;
          if (std::none_of(into.begin(), into.end(), [w](const auto& r) { return r.get() == w; })) into.push_back(w);
          --atkNum;
        }
        if (atkNum <= 0) break;
      }
    };
    walk(AtkPos_front(), allTarget_front);
    // The far ring is searched when the near one gave no target.
    if (!curTager) walk(AtkPos_back(), allTarget_Back);
  } else {
    // 1 is the near ring, or the far one if the near is empty; 2 is the far ring; 3 is both. Other
    // values list nobody.
    switch (atkNum) {
      case 1:
        ListRing(AtkPos_front(), allTarget_front);
        if (allTarget_front.empty()) ListRing(AtkPos_back(), allTarget_Back);
        break;
      case 2: ListRing(AtkPos_back(), allTarget_Back); break;
      case 3:
        ListRing(AtkPos_front(), allTarget_front);
        ListRing(AtkPos_back(), allTarget_Back);
        break;
      default: break;
    }
  }
  // With nobody to hit, the cooldown starts over and the attack flag is cleared, so the enemy
  // tries again later. atkCount_cd is left alone, which keeps a special that was due still due.
  if (allTarget_front.empty() && allTarget_Back.empty()) {
    monsterInfo->NormalAtkCD = monster_proper.NormalAtkCD;
    beginAtk = false;
    ApplyRestingRotation();
  }
  Ai_WarriorBase* target = curTager.get();
  if (!target || target->cloaking) return;
  FaceTarget();
  Play(atkType == AtkType::NormalAtk ? "Act1" : atkType == AtkType::Skill1 ? "Act2" : "Act3");
}

void Ai_Enemy::FaceTarget() {
  const Ai_WarriorBase* target = curTager.get();
  if (!target) return;
  engine::Vector3 at = target->transform()->position();
  // Levelled to the enemy's own height, so it turns about the vertical axis and does not tip
  // towards a target standing higher or lower.
  at.y = transform()->position().y;
  transform()->LookAt(at);
}

// Keeps the current target unless it is cloaked; otherwise the first valid warrior of the near
// ring, then of the far ring. With none, curTager stays null.
void Ai_Enemy::CheckTarget() {
  if (curTager && curTager->cloaking) curTager = nullptr;
  if (curTager) return;
  for (MonsterPos_AtkPos* ring : {AtkPos_front(), AtkPos_back()}) {
    if (!ring) continue;
    for (const auto& [anchor, holder] : ring->AtkPos)
      if (Valid(holder.get())) {
        curTager = holder.get();
        return;
      }
  }
}

engine::Transform* Ai_Enemy::LaunchProjectile(const std::string& name, engine::Transform* under, engine::Vector3 local,
                                              int32_t id, bool skill) {
  engine::GameObject* g = FunctionMerge::Spawn(name, under, local, nullptr);
  if (!g) return nullptr;
  // The anchor serves to place the projectile. It is then moved under the pool's object, or it
  // would swing along with every turn of the enemy.
  g->transform()->SetParent(PoolMgr::Ins()->transform(), true);
  if (auto* bullet = g->GetComponent<EnemyBullet>()) bullet->OnInit(id, this, skill);
  return g->transform();
}

void Ai_Enemy::Atk1_hit() {
  if (playAudio) playAudio->PlayAudio(monster_proper.atkSoundEffect, monster_proper.AtkVolume);
  const std::string& prefab = monster_proper.prefab;
  // For this model the blow is left to the bullet, so the method returns before the direct hit.
  // Model 1104 below merely adds an effect and goes on to hit directly.
  if (NameHas(prefab, 1101)) {
    LaunchProjectile("Monster_1101_skill1", effPos.get(), {0.036f, -1.123f, 2.341f}, 1101, false);
    return;
  }
  if (NameHas(prefab, 1104))
    if (engine::GameObject* g = FunctionMerge::Spawn("Monster_1104_skill2", effPos.get(), {0.79f, 0.71f, 5.43f},
                                                      {3, 3, 3}, nullptr))
      g->transform()->SetParent(PoolMgr::Ins()->transform(), true);
  Ai_WarriorBase* target = curTager.get();
  // A true result makes the enemy drop this warrior and look for the next one right away.
  if (target && target->BeInjuried(monsterInfo ? monsterInfo->atk : 0)) {
    curTager = nullptr;
    CheckTarget();
  }
}

void Ai_Enemy::Atk1_Over() {
  if (monsterInfo) {
    monsterInfo->atkCount_cd -= 1;
    monsterInfo->NormalAtkCD = monster_proper.NormalAtkCD;
  }
  beginAtk = false;
  // With a target left, the enemy keeps facing it until the next attack.
  if (!curTager) ApplyRestingRotation();
}

// Once a bone is cached, the path is ignored until BindModel clears it. A model may therefore use
// just one bone path across WindUps and SkillEffects.
engine::Transform* Ai_Enemy::Bone(const std::string& path) {
  // Looked up once per model.
  if (!skillEffParent && model_trans) skillEffParent = model_trans->Find(path);
  return skillEffParent.get();
}

void Ai_Enemy::Atk2_Start() {
  beginAtk = true;
  Attack(AtkType::Skill1, monsterGroup_proper.skillTargetNum);
  // No wind-up is shown when Attack found nobody.
  if (allTarget_front.empty() && allTarget_Back.empty()) return;
  const ModelEffect* e = FirstMatch(WindUps(), monster_proper.prefab);
  if (!e) return;
  // The one wind-up row without a bone, so it is dealt with before the bone lookup: it spawns
  // under effPos and is then set half a unit below hitPos.
  if (e->model == 1100) {
    engine::GameObject* g = FunctionMerge::Spawn(e->name, effPos.get());
    if (g && hitPos) g->transform()->setPosition(hitPos->position() - engine::Vector3{0, 0.5f, 0});
    return;
  }
  engine::Transform* bone = Bone(e->bone);
  if (!bone) return;
  if (engine::GameObject* g = FunctionMerge::Spawn(e->name, bone, e->local, {e->scale, e->scale, e->scale}, nullptr))
    g->transform()->setLocalEulerAngles(e->euler);
}

void Ai_Enemy::Atk3_Start() {
  beginAtk = true;
  Attack(AtkType::Skill2, monsterGroup_proper.skillTargetNum);
}

// Spawns the skill effect of the first matching row; without a target or a row nothing is shown.
// The table gives the usual parent, and two models override it: 1006 sits on the target, 1305 at
// hitPos.
void Ai_Enemy::Atk2_Eff() {
  Ai_WarriorBase* target = curTager.get();
  if (!target) return;
  const ModelEffect* e = FirstMatch(SkillEffects(), monster_proper.prefab);
  if (!e) return;
  engine::Transform* under = effPos.get();
  if (!e->bone.empty()) under = Bone(e->bone);
  if (e->model == 1006) under = target->transform();
  if (e->model == 1305 && hitPos) under = hitPos.get();
  engine::GameObject* g = FunctionMerge::Spawn(e->name, under);
  if (!g) return;
  engine::Transform* t = g->transform();
  t->setLocalPosition(e->local);
  t->setLocalEulerAngles(e->euler);
  t->setLocalScale({e->scale, e->scale, e->scale});
  // An effect that ends up within 0.1 of the world's origin is taken as unplaced and moved to
  // effPos.
  if (t->position().magnitude() < 0.1f && effPos) t->setPosition(effPos->position());
  skillEff = t;
  auto launch = [&](int32_t id) {
    if (auto* bullet = g->GetComponent<EnemyBullet>()) bullet->OnInit(id, this, true);
  };
  // Models 1100, 1305 and 1105 turn their effect into a bullet here, and Atk2_hit returns early
  // for the same three. The two lists must agree, or a model would do its damage twice or not at
  // all.
  switch (e->model) {
    case 1100:
      if (hitPos) t->setPosition(hitPos->position());
      launch(1100);
      break;
    case 1305: launch(1305); break;
    case 1105:
      if (hitPos) t->setPosition(hitPos->position());
      t->setEulerAngles({-90, 0, 0});
      launch(1105);
      if (engine::GameObject* extra = FunctionMerge::Spawn("Monster_1105_skill2", effPos.get(), {-0.17f, -1.14f, 2.01f},
                                                            nullptr))
        extra->transform()->SetParent(PoolMgr::Ins()->transform(), true);
      break;
    default: break;
  }
}

void Ai_Enemy::Atk2_hit() {
  // The target may have been lost since the attack began, so a new one is looked for before giving
  // up.
  if (!curTager) CheckTarget();
  if (!curTager) return;
  if (playAudio) playAudio->PlayAudio(monster_proper.skillSoundEffect, monster_proper.SkillVolume);
  const std::string& prefab = monster_proper.prefab;
  // The bullet launched in Atk2_Eff does the work for these models.
  if (NameHas(prefab, 1100) || NameHas(prefab, 1105) || NameHas(prefab, 1305)) return;
  if (NameHas(prefab, 1101)) {
    LaunchProjectile("Monster_1101_skill1", effPos.get(), {0.036f, -1.123f, 2.341f}, 1101, true);
    return;
  }
  SoldierAtk(SkillDamage());
}

int32_t Ai_Enemy::SkillDamage() const {
  // An attack of 100 with SkillAtkCob 1.5 gives 150. SoldierAtk then applies the ring's
  // coefficient: at 0.5 a warrior there takes 75. Both steps cut off fractions.
  return Trunc(monsterGroup_proper.SkillAtkCob * static_cast<float>(monsterInfo ? monsterInfo->atk : 0));
}

void Ai_Enemy::Atk3_hit() {
  if (playAudio) playAudio->PlayAudio(monster_proper.skillSoundEffect, monster_proper.SkillVolume);
  SoldierAtk(SkillDamage());
}

// False means the enemy has died here, and the callers then skip their own ending steps. beginAtk
// stays set on that path, which keeps Update from starting another attack.
bool Ai_Enemy::EndSpecial() {
  // A boss whose challenge has ended meanwhile dies at the end of its special.
  if (!BattleSystem::Ins()->beginAtkBoss && monsterType == MonsterType::M_Boss) {
    Die();
    return false;
  }
  if (monsterInfo) {
    monsterInfo->atkCount_cd = monster_proper.SkillNeedAtkNum;
    monsterInfo->NormalAtkCD = monster_proper.NormalAtkCD;
  }
  beginAtk = false;
  return true;
}

void Ai_Enemy::DropSkillEff1100() {
  // An inactive effect has already gone back to the pool and must not be returned again.
  if (NameHas(monster_proper.prefab, 1100) && skillEff && skillEff->gameObject()->activeSelf()) {
    FunctionMerge::Despawn(skillEff.get());
    skillEff = nullptr;
  }
}

void Ai_Enemy::Atk2_Over() {
  if (!EndSpecial()) return;
  if (!curTager) ApplyRestingRotation();
  DropSkillEff1100();
}

void Ai_Enemy::Atk3_Over() {
  // Unlike Atk2_Over, turns back to the resting rotation even when a target remains.
  if (EndSpecial()) ApplyRestingRotation();
}

// Strikes the warriors listed by Attack at the start of the clip. Time has passed since, so those
// gone or cloaked by now are skipped.
void Ai_Enemy::SoldierAtk(int32_t hit) {
  if (!allTarget_front.empty() || !allTarget_Back.empty()) {
    auto strike = [&](const std::vector<engine::Ref<Ai_WarriorBase>>& list, float coe) {
      for (const auto& ref : list) {
        Ai_WarriorBase* w = ref.get();
        if (!w || w->cloaking) continue;
        // The current target is dropped when its own hit returns true; the replacement is sought
        // once, after both lists are done.
        if (w->BeInjuried(Trunc(coe * static_cast<float>(hit))) && curTager.get() == w) curTager = nullptr;
      }
    };
    strike(allTarget_front, monsterGroup_proper.AtFrontCoe);
    strike(allTarget_Back, monsterGroup_proper.AtFrontBack);
  }
  if (!curTager) CheckTarget();
}

void Ai_Enemy::BeInjuried(int32_t hit, Ai_WarriorBase* ai) {
  BattleSystem* director = BattleSystem::Ins();
  // Hits are ignored while attacks are stopped, after death and before BeginBattle has set the
  // figures.
  if (director->stopAtk || m_die || !monsterInfo) return;
  const float tech = TechSkillManage::GetSkillBonusCount(TechSkillType::skill_13);
  const int32_t base = Trunc((1 + tech / 100) * static_cast<float>(hit));
  int32_t damage = base;
  const int32_t r = engine::Random::Global().IntHalfOpen(0, 100);
  // The roll runs from 0 to 99, so a chance of 0 never succeeds and 100 always does. Damage
  // without a warrior behind it cannot be critical.
  const bool crit = ai && r < ai->_criticalChance();
  // The critical part comes on top of the base. A hit of 100 with a tech bonus of 50 has a base of
  // 150; with CriticalHit 100 it becomes 150 + 2 * 150 = 450, and with CriticalHit 0 it is doubled
  // to 300.
  if (crit) damage = base + Trunc((1 + ai->battleInfo.CriticalHit / 100) * static_cast<float>(base));
  const bool odd = OddRoom();
  if (engine::Transform* head = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr)
    ShowFloatNumber(head->position() + (odd ? effDis3 : effDis), damage, crit);
  monsterInfo->curHp -= damage;
  if (monsterInfo->curHp <= 0) {
    // Set before the steps that follow, so a further hit arriving meanwhile returns at the top and
    // the death is not handled twice.
    m_die = true;
    if (director->beginAtkBoss && monsterType == MonsterType::M_Boss)
      if (MapCombat* point = director->battleTab.get()) point->ChallengeBossOver(true);
    if (EnemyDialog* bar = _bubble.get()) FunctionMerge::Despawn(bar->transform(), 1);
    _bubble = nullptr;
    Die();
    return;
  }
  if (effPos)
    FunctionMerge::Spawn("Effect_act1", effPos->position() + (odd ? effDis2 : effDis_),
                         [](engine::GameObject* g) { g->transform()->setEulerAngles({0, 90, 0}); });
  if (monsterType == MonsterType::M_Boss) {
    // Bosses flash when hit. Update takes the tint off again after 0.3 seconds, and a new hit
    // restarts that time.
    SetHurtIntensity(0.4f);
    beginChangeMaterial = true;
    beginChangeMaterial_time = 0.3f;
  }
  if (EnemyDialog* bar = _bubble.get()) bar->BeInjuried();
}

void Ai_Enemy::Die() {
  if (vertiEff) {
    vertigoTime -= engine::Time::deltaTime();
    if (vertigoTime < 0) {
      FunctionMerge::Despawn(vertiEff.get());
      vertiEff = nullptr;
    }
  }
  // Needed for the call from EndSpecial, where the enemy can still have health left.
  if (monsterInfo) monsterInfo->curHp = 0;
  Play("Die");
  // Rewards, the death report and quest progress are for mobs outside a boss challenge; otherwise
  // the death ends with the clip.
  if (BattleSystem::Ins()->beginAtkBoss || monsterType == MonsterType::M_Boss) return;
  PlayerDataMgr* data = PlayerDataMgr::Ins();
  if (monsterGroup_proper.id > 1 && data->GetAllHeroicRoleSave().Count() > 0) {
    const int32_t exp = monsterGroup_proper.monsterDieGetGold;
    // Credited before the effect is spawned, so the player gets the amount even if the effect
    // cannot be shown.
    data->SetResNum(4, exp, false);
    if (engine::Transform* at = uipos.get())
      if (engine::GameObject* g = FunctionMerge::Spawn("MoneyPool_EffExp", at->position(), WordUIMgr::Ins()->transform(),
                                                        nullptr)) {
        g->transform()->setRotation(engine::Quaternion::identity());
        goldEff = g->transform();
        if (auto* eff = g->GetComponent<EffectPrefab>()) eff->PlayEff(BigInt(exp), nullptr);
      }
  }
  BattleSystem::Ins()->MonsterDeath(this);
  QuestManage::Ins()->AddCompletionNum(TaskType::killMonster, BigInt(1));
  DropSkillEff1100();
}

// A boss is hidden and left at that. A mob lives on in the same object: the old model goes to the
// pool, the next one is bound and BeginBattle restarts the fight. Without a battle tab the mob
// stays hidden.
void Ai_Enemy::DieOver() {
  const bool boss = monsterType == MonsterType::M_Boss;
  const float scale = boss ? 5.0f : 3.0f;
  FunctionMerge::Spawn("Boss_Enter", transform()->position() + engine::Vector3{0, 1.5f, 0},
                       [scale](engine::GameObject* g) {
                         g->transform()->setEulerAngles({90, 0, 0});
                         g->transform()->setLocalScale({scale, scale, scale});
                       });
  if (boss) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(false);
  if (EnemyDialog* bar = _bubble.get()) bar->gameObject()->SetActive(false);
  if (engine::Transform* old = model_trans.get()) FunctionMerge::Despawn(old);
  model_trans = nullptr;
  MapCombat* point = BattleSystem::Ins()->battleTab.get();
  if (!point) return;
  engine::Transform* model = point->ChangeMobsModel(monster_proper);
  if (model) {
    // A pooled model can bring the pose of its last use, so its local position, scale and rotation
    // are reset under the new parent.
    model->SetParent(transform(), false);
    model->setLocalPosition({});
    model->setLocalScale({1, 1, 1});
    model->setLocalRotation(engine::Quaternion::identity());
  }
  // Comes before BeginBattle, so the new model's animator and event relay are in place when the
  // enemy becomes active.
  BindModel(model);
  ApplyRestingRotation();
  BeginBattle(point->CurMonsterRoomProper());
}

void Ai_Enemy::AppeaOver() {
  // BeginBattle clears m_die, so for an enemy already restarted this does nothing.
  if (!m_die) return;
  gameObject()->SetActive(true);
  Play("Idle");
  if (EnemyDialog* bar = _bubble.get()) bar->gameObject()->SetActive(true);
}

void Ai_Enemy::Vertigo(float time) {
  if (m_die) return;
  // A new stun replaces the remaining time and does not add to it: with 5 seconds left, a stun of
  // 2 leaves 2. The effect already showing is used again.
  vertigoTime = time;
  if (!vertiEff)
    if (engine::GameObject* g = FunctionMerge::Spawn("monster_vertiEff", effPos.get())) vertiEff = g->transform();
}

void Ai_Enemy::PlaySagittarySkillEff() {
  if (!effPos) return;
  FunctionMerge::Spawn("archer_Skill_1_1", effPos->position() + (OddRoom() ? effDis4 : effDis_2),
                       [](engine::GameObject* g) { g->transform()->setRotation(engine::Quaternion::identity()); });
}

}  // namespace Korvel
