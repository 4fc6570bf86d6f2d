#pragma once
// The monster at the current combat point: one object reused for every mob
// and for the boss. It picks its targets from the point's two rings, attacks
// on a cooldown of the hero-battle clock, launches a special attack after a
// number of normal ones, takes the warriors' hits and dies; its attacks land
// and end through the animation events of its body model (EnemyAnimaEvent).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "game/tables/sheets/Monster.h"
#include "game/tables/sheets/MonsterGroup.h"

namespace Korvel {

class Ai_WarriorBase;
class EnemyAnimaEvent;
class EnemyDialog;
class PlayAudioRender;
struct MonsterPos;
struct MonsterPos_AtkPos;

enum class MonsterType : int32_t { M_Mobs = 0, M_Boss = 1 };
enum class AtkType : int32_t { idle = 0, NormalAtk = 1, Skill1 = 2, Skill2 = 3 };

// The numbers of one appearance, made afresh each time a fight starts.
struct MonsterInfo {
  int32_t curHp = 0;
  int32_t maxHp = 0;
  int32_t atk = 0;
  float NormalAtkCD = 0;
  float atkCount_cd = 0;
  MonsterGroup_PropertyBase monsterGroupProper;

  MonsterInfo() = default;
  // The kind is not read: every appearance starts from the same rows.
  MonsterInfo(const Monster_PropertyBase& monster, MonsterType type, const MonsterGroup_PropertyBase& group);
};

class Ai_Enemy : public engine::Component {
 public:
  std::string TypeName() const override { return "Ai_Enemy"; }

  // World offsets by the parity of the point's room: the damage number
  // (from the first child), the hit effect and the archer skill effect (from effPos).
  static constexpr engine::Vector3 effDis{-2.8f, -1.23f, 1};
  static constexpr engine::Vector3 effDis3{-5, 4.05f, 2.76f};
  static constexpr engine::Vector3 effDis_{-5.42f, 1.3f, 1};
  static constexpr engine::Vector3 effDis2{-7, 4.05f, 2.76f};
  static constexpr engine::Vector3 effDis_2{-1.94f, -0.64f, 1};
  static constexpr engine::Vector3 effDis4{-1.45f, 1.188f, 1.81f};

  engine::Ref<engine::Transform> effPos, hitPos;
  Monster_PropertyBase monster_proper;
  std::optional<MonsterInfo> monsterInfo;
  engine::Ref<Ai_WarriorBase> curTager;
  bool beginAtk = false;
  engine::Ref<EnemyAnimaEvent> amteEvent;
  engine::Ref<engine::Animator> curAnimat;
  engine::Ref<EnemyDialog> _bubble;
  MonsterType monsterType = MonsterType::M_Mobs;
  engine::Ref<engine::Transform> skillEff;
  MonsterGroup_PropertyBase monsterGroup_proper;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> curBodyAllMater;
  engine::Ref<engine::Transform> uipos;
  engine::Ref<engine::GameObject> Normalarray;
  engine::Quaternion thisRota;
  engine::Ref<engine::Transform> shadow;
  engine::Ref<PlayAudioRender> playAudio;
  engine::Ref<engine::Transform> skillEffParent;
  std::vector<engine::Ref<Ai_WarriorBase>> allTarget_front, allTarget_Back;
  bool beginChangeMaterial = false;
  float beginChangeMaterial_time = 0;
  engine::Ref<engine::Transform> goldEff;
  engine::Ref<engine::Transform> vertiEff;
  float vertigoTime = 0;

  engine::Ref<engine::Transform> model_trans;  // the body model under the object
  bool m_die = false;                          // dead or removed: warriors stop hitting it
  MonsterType m_monsterType() const { return monsterType; }
  // The current point's places and its two rings (none without a current point).
  MonsterPos* monsterPosPath() const;
  MonsterPos_AtkPos* AtkPos_front() const;
  MonsterPos_AtkPos* AtkPos_back() const;

  // Sets the monster up with a new body model and leaves it hidden.
  void Init(MonsterType _type, engine::Transform* model, int32_t id, const MonsterGroup_PropertyBase& _MonsterRoomProper);
  // Shows the monster with fresh numbers and its bar.
  void BeginBattle(const MonsterGroup_PropertyBase& group_proper);
  // Removes the appearance: marked dead, bar, stun effect and model back to the pool.
  void Despawn();
  void ChallengeBossOver() { Despawn(); }

  // One hit from a warrior.
  void BeInjuried(int32_t hit, Ai_WarriorBase* ai);
  void PlaySagittarySkillEff();

  void StartAtk1();
  void Atk2_Start();
  void Atk3_Start();
  void Attack(AtkType atkType, int32_t atkNum);
  void CheckTarget();
  // The area hit on the listed targets of both rings.
  void SoldierAtk(int32_t hit);
  void Die();
  void Vertigo(float time);

  // Animation events of the body model.
  void Atk1_hit();
  void Atk1_Over();
  void Atk2_Eff();
  void Atk2_hit();
  void Atk2_Over();
  void Atk3_Eff() {}
  void Atk3_hit();
  void Atk3_Over();
  void DieOver();
  void AppeaOver();

  // trunc(SkillAtkCob × atk) of the current numbers.
  int32_t SkillDamage() const;
  // The model id among those with behaviour of their own that the body template's name contains, or 0.
  int32_t ModelId() const;

  void Update() override;

 private:

  void BindModel(engine::Transform* model);
  void Play(const char* state);
  void ApplyRestingRotation() { transform()->setLocalRotation(thisRota); }
  void SetHurtIntensity(float value);
  bool OddRoom() const;
  // A warrior that stands on its position, fighting and not hidden.
  static bool Valid(const Ai_WarriorBase* w);
  // Lists every valid warrior of a ring; the first becomes the target when there is none.
  void ListRing(MonsterPos_AtkPos* ring, std::vector<engine::Ref<Ai_WarriorBase>>& into);
  engine::Transform* Bone(const std::string& path);
  engine::Transform* LaunchProjectile(const std::string& name, engine::Transform* under, engine::Vector3 local,
                                      int32_t id, bool skill);
  void FaceTarget();
  // The end of a special attack; false when it ended the boss instead.
  bool EndSpecial();
  void DropSkillEff1100();
};

}  // namespace Korvel
