/*
 * Builds customers from two pooled parts, a root that carries the behaviour and a soldier or
 * archer model hung under it, and lists them in allAi. OnInit requests the two equipment
 * catalogues and then seats the opening customers; Update spawns melee customers on a timer once
 * both catalogues have arrived and the tutorial hold is off. Odd room ids form the melee column
 * and even ids the archer column, which decides the model and equipment of a seated customer.
 * DestroyAi undoes the build and returns the parts to the pool.
 */
#include "game/shop/ctrl/AIEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleInfo.h"
#include "game/battle/BodyPartsCol.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/bot/AiMove_Warrior.h"
#include "game/shop/bubbles/AiBubble.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/tables/sheets/StageUp.h"

namespace Korvel {

namespace {

// Where a new customer waits before its route places it.
const engine::Vector3 kParked{0, -100, 0};

// The stage row of a room at its level: stage level / 10, or 9 at level 100.
const StageUp_PropertyBase& StageRow(const ShopRoomSave& save) {
  // Level 57 gives stage 5; level 100 would give 10 and is held at 9.
  const int32_t stage = save.roomLevel == 100 ? 9 : save.roomLevel / 10;
  return StageUp_DataGetter::GetDataBySameID(save.id, stage);
}

void PlaceModel(engine::Transform* model, engine::Transform* root) {
  model->SetParent(root, true);
  model->setLocalPosition(engine::Vector3::zero());
  model->setLocalScale(engine::Vector3::one());
}

}  // namespace

bool AIEngine::IsLive(const std::vector<engine::Ref<AiMove_Base>>& list, const AiMove_Base* ai) {
  return std::any_of(list.begin(), list.end(), [ai](const auto& r) { return r.get() == ai; });
}

void AIEngine::RecomputeGates() {
  // Called from both load callbacks, so the order in which the models arrive does not matter: the
  // gate opens with the second one. The guide step is sampled at the same moment.
  CreateAi = bodyPartsCol1 && bodyPartsCol2;
  Guide = PlayerDataMgr::Ins()->GetCurGuideRate() < static_cast<int32_t>(GuideStep::BuildLogCabin);
}

void AIEngine::OnInit() {
  FunctionMerge::LoadGameobj("SoldierModel", [this](engine::GameObject* g) {
    bodyPartsCol1 = g->GetComponentInChildren<BodyPartsCol>(true);
    // The loaded model serves only as a catalogue and is hidden; customers get their own models
    // from the pool.
    g->SetActive(false);
    RecomputeGates();
  });
  FunctionMerge::LoadGameobj("SagittaryModel", [this](engine::GameObject* g) {
    bodyPartsCol2 = g->GetComponentInChildren<BodyPartsCol>(true);
    g->SetActive(false);
    RecomputeGates();
  });
  FakeData();
}

void AIEngine::Update() {
  if (!CreateAi || Guide) return;
  // UpGeneraAiTime also takes time off this counter, which brings the next customer forward.
  m_GeneraAI_Time -= HeroicBattleMgr::deltaTime();
  if (m_GeneraAI_Time >= 0) return;
  if (AiMove_Base* ai = GeneratorAI()) RouteController::Ins()->GoToCheskCash_Path(ai);
  // The full interval starts again even when no customer could be made, so a failed spawn is not
  // retried on the next frame.
  m_GeneraAI_Time = PlayerDataMgr::Ins()->GetGenerateAiTime(-1);
}

AiMove_Base* AIEngine::GeneratorAI() {
  AiMove_Base* ai = CreateAiModel();
  if (ai) ai->transform()->setPosition(kParked);
  return ai;
}

// Returns null when either part is missing. The customer joins allAi only when it is complete, so
// the list holds no half-built one.
AiMove_Base* AIEngine::MakeCustomer(bool melee) {
  engine::GameObject* root = FunctionMerge::Spawn("AiSoldierBasic");
  AiMove_Warrior* ai = root ? root->GetComponent<AiMove_Warrior>() : nullptr;
  if (!ai) return nullptr;
  if (melee) root->setName(CompositeFormat("AiSoldierBasic_{0}", {engine::Random::Global().IntClosed(1000, 9999)}));
  ai->MeleeWarr = melee;
  engine::GameObject* model = FunctionMerge::Spawn(melee ? "Soldier" : "Sagittary");
  if (!model) {
    // The root is already out of the pool here and would be lost if it were not given back.
    FunctionMerge::Despawn(root);
    return nullptr;
  }
  model->transform()->SetParent(root->transform(), true);
  ai->Init(model->transform(), melee);
  PlaceModel(model->transform(), root->transform());
  allAi.push_back(ai);
  return ai;
}

AiMove_Base* AIEngine::CreateAiModel() { return MakeCustomer(true); }

AiMove_Base* AIEngine::CreateSagittary() { return MakeCustomer(false); }

engine::Transform* AIEngine::CreateSagittary(AiMove_Warrior* warrior) {
  engine::GameObject* model = FunctionMerge::Spawn("Sagittary");
  if (!model) return nullptr;
  model->transform()->SetParent(warrior->transform(), true);
  warrior->Init(model->transform(), false);
  PlaceModel(model->transform(), warrior->transform());
  model->transform()->setLocalRotation(engine::Quaternion::identity());
  warrior->MeleeWarr = false;
  // A customer that is already listed must not be added twice, because DestroyAi removes a single
  // entry.
  if (!IsLive(allAi, warrior)) allAi.push_back(warrior);
  return model->transform();
}

void AIEngine::AdditionalCustomers(int32_t i) {
  AiMove_Base* ai = CreateAiModel();
  if (!ai) return;
  ai->SetSuperSoider();
  RouteController* routes = RouteController::Ins();
  routes->AdditionalCustomers(ai);
  // The first of a series is already at the stop: it heads for the third point.
  const auto& bus = routes->in_BusToDoor;
  // Three nodes are needed: the customer is put on the second, bus[1], and index 2 makes the third
  // its next goal. This comes after the route call, so that this position is the last one set.
  if (i == 0 && bus.size() >= 3) {
    ai->transform()->setPosition(bus[1]->position());
    ai->SetCurMovePosIndex(2);
  }
}

// Takes a customer apart in a fixed order: out of the list, model off the root, equipment off the
// model, then model and root back to the pool separately. A customer missing from the list is
// logged and still taken apart; null is ignored.
void AIEngine::DestroyAi(AiMove_Base* ai) {
  if (!ai) return;
  auto it = std::find_if(allAi.begin(), allAi.end(), [ai](const auto& r) { return r.get() == ai; });
  if (it == allAi.end())
    engine::Log::Error("多出来的人");
  else
    allAi.erase(it);
  engine::Transform* model = ai->m_modelTrans.get();
  // The model moves up beside the root first, so that despawning the root does not take the model
  // along as its child.
  if (model) model->SetParent(ai->transform()->parent(), true);
  if (auto* warrior = dynamic_cast<AiMove_Warrior*>(ai))
    if (BodyPartsCol* body = warrior->bodyPartsCol.get())
      for (size_t slot = 0; slot < body->bodyItem_pool.size(); ++slot) {
        if (engine::Transform* item = body->bodyItem_pool[slot].get()) FunctionMerge::Despawn(item);
        body->bodyItem_pool[slot] = nullptr;
        // Pointer and index are cleared together, so a reused model starts with empty slots and
        // holds no item that is back in the pool.
        body->bodyItemIndex[slot] = -1;
      }
  if (model) FunctionMerge::Despawn(model);
  FunctionMerge::Despawn(ai->gameObject());
}

BodyPartsCol* AIEngine::GetWarriorBaseModel(AiMove_Base* ai) const {
  // A null customer gets the melee catalogue.
  return (ai && !ai->MeleeWarr ? bodyPartsCol2 : bodyPartsCol1).get();
}

void AIEngine::SetSoldierInfo(BattleInfo& info, const ShopRoomSave& save, const std::vector<float>& CombatToAtk,
                              float coe) {
  // The table is a flat list of pairs with the attribute id first; only the id is used here, and
  // the amount comes from the room's own bonuses. For id 2, a bonus of 12.7 at coe 1 adds 12. Ids
  // outside the bonus array are skipped.
  for (size_t k = 0; k < CombatToAtk.size(); k += 2) {
    const int32_t t = static_cast<int32_t>(CombatToAtk[k]);
    if (t < 1 || t > save.combatAddinfo.Length()) continue;
    const int32_t v = static_cast<int32_t>(std::trunc(save.combatAddinfo[static_cast<size_t>(t - 1)] * coe));
    info.AddByAttribute(t, v);
  }
}

void AIEngine::DressForColumn(AiMove_Warrior* ai, int32_t id) {
  const auto* list = PlayerDataMgr::Ins()->GetAllShopRoomData(-1);
  if (!list) return;
  // Gives the weapon level of list entry k less one, so level 1 becomes 0; an entry the list does
  // not have gives -1.
  auto lv = [list](int k) { return k < list->Count() ? (*list)[static_cast<size_t>(k)]->weap_lv - 1 : -1; };
  if (ai->MeleeWarr) {
    // A customer wears what the earlier rooms of its column supply: in room 5 it has the sword
    // from entry 0 (room 1) and the barde from entry 2 (room 3).
    if (id >= 3) ai->SetBodyItem(bodyItem::sword, lv(0));
    if (id >= 5) ai->SetBodyItem(bodyItem::barde, lv(2));
    if (id >= 7) ai->SetBodyItem(bodyItem::armet, lv(4));
  } else {
    if (id >= 3) {
      ai->SetBodyItem(bodyItem::shield, lv(1));
      ai->SetBodyItem(bodyItem::sword, 0);
    }
    if (id >= 5) {
      ai->SetBodyItem(bodyItem::barde, lv(3));
      ai->SetBodyItem(bodyItem::armet, lv(3));
    }
    if (id >= 7) ai->SetBodyItem(bodyItem::shield, lv(6));
  }
  Ai_WarriorBase* battle = ai->ai_Battle.get();
  // Goes through the column below id in steps of two: id 6 adds rooms 2 and 4, ids 1 and 2 add
  // nothing. Entry earlier - 1 is taken as that room's save, so the list must be in id order.
  for (int32_t earlier = id % 2 == 1 ? 1 : 2; earlier < id && earlier <= list->Count(); earlier += 2) {
    const ShopRoomSave& save = *(*list)[static_cast<size_t>(earlier - 1)];
    ai->curCombatNum += static_cast<int32_t>(save.curCombatNum);
    if (battle) SetSoldierInfo(battle->battleInfo, save, StageRow(save).AttributeType, 1);
  }
}

void AIEngine::FakeData() {
  PlayerDataMgr* data = PlayerDataMgr::Ins();
  const int32_t step = data->GetCurGuideRate();
  if (data->IsOnGuide() || step == static_cast<int32_t>(GuideStep::FirstSigninGame_2) ||
      (data->GetGameChaperId() == 2 && step == static_cast<int32_t>(GuideStep::guideOver)))
    return;
  const auto* list = data->GetAllShopRoomData(-1);
  if (!list) return;
  // The customers that would arrive in one minute, so an interval of 12 seconds gives 5. With 4
  // rooms the other limit is 8 and the budget is 5.
  const int32_t perMinute = static_cast<int32_t>(60.0f / data->GetGenerateAiTime(-1));
  int32_t budget = std::min(2 * list->Count(), perMinute);
  Area_Store_Mgr* rooms = Area_Store_Mgr::Ins();
  bool seatedAny = true;
  // Each pass seats at most one customer per room, which spreads them out: a budget of 5 over 4
  // open rooms gives 4 and then 1. A pass that seats nobody ends the loop, or full rooms would
  // keep it running forever.
  while (budget > 0 && seatedAny) {
    seatedAny = false;
    for (const auto& save : *list) {
      if (budget <= 0) break;
      const int32_t id = save->id;
      Area_Store* room = rooms->RoomAt(id - 1);
      Area_Store_Path* path = room ? room->shopRoomPath() : nullptr;
      if (!path || path->GetVacancyCount() <= 0) continue;
      auto* ai = dynamic_cast<AiMove_Warrior*>(id % 2 == 1 ? CreateSoldierModel() : CreateSagittary());
      if (!ai) continue;
      DressForColumn(ai, id);
      ai->SetRoomIndex(id - 1);
      ai->SetRoomType(RoomType::_shopRoom);
      // An empty reference marks a free seat. If none is found despite the vacancy count, the
      // customer just made is destroyed so that it does not linger without a seat.
      auto slot = std::find_if(path->isCanComeIn.begin(), path->isCanComeIn.end(), [](const auto& s) { return !s; });
      if (slot == path->isCanComeIn.end()) {
        DestroyAi(ai);
        continue;
      }
      const int32_t seat = static_cast<int32_t>(slot - path->isCanComeIn.begin());
      *slot = ai;
      if (!IsLive(path->StudyingList, ai)) path->StudyingList.push_back(ai);
      // Seat, state, room index and room type are all set before the room is told about the
      // customer.
      ai->SetSitIndex(seat);
      ai->shoppingState = ShoppingState::toEnter;
      room->CustomerOnDesk(ai);
      if (AiUISet* ui = ai->aiBase_Col.get())
        if (AiBubble* bar = ui->_aiBubble.get()) bar->FakeData();
      ai->SetAiAnimator(AiState::shopping);
      ++path->CurAiCount;
      engine::Transform* seatNode = path->sitPosArr[static_cast<size_t>(seat)];
      // The seat's first child, when there is one, marks the exact spot; otherwise the seat node
      // itself does.
      ai->transform()->setPosition(seatNode->childCount() > 0 ? seatNode->GetChild(0)->position() : seatNode->position());
      ai->inRoom = true;
      --budget;
      seatedAny = true;
    }
  }
}

}  // namespace Korvel
