// The room's stock, its sale from seat to exit, its workers' and manager's
// figures and its wood stock.
#include <cmath>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/format/Saturate.h"
#include "game/core/pool/PoolMgr.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/bot/AiMove_ShopManager.h"
#include "game/shop/bot/AiMove_Warrior.h"
#include "game/shop/bot/WoodUI.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_LvCol.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/RoomModelLvCol.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/TacticalDossier.h"

namespace Korvel {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Callers pass level - 1, so a level of 0 becomes -1 and is refused. Test this before indexing any
// list of the save.
template <class Array>
bool InSave(const Array& a, int i) {
  return i >= 0 && i < a.Length();
}

// Pause between the payment effect in EndofCD_shop and HandOver.
constexpr float kPayToHandOver = 0.3f;
// Length of the trail's jump from the goods to the customer, in seconds.
constexpr float kFlight = 0.2f;
// Pause between dressing the customer and its victory animation.
constexpr float kLandToVictory = 0.2f;
// Pause between VictoryOver and the customer turning to the exit.
constexpr float kVictoryToExit = 0.2f;

}  // namespace

// ---- Properties ----

int32_t Area_Store::volume_wood() const { return shopRoomSave ? shopRoomSave->volume_wood : 0; }

// Without a save the write is dropped, and volume_wood() goes on reading 0.
void Area_Store::set_volume_wood(int32_t v) {
  if (shopRoomSave) shopRoomSave->volume_wood = v;
}

// The saved capacity plus the skill bonus, added as floats and then held within int. Without a
// save only the bonus counts.
int32_t Area_Store::volume_Max() const {
  const float capacity = static_cast<float>(shopRoomSave ? shopRoomSave->maxVolume_wood : 0) +
                         TechSkillManage::GetSkillBonusCount(TechSkillType::skill_8);
  return SaturateToInt(capacity);
}

// Null when index lies outside allRoom, so every caller tests the result before using it.
Area_Store_LvCol* Area_Store::shopLevelCol() const {
  const auto& all = Area_Store_LvMgr::Ins()->allRoom;
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)].get() : nullptr;
}

// ---- Stock, stage and counters ----

void Area_Store::LoadStock() {
  // Everything is cleared first, so loading again does not count the same goods twice. The save
  // must be set by now; UnlockRoom returns early when it is not.
  curGoodsNum = 0;
  goodsShelfState.fill(GoodsShelfState::None);
  curGoodsData = {};
  const ShopRoomSave& save = *shopRoomSave;
  for (int i = 0; i < goodsShelfMaxNum; ++i) {
    const auto slot = static_cast<size_t>(i);
    // Slots beyond the saved array keep the None they were given above.
    if (InSave(save.goodsShelfState, i))
      goodsShelfState[slot] = save.goodsShelfState[slot] ? GoodsShelfState::idle : GoodsShelfState::None;
    // Levels start at 1; a slot the save does not cover reads -1 and is skipped like an empty one.
    const int32_t level = InSave(save.goodsShelf_lv, i) ? save.goodsShelf_lv[slot] : -1;
    if (level < 1) continue;
    // A goods level past the save's price and power lists is no goods at all.
    if (!InSave(save.goodsPrice, level - 1) || !InSave(save.goodsPropwer, level - 1)) {
      engine::Log::Error(CompositeFormat("货架商品等级有误：{0}", {level}));
      continue;
    }
    // Lists are indexed from 0 and levels from 1, so goods of level 3 take their price and power
    // from entry 2.
    auto goods = std::make_shared<ShelfGoodsData>();
    goods->level = level;
    goods->price = save.goodsPrice[static_cast<size_t>(level - 1)];
    goods->propwer = save.goodsPropwer[static_cast<size_t>(level - 1)];
    curGoodsData[slot] = std::move(goods);
    ++curGoodsNum;
  }
  if (engine::GameObject* box = boxCollider.get()) box->SetActive(true);
  ReadStage();
}

void Area_Store::ReadStage() {
  if (!shopRoomSave) return;
  // Ten levels make a stage: level 9 gives 0, 10 gives 1 and 99 gives 9. Level 100 would give 10,
  // so it is held in stage 9.
  const int32_t stage = shopRoomSave->roomLevel == 100 ? 9 : shopRoomSave->roomLevel / 10;
  roomStage_proper = &StageUp_DataGetter::GetDataBySameID(shopRoomSave->id, stage);
}

void Area_Store::ShowWoodCounter() {
  // The counter is made once; later calls only refresh its number.
  if (WoodUI* counter = woodUI.get()) {
    counter->SetCurWoodNum(this);
    return;
  }
  static const Vector3 kPlaces[8] = {{-2617, 896, 452},  {294, -1089, -1528}, {-1487, 1778, 1334}, {1470, -224, -668},
                                     {-292, 2587, 2143}, {2663, 599, 155},    {826, 3422, 2978},   {3843, 1461, 1017}};
  FunctionMerge::LoadGameobj("WoodUI", WordUIMgr::Ins()->transform(), [this](engine::GameObject* made) {
    Transform* t = made->transform();
    // Room ids 1 to 8 map to entries 0 to 7; with another id the counter keeps the position it was
    // loaded with.
    if (id >= 1 && id <= 8) t->setLocalPosition(kPlaces[id - 1]);
    t->setLocalScale(Vector3::one());
    t->setLocalRotation(Quaternion::identity());
    woodUI = made->GetComponent<WoodUI>();
    if (WoodUI* counter = woodUI.get()) counter->SetCurWoodNum(this);
  });
}

// ---- Unlock and level changes ----

void Area_Store::UnlockRoom() {
  // The save comes first, because LoadStock dereferences it and the counter reads its wood stock.
  // A room without a save stops here and nothing is set up.
  shopRoomSave = PlayerDataMgr::Ins()->GetShopRoom_ID(id, -1);
  if (!shopRoomSave) return;
  ShowWoodCounter();
  LoadStock();
  if (Area_Store_LvCol* looks = shopLevelCol()) looks->OnInit(index);
  if (Area_Store_Path* path = _roomPath.get()) path->Init(index);
  AnalyticsEvents::Send(AnalyticsEvents::Room(PlayerDataMgr::Ins()->GetGameChaperId(), index));
  Area_Store_LvMgr::Ins()->UnlockRoom(index);
  // Room 1 gets no waiter or forger from this call.
  if (id > 1) {
    CreateWorker_Waiter(0, false);
    CreateWorker_forge(0);
  }
  if (roomBase_proper) CreateRole(roomBase_proper->CharacterID);
}

// A new level can cross into another stage, so the stage row is looked up again.
void Area_Store::UpdateRoomLevel() { ReadStage(); }

void Area_Store::UpdateWeaopLevel() {
  if (Area_Store_LvCol* looks = shopLevelCol()) {
    looks->UpShelf();
    looks->UpForgeBed();
  }
}

void Area_Store::ShowSpectProb() {
  const Area_Store_Path* path = _roomPath.get();
  if (!shopRoomSave || !path || !path->spectProbPos) return;
  // The name is built from the saved id, so id 3 asks for SpectProb_3.
  engine::GameObject* prop =
      FunctionMerge::Spawn(CompositeFormat("SpectProb_{0}", {shopRoomSave->id}), path->spectProbPos->position());
  if (!prop) return;
  Transform* t = prop->transform();
  // Spawning set only the name and position; angle and scale are fitted by room index here. An
  // index outside 0 to 7 leaves both as spawned.
  switch (index) {
    case 2: t->setEulerAngles({35, 135, 0}); break;
    case 3:
      t->setEulerAngles({35, 140, 0});
      t->setLocalScale(Vector3::one() * 1.5f);
      break;
    case 6:
      t->setEulerAngles({17.073f, 130.124f, -5.754f});
      // The negative x scale mirrors the prop.
      t->setLocalScale({-1.4f, 1.4f, 1.4f});
      break;
    case 7: t->setEulerAngles({35, 110, 0}); break;
    case 0:
    case 1:
    case 4:
    case 5: t->setEulerAngles({0, 90, 0}); break;
    default: break;
  }
}

// Makes the manager's figure only when the save holds the role _id. The moving root is spawned
// first and the visible model is placed under it.
void Area_Store::CreateRole(int32_t _id) {
  if (!shopRoomSave || !PlayerDataMgr::Ins()->GetHeroicRoleSave(_id)) return;
  engine::GameObject* root = FunctionMerge::Spawn("AIManager_Basic");
  AiMove_ShopManager* figure = root ? root->GetComponent<AiMove_ShopManager>() : nullptr;
  if (!figure) return;
  const StoreManager_PropertyBase& row = StoreManager_DataGetter::GetDataByID(_id);
  engine::GameObject* model = FunctionMerge::Spawn(row.PrefabName, root->transform());
  if (!model) {
    // A root without a model would be an empty figure, so it goes back before leaving.
    FunctionMerge::Despawn(root);
    return;
  }
  model->transform()->setLocalScale(Vector3::one() * 0.75f);
  figure->Init(model->transform(), id);
  aiBase_Role = figure;
  SetShopManagerState(model->transform());
}

// Hides parts of the manager's model by position in its hierarchy: for id 3, grandchild 12 of
// child 5. The table depends on each model's child order, so a reordered model needs new numbers.
// Pairs the model does not have are passed over.
void Area_Store::SetShopManagerState(Transform* model) {
  struct Part {
    int child, grandchild;
  };
  static const std::vector<Part> kHidden[8] = {
      {{3, 0}, {3, 1}},
      {{7, 7}, {7, 12}, {7, 14}, {7, 15}, {7, 16}, {7, 17}},
      {{5, 12}},
      {{3, 3}, {3, 4}, {3, 10}},
      {{2, 7}},
      {{2, 7}},
      {{6, 9}, {6, 10}},
      {{6, 9}, {6, 12}, {6, 13}},
  };
  if (!model || id < 1 || id > 8) return;
  for (const Part& p : kHidden[id - 1]) {
    Transform* child = p.child < model->childCount() ? model->GetChild(p.child) : nullptr;
    Transform* part = child && p.grandchild < child->childCount() ? child->GetChild(p.grandchild) : nullptr;
    if (part) part->gameObject()->SetActive(false);
  }
}

// ---- The sale ----

void Area_Store::CheckGood(AiMove_Base* ai) {
  // The draw runs over goods, not levels, so a level with more free goods is likelier: two of
  // level 3 and one of level 5 give level 3 two times in three.
  std::vector<int> candidates;
  for (int k = 0; k < goodsShelfMaxNum; ++k)
    if (const auto& g = curGoodsData[static_cast<size_t>(k)]; g && g->level > 0 && !g->ai) candidates.push_back(k);
  if (candidates.empty()) return;
  int best = candidates[static_cast<size_t>(engine::Random::Global().IntHalfOpen(0, static_cast<int>(candidates.size())))];
  const int32_t level = curGoodsData[static_cast<size_t>(best)]->level;
  // Of the shown goods of the drawn level, the nearest to the customer.
  const Area_Store_LvCol* looks = shopLevelCol();
  const RoomModelLvCol* model = looks ? looks->roomModelLvCol() : nullptr;
  // Goods at or beyond this limit never replace the drawn slot. If nothing qualifies, or the room
  // has no model, best stays as drawn and the customer still gets goods.
  float bestDistance = FunctionMerge::kNearLimit;
  for (int k = 0; k < goodsShelfMaxNum && model; ++k) {
    const auto& g = curGoodsData[static_cast<size_t>(k)];
    if (!g || g->ai || !g->model || g->level != level) continue;
    if (k >= static_cast<int>(model->Shelf_goods_Pos.size())) continue;
    const Transform* at = model->Shelf_goods_Pos[static_cast<size_t>(k)].get();
    if (!at) continue;
    const float d = Vector3::Distance(ai->transform()->position(), at->position());
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  const auto& chosen = curGoodsData[static_cast<size_t>(best)];
  // Marks the goods as taken, so other customers skip them. Shelf and customer share this one
  // object.
  chosen->ai = ai;
  ai->curChoseGoods = chosen;
  // Level and power are copied because DressCustomer drops the goods pointer.
  ai->curChoseGoods_level = chosen->level;
  ai->curChoseGoods_propwer = chosen->propwer;
}

void Area_Store::ShowChoseShelfGoodsUI(AiMove_Base* ai) {
  AiUISet* ui = ai ? ai->aiBase_Col.get() : nullptr;
  if (!ui) return;
  // No goods chosen shows the empty sign instead of a picture.
  if (!ai->curChoseGoods) {
    ui->ShowEmj_NotWeaps();
    return;
  }
  // The picture arrives through a callback, so the sign is held by a Ref and skipped if it is
  // gone. Room 2 with level 3 goods asks for ShelfGoods_2_3.
  engine::Ref<AiUISet> sign(ui);
  FunctionMerge::LoadSprite("ShelfGoods", CompositeFormat("ShelfGoods_{0}_{1}", {id, ai->curChoseGoods->level}),
                            [sign](std::shared_ptr<engine::Sprite> picture) {
                              if (AiUISet* s = sign.get()) s->ShowEmj_Weaps(std::move(picture));
                            });
}

// Starts the customer's service countdown, whose end calls EndofCD_shop. The clerk is kept on the
// customer so that HandOver can release it.
void Area_Store::BeginCd(AiMove_Base* ai, float seconds, AIWaiter_Clerk* clerk) {
  ai->waiter = clerk;
  ai->beginCDWiterTime = 0;
  // True for ids 3, 5 and 7 among the eight rooms; the others keep their present animation.
  if (id > 1 && id % 2 == 1) {
    ai->SetAiState(AiState::shopping);
    ai->SetAiAnimator(ai->aiState);
  }
  AiUISet* ui = ai->aiBase_Col.get();
  if (ui) ui->ShowEmj_Despawn();
  ai->shoppingState = ShoppingState::Reception;
  if (ui) {
    ui->SetCDTime(seconds);
    engine::Ref<Area_Store> self(this);
    ui->BeginRunCD([self](AiMove_Base* c) {
      if (Area_Store* room = self.get()) room->EndofCD_shop(c);
    });
  }
  if (Transform* mark = ai->gantanhao_Eff.get()) ai->gantanhao_Eff = FunctionMerge::Despawn(mark);
}

void Area_Store::DemonstratingMerchandise(AiMove_Base* ai) { ai->shoppingState = ShoppingState::PrepareCD; }

void Area_Store::ShowSitGoods(Transform* item, int32_t seat) {
  const Area_Store_Path* path = _roomPath.get();
  // The seat's customer remembers the item, which HandOver later uses as the start of the flight
  // and then hides.
  if (path && seat >= 0 && seat < static_cast<int>(path->isCanComeIn.size()))
    if (AiMove_Base* c = path->isCanComeIn[static_cast<size_t>(seat)].get()) c->curChoseGoods_trans = item;
  if (Area_Store_LvCol* looks = shopLevelCol()) looks->ShowSitGoods(item, seat);
}

void Area_Store::HideSitGoods(Transform* item) {
  if (Area_Store_LvCol* looks = shopLevelCol()) looks->HideSitGoods(item);
}

// First step after the countdown: work out the price, play the gold effect, then hand over after a
// pause. The state changes before the save is tested, so it moves on even without one.
void Area_Store::EndofCD_shop(AiMove_Base* ai) {
  ai->shoppingState = ShoppingState::changeWeapon;
  if (!shopRoomSave) return;
  const ShopRoomSave& save = *shopRoomSave;
  const int32_t level = ai->curChoseGoods_level;
  BigInt base;
  // Goods of the room's current weapon level sell at curIncome; other levels use their own entry
  // in the price list.
  if (level == save.weap_lv)
    base = save.curIncome;
  else if (InSave(save.goodsPrice, level - 1))
    base = save.goodsPrice[static_cast<size_t>(level - 1)];
  else
    engine::Log::Error(CompositeFormat("商品等级有误：{0}", {level}));
  const BigInt price = TechSkillManage::GetShopRoomRevenue_AllBuff(save.id, base);
  const AIWaiter_Clerk* clerk = ai->waiter.get();
  // The effect gets the clerk's UI point, or null when the customer has no clerk.
  const AiMove_Base* clerkMover = clerk ? clerk->aiBase_Move.get() : nullptr;
  EffectSystemMgr::Ins()->PlayShoppingGoldEff(ai, index, clerkMover ? clerkMover->uiPos.get() : nullptr, price);
  engine::Ref<Area_Store> self(this);
  // The room is held by a Ref, since it may be gone when the pause ends.
  ai->WaitMinute(kPayToHandOver, [self](AiMove_Base* c) {
    if (Area_Store* room = self.get()) room->HandOver(c);
  });
}

void Area_Store::HandOver(AiMove_Base* ai) {
  // The clerk is released before the flight begins, so it can serve again while the goods are
  // still in the air.
  if (AIWaiter_Clerk* clerk = ai->waiter.get()) {
    clerk->carryState = CarryState::idle;
    clerk->ChangeState(WorkerState::idle);
    clerk->CDover();
  }
  Transform* item = ai->curChoseGoods_trans.get();
  // The item's position is read before HideSitGoods below; with no item the flight starts at the
  // customer.
  const Vector3 start = item ? item->position() : ai->transform()->position();
  const Vector3 end = ai->uiPos ? ai->uiPos->position() : ai->transform()->position();
  ParbolicAnimat(start, end, ai);
  if (item) HideSitGoods(item);
  // In the room at index 1 a warrior's present model is detached and despawned, and
  // CreateSagittary is then called for it.
  if (index == 1)
    if (auto* warrior = dynamic_cast<AiMove_Warrior*>(ai)) {
      if (Transform* old = warrior->m_modelTrans.get()) {
        old->SetParent(PoolMgr::Ins()->transform(), true);
        FunctionMerge::Despawn(old);
      }
      AIEngine::Ins()->CreateSagittary(warrior);
    }
}

void Area_Store::ParbolicAnimat(Vector3 start, Vector3 end, AiMove_Base* ai) {
  engine::GameObject* trail = FunctionMerge::Spawn("EquipmentTrail", start);
  engine::Ref<Area_Store> self(this);
  engine::Ref<AiMove_Base> customer(ai);
  // Dressing happens at the end of the flight and only if both room and customer still exist.
  auto land = [self, customer] {
    Area_Store* room = self.get();
    AiMove_Base* c = customer.get();
    if (room && c) room->DressCustomer(c);
  };
  // Without a trail the customer is dressed at once, so the sale does not hang on the effect.
  if (!trail) {
    land();
    return;
  }
  Transform* t = trail->transform();
  t->setLocalScale(Vector3::one() * 2.0f);
  engine::Ref<Transform> flying(t);
  // One jump of height 2 to the end point. The trail is despawned through a Ref, then the landing
  // step runs.
  engine::DOJump(t, end, 2, 1, kFlight).SetEase(engine::Ease::OutQuad).OnComplete([land, flying] {
    if (Transform* done = flying.get()) FunctionMerge::Despawn(done);
    land();
  });
}

void Area_Store::DressCustomer(AiMove_Base* ai) {
  // The effect is given back after a delay of 1.0, so it has time to play.
  if (engine::GameObject* drag = FunctionMerge::Spawn("DragEffect", ai->transform()->position()))
    FunctionMerge::Despawn(drag->transform(), 1.0f);
  // Body items count from 0, so goods of level 1 give item 0.
  const int32_t L = ai->curChoseGoods_level;
  if (auto* warrior = dynamic_cast<AiMove_Warrior*>(ai)) {
    // The room's index decides which parts change. Index 1 also sets the sword to item 0, index 2
    // sets two parts, and index 6 changes nothing.
    switch (index) {
      case 0: warrior->SetBodyItem(bodyItem::sword, L - 1); break;
      case 1:
        warrior->SetBodyItem(bodyItem::shield, L - 1);
        warrior->SetBodyItem(bodyItem::sword, 0);
        break;
      case 2:
        warrior->SetBodyItem(bodyItem::armet, L - 1);
        warrior->SetBodyItem(bodyItem::barde, L - 1);
        break;
      case 3: warrior->SetBodyItem(bodyItem::barde, L - 1); break;
      case 4: warrior->SetBodyItem(bodyItem::shield, L - 1); break;
      case 5: warrior->SetBodyItem(bodyItem::armet, L - 1); break;
      case 6: break;
      case 7: warrior->SetBodyItem(bodyItem::sword, L - 1); break;
      default: engine::Log::Error("待处理"); break;
    }
  }
  // Released only after the level has been used. An empty curChoseGoods is also how CarryOver
  // tells that a customer holds no goods.
  ai->curChoseGoods.reset();
  ai->curChoseGoods_trans.reset();
  ai->WaitMinute(kLandToVictory, [](AiMove_Base* c) { c->SetAiAnimator(AiState::victory); });
}

void Area_Store::ChangeBody(AiMove_Base* ai) {
  Ai_WarriorBase* unit = ai->ai_Battle.get();
  // Kept so that the text can show the step from the old figure to the new one.
  const int32_t before = ai->curCombatNum;
  if (unit) unit->isDie = false;
  // The goods' power is added only to a unit that has not fought. For other customers both figures
  // passed to SetAtkText are equal.
  if (unit && !unit->isFought && shopRoomSave) {
    const int32_t level = ai->curChoseGoods_level;
    if (InSave(shopRoomSave->goodsPropwer, level - 1))
      // Only shown, never fought with: it stops at the ends of int.
      ai->curCombatNum = SaturateToInt(static_cast<double>(ai->curCombatNum) +
                                       shopRoomSave->goodsPropwer[static_cast<size_t>(level - 1)]);
    else
      engine::Log::Error(CompositeFormat("商品等级有误：{0}", {level}));
    // The unit's battle values come from the save and the stage row, so without a row they stay as
    // they were.
    if (roomStage_proper) AIEngine::SetSoldierInfo(unit->battleInfo, *shopRoomSave, roomStage_proper->AttributeType, 1);
  }
  if (AiUISet* ui = ai->aiBase_Col.get()) ui->SetAtkText(before, ai->curCombatNum);
}

void Area_Store::VictoryOver(AiMove_Base* ai) {
  engine::Ref<Area_Store> self(this);
  // Only the departure waits; SoldierCardRoll below runs at once, so m_RoleID may change before
  // the customer turns to the exit.
  ai->WaitMinute(kVictoryToExit, [self](AiMove_Base* c) {
    Area_Store* room = self.get();
    if (!room) return;
    c->shoppingState = ShoppingState::toExit;
    if (Area_Store_Path* path = room->shopRoomPath()) path->NextComein(c);
    // The bubble follows from the room id: room 1 shows the type with value 3, room 2 the one with
    // value 4.
    if (AiUISet* ui = c->aiBase_Col.get()) ui->ShowBubble(static_cast<BubbleType>(room->id + 2), room->id);
  });
  SoldierCardRoll(ai);
}

void Area_Store::SoldierCardRoll(AiMove_Base* ai) {
  // Customers without haveAllWrap get no roll.
  if (!ai->haveAllWrap) return;
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  for (const TacticalDossier_PropertyBase& row : TacticalDossier_DataGetter::GetArray()) {
    if (row.UnlockRoomID != id) continue;
    // A soldier already in the save sets the role without a roll, and a later owned row replaces
    // an earlier one.
    if (save->GetSodilerSave(row.ID)) {
      ai->m_RoleID = row.ID;
      continue;
    }
    // Only the last required room decides; a row without one, or without its
    // level, can never be met.
    if (row.ReqRoomID.empty() || row.ReqRoomLv.size() < row.ReqRoomID.size()) {
      engine::Log::Error(CompositeFormat("士兵解锁条件有误：{0}", {row.ID}));
      continue;
    }
    const size_t last = row.ReqRoomID.size() - 1;
    const ShopRoomSave* required = save->GetShopRoom_ID(row.ReqRoomID[last], -1);
    if (!required || required->roomLevel < row.ReqRoomLv[last]) continue;
    // The draw is 0 to 99, so a rate of 25 wins on 0 to 24. A win ends the loop, which allows one
    // new soldier per call at most; a miss goes on to the next row.
    if (engine::Random::Global().IntHalfOpen(0, 100) < row.UnlockRate) {
      ai->m_RoleID = row.ID;
      save->AddSodilerSave(row.ID);
      return;
    }
  }
}

// Puts delivered goods on a shelf slot, then looks for the first customer at a desk still without
// goods. At most one is served per call.
void Area_Store::CarryOver(int32_t slot, std::shared_ptr<ShelfGoodsData> goods) {
  if (slot < 0 || slot >= goodsShelfMaxNum || !goods) {
    engine::Log::Error(CompositeFormat("货架位置有误：{0}", {slot}));
    return;
  }
  goodsShelfState[static_cast<size_t>(slot)] = GoodsShelfState::idle;
  curGoodsData[static_cast<size_t>(slot)] = goods;
  curGoodsNum += 1;
  if (Area_Store_LvCol* looks = shopLevelCol()) looks->ShowShelfGoods(slot, goods->level);
  Area_Store_Path* path = _roomPath.get();
  if (!path) return;
  for (const auto& entry : path->StudyingList) {
    AiMove_Base* c = entry.get();
    if (!c || c->shoppingState != ShoppingState::onDesk || c->curChoseGoods) continue;
    // CheckGood draws from all free goods, so the customer may take other goods than those just
    // delivered.
    CheckGood(c);
    if (!c->curChoseGoods) return;
    std::vector<AIWaiter_Clerk*> clerks;
    for (const auto& w : waiterList)
      if (w) clerks.push_back(w.get());
    // The clerk closest to the new goods is asked to check for work; with no model there is no
    // position to measure from.
    Transform* near = goods->model ? goods->model->transform() : nullptr;
    if (AIWaiter_Clerk* clerk = FunctionMerge::GetShortDistance(clerks, near)) clerk->CheckNeedWorker();
    return;
  }
}

// ---- Wood ----

int32_t Area_Store::DeliveryToWarehouse(int32_t n) {
  // Adds wood one unit at a time up to the maximum and returns what did not fit: stock 8, maximum
  // 10 and n 5 add 2 and return 3.
  int32_t added = 0;
  const int32_t max = volume_Max();
  while (added < n && volume_wood() < max) {
    const int32_t before = volume_wood();
    set_volume_wood(before + 1);
    // The old stock is the index of the piece that changes: going from 8 to 9 updates piece 8. The
    // stock is written first, as in UseWarehouseRes.
    SetWarehouse_WoodModel(before);
    ++added;
  }
  if (WoodUI* counter = woodUI.get()) counter->SetCurWoodNum(this);
  return n - added;
}

// Takes up to n units: with stock 2 and n 5 it takes 2, logs the shortage once and stops.
void Area_Store::UseWarehouseRes(int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    // The forger takes only what is there; the stock never goes below 0.
    if (volume_wood() <= 0) {
      engine::Log::Error("木材不足");
      break;
    }
    set_volume_wood(volume_wood() - 1);
    // After the decrement the stock is itself the index of the piece removed: 9 to 8 updates piece
    // 8, the one that delivery had added.
    SetWarehouse_WoodModel(volume_wood());
  }
  if (WoodUI* counter = woodUI.get()) counter->SetCurWoodNum(this);
}

void Area_Store::SetWarehouse_WoodModel(int32_t i) {
  const Area_Store_LvCol* looks = shopLevelCol();
  if (RoomModelLvCol* model = looks ? looks->roomModelLvCol() : nullptr) model->SetWarehouse_WoodModel(i);
}

// ---- Forger poll ----

void Area_Store::Update() {
  if (!shopRoomSave) return;
  checkCD -= HeroicBattleMgr::deltaTime();
  // The timer has to drop below zero, so a value of exactly 0 waits one more update.
  if (checkCD >= 0) return;
  for (const auto& forger : ForgeList)
    if (AIWaiter_Forger* f = forger.get()) f->UpdateCheck();
  // Set afresh instead of added to, so time overshot is dropped and a long frame does not cause
  // several polls in a row.
  checkCD = kForgerPoll;
}

}  // namespace Korvel
