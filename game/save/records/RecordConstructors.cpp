// The constructors of the saved records that read the tables or the clocks.
#include "engine/platform/Application.h"
#include "engine/util/Random.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/records/AdsSave_Right.h"
#include "game/save/records/AppraiseSave.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/save/records/HeroicRoleSave.h"
#include "game/save/records/LotterySave.h"
#include "game/save/records/ModuleRequest.h"
#include "game/save/records/PlayerInfoData.h"
#include "game/save/records/RecordClock.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/save/records/SoldierCardData.h"
#include "game/save/records/StoreDataSave.h"
#include "game/save/records/TaskDataSave.h"
#include "game/save/records/TechSkillSave.h"
#include "game/save/records/WarehouseSave.h"
#include "game/tables/rules/WorkerRules.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/CustomerCome.h"
#include "game/tables/sheets/EvaluateTXT.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/Passport.h"
#include "game/tables/sheets/Quest.h"
#include "game/tables/sheets/SoldierGetAtt.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/TechUI.h"
#include "game/tables/sheets/WaiterBase.h"

namespace Korvel {

// The upper bound is excluded, so a key runs from 10000 to 99999999 and is never zero.
int32_t DrawMaskKey() { return engine::Random::Global().IntHalfOpen(10000, 100000000); }

// The unnamed int carries no data; it only picks this constructor.
ModuleRequest::ModuleRequest(int) : gameVersion(engine::Application::version()), curChapterID(1), isNewUser(true) {}

PlayerInfoData::PlayerInfoData(int32_t iconID) : playerIconID(iconID), playerName(GlobalFunction::GetPlayerName()), frist(true) {}

// The int is ignored and only tells this constructor from the default one, which creates no maps
// or arrays. One clock reading serves the three stamps below, so they all lie exactly one day
// before the same moment. Dates not set here, such as openBox2FeeTime, keep their default value.
StoreDataSave::StoreDataSave(int) {
  NetDateTime now = GameNow();
  openBox1FeeTime = now.AddDays(-1);
  DailyGiftPack = now.AddDays(-1);
  GoodsPrice = NetDictionary<int32_t, SaveString>::New();
  GoodsDiscountPrice = NetDictionary<int32_t, SaveString>::New();
  giftPack = {false, false, false, true};
  firstBuyGem = NetArray<bool>(6);
  // One pair per row of the pass table, sized from the table's length at construction.
  PassReceiveLv = NetArray<BoolPair>(static_cast<size_t>(Passport_DataGetter::GetArrayLenth()));
  OpenPassAward_EveyDay = now.AddDays(-1);
}

// The base figures are copied out of the hero's row and its star 0 row, while Prower() goes back
// to the table on each call.
HeroicRoleSave::HeroicRoleSave(int32_t heroId, int32_t count) : id(heroId), starLv(0), Level(1), Pieces(count) {
  const auto& row = StoreManager_DataGetter::GetDataByID(heroId);
  const auto& star0 = StoreManagerLevel_DataGetter::GetDataBySameID(heroId, 0);
  baseHp = row.BaseHP;
  baseAtk = row.BaseAtk;
  baseDef = row.BaseDef;
  Evasion = static_cast<float>(row.Dodge);
  HitRate = static_cast<float>(row.HitRate);
  criticalRate = static_cast<float>(row.CritRate);
  CriticalHit = static_cast<float>(row.CritDmg);
  parry = static_cast<float>(row.BlockRate);
  // A skill whose star 0 maximum is above zero starts at level 1 and the others at 0: maxima of 5,
  // 3 and 0 give {1, 1, 0}.
  skillLv = {star0.MaxSkill1 > 0 ? 1 : 0, star0.MaxSkill2 > 0 ? 1 : 0, star0.MaxSkill3 > 0 ? 1 : 0};
  roomSkillValue = row.ShopSkillVal;
  roomSkillValue_Forge = row.ShopSkillPower;
  soldierNum = star0.SoldierLimit;
  _ProwerBase = static_cast<float>(row.BasePower);
}

// Scales the stored base by the coefficient of the current star level, so a change of starLv shows
// at once: a base of 200 with a coefficient of 1.5 gives 300.
int32_t HeroicRoleSave::Prower() const {
  float coeff = StoreManagerLevel_DataGetter::GetDataBySameID(id, starLv).PowerCoeff;
  return SaturateToInt(static_cast<double>(_ProwerBase * coeff));
}

// Stamped with the device clock, not the game clock. The map is created before the loop fills it,
// so each technology in the table has an entry at level 0 from the start.
TechSkillSave::TechSkillSave(int) : skillList(NetDictionary<int32_t, int32_t>::New()), reveneTime(DeviceNow()) {
  for (const auto& row : TechUI_DataGetter::GetArray()) skillList.Set(row.ID, 0);
}

// Only the first entry of the row's Effect list is used; an empty list gives 0.
SoldierCardData::SoldierCardData(int32_t cardId) : id(cardId), level(1) {
  const auto& effect = SoldierGetAtt_DataGetter::GetDataByID(cardId).Effect;
  atkEff = effect.empty() ? 0 : effect[0];
}

// Starts a fresh round: the play count comes back from the constants table, the stamp is game
// time, and a new empty list replaces the old rewards.
void LotterySave::Init() {
  LotteryCount = Const_DataGetter::Data().DailyLottoPlays;
  LotteryTime = GameNow();
  LotteryHasRewardList = NetList<int32_t>::New();
}

// The order matters: forgeLv and forgeTimeLv must be set before the prices that depend on them,
// and curIncome and curCombatNum before the goods and attribute bonuses computed from them.
ShopRoomSave::ShopRoomSave(int32_t roomId) {
  shopManager = -1;
  id = roomId;
  roomLevel = 1;
  volume_wood = Const_DataGetter::Data().InitialWood;
  forgeTimeLv = 1;
  // Only room 1 starts without a waiter and forge, and only while the guide is on. With
  // isCloseGuide set, room 1 starts like the others.
  if (InputTestMgr::Ins()->isCloseGuide) {
    waiterNum = 1;
    forgeLv = 1;
    waiterLv = {1, 0, 0};
  } else if (roomId == 1) {
    waiterNum = 0;
    forgeLv = 0;
    waiterLv = {0, 0, 0};
  } else {
    waiterNum = 1;
    forgeLv = 1;
    waiterLv = {1, 0, 0};
  }
  weap_lv = 1;
  skillLv = NetArray<int32_t>(5);
  forging = NetArray<bool>(6);
  ForgingSucRate_skill = 0;
  revenues_skill = 0;

  const auto& forge = ForgeTime_DataGetter::GetDataByID(roomId);
  const auto& room = StoreBasicInfo_DataGetter::GetDataByID(roomId);
  const auto& stage = StageUp_DataGetter::GetDataBySameID(roomId, 0);
  const auto& clerk0 = WaiterBase_DataGetter::GetDataBySameID(roomId, 0);
  const auto& clerk1 = WaiterBase_DataGetter::GetDataBySameID(roomId, 1);
  const auto& clerk2 = WaiterBase_DataGetter::GetDataBySameID(roomId, 2);

  maxVolume_wood = room.WarehouseCapacity;
  curIncome = room.DailyIncome;
  // The first waiter's price is its basic cost plus one increase; the other two slots hold the
  // price of unlocking them.
  waiterUpGold = NetArray<BigInt>{BigInt(clerk0.BasicCost + clerk0.IncreaseCost), clerk1.unlockCost, clerk2.unlockCost};
  // The current forge level is the index of the next forge's price: level 0 reads entry 0, level 1
  // reads entry 1. Past the end of the list the price is 0.
  forgeUpGold = static_cast<size_t>(forgeLv) < room.ForgeUnlockCost.size() ? room.ForgeUnlockCost[static_cast<size_t>(forgeLv)] : BigInt(0);
  curCombatNum = static_cast<float>(room.BasePower);
  upRoomGold = room.UpgradeCost;
  curforgeTime = forge.CraftingDuration;
  waiterCd = {clerk0.BuyTime - clerk0.upReduceTime, clerk1.BuyTime - clerk1.upReduceTime, clerk2.BuyTime - clerk2.upReduceTime};
  forgeBedModelLv = 1;
  goodsShelfState = NetArray<bool>(8);
  goodsShelf_lv = NetArray<int32_t>(8);
  // All eight shelves start at level -1, which keeps them apart from level 0.
  for (auto& lv : goodsShelf_lv) lv = -1;
  upForgeTimeGold = TableRules::ForgeStepPrice(forge, forgeTimeLv);

  combatAddinfo = NetArray<float>(9);
  const auto& pairs = stage.AttributeType;
  // The list alternates attribute number and factor; an odd value left at the end is ignored.
  // Attributes 1 to 9 map to slots 0 to 8, others are skipped, and repeats add up. With a power of
  // 100 and a PowerGainUpgrade of 20, the pair (3, 0.5) adds 50 + 10 = 60 to slot 2.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    int attribute = SaturateToInt(static_cast<double>(pairs[i]));
    float factor = pairs[i + 1];
    if (attribute > 0 && attribute <= 9)
      combatAddinfo[static_cast<size_t>(attribute - 1)] += curCombatNum * factor + factor * stage.PowerGainUpgrade;
  }
  goodsPrice = NetArray<BigInt>(8);
  // Only the first of the eight goods gets a price and power here, taken from the room's own
  // income and power.
  goodsPrice[0] = curIncome;
  goodsPropwer = NetArray<int32_t>(8);
  goodsPropwer[0] = SaturateToInt(static_cast<double>(curCombatNum));
}

// The argument counts from 0 but ids and table rows count from 1, so i = 0 makes crew 1 from row
// 1.
WarehouseSave::WarehouseSave(int32_t i) : id(i + 1), level(0), Num(1), value_wood(6) {
  const auto& row = HandymanAtt_DataGetter::GetDataByID(i + 1);
  Proficiency = static_cast<float>(row.Proficiency);
  Capacity = static_cast<float>(row.Capacity);
  upConst = row.baseConst;
}

AppraiseSave::AppraiseSave(int32_t _id, int32_t _des, int32_t _ContentIndex, int32_t roomid)
    : desId(_des), id(_id), index(_ContentIndex), addTimeLv(0), roomId(roomid), MeleeWarr(true) {
  // The review text is found by the pair of description id and content index; only a YESorNO of
  // exactly 1 counts as good.
  goodReview = EvaluateTXT_DataGetter::GetDataBySameID(_des, _ContentIndex).YESorNO == 1;
}

CustomerFlowSave::CustomerFlowSave(int) : lv(1), curAddSpeedId(-1) {
  // Reads the first row by position, not by id. The cast keeps the fraction: a Come of 8 gives
  // 7.5.
  int come = CustomerCome_DataGetter::GetDataByIndex(0).Come;
  generateAiTime = 60.0f / static_cast<float>(come);  // a sheet of 0 gives infinity, as the original division does
}

OfflineRevenueSave::OfflineRevenueSave(int) : LastOfflineTime(DeviceNow()) {}

// Can be called again on a used record, but taskTime is left as it was.
void TaskDataSave::Init(int32_t _id) {
  phase = _id;
  accompNum = 0;
  const Quest_PropertyBase* bySorting[3] = {nullptr, nullptr, nullptr};
  // If two rows share a phase and sorting, the later one wins. Rows with a sorting outside 1 to 3
  // are ignored.
  for (const auto& row : Quest_DataGetter::GetArray())
    if (row.TaskPhaseId == phase && row.Sorting >= 1 && row.Sorting <= 3) bySorting[row.Sorting - 1] = &row;
  // Without a task of sorting 1 the phase counts as empty, even if 2 or 3 exist. The arrays then
  // keep their previous contents, so check phase for -1 before reading them.
  if (!bySorting[0]) {
    phase = -1;
    return;
  }
  completionNum = NetArray<BigInt>(3);
  taskId = NetArray<int32_t>(3);
  for (int i = 0; i < 3; ++i) taskId[static_cast<size_t>(i)] = bySorting[i] ? bySorting[i]->Type : 0;  // a missing slot is a sheet fault
  taskIndex = {0, 1, 2};
  state = NetArray<int32_t>(3);
}

// A new record starts in the Over state. Init() is not called from here.
AdsSave_Right::AdsSave_Right(AdsEventType_Right _type)
    : touchAdType(_type), touchAdState(AdState_Right::Over), StartTime(GameNow()), RevenuePer(-1), frist(true), frist_use(true) {}

// Resets the running figures only; the type, the state and StartTime stay as they are.
void AdsSave_Right::Init() {
  surplusConsumersCount = kNoCustomersSet;
  upSpeedDownTime = -1;
  RevenuePer = -1;
  AddRevenue_f = 0;
  isPause = false;
}

}  // namespace Korvel
