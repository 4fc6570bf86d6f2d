#pragma once
// A forger at one forge bed of a shop room, on the pooled "AI_Basic_Forge"
// with its mover. It pays one item's wood from the room's stock, forges for
// the room's forge time while its counter's bar fills, rolls the success
// rate, and on success carries the item along its path to the nearest free
// shelf slot and walks back; a failure loses the wood and retries one level
// lower after 1 s.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/fx/ParticleSystem.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/bot/WorkerState.h"
#include "game/tables/sheets/ForgerBase.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

class AIWaiter_Forger;
class Area_Store;
class ForgeUI;
class WarriorUI_Emj;
struct ShopRoomSave;

// The forger's mover.
class AiMove_Forger : public AiMove_Base {
 public:
  std::string TypeName() const override { return "AiMove_Forger"; }

  engine::Ref<AIWaiter_Forger> ai_Forge;
  const ForgerBase_PropertyBase* Forge_Proper = nullptr;  // kept, not read

  float MoveSpeed() const override;
  void Init(engine::Transform* model) override;
  void SetAiAnimator(AiState state) override;
  void UpLevel() {}
  // Adds an event calling functionName at eventTime (clamped to the clip) to
  // a clip of the model's clip player, and makes that clip the default one.
  void AddAnimationEvent(const std::string& clipName, const std::string& functionName, float eventTime);
  // A strike of the forging clip.
  void SetFuMoEff();

 private:
  engine::Animation* ClipPlayer();
  engine::Ref<engine::Animation> clipPlayer_;
};

class AIWaiter_Forger : public engine::Component {
 public:
  static constexpr float kRetryDelay = 1.0f;
  static constexpr int kNoWoodEmoticon = 3;
  static constexpr int kNoShelfEmoticon = 4;
  static constexpr int kRoom7 = 7;

  std::string TypeName() const override { return "AIWaiter_Forger"; }

  engine::Ref<AiMove_Base> aiBase_Move;
  engine::Ref<Area_Store> room;
  WorkerState workerState = WorkerState::idle;
  // Read by every frame's Update: kept near the front.
  bool OnBecame = false;  // the model is on screen; forging sounds play only then
  float forgingCD = 0;    // seconds forged so far
  float curStateTime = 0;
  engine::Ref<engine::GameObject> chuizi;  // the hammer, shown while forging; may be absent
  const ForgerBase_PropertyBase* forger_Proper = nullptr;
  const StoreBasicInfo_PropertyBase* ShopRoomBasic_Proper = nullptr;
  engine::Ref<engine::Transform> uiPos;
  int32_t curCarryNum = 0;
  int32_t curMakeNum = 0;  // finished items waiting at the bed
  int32_t index = 0;       // the forger's bed
  int32_t toShelfIndex = -1;
  engine::Ref<ForgeUI> forgeUI;
  engine::Ref<engine::Transform> sword;  // the carried item
  int32_t CurSwordLv = 0;
  engine::Ref<engine::Transform> tempSword_Model;  // the lower-level bed item
  engine::Ref<engine::Animator> _sword_ForgeAnima;
  engine::Ref<engine::Transform> forgeSword_pos;   // the model root; the carried item hangs from it
  engine::Ref<engine::Transform> forgeSword_fail;
  bool startCD = false;
  float emjCD = 5;
  engine::Ref<WarriorUI_Emj> Ai_Emo_wood;
  engine::Ref<WarriorUI_Emj> Ai_Emo_notShelf;
  engine::Ref<WarriorUI_Emj> Ai_Emo_forgFaill;

  int32_t m_index() const { return index; }
  // Seconds one forging takes.
  float forgingCD_max() const;
  // Success percentage of the item being forged.
  float ForgingSucRate() const;
  // The item shown on the bed: the room model's at the goods level, else a
  // lower-level one made on demand.
  engine::Transform* sword_Forge();
  engine::Animator* sword_ForgeAnima() { return _sword_ForgeAnima.get(); }
  engine::SkeletonAnimation* room7ForgeSpine() const;
  engine::ParticleSystem* roomEff() const;

  void OnInit(Area_Store* room, engine::Transform* model, int32_t index);
  // -1: at the room's goods level; else at CurSwordLv.
  void BeginForging(int32_t weapLv);
  // The room's poll, twice a second.
  void UpdateCheck();
  bool CheckIsCanCarry();
  void ChangeState(WorkerState state);
  void AgeinForging();
  void AddSpeed();
  void AddSpeedEnd();
  // The forge time became shorter by time: the bar moves on.
  void UpForgeTime(float time);
  void SetFuMoEff();
  void PlayForgeWeapAnima();
  void CreatSword_Fail(int32_t lv);
  void ParbolicAnimat(engine::Vector3, engine::Vector3, float, float, const std::function<void()>& action) {
    if (action) action();
  }

  void Update() override;

 private:
  ShopRoomSave* Save() const;
  int32_t RoomId() const;
  // The "StageUp" row of the item being forged.
  const StageUp_PropertyBase* ItemStage() const;
  int32_t ItemCost() const;
  // Bed i's flag in the save, when the save has that bed.
  bool HasForgingFlag();
  void SetForgingFlag(bool paid);
  engine::GameObject* BedWeapon() const;
  void ShowBedWeapon(bool shown);
  void DespawnTemp();
  void ShowHammer(bool shown);
  void ShowBar(bool shown);
  void SetBarSprite();
  void ShowCount();
  void PlaySpine(const char* animation, bool loop);
  WarriorUI_Emj* ShowEmoticon(engine::Ref<WarriorUI_Emj>& emo, const char* pool, int picture);
  static void HideEmoticon(const engine::Ref<WarriorUI_Emj>& emo);
  static void DespawnEmoticon(engine::Ref<WarriorUI_Emj>& emo);
  void ForgingEnd();
  void BeginCarry();
  void CreatSword();
  void SetswordPos();
  void ArrivedPath();
  void ArrivedShelf();
  void ReturnCarry();
  engine::ChildComponentCache<engine::Renderer> modelRenderer_;  // asked every frame
  // The forging time rounded to two decimals, asked every frame while
  // forging: rounded again only when the unrounded time changes.
  mutable std::optional<uint32_t> roundedFrom_;
  mutable float rounded_ = 0;
};

}  // namespace Korvel
