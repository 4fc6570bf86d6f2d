// Currencies and countable resources: read, tested, spent and granted by id
// or by name. Gems, chapter gold and the keys are stored masked (amount XOR a
// key drawn anew at each write); no setter leaves an amount below zero.
#include <fmt/format.h>

#include <climits>

#include "engine/util/Log.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/platform/AnalyticsCounters.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/RestId.h"
#include "game/save/records/RecordClock.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/Passport.h"

namespace Korvel {

namespace {

// Reads, tests, spends and grants the player's resources, held partly in the save behind data and
// partly in key counters reached through GlobalFunction. Calls by id branch to one typed getter,
// checker or setter per resource; the BigInt overloads treat gold and keys themselves and narrow
// the amount to 32 bits for the other ids. The setters take a signed change, not a new total, so
// paying in gold, gems or keys is a setter call with a negated price, while plain counters are
// reduced in place. Gold and gems are unmasked, changed and masked again within one setter,
// because amount and key are only valid as a pair.
int32_t ClampToInt(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v); }

// field + count, floored at 0 (and kept within the 32-bit range).
int32_t AddFloored(int32_t field, int32_t count) {
  // The sum is taken in 64 bits so that it cannot wrap before it is limited: 5 with a count of -8
  // gives -3 and is stored as 0, and 2147483647 plus 1 stays 2147483647.
  const int64_t sum = int64_t{field} + count;
  return sum < 0 ? 0 : ClampToInt(sum);
}

// Changes the field only when isUse is set and the amount is covered, so a refused payment costs
// nothing.
bool SpendIfCovered(int32_t& field, int32_t count, bool isUse) {
  if (isUse && field >= count) {
    field -= count;
    return true;
  }
  // With isUse set this is reached only when the field is short, and so answers false. A
  // successful payment must return earlier, because the reduced field could fail this test: 10
  // less a price of 8 leaves 2.
  return field >= count;
}

void PlayResEff(RestId id, const BigInt& amount) { TipsMgr::Ins()->SetResEff(static_cast<int32_t>(id), amount); }

// The key counters (resources 10, 11, 12) of the global services.
bool IsKey(int32_t resID) { return resID >= 10 && resID <= 12; }
// Any id but 10 and 11 reads the gold key counter, so callers first make sure the id is 10, 11 or
// 12.
int32_t KeyCount(int32_t resID) {
  GlobalFunction* g = GlobalFunction::Ins();
  return resID == 10 ? g->GetBronzeKeyCount() : resID == 11 ? g->GetSilverKeyCount() : g->GetGoldKeyCount();
}
// The count is a change, negative when keys are paid out; as in KeyCount, the last branch takes
// whatever is not 10 or 11.
void AddKeys(int32_t resID, int32_t count, bool playEff) {
  GlobalFunction* g = GlobalFunction::Ins();
  if (resID == 10) g->SetBronzeKeyCount(count, playEff);
  else if (resID == 11) g->SetSilverKeyCount(count, playEff);
  else g->SetGoldKeyCount(count, playEff);
}

}  // namespace

int32_t PlayerDataMgr::GetRandomKey() { return DrawMaskKey(); }

BigInt PlayerDataMgr::GetGold(int32_t chapter) const {
  const ChapterData* c = GetChapter(chapter);
  // XOR with the same key a second time gives the amount back. A missing chapter reads as 0 gold.
  return c ? BigInt(c->gold ^ BigInt(c->goldKey)) : BigInt(0);
}

// The key is widened to 64 bits exactly as in SetJewel; widened differently, its upper half would
// not cancel out.
int64_t PlayerDataMgr::GetJewel() const { return data ? data->Jewel ^ int64_t{data->jewelKey} : 0; }

int32_t PlayerDataMgr::GetBuildingVlue(int32_t chapter) const {
  const ChapterData* c = GetChapter(chapter);
  return c ? c->BuildingValue : 0;
}

int32_t PlayerDataMgr::GetAllBuildingValue() const {
  int64_t sum = 0;
  if (data && !data->chapterData.IsNull())
    data->chapterData.ForEach([&](int32_t, const Box<ChapterData>& c) {
      // Empty chapter entries are skipped, and the total is kept in 64 bits until the final clamp.
      if (c) sum += c->BuildingValue;
    });
  return ClampToInt(sum);
}

bool PlayerDataMgr::CheckAllBuildingValue(int32_t _num) const { return GetAllBuildingValue() >= _num; }

int32_t PlayerDataMgr::GetHeroExpGold() const { return data ? data->heroExpGold : 0; }
int32_t PlayerDataMgr::GetTechSkillPoint() const { return data ? data->techSkillPoint : 0; }
int32_t PlayerDataMgr::GetHeroSkillPos() const { return data ? data->HeroSkillPos : 0; }
int32_t PlayerDataMgr::GetWeapStone() const { return data ? data->weapStone : 0; }

std::string PlayerDataMgr::GetCurGold_ToString(int32_t chapter) const { return GlobalFunction::NumberExtension(GetGold(chapter)); }
std::string PlayerDataMgr::GetCurJewel_ToString() const { return GlobalFunction::NumberExtension(GetJewel()); }

int32_t PlayerDataMgr::GetResNum(int32_t resID) const {
  if (!data) return 0;
  switch (resID) {
    case 1:
      // Gold is a BigInt that this 32-bit result could not hold, so the request is logged and
      // answered with 0; GetGold is the way to read it.
      engine::Log::Error("金币不能从这里获取");
      return 0;
    // Gems are counted in 64 bits, so a larger holding reads here as 2147483647; CheckJewel
    // compares the full amount.
    case 2: return ClampToInt(GetJewel());
    case 3: return GetBuildingVlue(-1);
    case 4: return data->heroExpGold;
    case 5: return data->techSkillPoint;
    case 8: return data->HeroSkillPos;
    case 9: return data->weapStone;
    case 10: case 11: case 12: return KeyCount(resID);
    default: return 0;
  }
}

bool PlayerDataMgr::CheckGold(const BigInt& _num, bool use) {
  const bool covered = GetGold(-1) >= _num;
  // With a negated price and no effect, SetGold refreshes the gold text at once and counts nothing
  // towards the gold quests.
  if (covered && use) SetGold(-_num, false, -1);
  return covered;
}

bool PlayerDataMgr::CheckJewel(int32_t _num, bool use) {
  const bool covered = GetJewel() >= _num;
  // Widened before it is negated, since the negative of INT32_MIN does not fit in 32 bits.
  if (covered && use) SetJewel(-int64_t{_num}, false);
  return covered;
}

// Building value is never spent: with use set this answers the comparison too.
bool PlayerDataMgr::CheckBuildingValue(int32_t _num, bool /*use*/) { return GetBuildingVlue(-1) >= _num; }

// This and the next three checks answer false without a save, even for a price of 0.
bool PlayerDataMgr::CheckHeroExpGold(int32_t count, bool isUse) { return data && SpendIfCovered(data->heroExpGold, count, isUse); }
bool PlayerDataMgr::CheckTechSkillPoint(int32_t count, bool isUse) { return data && SpendIfCovered(data->techSkillPoint, count, isUse); }
bool PlayerDataMgr::CheckHeroSkillPos(int32_t count, bool isUse) { return data && SpendIfCovered(data->HeroSkillPos, count, isUse); }
bool PlayerDataMgr::CheckWeapStone(int32_t count, bool isUse) { return data && SpendIfCovered(data->weapStone, count, isUse); }

bool PlayerDataMgr::CheckResNum(int32_t resID, int32_t num, bool use) {
  if (!data) return false;
  switch (resID) {
    case 1: return CheckGold(BigInt(num), use);
    case 2: return CheckJewel(num, use);
    case 3: return CheckBuildingValue(num, use);
    case 4: return CheckHeroExpGold(num, use);
    case 5: return CheckTechSkillPoint(num, use);
    case 8: return CheckHeroSkillPos(num, use);
    case 9: return CheckWeapStone(num, use);
    case 6:
      engine::Log::Error("错误");
      return false;
    case 7: {
      // Tickets live in the arena record; until there is one, every price in tickets is refused.
      if (!data->arenaRankData) return false;
      // Bound by reference so that SpendIfCovered lowers the count in the save itself.
      int32_t& tickets = data->arenaRankData->ChallengeCount;
      return SpendIfCovered(tickets, num, use);
    }
    case 10: case 11: case 12: {
      const bool covered = KeyCount(resID) >= num;
      if (covered && use) AddKeys(resID, -num, false);
      return covered;
    }
    default: return false;
  }
}

bool PlayerDataMgr::CheckResNum(int32_t resID, const BigInt& num, bool use) {
  if (!data) return false;
  if (resID == 1) return CheckGold(num, use);
  if (IsKey(resID)) {
    // Compared as BigInt, before any narrowing, so a price beyond 32 bits is refused rather than
    // cut down to one the player could pay.
    const bool covered = BigInt(KeyCount(resID)) >= num;
    if (covered && use) AddKeys(resID, -SaturateToInt(num), false);
    return covered;
  }
  if (resID >= 2 && resID <= 9) return CheckResNum(resID, SaturateToInt(num), use);
  return false;
}

bool PlayerDataMgr::CheckResNum(int32_t resID, int32_t num, int32_t starNum) {
  // The literal false selects the overload ending in bool use. A plain 0 would match this starNum
  // overload instead and call it without end.
  const bool covered = CheckResNum(resID, num, false);
  return covered && CheckBuildingValue(starNum, false);
}

bool PlayerDataMgr::CheckResNum(int32_t resID, const BigInt& num, int32_t starNum) {
  const bool covered = CheckResNum(resID, num, false);
  return covered && CheckBuildingValue(starNum, false);
}

bool PlayerDataMgr::CheckResNum(int32_t resID, const BigInt& num, int32_t starNum, bool use) {
  // The star requirement comes first, so nothing is spent when building value is short.
  if (!CheckBuildingValue(starNum, false)) return false;
  return CheckResNum(resID, num, use);
}

void PlayerDataMgr::SetGold(const BigInt& _num, bool playEff, int32_t chapter) {
  ChapterData* c = GetChapter(chapter);
  if (!c) {
    // The change is dropped with a log entry when the chapter has no record.
    engine::Log::Error(fmt::format("未找到章节数据:{}", ChapterOf(chapter)));
    return;
  }
  const BigInt old = c->gold ^ BigInt(c->goldKey);
  BigInt now = old + _num;
  // A change larger than the balance empties it: 100 with -150 becomes 0, not -50.
  if (now < 0) now = 0;
  // The new key must be stored before the amount is masked, as the next line reads it back.
  c->goldKey = DrawMaskKey();
  c->gold = now ^ BigInt(c->goldKey);
  if (playEff) PlayResEff(RestId::gold, _num);
  else GlobalFunction::Ins()->GoldTextRefresh(old, now);
  // Only gains advance the gold quests; spending does not take progress back.
  if (_num > 0) QuestManage::Ins()->AddCompletionNum(TaskType::gold, _num);
}

void PlayerDataMgr::SetJewel(int64_t _num, bool playEff) {
  if (!data) return;
  const int64_t old = GetJewel();
  int64_t now = 0;
  // On overflow the sign of the change tells which end was passed; a result below zero is then
  // raised to 0 by the next test.
  if (__builtin_add_overflow(old, _num, &now)) now = _num > 0 ? INT64_MAX : INT64_MIN;
  if (now < 0) {
    engine::Log::Error("钻石少于0");
    now = 0;
  }
  data->jewelKey = DrawMaskKey();
  data->Jewel = now ^ int64_t{data->jewelKey};
  if (playEff) PlayResEff(RestId::jewel, BigIntFromInt64(_num));
  else GlobalFunction::Ins()->JewelTextRefresh(old, now);
}

void PlayerDataMgr::SetBuildingValue(int32_t _num, engine::Transform* startPos, bool wordPos) {
  // Building value can only grow through this method; zero and negative amounts are ignored.
  if (_num <= 0) return;
  ChapterData* c = curPlayerData();
  if (!c) return;
  const int32_t old = c->BuildingValue;
  c->BuildingValue = AddFloored(old, _num);
  // The flying effect needs a starting point and a guide rate above 5. Without them the value is
  // still added and the text below refreshed.
  if (startPos && GetCurGuideRate() > 5)
    TipsMgr::Ins()->SetResEff2(static_cast<int32_t>(RestId::buildValue), startPos, wordPos);
  GlobalFunction::Ins()->StarTextRefresh(old, c->BuildingValue);
  AnalyticsCounters::CountBuildingValue(*c, data->curChapter);
  if (data->storeDataSave) {
    int32_t passLv = 0;
    // The pass level is recounted from the whole table, so one large gain can pass several rows:
    // needs of 10, 20 and 30 with a value of 25 give level 2.
    for (const auto& row : Passport_DataGetter::GetArray())
      if (row.NeedVal <= c->BuildingValue) ++passLv;
    data->storeDataSave->PassLv = passLv;
  }
}

namespace {
void AddToField(int32_t& field, int32_t count, bool playEff, RestId id) {
  field = AddFloored(field, count);
  // The effect shows the requested count, even where the floor or the 32-bit limit let the field
  // change by less.
  if (playEff) PlayResEff(id, BigInt(count));
}
}  // namespace

void PlayerDataMgr::SetHeroExpGold(int32_t count, bool playEff) {
  if (data) AddToField(data->heroExpGold, count, playEff, RestId::Res4);
}
void PlayerDataMgr::SetTechSkillPoint(int32_t count, bool playEff) {
  if (data) AddToField(data->techSkillPoint, count, playEff, RestId::Res5);
}
void PlayerDataMgr::SetHeroSkillPos(int32_t count, bool playEff) {
  if (data) AddToField(data->HeroSkillPos, count, playEff, RestId::Res8);
}
void PlayerDataMgr::SetWeapStone(int32_t count, bool playEff) {
  if (data) AddToField(data->weapStone, count, playEff, RestId::Res9);
}

void PlayerDataMgr::SetPassExp(int32_t /*exp*/, bool /*playEff*/) {}

void PlayerDataMgr::SetResNum(int32_t resID, int32_t num, bool playEff) {
  if (!data) return;
  switch (resID) {
    case 1: SetGold(BigInt(num), playEff, -1); break;
    case 2: SetJewel(num, playEff); break;
    // Building value is refused by id; it goes through SetBuildingValue, which also updates the
    // star text and the pass level.
    case 3: engine::Log::Error("不能在这添加建筑值"); break;
    case 4: SetHeroExpGold(num, playEff); break;
    case 5: SetTechSkillPoint(num, playEff); break;
    case 6: engine::Log::Error("错误"); break;
    case 7:
      // AddArenaTick is given only the count, so the effect is started separately here.
      ArenaLadder::AddArenaTick(num);
      if (playEff) PlayResEff(RestId::Res7, BigInt(num));
      break;
    case 8: SetHeroSkillPos(num, playEff); break;
    case 9: SetWeapStone(num, playEff); break;
    case 10: case 11: case 12: AddKeys(resID, num, playEff); break;
    default: break;
  }
}

void PlayerDataMgr::SetResNum(int32_t resID, const BigInt& num, bool playEff) {
  // Gold keeps its full size, ids 2 to 12 are narrowed for the int32_t overload, and other ids are
  // ignored.
  if (resID == 1) SetGold(num, playEff, -1);
  else if (resID >= 2 && resID <= 12) SetResNum(resID, SaturateToInt(num), playEff);
}

void PlayerDataMgr::SetResNum(const std::vector<int32_t>& resID, const std::vector<int32_t>& num, bool playEff) {
  // Ids and amounts are paired by position, and the shorter list sets the end: three ids with two
  // amounts grant two resources.
  for (size_t i = 0; i < resID.size() && i < num.size(); ++i) SetResNum(resID[i], num[i], playEff);
}

void PlayerDataMgr::SetResNum(const std::vector<int32_t>& resID, const std::vector<BigInt>& num, bool playEff) {
  for (size_t i = 0; i < resID.size() && i < num.size(); ++i) SetResNum(resID[i], num[i], playEff);
}

}  // namespace Korvel
