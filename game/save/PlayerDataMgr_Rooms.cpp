// The chapter's shop rooms, warehouse crews, customer flow and reviews: the
// upgrades the screens call after charging the price, and the spawn interval,
// revenue and power getters. Room id N is element N-1 of the room list.
#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/util/Log.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/tables/rules/WorkerRules.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/CustomerCome.h"
#include "game/tables/sheets/CustomerComeAds.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/HandymanUP.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/WaiterBase.h"
#include "game/tables/sheets/skillTier4Level1.h"
#include "game/tables/sheets/skillTier4Level2.h"

namespace Korvel {

namespace {
// Moves a chapter's rooms, crews and customer flow up their levels and turns the stored results
// into spawn intervals, revenue and power. An upgrade looks up its record, does nothing if there
// is none, raises the level and then reads the table row for the new level, so the level must
// change before the row is picked. On the reading side, the share of good reviews scales customers
// per minute, which sets the spawn interval, while clerk, forge and manager values combine into
// room revenue. The lookups of customer flow and reviews create a missing record, so even a getter
// may add to the save.
constexpr size_t kClerkSlots = 3;

// The index is signed and 64 bits wide, so a derived position such as -1 is rejected here before a
// cast to size_t could turn it into a huge one.
bool InRange(const auto& array, int64_t i) { return i >= 0 && i < static_cast<int64_t>(array.size()); }

// The percent band of an applause rate in [0, 1].
int32_t ReviewBand(float rate) {
  // The result is a multiplier in percent: 3 good reviews out of 4 give 75 and so 90, meaning nine
  // tenths of the table's customers.
  const int32_t p = SaturateToInt(static_cast<double>(rate * 100.0f));
  if (p >= 80) return 125;
  if (p >= 60) return 90;
  if (p >= 40) return 75;
  if (p >= 20) return 65;
  if (p >= 0) return 50;
  // Only a negative rate gets here; GetApplauseRate returns 0 or more.
  return 0;
}

// An empty list has to be told apart from bad reviews: GetApplauseRate gives 0 for both, and
// ReviewBand would turn that into 50 percent.
bool HasReviews(const ChapterData& c) { return !c.AppraiseSaveList.IsNull() && c.AppraiseSaveList.Count() > 0; }
}  // namespace

// ---- Room records ----

ShopRoomSave* PlayerDataMgr::GetShopRoom_ID(int32_t id, int32_t _chapterID) const {
  ChapterData* c = GetChapter(_chapterID);
  // Ids start at 1, so 0, negative ids and ids beyond the unlocked rooms all give null; room 1 is
  // element 0.
  if (!c || id <= 0 || c->shopRoomSaveList.IsNull() || c->shopRoomSaveList.Count() < id) return nullptr;
  return c->shopRoomSaveList[static_cast<size_t>(id - 1)].get();
}

NetList<Box<ShopRoomSave>>* PlayerDataMgr::GetAllShopRoomData(int32_t _chapterID) const {
  ChapterData* c = GetChapter(_chapterID);
  // The pointer may lead to a list that is itself still null, so callers test both, as
  // GetShoppingMallRevenue does.
  return c ? &c->shopRoomSaveList : nullptr;
}

void PlayerDataMgr::UnlockRoom(int32_t id, int32_t _chapterId) {
  ChapterData* c = GetChapter(_chapterId);
  if (!c) return;
  if (c->shopRoomSaveList.IsNull()) c->shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
  // An id up to this count is already unlocked and matches neither branch below, so unlocking a
  // room twice changes nothing.
  const int32_t count = c->shopRoomSaveList.Count();
  // Only the next room: room N must stay at position N-1.
  if (id == count + 1) c->shopRoomSaveList.Add(Box<ShopRoomSave>::Make(id));
  else if (id > count + 1) engine::Log::Error(fmt::format("解锁房间{}失败，下一个房间是{}", id, count + 1));
}

void PlayerDataMgr::UpdateShopRoomLv(int32_t id, int32_t _chapterID) {
  ShopRoomSave* r = GetShopRoom_ID(id, _chapterID);
  if (!r) return;
  // Raised first, because the shelf thresholds and the stage row below are both chosen by the new
  // level.
  r->roomLevel += 1;
  const auto& room = StoreBasicInfo_DataGetter::GetDataByID(id);
  // Both model levels are recounted from zero as the number of thresholds reached: thresholds 1,
  // 10 and 25 at level 12 give 2.
  r->weap_lv = 0;
  r->forgeBedModelLv = 0;
  for (int32_t threshold : room.ShelfModelLv) {
    if (r->roomLevel >= threshold) {
      r->weap_lv += 1;
      r->forgeBedModelLv += 1;
    }
  }
  const bool advance = r->roomLevel % 10 == 0;
  // The level that completes a ten still belongs to the stage it closes: levels 11 to 19 use stage
  // 1, and so does 20, as 20 / 10 - 1, while 21 moves to stage 2.
  const auto& stage = StageUp_DataGetter::GetDataBySameID(id, advance ? r->roomLevel / 10 - 1 : r->roomLevel / 10);
  const float gain = advance ? static_cast<float>(stage.PowerGainAdvance) : stage.PowerGainUpgrade;
  r->curCombatNum += gain;
  // The list holds pairs of attribute number and factor, and an odd last entry is ignored.
  // Attributes count from 1: the pair 3 and 0.5 with a gain of 10 adds 5 to element 2.
  for (size_t i = 0; i + 1 < stage.AttributeType.size(); i += 2) {
    const int32_t attribute = SaturateToInt(static_cast<double>(stage.AttributeType[i]));
    const float factor = stage.AttributeType[i + 1];
    if (attribute > 0 && InRange(r->combatAddinfo, attribute - 1))
      r->combatAddinfo[static_cast<size_t>(attribute - 1)] += gain * factor;
  }
  if (advance) {
    r->curIncome += stage.IncomeAdvance;
    r->maxVolume_wood += stage.AddWarehouseCapacity;
    StoreRoomPanel* panel = FunctionMerge::GetUI<StoreRoomPanel>();
    // The button only gives the effect its starting point; with the panel or button absent, null
    // is passed and the building value is added without the effect.
    SetBuildingValue(room.PromotionValue, panel && panel->UpRoom_Nbtn ? panel->UpRoom_Nbtn->transform() : nullptr, false);
  } else {
    r->curIncome += stage.IncomeUpgrade;
  }
  r->upRoomGold += stage.UpgradeExpense;
  // The newest shelf's goods take the room's current power and income, so this has to follow the
  // gains above. Earlier shelves keep their last values, and with no shelf reached the index is -1
  // and nothing is written.
  const int64_t goods = int64_t{r->weap_lv} - 1;
  if (InRange(r->goodsPropwer, goods)) r->goodsPropwer[static_cast<size_t>(goods)] = SaturateToInt(static_cast<double>(r->curCombatNum));
  if (InRange(r->goodsPrice, goods)) r->goodsPrice[static_cast<size_t>(goods)] = r->curIncome;
}

void PlayerDataMgr::UpdateShopRoomTime(int32_t id, int32_t _chapterID) {
  ShopRoomSave* r = GetShopRoom_ID(id, _chapterID);
  if (!r) return;
  const auto& forge = ForgeTime_DataGetter::GetDataByID(id);
  r->forgeTimeLv += 1;
  r->upForgeTimeGold = TableRules::ForgeStepPrice(forge, r->forgeTimeLv);
  // Level 1 has no reduction. Working from the base duration keeps rounding from adding up: 10
  // seconds with 0.5 per level is 9 at level 3.
  const float reduced = forge.CraftingDuration - forge.TimeReductionPerLv * static_cast<float>(r->forgeTimeLv - 1);
  r->curforgeTime = MathExtension::ConvertTwoDecimal(reduced, 2);
}

void PlayerDataMgr::UpForge(int32_t id, int32_t _chapterID) {
  if (ShopRoomSave* r = GetShopRoom_ID(id, _chapterID)) r->forgeLv += 1;
}

void PlayerDataMgr::UnlockWaiter(int32_t id, int32_t index, int32_t _chapterID) {
  ShopRoomSave* r = GetShopRoom_ID(id, _chapterID);
  // Every array index is tested before the first change, so a bad index cannot leave a clerk half
  // hired.
  if (!r || !InRange(r->waiterLv, index) || !InRange(r->waiterUpGold, index)) return;
  const auto& clerk = WaiterBase_DataGetter::GetDataBySameID(id, index);
  const size_t i = static_cast<size_t>(index);
  r->waiterLv[i] += 1;
  // GetShopRoomRevenue reads the first waiterNum clerk times, so clerks are expected to be hired
  // in slot order from 0.
  r->waiterNum += 1;
  // The same price UpWaiter would work out for level 1.
  r->waiterUpGold[i] = clerk.BasicCost + clerk.IncreaseCost;
}

void PlayerDataMgr::UpWaiter(int32_t id, int32_t index, int32_t _chapterID) {
  ShopRoomSave* r = GetShopRoom_ID(id, _chapterID);
  if (!r || !InRange(r->waiterLv, index) || !InRange(r->waiterUpGold, index) || !InRange(r->waiterCd, index)) return;
  const auto& clerk = WaiterBase_DataGetter::GetDataBySameID(id, index);
  const size_t i = static_cast<size_t>(index);
  const int32_t level = r->waiterLv[i] += 1;
  // Price and time both follow from the table's base values and the new level: a cost of 100
  // rising by 20 is 160 at level 3, and 5 seconds less 0.2 per level is 4.4.
  r->waiterUpGold[i] = clerk.BasicCost + clerk.IncreaseCost * level;
  r->waiterCd[i] = MathExtension::ConvertTwoDecimal(clerk.BuyTime - clerk.upReduceTime * static_cast<float>(level), 2);
}

void PlayerDataMgr::UpdateShopRoomSit(int32_t /*index*/, int32_t /*_chapterID*/) {}

void PlayerDataMgr::CheckShopRoomSkill(ShopRoomSave& roomSave) {
  // Both totals are rebuilt from zero, so the check can be repeated without counting a skill
  // twice.
  roomSave.ForgingSucRate_skill = 0;
  roomSave.revenues_skill = 0;
  // At most four skills are read, fewer if the list is shorter; a skill level other than 1 or 2
  // adds nothing.
  for (size_t k = 0; k < 4 && k < roomSave.skillLv.size(); ++k) {
    int32_t successRate = 0, sellingPrice = 0;
    if (roomSave.skillLv[k] == 1) {
      const auto& row = skillTier4Level1_DataGetter::GetDataBySameID(roomSave.id, static_cast<int>(k));
      successRate = row.SuccessRate;
      sellingPrice = row.SellingPrice;
    } else if (roomSave.skillLv[k] == 2) {
      const auto& row = skillTier4Level2_DataGetter::GetDataBySameID(roomSave.id, static_cast<int>(k));
      successRate = row.SuccessRate;
      sellingPrice = row.SellingPrice;
    }
    if (successRate > 0) roomSave.ForgingSucRate_skill += successRate;
    if (sellingPrice > 0) roomSave.revenues_skill += sellingPrice;
  }
}

// ---- Warehouse crews ----

WarehouseSave* PlayerDataMgr::GetWarehousSave(int32_t index, int32_t _chapterID) const {
  ChapterData* c = GetChapter(_chapterID);
  // Crews are addressed by position from 0, unlike rooms, whose ids start at 1.
  if (!c || c->warehouseSaveList.IsNull() || !InRange(c->warehouseSaveList, index)) return nullptr;
  return c->warehouseSaveList[static_cast<size_t>(index)].get();
}

void PlayerDataMgr::WarehousUp(int32_t index, int32_t _chapterID) {
  WarehouseSave* w = GetWarehousSave(index, _chapterID);
  if (!w) return;
  w->level += 1;
  // The table counts crews from 1, hence index + 1. Unlike a room, a crew completing a ten already
  // reads the next row: level 9 uses row 0 and level 10 row 1.
  const auto& row = HandymanUP_DataGetter::GetDataBySameID(index + 1, w->level / 10);
  w->upConst += row.upLvCos;
  w->Proficiency += row.Proficiency;
  // Capacity grows only on every tenth level, cost and proficiency on each one.
  if (w->level % 10 == 0) w->Capacity += row.Capacity;
}

void PlayerDataMgr::UnlockWarehouseWaiter(int32_t index, int32_t _chapterID) {
  if (WarehouseSave* w = GetWarehousSave(index, _chapterID)) w->Num += 1;
}

// ---- Customer flow and reviews ----

CustomerFlowSave* PlayerDataMgr::GetCustomerFlowSave(int32_t _chapterId) {
  ChapterData* c = GetChapter(_chapterId);
  if (!c) return nullptr;
  // A chapter without a flow record gets one on first use, so null from here means that the
  // chapter was not found.
  if (!c->customerFlowSave) c->customerFlowSave = Box<CustomerFlowSave>::Make(0);
  return c->customerFlowSave.get();
}

int32_t PlayerDataMgr::CalculateStudentsPerMinute(int32_t chapter) {
  CustomerFlowSave* flow = GetCustomerFlowSave(chapter);
  if (!flow) return 0;
  const int64_t perMinute = CustomerCome_DataGetter::GetDataByIndex(flow->lv - 1).Come;
  // The chapter can be dereferenced without a test, since a flow record was found for it above.
  // Without reviews the table's number stands unscaled.
  if (!HasReviews(*GetChapter(chapter))) return static_cast<int32_t>(perMinute);
  const int64_t scaled = perMinute * ReviewBand(GetApplauseRate(-1));
  // Any remainder rounds up, so a small flow is not scaled away: 7 customers at 90 percent make
  // 630, which is 6 and a remainder, hence 7.
  return SaturateToInt(static_cast<double>(scaled / 100 + (scaled % 100 > 0 ? 1 : 0)));
}

int32_t PlayerDataMgr::CheckCalculateEfficiencyBonus(int32_t chapter) {
  // 100 percent is the neutral answer, given when there is no chapter or no review to judge by.
  if (!GetCustomerFlowSave(chapter)) return 100;
  if (!HasReviews(*GetChapter(chapter))) return 100;
  return ReviewBand(GetApplauseRate(-1));
}

float PlayerDataMgr::GetGenerateAiTime(int32_t _chapterId) {
  const CustomerFlowSave* flow = GetCustomerFlowSave(_chapterId);
  const float s = static_cast<float>(CalculateStudentsPerMinute(-1));
  // No customers per minute: none ever comes.
  if (!flow || s <= 0) return std::numeric_limits<float>::infinity();
  // An id of 0 or less means that no boost is running; 12 customers a minute then come 5 seconds
  // apart.
  if (flow->curAddSpeedId <= 0) return 60.0f / s;
  const auto& ads = CustomerComeAds_DataGetter::GetDataByIndex(flow->curAddSpeedId - 1);
  // The boost is a percentage on top of the flow: an effect of 50 turns 12 a minute into 18, one
  // about every 3.3 seconds.
  return 60.0f / ((static_cast<float>(ads.ComeEffect) * 0.01f + 1.0f) * s);
}

void PlayerDataMgr::AddSpeedEvent(int32_t id, int32_t _chapterId) {
  CustomerFlowSave* flow = GetCustomerFlowSave(_chapterId);
  if (!flow) return;
  const auto& ads = CustomerComeAds_DataGetter::GetDataByIndex(id - 1);
  flow->curAddSpeedId = id;
  // Remaining and full time are set together, so a new boost replaces a running one and starts at
  // full length instead of extending it.
  flow->downTime = flow->downTime_max = static_cast<float>(ads.Time);
  // The chapter scene's icon and rooms, when a chapter scene runs.
  if (auto* icon = engine::Runtime::Get().FindObjectOfType<RecruitmentSpeedSceneUI>()) icon->ShowIcon();
  if (auto* rooms = engine::Runtime::Get().FindObjectOfType<Area_Store_LvMgr>()) rooms->BeginAddSpeedCustomer(true);
}

void PlayerDataMgr::UpCustomerFlowLv(int32_t _chapterId) {
  CustomerFlowSave* flow = GetCustomerFlowSave(_chapterId);
  if (!flow) return;
  flow->lv += 1;
  const int32_t come = CustomerCome_DataGetter::GetDataByIndex(flow->lv - 1).Come;
  // Taken from the table alone, without reviews or boost, which GetGenerateAiTime works out on its
  // own. A row with no customers gives infinity instead of a division by zero.
  flow->generateAiTime = come > 0 ? 60.0f / static_cast<float>(come) : std::numeric_limits<float>::infinity();
}

float PlayerDataMgr::GetApplauseRate(int32_t _chapterId) {
  NetList<Box<AppraiseSave>>* list = GetAppraiseSaveList(_chapterId);
  if (!list || list->Count() == 0) return 0;
  int good = 0;
  for (const auto& review : *list)
    if (review && review->goodReview) ++good;
  // Empty entries count in the total but never as good. The casts keep the fraction that integer
  // division would drop.
  return static_cast<float>(good) / static_cast<float>(list->Count());
}

NetList<Box<AppraiseSave>>* PlayerDataMgr::GetAppraiseSaveList(int32_t _chapterId) const {
  ChapterData* c = GetChapter(_chapterId);
  if (!c) return nullptr;
  // Created on demand even though the method is const, so callers get null only for a missing
  // chapter.
  if (c->AppraiseSaveList.IsNull()) c->AppraiseSaveList = NetList<Box<AppraiseSave>>::New();
  return &c->AppraiseSaveList;
}

void PlayerDataMgr::AddAppraiseSave(const AppraiseSave& appraise, int32_t _chapterId) {
  NetList<Box<AppraiseSave>>* list = GetAppraiseSaveList(_chapterId);
  if (!list) return;
  while (list->Count() >= AppraiseSave::kMostKept) list->RemoveAt(0);
  // The oldest reviews were dropped from the front above, so there is room for this one within
  // kMostKept.
  list->Add(Box<AppraiseSave>::Make(appraise));
}

// ---- Revenue and power ----

BigInt PlayerDataMgr::GetShopRoomRevenue(const ShopRoomSave& roomSave) {
  // Customers served per second by the hired clerks (a clerk time of 0 or
  // less is a table fault and serves nobody).
  float served = 0;
  // The clerks work side by side, so their rates add up: times of 2 and 4 seconds serve 0.5 + 0.25
  // = 0.75 customers per second.
  for (size_t i = 0; i < kClerkSlots && static_cast<int32_t>(i) < roomSave.waiterNum && i < roomSave.waiterCd.size(); ++i)
    if (roomSave.waiterCd[i] > 0) served += 1.0f / roomSave.waiterCd[i];
  // No clerk or no forger: nothing is ever sold.
  if (!(served > 0) || roomSave.forgeLv <= 0 || !(roomSave.curforgeTime > 0)) return 0;

  // Stays 1, leaving the income unchanged, when the player does not have the room's hero.
  float manager = 1;
  const int32_t heroId = StoreBasicInfo_DataGetter::GetDataByID(roomSave.id).CharacterID;
  if (const HeroicRoleSave* hero = GetHeroicRoleSave(heroId)) {
    const float coef = StoreManagerLevel_DataGetter::GetDataBySameID(hero->id, hero->starLv).ShopSkillCoef;
    // A skill value of 20 with a coefficient of 1.5 gives a factor of 1.3.
    manager = hero->roomSkillValue * 0.01f * coef + 1;
  }
  // A sale takes serving time plus forging time: 0.5 customers per second is 2 seconds, two
  // forgers at 6 seconds each need 3, together 5 seconds per sale.
  const float secondsPerSale = 1.0f / served + 1.0f / (static_cast<float>(roomSave.forgeLv) / roomSave.curforgeTime);
  // Below a thousandth of a second per sale the fixed-point division has no divisor.
  if (!std::isfinite(secondsPerSale) || secondsPerSale < 0.001f) return 0;

  // Sales in a minute times the income of each: an income of 100 at 5 seconds per sale gives 6000
  // / 5 = 1200.
  const BigInt perMinute = GlobalFunction::DivisionMethod(BigInt(60 * roomSave.curIncome), secondsPerSale);
  // The skill bonus is a percentage added to the manager's factor, not multiplied with it: 1.3 and
  // a bonus of 10 make 1.4, so 1200 becomes 1680.
  const BigInt v = GlobalFunction::Multiplication(perMinute, manager + TechSkillManage::GetSkillBonusCount(TechSkillType::skill_1) * 0.01f);
  const AppConst_Property& k = Const_DataGetter::Data();
  const CustomerFlowSave* flow = GetCustomerFlowSave(-1);
  const BigInt flowLevel = flow ? flow->lv : 0;
  // The share per flow level is divided by 30 in whole numbers before the level multiplies it: 100
  // at level 5 adds 3 * 5 = 15, not 16. Level 0 leaves only the first product.
  return BigInt(GlobalFunction::Multiplication(v, k.ShopIncomeMultiplier) +
                BigInt(GlobalFunction::Multiplication(v, k.ShopIncomeMultiplier2) / 30) * flowLevel);
}

BigInt PlayerDataMgr::GetShoppingMallRevenue(int32_t chapterId) {
  BigInt sum = 0;
  if (NetList<Box<ShopRoomSave>>* rooms = GetAllShopRoomData(chapterId); rooms && !rooms->IsNull())
    for (const auto& room : *rooms)
      if (room) sum += GetShopRoomRevenue(*room);
  return sum;
}

// Room revenue is per minute, so min is a number of minutes and may be a fraction.
BigInt PlayerDataMgr::GetShoppingMallRevenue_Min(float min) { return GlobalFunction::Multiplication(GetShoppingMallRevenue(-1), min); }

BigInt PlayerDataMgr::GetShopAllCombat(int32_t _chapterID) const {
  // Each room's power is made a whole number before it is added, so float error does not build up
  // over the rooms.
  BigInt sum = 0;
  if (NetList<Box<ShopRoomSave>>* rooms = GetAllShopRoomData(_chapterID); rooms && !rooms->IsNull())
    for (const auto& room : *rooms)
      if (room) sum += SaturateToInt(static_cast<double>(room->curCombatNum));
  return sum;
}

}  // namespace Korvel
