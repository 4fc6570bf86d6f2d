#pragma once
// The hero battle scene's director: it builds the player's side from the
// saved lineup and the other side from an arena team, places every unit on
// its spot, starts the fight, relays deaths, keeps the damage tallies, ends
// and resets the fight. Its class-wide flags and clock are read by the town,
// so that the shop keeps its pace while a fight runs at a raised speed.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/time/Time.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/BattleUnit.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/singleton/Singleton.h"
#include "game/save/records/SaveFieldTypes.h"
#include "game/tables/sheets/Arena_HeroBattle.h"
#include "game/tables/sheets/Monster.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

class AiBattle_Base;
class AiBattle_Enemy;
class AiBattle_ShopManager;
class AiBattle_Soldier;
class ArrowParent;
class EnemyBullet;
class HeroicPosUI;
struct SceneMonster;
enum class MonsterType : int32_t;

class HeroicBattleMgr : public Singleton<HeroicBattleMgr> {
 public:
  std::string TypeName() const override { return "HeroicBattleMgr"; }

  // Class-wide state, false at start (one copy per running game).
  struct BattleFlags {
    bool beginSceneBattle = false;
    bool openBattlePanel = false;
    bool autoPlaySkill = false;
  };
  static BattleFlags& Flags() { return engine::Runtime::Get().Extension<BattleFlags>(); }
  static bool& BeginSceneBattle() { return Flags().beginSceneBattle; }
  static bool& openBattlePanel() { return Flags().openBattlePanel; }
  static bool& autoPlaySkill() { return Flags().autoPlaySkill; }
  // Engine time scale of speed steps 1, 2 and 3.
  static constexpr std::array<float, 3> timeScale = {1.0f, 1.5f, 2.0f};

  // The frame's game time; while a fight runs at the saved speed step 2 or
  // 3, divided by the step (not by the time scale). Asked several times per
  // agent per frame, so the common case is inline.
  static float deltaTime() {
    const float dt = engine::Time::deltaTime();
    return BeginSceneBattle() ? SteppedDeltaTime(dt) : dt;
  }

  static constexpr int kSlots = 5;

  // Scene references.
  engine::Ref<engine::Camera> _camera;
  std::vector<engine::Ref<engine::GameObject>> battleModel;
  std::vector<engine::Ref<engine::Transform>> HeroicPos_main, HeroicPos_emeny, HeroicPos_monster;
  std::vector<engine::Ref<engine::Transform>> MyHeroicModel_parent, EmenyHeroicModel_parent, MonsterPosModel_parent;
  engine::Ref<HeroicPosUI> heroicPosUI;

  // Instance state.
  std::vector<engine::Ref<HeroicPosUI>> heroicPosUIList;
  std::array<std::shared_ptr<BattleUnit>, kSlots> All_heroic{};
  std::vector<std::shared_ptr<BattleUnit>> All_Emeny;
  std::map<int32_t, BigInt> Role_Harm;
  std::map<int32_t, BigInt> Role_Def;
  std::vector<engine::Ref<ArrowParent>> all_Arrow;
  std::vector<engine::Ref<EnemyBullet>> all_Bullet;  // the monsters' shots in flight, cleared with the arrows
  BattleType curBattleType = BattleType::B_PVP;
  bool canMoveRole = false;
  // Game seconds the running fight has lasted (the units' own clock).
  float fightTime = 0;

  // Lineup drag state.
  engine::Ref<engine::Transform> curChoseDragRole;  // the slot object being dragged
  engine::Ref<HeroicPosUI> curChosePathUI;          // the slot widget under the pointer
  engine::Ref<engine::Transform> tempAlternateRole; // the other slot's object, moved aside
  bool clickUI = false;                             // the press began over a screen control
  engine::Ray ray;
  engine::RaycastHit raycastHit;
  engine::Vector3 offset;        // widget position - hit point at the press
  engine::Vector3 setHeroicPos;  // the dragged object's last position

  // The saved lineup of the current kind (changing it changes the save); none without a save.
  NetArray<int32_t>* myHeroicId();

  void OnInit(BattleType kind);
  // Puts a hero into a slot (the first empty one when slot < 0), or takes it
  // out when it is in the lineup already (false then).
  bool GoIntoBattlePos(int32_t roleId, bool playEff, int32_t posIndex);
  void SetEmenyBattle(const std::vector<int32_t>& enemyID, const std::vector<Arena_HeroBattle_PropertyBase>& rows);
  AiBattle_ShopManager* CreateHeroicRole(const StoreManager_PropertyBase& row, bool enemy);
  AiBattle_Soldier* CreateSoldier(const StoreManager_PropertyBase& row, AiBattle_ShopManager* hero, bool mine);
  // A scene monster's side: its group's boss at spot 0, then MonsterNum mobs at spots 1 onward.
  void SetEmenyBattle_monster5V5(const SceneMonster& sceneMonster);
  AiBattle_Enemy* CreateMonster(const Monster_PropertyBase& row, MonsterType type);
  void BeginBattle();
  void AiDeath(AiBattle_Base* unit, bool isMyRole);
  void BattleOver();
  void DestroyMyHeroier();
  void DestroyRole(BattleUnit& unit);
  void ResetBattleUnil();
  void JumpBattle() {}

  // The fight's clock, and the lineup drag while canMoveRole is set; once per frame.
  void Update() override;
  // The longest a fight runs, in game seconds: the constants' challenge battle duration.
  static float FightLimit();

 private:
  // deltaTime while a fight runs: divided by the saved speed step 2 or 3.
  static float SteppedDeltaTime(float dt);
  // The units of a side that are not dead, heroes before their soldiers.
  template <class F>
  void ForEachUnit(const BattleUnit& unit, F&& f);
  void DestroyArrows();
  // Counts the running fight's time; at the limit with both sides standing the opponents hold.
  void CountFightTime();
  void AddMonster(const SceneMonster& sceneMonster, int32_t monsterId, MonsterType type, size_t spot);
  void ResetMonster(AiBattle_Enemy* monster, engine::Transform* spot);
  // The drag's steps: press, hold, release and the aim of the pointer ray.
  void DragPress();
  void DragHold();
  void DragRelease();
  void Aim();
  void ClearDrag();
  // A slot's widget and its object, none past the lists.
  HeroicPosUI* Widget(size_t slot) const;
  engine::Transform* SlotObject(size_t slot) const;
  size_t SlotOf(const engine::Transform* slotObject) const;
  void GlideBack(engine::Ref<engine::Transform>& moved, float seconds);
  // A soldier of the unit's hero under the slot's parent at its spot, scale 0.8, in the unit's list.
  AiBattle_Soldier* AddSoldier(const std::shared_ptr<BattleUnit>& unit, const StoreManager_PropertyBase& row, bool mine,
                               engine::Transform* parent, engine::Transform* spot);
  void ResetHero(AiBattle_ShopManager* hero, engine::Transform* spot, HeroicPosUI* widget);
  static void Place(engine::Transform* unit, engine::Transform* spot);
  engine::Transform* Spot(const std::vector<engine::Ref<engine::Transform>>& list, size_t slot, int child) const;
};

}  // namespace Korvel
