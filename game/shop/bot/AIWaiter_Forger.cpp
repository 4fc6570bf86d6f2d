/*
 * Runs a forger's cycle of paying wood, forging, rolling for success and carrying the piece to a
 * free shelf. Update advances forgingCD and calls ForgingEnd when it is full; UpdateCheck lets an
 * idle forger carry or forge again. A carry goes through BeginCarry, ArrivedPath, ArrivedShelf and
 * ReturnCarry, linked by the mover's arrival callbacks, and ends in BeginForging. CurSwordLv
 * decides which model, cost, success rate and price apply, and drops below the saved level after a
 * failure. The save's forging flag and the room's shelf states record what has been paid for and
 * reserved, so they must change together with the worker state.
 */
#include "game/shop/bot/AIWaiter_Forger.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/time/Timer.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/numbers/Rounding.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bot/ForgeUI.h"
#include "game/shop/bot/WorkerIndex.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/bubbles/WarriorUI_Emj.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/RoomModelLvCol.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Gives null if the room, its level looks or the model is missing, which lets the lookups below
// test one pointer.
RoomModelLvCol* RoomModel(const Area_Store* r) {
  Area_Store_LvCol* looks = r ? r->shopLevelCol() : nullptr;
  return looks ? looks->roomModelLvCol() : nullptr;
}

}  // namespace

// ---- Mover ----

float AiMove_Forger::MoveSpeed() const {
  // As with the clerks, the bonus speed takes the place of the skill bonus. A skill_10 bonus of 50
  // gives 3 * 1.5 = 4.5.
  if (PlayerDataMgr::Ins()->CheckUpRevenue(-1)) return 3 * Const_DataGetter::Data().WaiterAdBonusSpeed;
  return 3 * (1 + 0.01f * TechSkillManage::GetSkillBonusCount(TechSkillType::skill_10));
}

engine::Animation* AiMove_Forger::ClipPlayer() {
  // The player is cached once found; while there is none, each call searches the model again.
  if (!clipPlayer_) {
    Transform* model = m_modelTrans.get();
    clipPlayer_ = model ? model->GetComponent<engine::Animation>() : nullptr;
  }
  return clipPlayer_.get();
}

void AiMove_Forger::Init(Transform* model) {
  AiMove_Base::Init(model);
  // The cached player belongs to the previous model and must be dropped, or the clips of the old
  // one would still be driven.
  clipPlayer_.reset();
  ai_Forge = GetComponent<AIWaiter_Forger>();
  const AIWaiter_Forger* forger = ai_Forge.get();
  if (!forger || forger->index != 0) return;
  // The strikes of the forging clips; the clips are shared, so the first
  // forger's events serve every forger of the room's model.
  const Area_Store* r = forger->room.get();
  const int32_t id = r ? r->id : 0;
  if (id == 7) {
    AddAnimationEvent("Forging", "SetFuMoEff", 1.4f);
  } else if (id == 1 || id == 2) {
    AddAnimationEvent("Forging", "SetFuMoEff", 0.8f);
    if (id == 1) AddAnimationEvent("Forging2", "SetFuMoEff", 0.8f);
  }
}

void AiMove_Forger::AddAnimationEvent(const std::string& clipName, const std::string& functionName, float eventTime) {
  engine::Animation* player = ClipPlayer();
  engine::AnimationClip* clip = nullptr;
  // If several clips share the name, the last one is taken.
  if (player && player->clips)
    for (engine::AnimationClip& c : player->clips->clips)
      if (c.name == clipName) clip = &c;
  if (!clip) {
    engine::Log::Error("未指定动画片段");
    return;
  }
  // A time past the end is pulled back to the clip's length: 1.4 on a clip of 1.2 becomes 1.2. The
  // duplicate test uses this clamped value, so a repeated call finds its own event.
  const float at = std::clamp(eventTime, 0.0f, clip->length);
  // The clip is shared by every model of its kind and outlives a chapter
  // scene: an event already there is not added a second time.
  const bool present = std::any_of(clip->events.begin(), clip->events.end(), [&](const engine::AnimationEvent& e) {
    return e.functionName == functionName && e.time == at;
  });
  if (!present) {
    engine::AnimationEvent e;
    e.time = at;
    e.functionName = functionName;
    // Inserting at the upper bound keeps the events sorted by time, with a new event placed after
    // those at the same time.
    auto place = std::upper_bound(clip->events.begin(), clip->events.end(), at,
                                  [](float t, const engine::AnimationEvent& ev) { return t < ev.time; });
    clip->events.insert(place, e);
  }
  player->clip = clipName;
  engine::Log::Errorf("成功添加事件到 {0} 的 {1} 秒处", clipName, at);
}

// Init registers the clip events under this method's name, so the string there and the name here
// have to stay the same.
void AiMove_Forger::SetFuMoEff() {
  if (AIWaiter_Forger* forger = ai_Forge.get()) forger->SetFuMoEff();
}

void AiMove_Forger::SetAiAnimator(AiState state) {
  engine::Animation* clips = ClipPlayer();
  if (!clips) return;
  const AIWaiter_Forger* forger = ai_Forge.get();
  switch (state) {
    case AiState::move: clips->Play(forger && forger->curCarryNum > 0 ? "walk_lift_up" : "walk"); break;
    case AiState::stop:
      // Idle plays only if the worker state is already idle. Callers must therefore change the
      // state before they ask for a stop, as ForgingEnd and BeginForging do.
      if (forger && forger->workerState == WorkerState::idle) clips->Play("Idle");
      break;
    case AiState::Forging: {
      const Area_Store* r = forger ? forger->room.get() : nullptr;
      // Room 3 is the one that forges with the second clip.
      clips->Play(r && r->id == 3 ? "Forging2" : "Forging");
      break;
    }
    case AiState::lift_up: clips->Play("lift_up"); break;
    default: break;
  }
}

// ---- Forger: what it reads ----

ShopRoomSave* AIWaiter_Forger::Save() const {
  const Area_Store* r = room.get();
  return r ? r->shopRoomSave : nullptr;
}

int32_t AIWaiter_Forger::RoomId() const {
  const Area_Store* r = room.get();
  // With no room the id is 0, which matches no row of the placement table and no special room.
  return r ? r->id : 0;
}

float AIWaiter_Forger::forgingCD_max() const {
  const ShopRoomSave* save = Save();
  float base = 0;
  if (save) {
    // The skill_2 bonus is taken off as an amount of time, not a percentage: 10 with a bonus of
    // 2.5 gives 7.5.
    const float unrounded = save->curforgeTime - TechSkillManage::GetSkillBonusCount(TechSkillType::skill_2);
    const uint32_t bits = std::bit_cast<uint32_t>(unrounded);
    // This is asked for on every frame of forging, so the rounding is repeated only when the bits
    // of the unrounded time change.
    if (roundedFrom_ != bits) {
      rounded_ = Rounding::ConvertTwoDecimal(unrounded, 2);
      roundedFrom_ = bits;
    }
    base = rounded_;
  }
  // The bonus is a fraction taken off the rounded time: 0.2 turns 7.5 into 6. Without a save the
  // base is 0, and forging ends on its first update.
  if (PlayerDataMgr::Ins()->CheckUpRevenue(-1)) return base * (1 - Const_DataGetter::Data().ForgeAdBonusDuration);
  return base;
}

const StageUp_PropertyBase* AIWaiter_Forger::ItemStage() const {
  const Area_Store* r = room.get();
  const ShopRoomSave* save = Save();
  if (!r) return nullptr;
  // At the saved level the room's current row applies; the lookup below is for a piece whose level
  // has dropped after a failure.
  if (!save || CurSwordLv == save->weap_lv) return r->roomStage_proper;
  const StoreBasicInfo_PropertyBase* basic = r->roomBase_proper ? r->roomBase_proper : ShopRoomBasic_Proper;
  // Levels count from 1 and the list from 0, so level 3 reads entry 2. A level without an entry is
  // logged and falls back to the room's current row.
  if (!basic || !InRange(basic->ShelfModelLv, CurSwordLv - 1)) {
    engine::Log::Error("武器等级越界：" + std::to_string(CurSwordLv));
    return r->roomStage_proper;
  }
  return &StageUp_DataGetter::GetDataBySameID(r->id, basic->ShelfModelLv[static_cast<size_t>(CurSwordLv - 1)] / 10);
}

float AIWaiter_Forger::ForgingSucRate() const {
  const ShopRoomSave* save = Save();
  // The saved level uses the rate worked out for the whole room, any other level the rate of its
  // own row. With no row the rate is 0.
  if (save && CurSwordLv == save->weap_lv) return TechSkillManage::GetRoomForgetRote(RoomId());
  const StageUp_PropertyBase* stage = ItemStage();
  return stage ? TechSkillManage::GetRoomForgetRote(*stage) : 0.0f;
}

int32_t AIWaiter_Forger::ItemCost() const {
  const StageUp_PropertyBase* stage = ItemStage();
  return stage ? stage->CurrentMaterialCost : 0;
}

// Callers index the save's forging list straight after this returns true, so it has to check both
// the save and the range.
bool AIWaiter_Forger::HasForgingFlag() {
  ShopRoomSave* save = Save();
  if (!save) return false;
  if (!InRange(save->forging, index)) {
    // A damaged save: this bed has no flag, so its forging is paid afresh.
    engine::Log::Error("房间存档的锻造标记越界：" + std::to_string(index));
    return false;
  }
  return true;
}

void AIWaiter_Forger::SetForgingFlag(bool paid) {
  // Without a valid flag this does nothing beyond the log entry made by the check.
  if (HasForgingFlag()) Save()->forging[static_cast<size_t>(index)] = paid;
}

engine::GameObject* AIWaiter_Forger::BedWeapon() const {
  const RoomModelLvCol* model = RoomModel(room.get());
  if (!model || !InRange(model->ForgeBedWeapon, index)) return nullptr;
  return model->ForgeBedWeapon[static_cast<size_t>(index)].get();
}

engine::SkeletonAnimation* AIWaiter_Forger::room7ForgeSpine() const {
  const RoomModelLvCol* model = RoomModel(room.get());
  // Null outside room 7, so PlaySpine can be called for a forger of another room without effect.
  return model && RoomId() == kRoom7 && InRange(model->room7ForgeSpine, index)
             ? model->room7ForgeSpine[static_cast<size_t>(index)].get()
             : nullptr;
}

engine::ParticleSystem* AIWaiter_Forger::roomEff() const {
  const RoomModelLvCol* model = RoomModel(room.get());
  return model && RoomId() == kRoom7 && InRange(model->room7ForgeEff, index)
             ? model->room7ForgeEff[static_cast<size_t>(index)].get()
             : nullptr;
}

// Finds the model lying on the forge and, on the way, points _sword_ForgeAnima at its animator.
// The saved level uses the room's own bed weapon; a lowered level needs a temporary model.
Transform* AIWaiter_Forger::sword_Forge() {
  engine::GameObject* bed = BedWeapon();
  const ShopRoomSave* save = Save();
  if (!save || CurSwordLv == save->weap_lv) {
    _sword_ForgeAnima = bed ? bed->GetComponent<engine::Animator>() : nullptr;
    return bed ? bed->transform() : nullptr;
  }
  // The temporary model is spawned on first need and then reused whatever CurSwordLv says, so
  // DespawnTemp must run when the level changes.
  if (!tempSword_Model && bed) {
    // It is hung under the bed weapon's grandparent, not the bed weapon itself, so hiding the bed
    // weapon does not hide it too.
    Transform* holder = bed->transform()->parent() ? bed->transform()->parent()->parent() : nullptr;
    engine::GameObject* made =
        FunctionMerge::Spawn("ForgeWeap_" + std::to_string(RoomId()) + "_" + std::to_string(CurSwordLv));
    if (made) {
      Transform* t = made->transform();
      t->SetParent(holder, true);
      t->setPosition(bed->transform()->position());
      t->setRotation(bed->transform()->rotation());
      tempSword_Model = t;
      _sword_ForgeAnima = made->GetComponent<engine::Animator>();
    }
  }
  return tempSword_Model.get();
}

// ---- Forger: small steps ----

void AIWaiter_Forger::ShowBedWeapon(bool shown) {
  if (engine::GameObject* bed = BedWeapon()) bed->SetActive(shown);
}

void AIWaiter_Forger::DespawnTemp() {
  if (Transform* t = tempSword_Model.get()) FunctionMerge::Despawn(t);
  // The reference is cleared as well, so that the next sword_Forge spawns a model for the current
  // level.
  tempSword_Model.reset();
}

void AIWaiter_Forger::ShowHammer(bool shown) {
  if (engine::GameObject* h = chuizi.get()) h->SetActive(shown);
}

void AIWaiter_Forger::ShowBar(bool shown) {
  const ForgeUI* ui = forgeUI.get();
  engine::Image* bar = ui ? ui->forgeCd_img.get() : nullptr;
  // The bar is shown or hidden through its parent, which takes whatever else sits under that
  // parent along.
  if (bar && bar->transform()->parent()) bar->transform()->parent()->gameObject()->SetActive(shown);
}

void AIWaiter_Forger::SetBarSprite() {
  const ForgeUI* ui = forgeUI.get();
  // Sprite 0 stands for an active speed-up and 1 for none, the same pair that AddSpeed and
  // AddSpeedEnd set.
  if (ComSprite* s = ui ? ui->cd_Nimg.get() : nullptr) s->SetSprite(PlayerDataMgr::Ins()->CheckAddSpeed(-1) ? 0 : 1);
}

void AIWaiter_Forger::ShowCount() {
  if (ForgeUI* ui = forgeUI.get()) ui->SetText(curMakeNum);
}

void AIWaiter_Forger::PlaySpine(const char* animation, bool loop) {
  if (engine::SkeletonAnimation* spine = room7ForgeSpine()) spine->AnimationState().SetAnimation(0, animation, loop);
}

WarriorUI_Emj* AIWaiter_Forger::ShowEmoticon(engine::Ref<WarriorUI_Emj>& emo, const char* pool, int picture) {
  // The caller's reference is filled on first use, so later calls show the same emoticon again
  // instead of spawning another.
  if (!emo) {
    engine::GameObject* made = FunctionMerge::Spawn(pool);
    emo = made ? made->GetComponent<WarriorUI_Emj>() : nullptr;
  }
  WarriorUI_Emj* e = emo.get();
  AiMove_Base* mover = aiBase_Move.get();
  if (!e || !mover) return e;
  e->gameObject()->SetActive(true);
  // A negative picture calls the overload without a picture number.
  if (picture >= 0) e->ShowWarrior_Emj(mover, picture);
  else e->ShowWarrior_Emj(mover);
  return e;
}

void AIWaiter_Forger::HideEmoticon(const engine::Ref<WarriorUI_Emj>& emo) {
  if (WarriorUI_Emj* e = emo.get()) e->gameObject()->SetActive(false);
}

void AIWaiter_Forger::DespawnEmoticon(engine::Ref<WarriorUI_Emj>& emo) {
  if (WarriorUI_Emj* e = emo.get()) FunctionMerge::Despawn(e->transform());
  // Unlike HideEmoticon, this gives the object back, so the reference must be emptied for
  // ShowEmoticon to spawn a new one.
  emo.reset();
}

void AIWaiter_Forger::ChangeState(WorkerState state) {
  // The clock restarts only on a real change. An idle forger set to idle again keeps counting,
  // which is what lets the wood emoticon in BeginForging come due.
  if (state == workerState) return;
  workerState = state;
  curStateTime = 0;
}

// ---- Forger: the work ----

void AIWaiter_Forger::OnInit(Area_Store* r, Transform* model, int32_t idx) {
  OnBecame = false;
  startCD = true;
  aiBase_Move = GetComponent<AiMove_Forger>();
  room = r;
  index = idx;
  curCarryNum = 0;
  curMakeNum = 0;
  if (AiMove_Base* mover = aiBase_Move.get()) {
    // The mover's Init reads this forger's room and index, so both are assigned above.
    mover->Init(model);
    mover->aiType = AiType::blacksmith;
  }
  forgeSword_pos = model;
  const ShopRoomSave* save = Save();
  CurSwordLv = save ? save->weap_lv : 0;
  const int32_t id = RoomId();
  // The hammer sits at a different place in the models of even and odd room ids, and room 7 has
  // none.
  Transform* hammer = !model || id == kRoom7 ? nullptr
                      : id % 2 == 0       ? model->Find("gongjiang/polySurface259")
                                          : model->Find("duanzaojiang/chuizi");
  chuizi = hammer ? hammer->gameObject() : nullptr;
  ShowHammer(false);
  ShopRoomBasic_Proper = r ? (r->roomBase_proper ? r->roomBase_proper : &StoreBasicInfo_DataGetter::GetDataByIndex(r->index))
                           : nullptr;
  const float full = forgingCD_max();
  // The first forging starts between half done and done, so a full time of 10 begins at 5 to 10.
  // BeginForging does not reset this value.
  forgingCD = engine::Random::Global().FloatClosed(0.5f * full, full);
  auto start = [this](ForgeUI* ui) {
    if (ui) ui->OnInit(this);
    ShowCount();
    BeginForging(-1);
  };
  // The first call has to load the UI and forges from the load callback; a later call finds it
  // ready and starts directly.
  if (!forgeUI) {
    engine::Ref<AIWaiter_Forger> self(this);
    FunctionMerge::LoadGameobj("forgeUI", [self, start](engine::GameObject* made) {
      AIWaiter_Forger* f = self.get();
      // The forger may be gone when the load finishes; start works on it through this, so it runs
      // only after this check.
      if (!f) return;
      Transform* t = made->transform();
      t->SetParent(WordUIMgr::Ins()->transform(), false);
      t->setLocalRotation(Quaternion::identity());
      t->setLocalScale(Vector3::one());
      if (Transform* anchor = f->uiPos.get()) t->setPosition(anchor->position());
      f->forgeUI = made->GetComponent<ForgeUI>();
      start(f->forgeUI.get());
    });
  } else {
    start(forgeUI.get());
  }
  if (model) model->setLocalScale(Vector3::one());
}

// Has three outcomes: start forging, go idle because a piece is waiting, or go idle for lack of
// wood. The argument is just a switch: -1 returns to the saved level, another value keeps the
// CurSwordLv already set.
void AIWaiter_Forger::BeginForging(int32_t weapLv) {
  Area_Store* r = room.get();
  if (!r) return;
  if (r->index > 7) engine::Log::Error("待处理");
  else transform()->setRotation(r->index % 2 == 0 ? Quaternion::Euler(0, -90, 0) : Quaternion::identity());
  const int32_t wood = r->curVolume();
  const int32_t cost = r->roomStage_proper ? r->roomStage_proper->CurrentMaterialCost : 0;
  const bool room7 = RoomId() == kRoom7;
  // A finished piece not yet carried off blocks a new forging, as does an empty store even when
  // the cost is 0.
  if (wood > 0 && curMakeNum <= 0 && wood >= cost) {
    if (weapLv == -1) {
      // The level is updated before sword_Forge is used further down, since it decides which model
      // is shown.
      if (const ShopRoomSave* save = Save()) CurSwordLv = save->weap_lv;
      ShowBedWeapon(true);
      DespawnTemp();
    } else {
      ShowBedWeapon(false);
      DespawnTemp();
      if (Transform* shown = sword_Forge()) shown->gameObject()->SetActive(true);
    }
    HideEmoticon(Ai_Emo_wood);
    // A forging paid for before a restart is not paid again.
    const bool flagged = HasForgingFlag();
    // ItemCost is the price of the level being forged, which after a failure is not that of the
    // room's current row.
    if (!flagged || !Save()->forging[static_cast<size_t>(index)]) r->UseWarehouseRes(ItemCost());
    // The flag stays set until ForgingEnd clears it.
    if (flagged) Save()->forging[static_cast<size_t>(index)] = true;
    ShowHammer(true);
    ChangeState(WorkerState::Forging);
    if (ForgeUI* ui = forgeUI.get())
      if (engine::Image* bar = ui->forgeCd_img.get()) bar->setFillAmount(0);
    ShowBar(true);
    SetBarSprite();
    if (AiMove_Base* mover = aiBase_Move.get()) mover->SetAiAnimator(AiState::Forging);
    if (room7) PlaySpine("animation", true);
    else if (Transform* shown = sword_Forge()) shown->gameObject()->SetActive(true);
    return;
  }
  // Reached with wood enough when a piece is still waiting, so no wood emoticon is shown here.
  if (curMakeNum != 0 || wood >= cost) {
    ChangeState(WorkerState::idle);
    if (room7) PlaySpine(curCarryNum > 0 ? "animation" : "Idle", true);
    else if (Transform* shown = sword_Forge()) shown->gameObject()->SetActive(curCarryNum > 0);
    ShowBar(false);
    return;
  }
  // Repeated calls while idle let the time add up, and the emoticon is shown again after every
  // emjCD.
  if (curStateTime >= emjCD) {
    curStateTime = 0;
    ShowEmoticon(Ai_Emo_wood, "Ai_Emo2", kNoWoodEmoticon);
  }
  DespawnEmoticon(Ai_Emo_forgFaill);
  ChangeState(WorkerState::idle);
  if (AiMove_Base* mover = aiBase_Move.get()) mover->SetAiAnimator(AiState::stop);
  ShowBar(false);
  if (Transform* shown = sword_Forge()) shown->gameObject()->SetActive(false);
}

void AIWaiter_Forger::Update() {
  const float dt = HeroicBattleMgr::deltaTime();
  if (const AiMove_Base* mover = aiBase_Move.get()) {
    const Transform* model = mover->m_modelTrans.get();
    // A model without a renderer counts as not visible, and SetFuMoEff then plays no sound.
    const engine::Renderer* shown = modelRenderer_.FindBelow(model);
    OnBecame = shown && shown->isVisible();
  }
  if (workerState == WorkerState::Forging) {
    forgingCD += dt;
    // The full time is read afresh on each frame, so an upgrade or bonus takes effect in the
    // middle of a forging. A full time of 0 shows a full bar and ends at once.
    const float full = forgingCD_max();
    if (ForgeUI* ui = forgeUI.get())
      if (engine::Image* bar = ui->forgeCd_img.get()) bar->setFillAmount(full > 0 ? forgingCD / full : 1);
    if (forgingCD >= full) ForgingEnd();
  }
  curStateTime += dt;
}

void AIWaiter_Forger::ForgingEnd() {
  // Cleared for both outcomes, so that the next forging is paid for; left set, BeginForging would
  // skip the payment.
  SetForgingFlag(false);
  const int draw = engine::Random::Global().IntClosed(0, 99);
  AiMove_Base* mover = aiBase_Move.get();
  // The draw is a whole number from 0 to 99, so a rate of 99 or more cannot fail.
  if (ForgingSucRate() >= static_cast<float>(draw)) {
    ++curMakeNum;
    forgingCD = 0;
    // The state is still Forging at this point, so CheckIsCanCarry declines and the forger turns
    // idle. The carry then starts from a later UpdateCheck.
    if (!CheckIsCanCarry()) {
      ChangeState(WorkerState::idle);
      if (RoomId() == kRoom7) PlaySpine("Idle", true);
    }
    // While the emoticon for full shelves is up, the success bubble is held back.
    const WarriorUI_Emj* full = Ai_Emo_notShelf.get();
    if (!(full && full->gameObject()->activeSelf()))
      if (AiUISet* ui = mover ? mover->aiBase_Col.get() : nullptr) ui->ShowBubble(BubbleType::forgeSucc, RoomId());
    if (mover) mover->SetAiAnimator(AiState::stop);
    ShowBar(false);
    ShowCount();
    return;
  }
  ShowEmoticon(Ai_Emo_forgFaill, "Ai_Emo3", -1);
  if (Transform* at = forgeSword_pos.get()) FunctionMerge::Spawn("forge_loser", at->position());
  forgingCD = 0;
  // A failure costs one level but stops at 1: level 3 becomes 2, level 1 stays.
  CurSwordLv = std::max(CurSwordLv - 1, 1);
  // The state passes through idle first because the mover plays Idle only in that state. The move
  // to faill afterwards keeps UpdateCheck from acting until the retry.
  ChangeState(WorkerState::idle);
  if (mover) mover->SetAiAnimator(AiState::stop);
  ChangeState(WorkerState::faill);
  ShowBedWeapon(false);
  DespawnTemp();
  if (ForgeUI* ui = forgeUI.get()) ui->gameObject()->SetActive(false);
  // The delayed call holds a reference and checks it, since the forger may be gone when the delay
  // runs out.
  engine::Ref<AIWaiter_Forger> self(this);
  engine::Timer::After(
      kRetryDelay,
      [self] {
        if (AIWaiter_Forger* f = self.get()) f->AgeinForging();
      },
      engine::TimeKind::Scaled, this);
}

void AIWaiter_Forger::AgeinForging() {
  DespawnEmoticon(Ai_Emo_forgFaill);
  if (ForgeUI* ui = forgeUI.get()) ui->gameObject()->SetActive(true);
  forgingCD = 0;
  // Passing the lowered level instead of -1 keeps BeginForging from going back to the saved one.
  // If wood is short, the later attempt from CheckIsCanCarry passes -1 and does return to it.
  BeginForging(CurSwordLv);
}

void AIWaiter_Forger::UpdateCheck() {
  if (workerState == WorkerState::idle) CheckIsCanCarry();
}

bool AIWaiter_Forger::CheckIsCanCarry() {
  if (workerState != WorkerState::idle) return false;
  // With nothing made there is nothing to carry, so the idle check becomes an attempt to forge.
  if (curMakeNum == 0) {
    HideEmoticon(Ai_Emo_notShelf);
    BeginForging(-1);
    return false;
  }
  Area_Store* r = room.get();
  const RoomModelLvCol* model = RoomModel(r);
  toShelfIndex = -1;
  // Starting from infinity lets the first free slot win. The comparison is strict, so of two
  // equally near slots the lower one is kept.
  float nearest = std::numeric_limits<float>::infinity();
  const Vector3 here = transform()->position();
  for (int32_t k = 0; r && k < Area_Store::goodsShelfMaxNum; ++k) {
    // Slots in transit or already stocked are passed over.
    if (r->goodsShelfState[static_cast<size_t>(k)] != GoodsShelfState::None) continue;
    if (!model || !InRange(model->Shelf_goods_Pos, k) || !model->Shelf_goods_Pos[static_cast<size_t>(k)]) continue;
    const float d = Vector3::Distance(here, model->Shelf_goods_Pos[static_cast<size_t>(k)]->position());
    if (d < nearest) {
      nearest = d;
      toShelfIndex = k;
    }
  }
  // With the shelves full the finished piece stays in curMakeNum, and the next UpdateCheck
  // searches again.
  if (toShelfIndex < 0) {
    ShowEmoticon(Ai_Emo_notShelf, "Ai_Emo2", kNoShelfEmoticon);
    return false;
  }
  HideEmoticon(Ai_Emo_notShelf);
  // The slot is reserved before the walk starts, so another forger's search skips it. A slot found
  // here implies that the room exists.
  r->goodsShelfState[static_cast<size_t>(toShelfIndex)] = GoodsShelfState::transit;
  ChangeState(WorkerState::carry);
  BeginCarry();
  return true;
}

// ---- The carry ----

void AIWaiter_Forger::CreatSword() {
  // Room 3 at level 2 asks the pool for "Weapon_3_2_3D".
  engine::GameObject* made = FunctionMerge::Spawn("Weapon_" + std::to_string(RoomId()) + "_" +
                                                  std::to_string(CurSwordLv) + "_3D",
                                                  forgeSword_pos.get());
  sword = made ? made->transform() : nullptr;
  if (made) {
    SetswordPos();
    // The piece stays hidden here; BeginCarry shows it once it is in place.
    made->SetActive(false);
  }
  const bool busy = workerState == WorkerState::carry || workerState == WorkerState::Forging;
  const ShopRoomSave* save = Save();
  if (RoomId() == kRoom7) PlaySpine(busy ? "animation" : "Idle", true);
  else if (!save || CurSwordLv == save->weap_lv) ShowBedWeapon(busy);
  else DespawnTemp();
}

void AIWaiter_Forger::SetswordPos() {
  Transform* t = sword.get();
  if (!t) return;
  t->setLocalScale(Vector3::one());
  t->SetParent(forgeSword_pos.get(), false);
  struct Place {
    Vector3 pos;
    bool setRotation;
    Vector3 euler;
    float scale;
  };
  // One row per room id, 1 to 8, read at id - 1. The seventh row leaves the rotation alone, where
  // the clerk's table resets it.
  static const Place kPlaces[8] = {
      {{0.79f, 1.29f, 0.94f}, true, {-78.335f, 24.631f, 63.91f}, 1},
      {{-0.011f, 1.683f, 0.882f}, true, {90, 0, 98.18f}, 1},
      {{0.02f, 0.426f, 1.08f}, true, {0, 4, 0}, 1.5f},
      {{0, 0.928f, 0.948f}, true, {0, 0, 0}, 1},
      {{0, 1.234f, 1.096f}, true, {306.037f, 180, 180}, 1.2f},
      {{0, 1.3f, 1.194f}, true, {0, 0, 0}, 1},
      {{0.441f, 1.181f, 1.034f}, false, {}, 1.3f},
      {{-0.155f, 1.712f, 0.906f}, true, {0, 0, 62.471f}, 1},
  };
  const int32_t id = RoomId();
  // An id outside the table keeps scale one and gets no placement of its own.
  if (id < 1 || id > 8) return;
  const Place& p = kPlaces[id - 1];
  t->setLocalPosition(p.pos);
  if (p.setRotation) t->setLocalRotation(Quaternion::Euler(p.euler));
  t->setLocalScale(Vector3::one() * p.scale);
}

void AIWaiter_Forger::BeginCarry() {
  ShowHammer(false);
  ShowBar(false);
  AiMove_Base* mover = aiBase_Move.get();
  if (mover) mover->SetAiAnimator(AiState::lift_up);
  DespawnTemp();
  // The count is copied before curMakeNum is cleared below, and it makes the mover choose the
  // carrying walk.
  curCarryNum = curMakeNum;
  CreatSword();
  if (Transform* s = sword.get()) s->gameObject()->SetActive(true);
  const ShopRoomSave* save = Save();
  if (RoomId() != kRoom7) {
    if (!save || CurSwordLv == save->weap_lv) ShowBedWeapon(false);
    else DespawnTemp();
    if (Transform* fail = forgeSword_fail.get()) FunctionMerge::Despawn(fail);
    forgeSword_fail.reset();
  } else {
    PlaySpine("Idle", true);
  }
  curMakeNum = 0;
  ShowCount();
  const Area_Store* r = room.get();
  const Area_Store_Path* path = r ? r->shopRoomPath() : nullptr;
  // Without a mover or path the carry goes straight on to the next step, so the piece is still
  // delivered and the reserved slot does not stay in transit.
  if (!mover || !path || !InRange(path->forgingPos, index)) {
    ArrivedPath();
    return;
  }
  engine::Ref<AIWaiter_Forger> self(this);
  mover->SetAiTarget(path->forgingPos[static_cast<size_t>(index)], [self](AiMove_Base*) {
    if (AIWaiter_Forger* f = self.get()) f->ArrivedPath();
  });
}

void AIWaiter_Forger::ArrivedPath() {
  const Area_Store* r = room.get();
  const Area_Store_Path* path = r ? r->shopRoomPath() : nullptr;
  AiMove_Base* mover = aiBase_Move.get();
  // The second leg leads to the stop of the reserved slot; if that is missing, the piece is put
  // down at once.
  Transform* drop = path && InRange(path->putaway2_ToSit, toShelfIndex)
                        ? path->putaway2_ToSit[static_cast<size_t>(toShelfIndex)]
                        : nullptr;
  if (!mover || !drop) {
    ArrivedShelf();
    return;
  }
  engine::Ref<AIWaiter_Forger> self(this);
  mover->SetAiTarget(drop, [self](AiMove_Base*) {
    if (AIWaiter_Forger* f = self.get()) f->ArrivedShelf();
  });
}

void AIWaiter_Forger::ArrivedShelf() {
  forgingCD = 0;
  --curCarryNum;
  Area_Store* r = room.get();
  ShopRoomSave* save = Save();
  const int32_t slot = toShelfIndex;
  // Without a valid slot nothing is stocked, but the carried model is still removed and the forger
  // still returns.
  if (r && InRange(r->goodsShelfState, slot)) {
    auto goods = std::make_shared<ShelfGoodsData>();
    goods->level = CurSwordLv;
    // Prices are listed from level 1 at entry 0, so level 3 reads entry 2. A level without an
    // entry keeps the default of the new goods.
    const int32_t lv = CurSwordLv - 1;
    if (save && InRange(save->goodsPrice, lv)) goods->price = save->goodsPrice[static_cast<size_t>(lv)];
    if (save && InRange(save->goodsPropwer, lv)) goods->propwer = save->goodsPropwer[static_cast<size_t>(lv)];
    r->CarryOver(slot, goods);
    // The state idle marks a stocked slot. A slot goes from None to transit to idle here, and a
    // clerk's pickup takes it back to None.
    r->goodsShelfState[static_cast<size_t>(slot)] = GoodsShelfState::idle;
    // The save mirrors the slot and its level; ArrivedDesk of the clerk later sets them to false
    // and -1.
    if (save && InRange(save->goodsShelfState, slot)) save->goodsShelfState[static_cast<size_t>(slot)] = true;
    if (save && InRange(save->goodsShelf_lv, slot)) save->goodsShelf_lv[static_cast<size_t>(slot)] = CurSwordLv;
  }
  toShelfIndex = -1;
  if (Transform* s = sword.get()) FunctionMerge::Despawn(s);
  sword.reset();
  ReturnCarry();
}

void AIWaiter_Forger::ReturnCarry() {
  ChangeState(WorkerState::carry_return);
  AiMove_Base* mover = aiBase_Move.get();
  if (mover) mover->SetAiAnimator(AiState::move);
  const Area_Store* r = room.get();
  const Area_Store_Path* path = r ? r->shopRoomPath() : nullptr;
  engine::Ref<AIWaiter_Forger> self(this);
  auto back = [self](AiMove_Base*) {
    AIWaiter_Forger* f = self.get();
    if (!f) return;
    // Pieces still in hand go back to the made count, and BeginForging then turns idle instead of
    // forging over them.
    if (f->curCarryNum > 0) f->curMakeNum = f->curCarryNum;
    f->ShowCount();
    f->BeginForging(-1);
  };
  if (!mover || !path || !InRange(path->forgingPos, index)) {
    // With no way to walk, the return counts as finished immediately.
    back(mover);
    return;
  }
  // The nodes are copied before reversing, so the room's outward path keeps its order: out along
  // A, B, C and back along C, B, A.
  AiMove_Base::NodeList nodes = path->forgingPos[static_cast<size_t>(index)];
  std::reverse(nodes.begin(), nodes.end());
  mover->SetAiTarget(nodes, back);
}

// ---- Speed-up, upgrades and strikes ----

void AIWaiter_Forger::AddSpeed() {
  // Outside forging the sprite needs no change here, since BeginForging sets it through
  // SetBarSprite at the next start.
  if (workerState != WorkerState::Forging) return;
  if (ComSprite* s = forgeUI ? forgeUI->cd_Nimg.get() : nullptr) s->SetSprite(0);
}

void AIWaiter_Forger::AddSpeedEnd() {
  if (workerState != WorkerState::Forging) return;
  if (ComSprite* s = forgeUI ? forgeUI->cd_Nimg.get() : nullptr) s->SetSprite(1);
}

void AIWaiter_Forger::UpForgeTime(float time) {
  // The time is added to the progress: 4 of 10 plus 3 makes 7. Going past the full time is settled
  // by the next Update, which calls ForgingEnd.
  if (workerState == WorkerState::Forging) forgingCD += time;
}

// Runs on each strike of the forging clip. Room 7 plays its particles, other odd rooms replay the
// weapon's animation with an effect at the forge, and even rooms have sound alone.
void AIWaiter_Forger::SetFuMoEff() {
  const int32_t id = RoomId();
  if (id == kRoom7) {
    if (engine::ParticleSystem* eff = roomEff()) eff->Play();
  } else if (id % 2 == 1) {
    if (engine::Animator* anima = sword_ForgeAnima()) {
      anima->Play("ForgeWeap", 0, 0);
      if (Transform* bed = sword_Forge()) FunctionMerge::Spawn("forgeEff", bed->position());
    }
  }
  // The sound depends on the model being visible, while the effects above play regardless.
  if (!OnBecame) return;
  switch (id) {
    case 2:
    case 8: FunctionMerge::PlayMusicEff(MusicEffType::M_make_bow); break;
    case 4:
    case 6: FunctionMerge::PlayMusicEff(MusicEffType::M_make_leather); break;
    case 7: break;
    default: FunctionMerge::PlayMusicEff(MusicEffType::M_strike); break;
  }
}

void AIWaiter_Forger::PlayForgeWeapAnima() {
  if (engine::Animator* anima = sword_ForgeAnima()) anima->Play("ForgeWeap", 0, 0);
}

void AIWaiter_Forger::CreatSword_Fail(int32_t) {
  const ShopRoomSave* save = Save();
  engine::GameObject* made = FunctionMerge::Spawn("ForgeWeap_" + std::to_string(save ? save->id : RoomId()) + "_" +
                                                  std::to_string(CurSwordLv),
                                                  forgeSword_pos.get());
  if (!made) return;
  // The reference is kept so that BeginCarry can despawn this model at the next carry.
  forgeSword_fail = made->transform();
  Transform* t = made->transform();
  if (Transform* bed = sword_Forge()) {
    // The model first takes its pose from the weapon on the forge and is then hung under the first
    // child of the room model, if there is one.
    t->SetParent(bed, false);
    t->setLocalPosition(Vector3::zero());
    t->setLocalRotation(Quaternion::identity());
  }
  const RoomModelLvCol* model = RoomModel(room.get());
  Transform* roomModel = model ? model->transform() : nullptr;
  if (roomModel && roomModel->childCount() > 0) t->SetParent(roomModel->GetChild(0), true);
}

}  // namespace Korvel
