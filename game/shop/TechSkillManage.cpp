/*
 * Turns saved skill levels, room records and table rows into the multipliers and percentages that
 * prices and forging use. InitSkillBonus fills the shared bonus list, and the later calculations
 * read it through GetSkillBonusCount, so it has to run before their results include technology.
 * Each public revenue or forging call first settles on a room record, then adds up separate terms
 * for manager, monster buff, technology, room skill and the rest. The two revenue multipliers
 * share one signature, which lets the same two helpers serve both the full price and the screen
 * price.
 */
#include "game/shop/TechSkillManage.h"

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/Artifact.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/TechConfig.h"
#include "game/tables/sheets/TechUI.h"

namespace Korvel {

// Clearing comes before the save is checked, so a missing save leaves an empty list and bonuses of
// 0 instead of those of an earlier state.
void TechSkillManage::InitSkillBonus() {
  auto& bonuses = TechSkillEff::skillEffList();
  bonuses.clear();
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || !save->techSkillSave || save->techSkillSave->skillList.IsNull()) return;
  save->techSkillSave->skillList.ForEach([&](int32_t id, int32_t level) {
    // The saved id leads to a TechUI row, whose ID together with the level selects the TechConfig
    // row. The row is fetched even at level 0, because its type is needed as the key.
    const auto& row = TechConfig_DataGetter::GetDataBySameID(TechUI_DataGetter::GetDataByID(id).ID, level);
    // Assignment, not addition: if two saved skills share a type, the one visited last wins. A
    // level of 0 or less still makes an entry, with the value 0, so count() reports it as present.
    bonuses[static_cast<TechSkillType>(row.SkillTepy)] = level <= 0 ? 0.0f : row.SkillEffValue;
  });
}

namespace {

// Null means that the room's character has no saved record; callers must test for it and then
// treat the room as having no manager.
const HeroicRoleSave* RoomManager(int32_t roomId) {
  return PlayerDataMgr::Ins()->GetHeroicRoleSave(StoreBasicInfo_DataGetter::GetDataByID(roomId).CharacterID);
}

// Depends on the star level, so a star upgrade scales the manager's revenue and forging skills
// alike.
float ManagerCoef(const HeroicRoleSave& hero) {
  return StoreManagerLevel_DataGetter::GetDataBySameID(hero.id, hero.starLv).ShopSkillCoef;
}

// In percent points: a result of 10 adds 0.1 to either revenue multiplier.
float MonsterTerm() {
  return static_cast<float>(Scene5v5Mgr::Ins()->CheckMonsterBuff(SMBuff_State::Buff_ShopRevenue));
}

// The given record, else the owned room of that id; none is logged.
const ShopRoomSave* RoomRecord(int32_t roomId, const ShopRoomSave* given) {
  if (given) return given;
  const ShopRoomSave* owned = PlayerDataMgr::Ins()->GetShopRoom_ID(roomId);
  if (!owned) engine::Log::Error("未拥有房间：" + std::to_string(roomId));
  return owned;
}

// At most 100; below that, two decimals with ties to the even digit.
float ReportedRate(float sum) { return sum > 100 ? 100.0f : MathExtension::ConvertTwoDecimal(sum, 2); }

// In percent points: a forging skill of 8 with a coefficient of 1.5 adds 12 to the rate.
float ManagerForgeTerm(int32_t roomId) {
  const HeroicRoleSave* hero = RoomManager(roomId);
  return hero ? hero->roomSkillValue_Forge * ManagerCoef(*hero) : 0.0f;
}

// The fifth skill slot marks the purchase. The size test comes first, so a record with four slots
// or fewer counts as not bought. The level only switches the bonus on; its size comes from the
// artifact row.
float ArtifactTerm(const ShopRoomSave& room) {
  const bool bought = room.skillLv.size() > 4 && room.skillLv[4] > 0;
  return bought ? static_cast<float>(Artifact_DataGetter::GetDataByID(room.id).SuccessRate) : 0.0f;
}

// All terms are percent points and simply add up: 40 from the stage, 5 from technology, 3 from the
// room skill, 12 from the manager and 10 from the artifact give 70. A null stage drops only its
// own term. The cap applies to the sum, not to single terms.
float ForgeRate(const StageUp_PropertyBase* stage, const ShopRoomSave& room) {
  float sum = stage ? stage->CraftingSuccessRate : 0.0f;
  sum += TechSkillManage::GetSkillBonusCount(TechSkillType::skill_5);
  sum += static_cast<float>(room.ForgingSucRate_skill);
  sum += ManagerForgeTerm(room.id);
  sum += ArtifactTerm(room);
  return ReportedRate(sum);
}

}  // namespace

float TechSkillManage::FullRevenueMultiplier(int32_t classRoomID, const ShopRoomSave& shopSave) {
  const HeroicRoleSave* hero = RoomManager(classRoomID);
  // The manager replaces the room skill here: revenues_skill counts only when there is no manager.
  const float m = hero ? hero->roomSkillValue * 0.01f * ManagerCoef(*hero)
                       : static_cast<float>(shopSave.revenues_skill) * 0.01f;
  const float t = MonsterTerm();
  const float v = GetSkillBonusCount(TechSkillType::skill_1);
  const AppConst_Property& consts = Const_DataGetter::Data();
  const StoreDataSave* store = PlayerDataMgr::Ins()->GetStoreDataSave();
  const float a = store && store->DoubleIncome_DownTime > 0 ? static_cast<float>(consts.DoubleIncomeBonus) * 0.01f : 0.0f;
  const float c = PlayerDataMgr::Ins()->GetMonthlyCard() ? static_cast<float>(consts.VipAdBonusIncome) * 0.01f : 0.0f;
  // Bonuses add up and do not compound. With a manager part of 0.3, a monster buff of 10,
  // technology 50, double income 100 and a card bonus of 20, this is 0.4 + 2.7 = 3.1. Float
  // addition is not associative, so regrouping the terms can change the last digits.
  return (m + t * 0.01f) + (((v * 0.01f + 1) + a) + c);
}

float TechSkillManage::ScreenRevenueMultiplier(int32_t classRoomID, const ShopRoomSave& shopSave) {
  const HeroicRoleSave* hero = RoomManager(classRoomID);
  const float m = hero ? hero->roomSkillValue * 0.01f * ManagerCoef(*hero) : 0.0f;
  const float t = MonsterTerm();
  const float v = GetSkillBonusCount(TechSkillType::skill_1);
  // With a manager part of 0.3, technology 50, a monster buff of 10 and a room skill of 5, this
  // gives 0.3 + 0.6 + 1 + 0.05 = 1.95.
  return ((m + (v + t) * 0.01f) + 1) + static_cast<float>(shopSave.revenues_skill) * 0.01f;
}

namespace {
using RevenueMultiplier = float (*)(int32_t, const ShopRoomSave&);

// price times the room's multiplier; a room that is not owned leaves it.
BigInt Multiplied(RevenueMultiplier multiplier, int32_t roomId, const BigInt& price, const ShopRoomSave* shopSave) {
  const ShopRoomSave* room = RoomRecord(roomId, shopSave);
  return room ? GlobalFunction::Multiplication(price, multiplier(roomId, *room)) : price;
}

// The room's own income times its multiplier; 0 for a room not owned.
BigInt OwnIncomeMultiplied(RevenueMultiplier multiplier, int32_t roomId) {
  const ShopRoomSave* room = RoomRecord(roomId, nullptr);
  // The record found here is passed on, so the room is not looked up a second time.
  return room ? Multiplied(multiplier, roomId, room->curIncome, room) : BigInt(0);
}
}  // namespace

BigInt TechSkillManage::GetShopRoomRevenue_AllBuff(int32_t classRoomID, const BigInt& price, const ShopRoomSave* shopSave) {
  return Multiplied(&FullRevenueMultiplier, classRoomID, price, shopSave);
}

BigInt TechSkillManage::GetShopRoomRevenue_AllBuff(int32_t classRoomID) {
  return OwnIncomeMultiplied(&FullRevenueMultiplier, classRoomID);
}

BigInt TechSkillManage::GetShopRommRevenue_Price(int32_t roomID, const BigInt& price, const ShopRoomSave* shopSave) {
  return Multiplied(&ScreenRevenueMultiplier, roomID, price, shopSave);
}

BigInt TechSkillManage::GetShopRoomRevenue(int32_t classRoomID) {
  return OwnIncomeMultiplied(&ScreenRevenueMultiplier, classRoomID);
}

int32_t TechSkillManage::GetRoomCombat(int32_t classRoomID) {
  const ShopRoomSave* room = RoomRecord(classRoomID, nullptr);
  return room ? static_cast<int32_t>(room->curCombatNum) : 0;
}

float TechSkillManage::GetRoomForgetRote(int32_t classRoomID) {
  const ShopRoomSave* room = RoomRecord(classRoomID, nullptr);
  if (!room) return 0;
  // Room ids start at 1 and the manager's positions at 0, so room 3 is asked for as 2. An owned
  // room without a shop object keeps every term but the stage's.
  const Area_Store* shop = Area_Store_Mgr::Ins()->RoomAt(classRoomID - 1);
  return ForgeRate(shop ? shop->roomStage_proper : nullptr, *room);
}

float TechSkillManage::GetRoomForgetRote(const StageUp_PropertyBase& roomStage_proper) {
  const ShopRoomSave* room = RoomRecord(roomStage_proper.ID, nullptr);
  return room ? ForgeRate(&roomStage_proper, *room) : 0.0f;
}

float TechSkillManage::GetRoomForgetRote(int32_t classRoomID, float& prob) {
  const ShopRoomSave* room = RoomRecord(classRoomID, nullptr);
  // Set before the ownership test, so the caller's variable is defined on every path.
  prob = 0;
  if (!room) return 0;
  prob = ManagerForgeTerm(classRoomID) + ArtifactTerm(*room);
  // The two outputs can differ: a manager part of 80 and an artifact part of 30 leave 110 in prob
  // and return 100.
  return ReportedRate(prob);
}

}  // namespace Korvel
