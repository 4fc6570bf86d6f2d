// The repair pass: derived numbers follow the levels and the tables, so a
// changed table or a damaged save is corrected at each start. Indices the pass
// reads from the save or the tables are checked: one out of range is logged
// and kept inside its array.
#include <algorithm>
#include <string>

#include "engine/util/Log.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/SceneChapterCol.h"
#include "game/tables/rules/WorkerRules.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/SoldierGetAtt.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/WaiterBase.h"
#include "game/tables/sheets/skillTier4Level1.h"
#include "game/tables/sheets/skillTier4Level2.h"

namespace Korvel {

namespace {

// RebuildRoom lowers a higher saved room level to this before it replays the stages, so the replay
// runs at most 99 steps.
constexpr int kMaxRoomLevel = 100;
// Length of goodsPropwer and goodsPrice. Both are indexed by weap_lv - 1, so weap_lv has to stay
// within 1 to 8.
constexpr int kGoodsLevels = 8;
constexpr int kAttributes = 9;
constexpr int kForgers = 6;
constexpr int kRoomSkills = 4;
constexpr int kBossBoxes = 9;
constexpr int kMinSceneLevel = 2;
// 10 marks the chapter's last site cleared; it must survive a restart.
constexpr int kMaxSceneLevel = 10;

void LogIndex(const std::string& what, int index, int length) {
  engine::Log::Error("存档索引越界:" + what + " " + std::to_string(index) + "/" + std::to_string(length));
}

// Grows a null or short array to the length and keeps the items it had; new places are
// zero-initialised and a longer array is left alone. The log gets the highest index needed against
// the old length: a null skillLv is logged as 3/0 and becomes four zeros.
template <class T>
void EnsureLength(NetArray<T>& a, int length, const char* what) {
  if (!a.IsNull() && a.Length() >= length) return;
  LogIndex(what, length - 1, a.IsNull() ? 0 : a.Length());
  std::vector<T> items = a.items();
  items.resize(static_cast<size_t>(length));
  a = NetArray<T>::Of(std::move(items));
}

// The low bound wins when hi is below lo: ClampLow(5, 1, 0) gives 1. The callers take hi from
// table data, where std::clamp would be undefined for such a pair.
int ClampLow(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// The attribute gains of one stage: pairs (type, share) of the row's array.
void AddAttributes(ShopRoomSave& room, const FloatArray& pairs, float factor) {
  // Types count from 1, so the pair (3, 0.5) with factor 20 adds 10 to combatAddinfo[2]. A type of
  // 0 or less marks no attribute, and an unpaired last element is ignored.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const int t = static_cast<int>(pairs[i]);
    if (t <= 0) continue;
    if (t > kAttributes) {
      LogIndex("combatAddinfo", t - 1, kAttributes);
      continue;
    }
    room.combatAddinfo[static_cast<size_t>(t - 1)] += factor * pairs[i + 1];
  }
}

// Sets the room to its base row and then replays each level from 2 up to roomLevel. Because the
// sums start afresh, running the pass twice gives the same numbers. The room's id picks most table
// rows; p is its position in the save list.
void RebuildRoom(ShopRoomSave& room, int p) {
  StoreBasicInfo_PropertyBase& B = StoreBasicInfo_DataGetter::GetDataByID(room.id);
  if (room.roomLevel > kMaxRoomLevel) room.roomLevel = kMaxRoomLevel;
  room.weap_lv = 1;
  room.forgeBedModelLv = 1;
  room.curCombatNum = static_cast<float>(B.BasePower);
  room.combatAddinfo = NetArray<float>(kAttributes);
  room.curIncome = B.DailyIncome;
  room.maxVolume_wood = B.WarehouseCapacity;
  room.upRoomGold = B.UpgradeCost;
  room.goodsPropwer = NetArray<int32_t>(kGoodsLevels);
  room.goodsPropwer[0] = static_cast<int32_t>(room.curCombatNum);
  room.goodsPrice = NetArray<BigInt>(kGoodsLevels);
  room.goodsPrice[0] = room.curIncome;
  // Which forgers are at work can't be derived from a level, so an array of the right length is
  // kept as saved. Otherwise only the first one starts.
  if (room.forging.IsNull() || room.forging.Length() != kForgers) {
    room.forging = NetArray<bool>(kForgers);
    room.forging[0] = true;
  }

  for (int L = 2; L <= room.roomLevel; ++L) {
    for (int mark : B.ShelfModelLv) {
      if (mark != L) continue;
      // A mark past the eighth goods level is logged and skipped, which keeps the index weap_lv -
      // 1 used below inside both goods arrays.
      if (room.weap_lv >= kGoodsLevels) {
        LogIndex("goodsPrice", room.weap_lv, kGoodsLevels);
        continue;
      }
      ++room.weap_lv;
      ++room.forgeBedModelLv;
    }
    // Every tenth level closes a stage and takes the advance gains from that stage's own row:
    // levels 2 to 9 and also 10 read row 0, levels 11 to 20 read row 1. Without the - 1, level 10
    // would already read the next stage.
    const bool advance = L % 10 == 0;
    StageUp_PropertyBase& S = StageUp_DataGetter::GetDataBySameID(room.id, advance ? L / 10 - 1 : L / 10);
    if (advance) {
      room.curCombatNum += static_cast<float>(S.PowerGainAdvance);
      AddAttributes(room, S.AttributeType, static_cast<float>(S.PowerGainAdvance));
      room.curIncome += S.IncomeAdvance;
      room.maxVolume_wood += S.AddWarehouseCapacity;
    } else {
      room.curCombatNum += S.PowerGainUpgrade;
      AddAttributes(room, S.AttributeType, S.PowerGainUpgrade);
      room.curIncome += S.IncomeUpgrade;
    }
    room.upRoomGold += S.UpgradeExpense;
    // Overwrites the slot of the current goods level at each step, so a slot ends with the numbers
    // of the last level before the next mark. With a mark at 25, slot 0 keeps level 24's values
    // and slot 1 follows from 25 on. Slots not reached stay zero.
    room.goodsPropwer[static_cast<size_t>(room.weap_lv - 1)] = static_cast<int32_t>(room.curCombatNum);
    room.goodsPrice[static_cast<size_t>(room.weap_lv - 1)] = room.curIncome;
  }

  ForgeTime_PropertyBase& F = ForgeTime_DataGetter::GetDataByID(room.id);
  // The first room's forger comes with the tutorial: level 0 until then.
  if (p > 0) room.forgeLv = ClampLow(room.forgeLv, 1, kForgers);
  // The level is bounded first because the price and the duration below are both worked out from
  // it.
  room.forgeTimeLv = ClampLow(room.forgeTimeLv, 1, F.MaxLevel);
  room.upForgeTimeGold = TableRules::ForgeStepPrice(F, room.forgeTimeLv);
  room.curforgeTime = TableRules::ForgeDuration(F, room.forgeTimeLv);

  // Both sums are rebuilt from the four skills, so they must restart at zero or each start would
  // add the bonuses again.
  room.ForgingSucRate_skill = 0;
  room.revenues_skill = 0;
  EnsureLength(room.skillLv, kRoomSkills, "skillLv");
  for (int k = 0; k < kRoomSkills; ++k) {
    int32_t& lv = room.skillLv[static_cast<size_t>(k)];
    // Level 1 and level 2 have separate tables, and level 2 uses its row alone, without level 1's
    // gains on top. Level 0 adds nothing.
    lv = std::clamp(lv, 0, 2);
    int success = 0, selling = 0;
    if (lv == 1) {
      const auto& row = skillTier4Level1_DataGetter::GetDataBySameID(room.id, k);
      success = row.SuccessRate;
      selling = row.SellingPrice;
    } else if (lv == 2) {
      const auto& row = skillTier4Level2_DataGetter::GetDataBySameID(room.id, k);
      success = row.SuccessRate;
      selling = row.SellingPrice;
    }
    if (success > 0) room.ForgingSucRate_skill += success;
    if (selling > 0) room.revenues_skill += selling;
  }

  // A room without clerk levels is finished here, so a step that applies to all rooms has to come
  // before this line.
  if (room.waiterLv.IsNull()) return;
  const int slots = room.waiterLv.Length();
  // The length of waiterLv decides how many slots there are; the price and time arrays are grown
  // to match before they are indexed.
  EnsureLength(room.waiterUpGold, slots, "waiterUpGold");
  EnsureLength(room.waiterCd, slots, "waiterCd");
  for (int j = 0; j < slots; ++j) {
    const size_t at = static_cast<size_t>(j);
    // Clerk rows are found by the room's place in the list, p + 1, and the slot j, not by room.id,
    // so the order of the list matters.
    WaiterBase_PropertyBase& W = WaiterBase_DataGetter::GetDataBySameID(p + 1, j);
    int32_t& lv = room.waiterLv[at];
    if (lv < 0) lv = 0;
    lv = std::min(lv, W.maxLv);
    room.waiterUpGold[at] = TableRules::ClerkStepPrice(W, lv);
    room.waiterCd[at] = FunctionMerge::CorrectFloat(W.BuyTime - W.upReduceTime * static_cast<float>(lv), 2);
  }
}

int OwnedRooms(const ChapterData& chapter) {
  return chapter.shopRoomSaveList.IsNull() ? 0 : chapter.shopRoomSaveList.Count();
}

}  // namespace

// Only the chapter stored under key 1 is repaired. Heroes and soldier cards belong to the whole
// save and are checked even when that chapter is absent.
void SceneChapterCol::CheckGameData() {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (!mgr->data) return;
  PlayerData& save = *mgr->data;
  if (!save.chapterData.IsNull()) {
    if (Box<ChapterData>* first = save.chapterData.Find(1); first && *first) {
      CheckRoomSave(**first);
      CheckWarehouseSave(**first);
      checkGameLevel(**first);
    }
  }
  CheckRole(save);
  CheckSoldier(save);
}

void SceneChapterCol::CheckRoomSave(ChapterData& chapter) {
  if (chapter.shopRoomSaveList.IsNull()) return;
  for (int p = 0; p < chapter.shopRoomSaveList.Count(); ++p) {
    if (Box<ShopRoomSave>& room = chapter.shopRoomSaveList[static_cast<size_t>(p)]) RebuildRoom(*room, p);
  }
}

void SceneChapterCol::CheckWarehouseSave(ChapterData& chapter) {
  if (chapter.warehouseSaveList.IsNull()) return;
  // Owned rooms from which crews 1 to 4 are raised from level 0.
  static constexpr int kRaiseFrom[] = {1, 2, 5, 6};
  const int owned = OwnedRooms(chapter);
  for (int p = 0; p < chapter.warehouseSaveList.Count(); ++p) {
    Box<WarehouseSave>& box = chapter.warehouseSaveList[static_cast<size_t>(p)];
    if (!box) continue;
    WarehouseSave& crew = *box;
    HandymanAtt_PropertyBase& H = HandymanAtt_DataGetter::GetDataByID(p + 1);
    crew.Num = std::clamp(crew.Num, 1, 6);
    crew.level = ClampLow(crew.level, 0, H.MaxLv);
    // The thresholds are matched by position: crew index 2 goes from level 0 to 1 with five owned
    // rooms, but not with four. Crews after the fourth have no threshold. This has to precede the
    // replay below, which reads the level.
    if (crew.level == 0 && p < static_cast<int>(std::size(kRaiseFrom)) && owned >= kRaiseFrom[p]) crew.level = 1;
    if (crew.value_wood.IsNull() || crew.value_wood.Length() != 6) crew.value_wood = NetArray<int32_t>(6);
    crew.upConst = H.baseConst;
    crew.Proficiency = static_cast<float>(H.Proficiency);
    crew.Capacity = static_cast<float>(H.Capacity);
    // Levels 0 and 1 keep the base row. Cost and proficiency grow at each step, capacity only at
    // multiples of ten: level 25 adds 24 costs but two capacity gains.
    for (int L = 2; L <= crew.level; ++L) {
      HandymanUP_PropertyBase& U = TableRules::CraftsmanStageRow(p + 1, L);
      crew.upConst += U.upLvCos;
      crew.Proficiency += U.Proficiency;
      if (L % 10 == 0) crew.Capacity += U.Capacity;
    }
  }
}

void SceneChapterCol::checkGameLevel(ChapterData& chapter) {
  if (!chapter.gameSceneLevel) return;
  GameSceneLevel& level = *chapter.gameSceneLevel;
  // A saved level of 0 or 1 becomes 2, and 10 is kept.
  level.Level = std::clamp(level.Level, kMinSceneLevel, kMaxSceneLevel);
  if (level.bossBox.IsNull() || level.bossBox.Length() != kBossBoxes) {
    level.bossBox = NetArray<bool>(kBossBoxes);
    level.bossBox[0] = true;
  }
  const int owned = OwnedRooms(chapter);
  if (owned > kBossBoxes) LogIndex("bossBox", owned - 1, kBossBoxes);
  // Sets one box per owned room and never clears one, so boxes already set in the save stay set.
  for (int i = 0; i < std::min(owned, kBossBoxes); ++i) level.bossBox[static_cast<size_t>(i)] = true;
}

void SceneChapterCol::CheckRole(PlayerData& save) {
  if (save.HeroicRoleSaveDic.IsNull()) return;
  save.HeroicRoleSaveDic.ForEach([](const int32_t&, Box<HeroicRoleSave>& box) {
    if (!box) return;
    HeroicRoleSave& hero = *box;
    StoreManager_PropertyBase& M = StoreManager_DataGetter::GetDataByID(hero.id);
    // A rank length of 0 gives no star run to read: the hero keeps its numbers.
    if (M.RankUpLv <= 0) {
      LogIndex("RankUpLv", M.RankUpLv, 0);
      return;
    }
    // The saved star and level are read before the reset, since the replay overwrites both fields.
    // A level below 1 skips the loop and leaves the hero at level 1.
    const int s = hero.starLv;
    const int n = hero.Level;
    hero.starLv = 0;
    hero.Level = 1;
    hero._ProwerBase = static_cast<float>(M.BasePower);
    hero.roomSkillValue = M.ShopSkillVal;
    hero.roomSkillValue_Forge = M.ShopSkillPower;
    hero.baseHp = M.BaseHP;
    hero.baseAtk = M.BaseAtk;
    hero.baseDef = M.BaseDef;
    for (int L = 2; L <= n; ++L) {
      hero.Level = L;
      // With RankUpLv 10, levels 2 to 10 read row 0 and levels 11 to 20 read row 1.
      StoreManagerLevel_PropertyBase& R = StoreManagerLevel_DataGetter::GetDataBySameID(hero.id, (L - 1) / M.RankUpLv);
      hero.starLv = R.StarLevel;
      hero._ProwerBase += R.PowerPerLv;
      // Power grows with each level, but the skill values and attributes stop at the cap of the
      // row's star: with StarLevel 1 and RankUpLv 10, levels above 20 add power only.
      if (L > (R.StarLevel + 1) * M.RankUpLv) continue;
      hero.roomSkillValue = MathExtension::ConvertTwoDecimal(hero.roomSkillValue + R.ShopSkillBonus, 2);
      hero.roomSkillValue_Forge = MathExtension::ConvertTwoDecimal(hero.roomSkillValue_Forge + R.ShopPowerBonus, 2);
      const IntArray& attr = R.AttrPerLv;
      if (attr.size() < 3) LogIndex("AttrPerLv", 2, static_cast<int>(attr.size()));
      hero.baseHp += attr.size() > 0 ? attr[0] : 0;
      hero.baseAtk += attr.size() > 1 ? attr[1] : 0;
      hero.baseDef += attr.size() > 2 ? attr[2] : 0;
    }
    // The star level is the player's saved progress, not a result of the replay, so it is put
    // back.
    hero.starLv = s;
  });
}

void SceneChapterCol::CheckSoldier(PlayerData& save) {
  if (save.soldierCardDataDic.IsNull()) return;
  save.soldierCardDataDic.ForEach([](const int32_t&, Box<SoldierCardData>& box) {
    if (!box) return;
    SoldierCardData& card = *box;
    const IntArray& effect = SoldierGetAtt_DataGetter::GetDataByID(card.id).Effect;
    // A saved level 9 with five effects becomes 5 and reads effect[4]. An empty list gives level
    // 1, for which nothing is read and atkEff stays as saved.
    card.level = ClampLow(card.level, 1, static_cast<int>(effect.size()));
    if (card.level >= 2) card.atkEff = effect[static_cast<size_t>(card.level - 1)];
  });
}

}  // namespace Korvel
