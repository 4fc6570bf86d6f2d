// Heroes (the managers that run rooms and fight), soldier cards, and the power
// totals of the player's teams.

#include <algorithm>
#include <climits>

#include "game/battle/SoldierPrower.h"
#include "engine/core/Runtime.h"
#include "engine/util/Random.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/save/GetHeroicRoleData.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/UnlockSoldierPanel.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/TacticalDossier.h"

namespace Korvel {

// ---- Hero records ----

NetDictionary<int32_t, Box<HeroicRoleSave>>& PlayerDataMgr::GetAllHeroicRoleSave() {
  // Creates the dictionary on first use and stores it in the save, so the caller gets a reference
  // it can add to. There is no check on data here; callers test it first, as GetHeroicRoleSave
  // does.
  if (data->HeroicRoleSaveDic.IsNull()) data->HeroicRoleSaveDic = NetDictionary<int32_t, Box<HeroicRoleSave>>::New();
  return data->HeroicRoleSaveDic;
}

HeroicRoleSave* PlayerDataMgr::GetHeroicRoleSave(int32_t id) {
  if (!data) return nullptr;
  Box<HeroicRoleSave>* found = GetAllHeroicRoleSave().Find(id);
  return found ? found->get() : nullptr;
}

// An owned hero takes the whole count as pieces and returns early. A new hero costs one piece: a
// count of 10 gives the hero and 9 pieces.
void PlayerDataMgr::AddHeroicRoleSave(int32_t id, int32_t count) {
  if (!data) return;
  if (HeroicRoleSave* owned = GetHeroicRoleSave(id)) {
    owned->Pieces += count;
    return;
  }
  // One piece becomes the hero.
  GetAllHeroicRoleSave().Add(id, Box<HeroicRoleSave>::Make(id, count - 1));
  const auto& row = StoreManager_DataGetter::GetDataByID(id);
  // Only chapters 1 and 2 have a room column in the table. In any other chapter room is 0 and the
  // new hero is not placed.
  const int32_t room = data->curChapter == 1 ? row.ShopID1 : data->curChapter == 2 ? row.ShopID2 : 0;
  if (room > 0) {
    // Room ids count from 1 while RoomAt takes an index from 0, so room 3 is RoomAt(2). The scene
    // may hold no Area_Store_Mgr; the saved room below is given its manager either way.
    if (auto* rooms = engine::Runtime::Get().FindObjectOfType<Area_Store_Mgr>())
      if (Area_Store* site = rooms->RoomAt(room - 1)) site->CreateRole(id);
    if (ShopRoomSave* built = GetShopRoom_ID(room, -1)) built->shopManager = id;
  }
  // Reached for a new hero only, and after the record is in the dictionary, so the check sees the
  // new hero.
  ArenaLadder::CheckArenaUnlock();
}

int32_t PlayerDataMgr::GetHeroPieces(int32_t id) {
  const HeroicRoleSave* hero = GetHeroicRoleSave(id);
  return hero ? hero->Pieces : 0;
}

// Adds count to the pieces rather than replacing them, so a negative count takes pieces away.
// Without a record for the hero nothing happens.
void PlayerDataMgr::SetHeroPieces(int32_t id, int32_t count, bool /*playEff*/) {
  if (HeroicRoleSave* hero = GetHeroicRoleSave(id)) hero->Pieces += count;
}

// Pays only when asked to and only in full. With 5 pieces, a cost of 3 with isUse leaves 2 and
// returns true; a cost of 6 returns false and takes nothing.
bool PlayerDataMgr::CheckHeroPieces(int32_t id, int32_t count, bool isUse) {
  HeroicRoleSave* hero = GetHeroicRoleSave(id);
  if (!hero) return false;
  if (isUse && hero->Pieces >= count) {
    hero->Pieces -= count;
    return true;
  }
  return hero->Pieces >= count;
}

void PlayerDataMgr::UpHeroicRoleLevel(int32_t id) {
  if (HeroicRoleSave* hero = GetHeroicRoleSave(id)) UpHeroicRoleLevel(*hero);
}

// Stars set the level cap: with 10 levels per rank, a hero at starLv 0 stops at level 10 and one
// at starLv 1 stops at level 20.
void PlayerDataMgr::UpHeroicRoleLevel(HeroicRoleSave& hero) {
  const int32_t perRank = StoreManager_DataGetter::GetDataByID(hero.id).RankUpLv;
  // A star rank of no levels is a table fault: no level can be gained.
  if (perRank <= 0 || hero.Level >= (hero.starLv + 1) * perRank) return;
  hero.Level += 1;
  // The row follows from the level just reached, not from starLv. With 10 levels per rank, levels
  // 2 to 10 use row 0 and levels 11 to 20 use row 1.
  const auto& star = StoreManagerLevel_DataGetter::GetDataBySameID(hero.id, (hero.Level - 1) / perRank);
  // The saved stats are running sums of the gains of each level, so a changed table value affects
  // only levels gained afterwards.
  hero._ProwerBase += star.PowerPerLv;
  hero.roomSkillValue = MathExtension::ConvertTwoDecimal(hero.roomSkillValue + star.ShopSkillBonus, 2);
  hero.roomSkillValue_Forge = MathExtension::ConvertTwoDecimal(hero.roomSkillValue_Forge + star.ShopPowerBonus, 2);
  // AttrPerLv is read in the order HP, attack, defence. A shorter list leaves the remaining stats
  // as they are.
  int32_t* bases[] = {&hero.baseHp, &hero.baseAtk, &hero.baseDef};
  for (size_t i = 0; i < 3 && i < star.AttrPerLv.size(); ++i) *bases[i] += star.AttrPerLv[i];
}

void PlayerDataMgr::UpHeroicRoleStar(int32_t id) {
  if (HeroicRoleSave* hero = GetHeroicRoleSave(id)) UpHeroicRoleStar(*hero);
}

void PlayerDataMgr::UpHeroicRoleStar(HeroicRoleSave& hero) {
  hero.starLv += 1;
  if (auto e = AnalyticsEvents::HeroStar(hero.id, hero.starLv)) AnalyticsEvents::Send(*e);
  const auto& now = StoreManagerLevel_DataGetter::GetDataBySameID(hero.id, hero.starLv);
  const auto& before = StoreManagerLevel_DataGetter::GetDataBySameID(hero.id, hero.starLv - 1);
  hero.soldierNum = before.SoldierLimit;
  const int32_t maxRank = StoreManager_DataGetter::GetDataByID(hero.id).MaxRank;
  // The star was raised above before this test, so a hero already at MaxRank is put back: with a
  // MaxRank of 5, starLv goes to 6 and returns to 5. The return keeps the skill step from running
  // for a rank that does not exist.
  if (hero.starLv > maxRank) {
    hero.starLv = maxRank;
    return;
  }
  const int32_t wasMax[] = {before.MaxSkill1, before.MaxSkill2, before.MaxSkill3};
  const int32_t isMax[] = {now.MaxSkill1, now.MaxSkill2, now.MaxSkill3};
  for (size_t k = 0; k < 3; ++k) {
    // A skill opens when its maximum goes from 0 to a positive number, and it starts at level 1. A
    // maximum going from 3 to 5 is skipped, so a level already gained is not reset.
    if (wasMax[k] != 0 || isMax[k] <= 0) continue;
    if (hero.skillLv.IsNull()) hero.skillLv = NetArray<int32_t>(3);
    if (k < hero.skillLv.size()) hero.skillLv[k] = 1;
  }
}

NetList<int32_t>& PlayerDataMgr::GetTempHeroicRoleIdSave() {
  if (data->tempHeroicRoleIdSave.IsNull()) data->tempHeroicRoleIdSave = NetList<int32_t>::New();
  return data->tempHeroicRoleIdSave;
}

// ---- Soldier cards ----

NetDictionary<int32_t, Box<SoldierCardData>>& PlayerDataMgr::GetAllSodilerSave() {
  if (data->soldierCardDataDic.IsNull()) data->soldierCardDataDic = NetDictionary<int32_t, Box<SoldierCardData>>::New();
  return data->soldierCardDataDic;
}

SoldierCardData* PlayerDataMgr::GetSodilerSave(int32_t id) {
  if (!data) return nullptr;
  Box<SoldierCardData>* found = GetAllSodilerSave().Find(id);
  return found ? found->get() : nullptr;
}

void PlayerDataMgr::AddSodilerSave(int32_t id) {
  // A card already owned is ignored, so it is neither queued for the panel again nor counted
  // twice.
  if (!data || GetSodilerSave(id)) return;
  auto& cards = GetAllSodilerSave();
  cards.Add(id, Box<SoldierCardData>::Make(id));
  auto& waiting = SceneChapterCol::unlockCardId();
  if (std::find(waiting.begin(), waiting.end(), id) == waiting.end()) {
    waiting.push_back(id);
    // The panel is opened only when the waiting list goes from empty to one card. Cards unlocked
    // while others wait just join the list, so no second panel is requested.
    if (waiting.size() == 1) FunctionMerge::ShowUI<UnlockSoldierPanel>();
  }
  // Tests for exactly four, so the review prompt is requested when the fourth different card
  // arrives and not for later ones.
  if (cards.Count() == 4) GlobalFunction::Ins()->ShowInAppReview();
}

SoldierCardDataMsg* PlayerDataMgr::GetCardDataMsg() {
  if (!data) return nullptr;
  if (!data->cardDataMsg) data->cardDataMsg = Box<SoldierCardDataMsg>::Make(0);
  return data->cardDataMsg.get();
}

// ---- Power ----

int32_t PlayerDataMgr::GetTotalFightPower() {
  if (!data) return 0;
  // Summed in 64 bits and clamped at the end: two heroes of 1,500,000,000 each return
  // 2,147,483,647 instead of wrapping to a negative number.
  int64_t sum = 0;
  GetAllHeroicRoleSave().ForEach([&](int32_t, const Box<HeroicRoleSave>& hero) { sum += GetHeroicRoleData::GetPrower(hero.get()); });
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t PlayerDataMgr::GetShopTotalPower() { return SoldierPrower::GetSoldierPrower(); }

BigInt PlayerDataMgr::GetTop5FightPower() {
  if (!data) return 0;
  std::vector<int32_t> powers;
  GetAllHeroicRoleSave().ForEach([&](int32_t, const Box<HeroicRoleSave>& hero) { powers.push_back(GetHeroicRoleData::GetPrower(hero.get())); });
  // Sorted from strongest to weakest so that the first five can be summed; a player with fewer
  // heroes gets the sum of them all.
  std::sort(powers.begin(), powers.end(), std::greater<>());
  BigInt sum = 0;
  for (size_t i = 0; i < powers.size() && i < 5; ++i) sum += powers[i];
  return sum;
}

BigInt PlayerDataMgr::GetHeroFightPower(int32_t id) { return GetCombatVlue(id); }

BigInt PlayerDataMgr::GetCombatVlue(int32_t id) {
  const HeroicRoleSave* hero = GetHeroicRoleSave(id);
  return hero ? BigInt(GetHeroicRoleData::GetPrower(hero)) : BigInt(0);
}

namespace {
// An id without a saved hero counts as 0 through GetCombatVlue, so unfilled team slots need no
// test here.
BigInt TeamPower(PlayerDataMgr& mgr, const NetArray<int32_t>& team) {
  BigInt sum = 0;
  for (int32_t id : team) sum += mgr.GetCombatVlue(id);
  return sum;
}
}  // namespace

BigInt PlayerDataMgr::GetArenaTeamPower() {
  return data && data->battleComData ? TeamPower(*this, data->battleComData->myHeroicId_pvp) : BigInt(0);
}

BigInt PlayerDataMgr::GetRoomBossPower() {
  return data && data->battleComData ? TeamPower(*this, data->battleComData->myHeroicId_room) : BigInt(0);
}

BigInt PlayerDataMgr::GetCombatVlue_Next(int32_t id) {
  const HeroicRoleSave* hero = GetHeroicRoleSave(id);
  if (!hero) return 0;
  // The star is raised on a local copy, so asking for the next star's power leaves the saved
  // starLv unchanged.
  HeroicRoleSave next = *hero;
  next.starLv += 1;
  return GetHeroicRoleData::GetPrower_out(&next);
}

// ---- Random ids for the arena ladder ----

int32_t PlayerDataMgr::GetHeroID() {
  const int heroes = StoreManager_DataGetter::GetArrayLenth();
  // The upper bound is exclusive, hence the + 1: with 20 rows the result is 1 to 20. This takes
  // hero ids to run from 1 without gaps. An empty table gives 0.
  return heroes >= 1 ? engine::Random::Global().IntHalfOpen(1, heroes + 1) : 0;
}

int32_t PlayerDataMgr::GetSoldierID() {
  const auto& cards = TacticalDossier_DataGetter::GetArray();
  if (cards.empty()) return 0;
  // Returns the HeadIcon of a random row, not its index or row id.
  return cards[static_cast<size_t>(engine::Random::Global().IntHalfOpen(0, static_cast<int>(cards.size())))].HeadIcon;
}

// Gives 1001, 1002 or 1003, as the upper bound is exclusive.
int32_t PlayerDataMgr::GetDefauID() { return engine::Random::Global().IntHalfOpen(1001, 1004); }

}  // namespace Korvel
