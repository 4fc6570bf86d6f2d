// The rules that the readers of the sheets rely on, checked over the loaded tables.
#include <algorithm>
#include <map>
#include <set>

#include "game/tables/AllSheets.h"
#include "tests/content/ContentCheck.h"

using namespace Korvel;

namespace korvel::test::content {

namespace {

// Gathers the broken rules of the loaded tables as findings, each with a sheet, a one-based row
// and the rule's text, so a single run reports many errors instead of stopping at the first.
// CheckSheetRules at the end creates the one Checker and hands it to the rule functions, which
// read the tables and append to its list. IdIsRowNumber and Runs cover the two layouts many sheets
// share: key equals row number, and rows grouped by key. Row 0 marks a finding that belongs to no
// single row. A failed check does not end its function, so a lookup by index needs its own guard
// where it stands.
class Checker {
 public:
  // The caller keeps ownership of the list; explicit stops a plain vector from turning into a
  // Checker unnoticed.
  explicit Checker(std::vector<Finding>& out) : out_(out) {}
  void Fail(const std::string& sheet, int row, const std::string& rule) { out_.push_back({sheet, row, rule}); }
  // The arguments, rule text included, are built before the call even when ok is true. A message
  // may therefore not index something that the condition itself has yet to prove present.
  void Expect(bool ok, const std::string& sheet, int row, const std::string& rule) {
    if (!ok) Fail(sheet, row, rule);
  }

 private:
  // A reference, so the vector must outlive the Checker and holds the findings as soon as they are
  // made.
  std::vector<Finding>& out_;
};

// The parameter is long long so that int values, sizes and 64-bit numbers share one function; a
// fraction would be cut off on the way in.
std::string S(long long v) { return std::to_string(v); }

// Key column equal to row position + 1.
template <class Rows, class Key>
void IdIsRowNumber(Checker& c, const std::string& sheet, const Rows& rows, const char* column, Key key) {
  // Ids 1, 2, 4 give one finding, at row 3. A row missing in the middle shifts what follows, so
  // one gap can report every row after it.
  for (size_t i = 0; i < rows.size(); ++i) {
    int id = key(rows[i]);
    c.Expect(id == int(i) + 1, sheet, int(i) + 1,
             std::string(column) + " must equal the row number " + S(i + 1) + " (read by position), not " + S(id));
  }
}

// Rows of each key stand in one contiguous run, the runs follow keys 1..n in
// order, and each run holds `length` rows (0: any number).
template <class Rows, class Key>
std::map<int, int> Runs(Checker& c, const std::string& sheet, const Rows& rows, const char* column, Key key,
                        const std::vector<int>& keys, std::function<int(int)> length) {
  // Holds the zero-based index where a key first appears. Callers get it back and compute a row's
  // place in its run as i - first[key].
  std::map<int, int> first;
  std::map<int, int> count;
  // The start value cannot cause a false finding even if a sheet uses -1 as a key, because the
  // test below also asks that the key was seen before.
  int previous = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    int k = key(rows[i]);
    // With keys 1, 1, 2, 1 the fourth row fails: 1 is known, but the row above holds 2. If that
    // stray block goes on, its further rows match previous and are not reported again.
    if (k != previous && first.count(k))
      c.Fail(sheet, int(i) + 1, std::string(column) + " " + S(k) + ": its rows must stand together in one run");
    // A second run of the same key leaves the first start in place, so callers that measure places
    // from it will also flag the stray rows.
    if (!first.count(k)) first[k] = int(i);
    ++count[k];
    previous = k;
  }
  // Presence and length are asked of the listed keys alone. An empty list leaves just the test for
  // split runs.
  for (int k : keys) {
    int want = length(k);
    // Tested with count() because operator[] would insert a zero for the missing key. There is no
    // row to point at, hence row 0; a wrong length is reported at the run's first row instead.
    if (!count.count(k))
      c.Fail(sheet, 0, std::string(column) + " " + S(k) + " has no rows");
    else if (want > 0 && count[k] != want)
      c.Fail(sheet, first[k] + 1, std::string(column) + " " + S(k) + " needs " + S(want) + " rows, has " + S(count[k]));
  }
  return first;
}

// The battle code knows a model by a four-digit number, 1000 to 1505, in its template name.
bool HoldsModelId(const std::string& name) {
  // Written as i + 4 <= size() because size() - 4 would wrap to a huge number for names under four
  // characters. The window moves one character at a time, so "21000" passes through its last four
  // digits, 1000.
  for (size_t i = 0; i + 4 <= name.size(); ++i) {
    // std::stoi throws on text that does not start with a number, so the digit test must come
    // first; four digits fit an int.
    bool digits = std::all_of(name.begin() + i, name.begin() + i + 4, [](char ch) { return ch >= '0' && ch <= '9'; });
    if (digits && std::stoi(name.substr(i, 4)) >= 1000 && std::stoi(name.substr(i, 4)) <= 1505) return true;
  }
  return false;
}

// Both ends are included. Range(1, 0) is empty, so with no rooms or managers Runs simply has no
// keys to ask for.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// Lists of no or one element count as ascending, so callers test the length separately. {1, 10,
// 10} passes the loose form and fails the strict one.
bool Ascending(const std::vector<int32_t>& v, bool strict) {
  for (size_t i = 1; i < v.size(); ++i)
    if (strict ? v[i] <= v[i - 1] : v[i] < v[i - 1]) return false;
  return true;
}

// The room count comes from StoreBasicInfo itself, so that sheet sets the number and the other
// per-room sheets are measured against it.
void RoomRules(Checker& c, int rooms) {
  auto& info = StoreBasicInfo_DataGetter::GetArray();
  IdIsRowNumber(c, "StoreBasicInfo", info, "ID", [](auto& r) { return r.ID; });
  for (size_t i = 0; i < info.size(); ++i) {
    auto& r = info[i];
    int row = int(i) + 1;
    const auto& shelf = r.ShelfModelLv;
    c.Expect(shelf.size() >= 5 && shelf.size() <= 8, "StoreBasicInfo", row, "ShelfModelLv needs 5 to 8 entries");
    // The empty test guards shelf[0]; an empty list is reported here as well as by the length rule
    // above.
    c.Expect(!shelf.empty() && shelf[0] == 1, "StoreBasicInfo", row, "ShelfModelLv must start at level 1");
    c.Expect(Ascending(shelf, true), "StoreBasicInfo", row, "ShelfModelLv must ascend");
    // k + 1 < size() leaves out the last entry and stays correct for an empty list, where size() -
    // 1 would wrap. An entry of 89 gives 89 / 10 + 1 = 9 and passes; 90 gives 10 and fails.
    for (size_t k = 0; k + 1 < shelf.size(); ++k)
      c.Expect(shelf[k] / 10 + 1 <= 9, "StoreBasicInfo", row,
               "ShelfModelLv entry " + S(shelf[k]) + " is not the last, so it must stay below level 90");
    c.Expect(r.MaxServiceDesks >= 1 && r.MaxServiceDesks <= 6, "StoreBasicInfo", row, "MaxServiceDesks must be 1 to 6");
    // A lower bound: extra prices beyond the number of seats are accepted. The cast keeps the
    // comparison signed.
    c.Expect(int(r.ForgeUnlockCost.size()) >= r.MaxServiceDesks, "StoreBasicInfo", row,
             "ForgeUnlockCost needs an entry per forge seat (MaxServiceDesks)");
    c.Expect(r.PassiveSkillLv.size() == 4, "StoreBasicInfo", row, "PassiveSkillLv needs 4 entries");
    c.Expect(r.DailyIncome > 0 && r.UpgradeCost > 0 && r.BuildGoldCost >= 0, "StoreBasicInfo", row,
             "DailyIncome and UpgradeCost must be positive");
    // The first row has no predecessor. Equal values in neighbouring rows pass; a drop in either
    // column fails.
    if (i > 0)
      c.Expect(r.ConstructionReq >= info[i - 1].ConstructionReq && r.BuildGoldCost >= info[i - 1].BuildGoldCost,
               "StoreBasicInfo", row, "rooms are built in order: price and building value may not fall");
  }
  std::vector<int> keys = Range(1, rooms);
  // Ten rows a room match RoomAttackAt, which asks for stage indexes 0 to 9 on the way to level
  // 100.
  auto stage = [](int) { return 10; };
  auto& stages = StageUp_DataGetter::GetArray();
  auto first = Runs(c, "StageUp", stages, "ID", [](auto& r) { return r.ID; }, keys, stage);
  for (size_t i = 0; i < stages.size(); ++i) {
    auto& r = stages[i];
    // Later code walks this list two entries at a time, so an odd length would leave a code
    // without its factor.
    c.Expect(r.AttributeType.size() % 2 == 0, "StageUp", int(i) + 1, "AttributeType holds (code, factor) pairs");
    // Visits codes at 0, 2, 4 and so on, and stops before a lone last entry, which the parity rule
    // above has already reported.
    for (size_t k = 0; k + 1 < r.AttributeType.size(); k += 2)
      c.Expect(int(r.AttributeType[k]) >= 1 && int(r.AttributeType[k]) <= 9, "StageUp", int(i) + 1,
               "AttributeType codes are 1 to 9");
    c.Expect(r.CraftingSuccessRate > 0 && r.CraftingSuccessRate <= 100, "StageUp", int(i) + 1,
             "CraftingSuccessRate must lie in (0, 100]");
    c.Expect(r.CurrentMaterialCost >= 0, "StageUp", int(i) + 1, "CurrentMaterialCost may not be negative");
  }
  auto& clerks = WaiterBase_DataGetter::GetArray();
  Runs(c, "WaiterBase", clerks, "ID", [](auto& r) { return r.ID; }, keys, [](int) { return 3; });
  for (size_t i = 0; i < clerks.size(); ++i) {
    auto& r = clerks[i];
    // The reduction is counted maxLv times here. BuyTime 10 with upReduceTime 1 and maxLv 10 gives
    // 0 and fails; maxLv 9 leaves 1 and passes.
    c.Expect(r.maxLv >= 1 && r.BuyTime - r.upReduceTime * r.maxLv > 0, "WaiterBase", int(i) + 1,
             "the service time at maxLv (BuyTime - upReduceTime x maxLv) must stay above 0");
  }
  Runs(c, "skillTier4Level1", skillTier4Level1_DataGetter::GetArray(), "roomId", [](auto& r) { return r.roomId; }, keys,
       [](int) { return 4; });
  Runs(c, "skillTier4Level2", skillTier4Level2_DataGetter::GetArray(), "roomId", [](auto& r) { return r.roomId; }, keys,
       [](int) { return 4; });
  auto& forge = ForgeTime_DataGetter::GetArray();
  IdIsRowNumber(c, "ForgeTime", forge, "ID", [](auto& r) { return r.ID; });
  // Together with the id check this proves exactly one row for each room: the ids run 1 to n, and
  // n equals the room count.
  c.Expect(int(forge.size()) == rooms, "ForgeTime", 0, "needs a row per room");
  for (size_t i = 0; i < forge.size(); ++i) {
    auto& r = forge[i];
    c.Expect(r.MaxLevel >= 6, "ForgeTime", int(i) + 1, "MaxLevel must be at least 6 (six building-value marks)");
    // The reduction is counted MaxLevel - 1 times, unlike the clerks' rule above, so level 1 has
    // the full duration. Duration 10, reduction 1 and MaxLevel 10 leaves 1 and passes.
    c.Expect(r.CraftingDuration - r.TimeReductionPerLv * (r.MaxLevel - 1) > 0, "ForgeTime", int(i) + 1,
             "the forge time at MaxLevel must stay above 0");
  }
  c.Expect(int(ForgerBase_DataGetter::GetArray().size()) == rooms, "ForgerBase", 0, "needs a row per room");
  IdIsRowNumber(c, "ForgerBase", ForgerBase_DataGetter::GetArray(), "ID", [](auto& r) { return r.ID; });
  auto& artifacts = Artifact_DataGetter::GetArray();
  IdIsRowNumber(c, "Artifact", artifacts, "roomId", [](auto& r) { return r.roomId; });
  c.Expect(int(artifacts.size()) == rooms, "Artifact", 0, "needs a row per room");
  // Collected once before the loop, since two different lookups need it: the ActiveSkillID a room
  // names, and the room's own number used as a SkillID.
  std::set<int> active;
  for (auto& r : SoldierSkill_DataGetter::GetArray()) active.insert(r.SkillID);
  for (size_t i = 0; i < info.size(); ++i) {
    c.Expect(active.count(info[i].ActiveSkillID), "StoreBasicInfo", int(i) + 1,
             "ActiveSkillID " + S(info[i].ActiveSkillID) + " names no SoldierSkill row");
    // The room-skill item of the manager screen looks the skill up by room id.
    c.Expect(active.count(int(i) + 1), "SoldierSkill", 0, "needs a row for room " + S(i + 1));
  }
}

// The set of rarities gathered from the managers is used twice, first for the chapters and at the
// end for the chests, so the loop over the managers must run before both.
void ManagerRules(Checker& c, int rooms) {
  auto& heroes = StoreManager_DataGetter::GetArray();
  IdIsRowNumber(c, "StoreManager", heroes, "HeroID", [](auto& r) { return r.HeroID; });
  c.Expect(heroes.size() >= 8, "StoreManager", 0, "managers 1 to 8 carry the special skills and must exist");
  // Three sets, so that chapters 1 and 2 can serve as indexes directly; index 0 stays unused.
  std::set<int> rarity[3];  // per chapter: rarities with a room
  for (size_t i = 0; i < heroes.size(); ++i) {
    auto& h = heroes[i];
    int row = int(i) + 1;
    c.Expect(h.Rarity >= 1 && h.Rarity <= 3, "StoreManager", row, "Rarity must be 1 to 3");
    c.Expect(h.Class >= 1 && h.Class <= 3, "StoreManager", row, "Class must be 1 to 3");
    c.Expect(h.CombatType >= 1 && h.CombatType <= 3, "StoreManager", row, "CombatType must be 1 to 3");
    // MaxRank 15 is the limit because star levels count from 0: levels 0 to 15 are the 16 rows
    // that a manager's run must hold below.
    c.Expect(h.RankUpLv >= 1 && h.MaxRank >= 0 && h.MaxRank <= 15, "StoreManager", row,
             "RankUpLv must be positive and MaxRank 0 to 15 (16 star rows)");
    // There is no lower bound here: 0 or less passes and is treated by the next lines as having no
    // room in that chapter.
    c.Expect(h.ShopID1 <= rooms && h.ShopID2 <= rooms, "StoreManager", row, "ShopID1 and ShopID2 must name rooms");
    // ShopID1 belongs to chapter 1 and ShopID2 to chapter 2. A manager with both set counts for
    // both chapters.
    if (h.ShopID1 > 0) rarity[1].insert(h.Rarity);
    if (h.ShopID2 > 0) rarity[2].insert(h.Rarity);
  }
  for (int chapter = 1; chapter <= 2; ++chapter)
    for (int r = 1; r <= 3; ++r)
      c.Expect(rarity[chapter].count(r), "StoreManager", 0,
               "chapter " + S(chapter) + " needs a manager of rarity " + S(r) + " with a room");

  // Built from the row count rather than the HeroID column; the two agree as long as the
  // row-number check above holds.
  std::vector<int> ids = Range(1, int(heroes.size()));
  auto& stars = StoreManagerLevel_DataGetter::GetArray();
  auto first = Runs(c, "StoreManagerLevel", stars, "ManagerID", [](auto& r) { return r.ManagerID; }, ids,
                    [](int) { return 16; });
  for (size_t i = 0; i < stars.size(); ++i) {
    auto& r = stars[i];
    int row = int(i) + 1;
    // Compares neighbours, so runs standing as manager 2 and then manager 1 fail at the first row
    // of manager 1.
    if (i > 0) c.Expect(r.ManagerID >= stars[i - 1].ManagerID, "StoreManagerLevel", row, "runs stand in ManagerID order");
    // Star levels start at 0. If a manager's run begins at index 16, the row at index 18 must hold
    // StarLevel 2.
    if (first.count(r.ManagerID))
      c.Expect(r.StarLevel == int(i) - first[r.ManagerID], "StoreManagerLevel", row,
               "StarLevel must equal the row's place in its run");
    c.Expect(r.AttrPerLv.size() == 3 && r.valueCoeff.size() == 3, "StoreManagerLevel", row,
             "AttrPerLv and valueCoeff need three entries");
  }
  int highest = 0;
  // The experience sheet is shared by the managers, so the largest need counts. RankUpLv 20 with
  // MaxRank 15 gives 20 x 16 = 320 rows.
  for (auto& h : heroes) highest = std::max(highest, h.RankUpLv * (h.MaxRank + 1));
  c.Expect(int(StoreManagerUpExp_DataGetter::GetArray().size()) >= highest, "StoreManagerUpExp", 0,
           "needs a row for every level up to " + S(highest));

  // A generic lambda, because the three skill sheets have different row types but the same layout
  // of three rows for each manager id.
  auto slotRuns = [&](const std::string& sheet, auto& rows) {
    Runs(c, sheet, rows, "id", [](auto& r) { return r.id; }, ids, [](int) { return 3; });
  };
  slotRuns("StoreManagerSkill", StoreManagerSkill_DataGetter::GetArray());
  auto& info = StoreManagerSkillUpInfo_DataGetter::GetArray();
  slotRuns("StoreManagerSkillUpInfo", info);
  auto& books = StoreManagerSkillUpLv_DataGetter::GetArray();
  slotRuns("StoreManagerSkillUpLv", books);
  for (size_t i = 0; i < info.size(); ++i) {
    auto& r = info[i];
    // The slot comes from the position: indexes 0, 1, 2 are slots 1, 2, 3, and index 3 starts
    // again at 1. This relies on runs of three, so a missing row shifts the slots behind it and
    // brings follow-up findings.
    int row = int(i) + 1, slot = int(i % 3) + 1;
    c.Expect(r.skillId == slot, "StoreManagerSkillUpInfo", row, "skillId must be the slot " + S(slot));
    // Becomes the highest skill level that the manager's star rows allow for this slot. It takes
    // the maximum over the rows, so it does not assume that the last star has the largest cap.
    int cap = 0;
    for (auto& s : stars)
      if (s.ManagerID == r.id) cap = std::max(cap, slot == 1 ? s.MaxSkill1 : slot == 2 ? s.MaxSkill2 : s.MaxSkill3);
    c.Expect(int(r.SkillRate.size()) >= cap && int(r.SkillPowerAdd.size()) >= cap, "StoreManagerSkillUpInfo", row,
             "SkillRate and SkillPowerAdd need an entry for every level the stars allow (" + S(cap) + ")");
    if (slot == 1)
      c.Expect(int(r.SkillCooldown.size()) >= cap, "StoreManagerSkillUpInfo", row, "SkillCooldown needs " + S(cap) + " entries");
    // The two sheets are matched by row position, so the shorter one sets the limit. Reaching
    // level 5 takes 4 level-ups, hence cap - 1. With a cap of 0 that is -1, and the cast to int
    // keeps the comparison signed; as an unsigned number -1 would be enormous.
    if (i < books.size())
      c.Expect(int(books[i].UpNeedSkill.size()) >= cap - 1, "StoreManagerSkillUpLv", row,
               "UpNeedSkill needs an entry for every level-up the stars allow (" + S(cap - 1) + ")");
  }
  auto& chests = StoreManagerRecruitment_DataGetter::GetArray();
  c.Expect(chests.size() == 3, "StoreManagerRecruitment\u200C", 0, "needs the bronze, silver and gold chest rows");
  for (size_t i = 0; i < chests.size(); ++i) {
    auto& r = chests[i];
    int row = int(i) + 1;
    c.Expect(r.ColorCode.size() == r.ColorProb.size(), "StoreManagerRecruitment\u200C", row,
             "ColorCode and ColorProb need the same length");
    int total = 0;
    for (size_t k = 0; k < r.ColorCode.size(); ++k) {
      total += r.ColorProb[k];
      c.Expect(r.ColorCode[k] == int(k) + 1, "StoreManagerRecruitment\u200C", row, "ColorCode must list 1, 2, 3 in order");
      // The draw may happen in either chapter, so a rarity with a chance above 0 needs a manager
      // with a room in both. A rarity with chance 0 may have none.
      for (int chapter = 1; chapter <= 2; ++chapter)
        if (r.ColorProb[k] > 0)
          c.Expect(rarity[chapter].count(r.ColorCode[k]), "StoreManagerRecruitment\u200C", row,
                   "rarity " + S(r.ColorCode[k]) + " has no manager with a room in chapter " + S(chapter));
    }
    c.Expect(total == 100, "StoreManagerRecruitment\u200C", row, "ColorProb must add up to 100");
  }
}

void SoldierRules(Checker& c, int rooms) {
  auto& cards = TacticalDossier_DataGetter::GetArray();
  // Filled while the cards are checked and compared with the level rows afterwards, when both id
  // sets are complete.
  std::set<int> cardIds;
  for (size_t i = 0; i < cards.size(); ++i) {
    auto& r = cards[i];
    int row = int(i) + 1;
    cardIds.insert(r.ID);
    c.Expect(!r.ReqRoomID.empty() && r.ReqRoomID.size() == r.ReqRoomLv.size(), "TacticalDossier", row,
             "ReqRoomID and ReqRoomLv need the same length, at least 1");
    c.Expect(r.UnlockRoomID >= 1 && r.UnlockRoomID <= rooms, "TacticalDossier", row, "UnlockRoomID must name a room");
    c.Expect(r.HeadIcon >= 100 && r.HeadIcon <= 999, "TacticalDossier", row, "HeadIcon must be 100 to 999");
    // The profile's picker finds a head's row by HeadIcon but tests its lock
    // by the soldier id icon - 100: the two must name the same soldier.
    c.Expect(r.HeadIcon == r.ID + 100, "TacticalDossier", row, "HeadIcon must be ID + 100");
    c.Expect(r.UnlockRate >= 0 && r.UnlockRate <= 100, "TacticalDossier", row, "UnlockRate is a percent");
  }
  auto& levels = SoldierGetAtt_DataGetter::GetArray();
  std::set<int> levelIds;
  for (size_t i = 0; i < levels.size(); ++i) {
    auto& r = levels[i];
    levelIds.insert(r.ID);
    c.Expect(r.CostType.size() >= 5 && r.Cost.size() >= 5 && r.Effect.size() >= 5, "SoldierGetAtt", int(i) + 1,
             "CostType, Cost and Effect need five entries (levels 1 to 5)");
  }
  // Goes one way, from the cards to the level rows. A level row without a card is accepted.
  for (int id : cardIds) c.Expect(levelIds.count(id), "SoldierGetAtt", 0, "needs a row for soldier card " + S(id));
  auto& reward = SoldierReward_DataGetter::GetArray();
  c.Expect(!reward.empty(), "SoldierReward", 0, "needs its row");
  // Row 0 may be read just when it exists; an empty sheet has already been reported by the line
  // above.
  if (!reward.empty()) {
    auto& r = reward[0];
    // Exactly five, and strict, so two equal milestones fail.
    c.Expect(r.SoldierCount.size() == 5 && Ascending(r.SoldierCount, true), "SoldierReward", 1,
             "SoldierCount needs five ascending milestones");
    c.Expect(r.RewardType.size() >= 5 && r.RewardNum.size() >= 5, "SoldierReward", 1,
             "RewardType and RewardNum need five entries");
  }
  auto& atk = SoldierAtkConst_DataGetter::GetArray();
  // The empty test comes first because it guards atk[0].
  c.Expect(!atk.empty() && atk[0].AttackID == 1, "SoldierAtkConst", 1, "the first row must have AttackID 1");
}

// The attack a warrior gains in a room of the given level: the room's power
// gains times the factor of attribute code 2, replayed as the save rebuilds a room.
double RoomAttackAt(int room, int level) {
  double attack = 0;
  // Starts at 2 because a room at level 1 has had no upgrade yet; RoomAttackAt(room, 1) is 0.
  for (int l = 2; l <= level; ++l) {
    bool advance = l % 10 == 0;
    // A level divisible by ten is an advance and is read from the stage it completes. Level 9 uses
    // index 9 / 10 = 0, level 10 uses 10 / 10 - 1 = 0 with the advance gain, and level 11 moves on
    // to index 1. Without the - 1, level 100 would ask for index 10, one past a room's ten rows.
    auto& stage = StageUp_DataGetter::GetDataBySameID(room, advance ? l / 10 - 1 : l / 10);
    double gain = advance ? stage.PowerGainAdvance : stage.PowerGainUpgrade;
    // Adds up the pairs with code 2. The k + 1 bound keeps the factor's index inside the list even
    // if its length is odd.
    for (size_t k = 0; k + 1 < stage.AttributeType.size(); k += 2)
      if (int(stage.AttributeType[k]) == 2) attack += gain * stage.AttributeType[k + 1];
  }
  return attack;
}

// The monster ids are collected first because the combat groups and the scene groups both refer to
// them. The scene groups come before the events for the same reason.
void CombatRules(Checker& c) {
  auto& monsters = Monster_DataGetter::GetArray();
  std::set<int> monsterIds;
  for (size_t i = 0; i < monsters.size(); ++i) {
    auto& r = monsters[i];
    int row = int(i) + 1;
    monsterIds.insert(r.Id);
    c.Expect(r.Offset.size() >= 2 && r.Scale.size() >= 2, "Monster", row, "Offset and Scale need two entries");
    c.Expect(HoldsModelId(r.prefab), "Monster", row,
             "prefab \"" + r.prefab + "\" must hold a four-digit model id from 1000 to 1505");
  }
  auto& groups = MonsterGroup_DataGetter::GetArray();
  for (int point = 1; point <= 9; ++point) {
    // Holds sheet indexes in sheet order, so the last element is the point's boss row even if the
    // point's rows are spread over the sheet.
    std::vector<size_t> rows;
    for (size_t i = 0; i < groups.size(); ++i)
      if (groups[i].id == point) rows.push_back(i);
    if (rows.empty()) {
      c.Fail("MonsterGroup", 0, "combat point " + S(point) + " has no rows");
      continue;
    }
    for (size_t k = 0; k < rows.size(); ++k) {
      auto& r = groups[rows[k]];
      int row = int(rows[k]) + 1;
      bool last = k + 1 == rows.size();
      // For a point with three rows, monsterNum values such as 0, 0, 1 pass. A point with a single
      // row has just its boss.
      c.Expect(last ? r.monsterNum > 0 : r.monsterNum == 0, "MonsterGroup", row,
               last ? "the last row of combat point " + S(point) + " is its boss: monsterNum must be above 0"
                    : "only the boss row of combat point " + S(point) + " (its last) may have monsterNum above 0");
      c.Expect(monsterIds.count(r.monsterId), "MonsterGroup", row, "monsterId " + S(r.monsterId) + " names no Monster row");
      c.Expect(r.skillTargetNum >= 1 && r.skillTargetNum <= 3, "MonsterGroup", row,
               "skillTargetNum must be 1 to 3, or the monster stops attacking");
      c.Expect(r.monsterPower > 0 && r.monsterHit > 0, "MonsterGroup", row, "monsterPower and monsterHit must be positive");
      if (last) c.Expect(r.atkBossTime > 0, "MonsterGroup", row, "the boss needs a time limit (atkBossTime)");
    }
  }
  // Catches rows that the loop over points 1 to 9 does not look at, for example an id of 0 or 10.
  for (size_t i = 0; i < groups.size(); ++i)
    c.Expect(groups[i].id >= 1 && groups[i].id <= 9, "MonsterGroup", int(i) + 1, "id must be a combat point 1 to 9");

  // Every boss falls, within its time limit, to a ring of eight warriors who
  // bought in the rooms before its point at their highest level: upgrades can
  // always win the fight that opens the next room.
  auto& atkConst = SoldierAtkConst_DataGetter::GetArray();
  // The fallback of 1.0 avoids reading row 0 of an empty sheet, which SoldierRules reports. An
  // AttackCD of 1 gives 1.5 seconds between attacks.
  const float attackInterval = (atkConst.empty() ? 1.0f : atkConst[0].AttackCD) + 0.5f;
  for (size_t i = 0; i < groups.size(); ++i) {
    auto& r = groups[i];
    // Rows that are not bosses are skipped, and so is point 1: no room lies before it, so the sum
    // below would be 0 and no boss there could fall.
    if (r.monsterNum <= 0 || r.id < 2) continue;
    double attack = 0;
    // The boss of point 4 is measured against rooms 1 to 3, each at level 100.
    for (int room = 1; room < r.id && room <= 8; ++room) attack += RoomAttackAt(room, 100);
    double perWarrior = attack / (r.id > 2 ? 2 : 1);  // two columns share the rooms from point 3 on
    // Damage for one attack of eight warriors, divided by the interval and multiplied by the time
    // limit. With 30 attack a warrior, an interval of 1.5 and a limit of 60, that is 8 x 30 / 1.5
    // x 60 = 9600, so a boss with up to 9600 hit points passes.
    double damage = 8 * perWarrior / attackInterval * r.atkBossTime;
    c.Expect(damage >= r.monsterPower, "MonsterGroup", int(i) + 1,
             "the boss of point " + S(r.id) + " (" + S(r.monsterPower) + " hit points) outlasts even fully upgraded warriors ("
                 + S((long long)damage) + " damage in its time limit)");
  }

  auto& events = SceneMonsterEvent_DataGetter::GetArray();
  auto& sceneGroups = SceneMonsterGroup_DataGetter::GetArray();
  std::set<int> groupIds;
  for (size_t i = 0; i < sceneGroups.size(); ++i) {
    auto& r = sceneGroups[i];
    int row = int(i) + 1;
    groupIds.insert(r.monsgerGroupID);
    c.Expect(r.RewrtBuffProb.size() >= 2, "SceneMonsterGroup", row, "RewrtBuffProb needs duration and percent");
    // Two separate columns whose names differ in one letter's case; both must name a Monster row.
    c.Expect(monsterIds.count(r.monsterID) && monsterIds.count(r.MonsterID), "SceneMonsterGroup", row,
             "monsterID and MonsterID must name Monster rows");
    c.Expect(r.MonsterNum >= 0 && r.MonsterNum <= 4, "SceneMonsterGroup", row,
             "MonsterNum must fit the enemy places beside the boss (at most 4)");
  }
  c.Expect(!events.empty(), "SceneMonsterEvent", 0, "needs at least one row");
  for (size_t i = 0; i < events.size(); ++i) {
    auto& r = events[i];
    int row = int(i) + 1;
    // Despite its name, this column is looked up among the scene group ids, not among the monster
    // ids.
    c.Expect(groupIds.count(r.monsterId), "SceneMonsterEvent", row, "monsterId " + S(r.monsterId) + " names no group");
    // More amounts than types are accepted; a type without an amount is not.
    c.Expect(r.RewardNum.size() >= r.RewardType.size(), "SceneMonsterEvent", row, "RewardNum needs an amount per RewardType");
    if (i > 0)
      c.Expect(r.buildValue >= events[i - 1].buildValue, "SceneMonsterEvent", row, "buildValue must ascend");
  }
}

void ArenaRules(Checker& c, int heroes) {
  auto& stages = Arena_AiStage_DataGetter::GetArray();
  IdIsRowNumber(c, "Arena_AiStage", stages, "ID", [](auto& r) { return r.ID; });
  for (size_t i = 0; i < stages.size(); ++i) {
    auto& r = stages[i];
    int row = int(i) + 1;
    // The size is tested before the entries are read, and the result is kept so that the chain
    // rule below can rely on it.
    bool ok = r.RobotRank.size() == 2 && r.RobotRank[0] < r.RobotRank[1];
    c.Expect(ok, "Arena_AiStage", row, "RobotRank needs a low and a higher high score");
    // Scores 0 to 999 must be followed by a stage starting at 1000; 999 would overlap and 1001
    // would leave a gap. If the stage before has no proper pair, this row fails too, since the
    // chain cannot be shown.
    if (ok)
      c.Expect(i == 0 ? r.RobotRank[0] == 0 : stages[i - 1].RobotRank.size() == 2 && r.RobotRank[0] == stages[i - 1].RobotRank[1] + 1,
               "Arena_AiStage", row, "the stages must cover every score: each starts one above the one before, the first at 0");
    c.Expect(r.PowerRateAi.size() == 2 && r.RefreshByFloat.size() == 2 && r.RefreshByPowerFloat.size() == 2,
             "Arena_AiStage", row, "PowerRateAi, RefreshByFloat and RefreshByPowerFloat need two entries");
    c.Expect(r.FightCoef > 0, "Arena_AiStage", row, "FightCoef must be positive");
  }
  auto& rules = Arena_MatchingRule_DataGetter::GetArray();
  c.Expect(rules.size() >= 5, "Arena_MatchingRule", 0, "needs five rows, one per opponent slot");
  // Range1 5 with Range2 3 fails, while 5 with 0 or 5 with -2 passes. Range2 at or above Range1
  // passes whatever its sign.
  for (size_t i = 0; i < rules.size(); ++i)
    c.Expect(!(rules[i].Range2 < rules[i].Range1 && rules[i].Range2 > 0), "Arena_MatchingRule", int(i) + 1,
             "Range2 may lie below Range1 only when it is 0 or less");
  auto& lineUps = Arena_HeroBattle_DataGetter::GetArray();
  for (size_t i = 0; i < lineUps.size(); ++i) {
    auto& r = lineUps[i];
    int row = int(i) + 1;
    if (i > 0) c.Expect(r.Power > lineUps[i - 1].Power, "Arena_HeroBattle", row, "Power must rise from row to row");
    // Zeros are skipped as blanks and repeats count once, so {1, 2, 2, 3, 0, 4, 5} holds exactly
    // five managers.
    std::set<int> distinct;
    for (int h : r.HeroRandom)
      if (h != 0) {
        distinct.insert(h);
        c.Expect(h >= 1 && h <= heroes, "Arena_HeroBattle", row, "HeroRandom " + S(h) + " names no manager");
      }
    // The last entry is the one that counts, so with two entries it is the second. back() on an
    // empty list is undefined, hence the 0; the rule on the length of heroCap reports that case.
    int size = r.heroCap.empty() ? 0 : r.heroCap.back();
    c.Expect(distinct.size() >= 5 && int(distinct.size()) >= size, "Arena_HeroBattle", row,
             "HeroRandom needs at least five distinct managers, and no fewer than heroCap");
    c.Expect(r.heroCap.size() == 1 || r.heroCap.size() == 2, "Arena_HeroBattle", row, "heroCap holds one or two entries");
  }
  auto& rewards = Arena_Rewards_DataGetter::GetArray();
  for (size_t i = 0; i < rewards.size(); ++i) {
    auto& r = rewards[i];
    int row = int(i) + 1;
    // Uses <= because a band may hold a single place, such as [1, 1]; the next band must then
    // start at 2.
    bool ok = r.Rank.size() == 2 && r.Rank[0] <= r.Rank[1];
    c.Expect(ok, "Arena_Rewards", row, "Rank needs a first and a last place");
    // A malformed band before this one skips the comparison, so that error is reported once,
    // unlike in the stage chain above.
    if (ok && i > 0 && rewards[i - 1].Rank.size() == 2)
      c.Expect(r.Rank[0] == rewards[i - 1].Rank[1] + 1, "Arena_Rewards", row, "bands must ascend without gaps");
    // The list holds pointers, so no array is copied. A further reward column must be added here
    // to be checked; the size test comes before at() to keep it from throwing.
    for (const IntArray* e : {&r.Day1, &r.Day2, &r.Day3, &r.Season1, &r.Season2, &r.Season3, &r.Season4})
      c.Expect(e->size() == 2 && e->at(0) >= 0 && e->at(0) <= 12, "Arena_Rewards", row,
               "a reward entry is [resource id, amount] with a resource id of 0 to 12");
  }
  // The bands ascend, so the last one alone shows how far they reach. Its one-based row number
  // equals the number of rows.
  if (!rewards.empty() && rewards.back().Rank.size() == 2)
    c.Expect(rewards.back().Rank[1] >= 1001, "Arena_Rewards", int(rewards.size()), "the last band must reach place 1001");
  c.Expect(!RandomRobotName_DataGetter::GetArray().empty(), "RandomRobotName", 0, "needs at least one row");
}

void StoreRules(Checker& c) {
  // An exact count: the rows are matched to StoreType by position, so one row more or less would
  // break the match.
  c.Expect(StoreAPI_DataGetter::GetArray().size() == 19, "StoreAPI", 0, "needs 19 rows in StoreType order");
  c.Expect(!StoreConfig_DataGetter::GetArray().empty(), "StoreConfig", 0, "needs its row");
  auto& bundles = StoreBundle_DataGetter::GetArray();
  // A lower bound, like the counts of the gem, gold and experience packs below: further rows are
  // accepted.
  c.Expect(bundles.size() >= 3, "StoreBundle", 0, "needs the three gift packs");
  for (size_t i = 0; i < bundles.size(); ++i)
    c.Expect(bundles[i].giftId.size() >= 3 && bundles[i].giftId.size() == bundles[i].giftNum.size(), "StoreBundle",
             int(i) + 1, "giftId and giftNum need the same length, at least 3");
  c.Expect(StoreDiamond_DataGetter::GetArray().size() >= 6, "StoreDiamond", 0, "needs the six gem packs");
  c.Expect(StoreGold_DataGetter::GetArray().size() >= 3, "StoreGold", 0, "needs the three gold packs");
  c.Expect(StoreExp_DataGetter::GetArray().size() >= 3, "StoreExp", 0, "needs the three experience packs");
  c.Expect(!StoreManagement_DataGetter::GetArray().empty(), "StoreManagement", 0, "row 0 is read");
  c.Expect(!PassportConst_DataGetter::GetArray().empty(), "PassportConst", 0, "row 0 is read");
  auto& items = ResMoney_DataGetter::GetArray();
  IdIsRowNumber(c, "ResMoney", items, "ID", [](auto& r) { return r.ID; });
  // With ids equal to row numbers, twelve rows prove that items 1 to 12 exist.
  c.Expect(items.size() >= 12, "ResMoney", 0, "needs the items 1 to 12");
  auto& pass = Passport_DataGetter::GetArray();
  IdIsRowNumber(c, "Passport", pass, "PassLv", [](auto& r) { return r.PassLv; });
  // Starts at 1 so that each row has one before it; a sheet with no or one row passes. Equal
  // values in neighbouring rows are allowed.
  for (size_t i = 1; i < pass.size(); ++i)
    c.Expect(pass[i].NeedVal >= pass[i - 1].NeedVal, "Passport", int(i) + 1, "NeedVal must ascend");
  auto& lottery = Lottery_DataGetter::GetArray();
  IdIsRowNumber(c, "Lottery", lottery, "ID", [](auto& r) { return r.ID; });
  c.Expect(lottery.size() == 6, "Lottery", 0, "needs six rows, one per wheel slot");
  // A prize with a negative RewardType or a weight of 0 does not count as drawable, so a wheel
  // made up of such prizes fails.
  bool drawable = std::any_of(lottery.begin(), lottery.end(), [](auto& r) { return r.RewardType >= 0 && r.Weight > 0; });
  c.Expect(lottery.size() >= 2 && drawable, "Lottery", 0, "needs the prize with ID 2 and a drawable prize");
  auto& divination = Divination_DataGetter::GetArray();
  IdIsRowNumber(c, "Divination", divination, "ID", [](auto& r) { return r.ID; });
  // A fall in UnlockCh between neighbours fails. The check on row 0 further down leans on this
  // order, as the first row then has the lowest chapter.
  for (size_t i = 1; i < divination.size(); ++i)
    c.Expect(divination[i].UnlockCh >= divination[i - 1].UnlockCh, "Divination", int(i) + 1,
             "gifts of earlier chapters come first (UnlockCh must not fall)");
  for (size_t i = 0; i < divination.size(); ++i)
    c.Expect(divination[i].AwardMIN.size() >= 2, "Divination", int(i) + 1, "AwardMIN needs resource id and amount");
  // The first row itself must be open in chapter 1 and have a weight above 0; a later row with a
  // weight does not make up for it.
  c.Expect(!divination.empty() && divination[0].UnlockCh <= 1 && divination[0].Weight > 0, "Divination", 0,
           "chapter 1 needs a drawable gift");
  auto& ads = AdsBubble_DataGetter::GetArray();
  IdIsRowNumber(c, "AdsBubble", ads, "ID", [](auto& r) { return r.ID; });
  c.Expect(ads.size() == 3, "AdsBubble", 0, "needs the three right-hand events");
  // Indexed by row position, as the three events take different numbers of values. The i < 3 in
  // the loop keeps a longer sheet from reading past this array.
  const size_t rewardLength[3] = {1, 2, 1};
  for (size_t i = 0; i < ads.size() && i < 3; ++i)
    c.Expect(ads[i].RweardValue.size() >= rewardLength[i], "AdsBubble", int(i) + 1,
             "RweardValue needs " + S(rewardLength[i]) + " entries for this event");
  auto& e1 = adEvent1_DataGetter::GetArray();
  auto& e2 = adEvent2_DataGetter::GetArray();
  // The empty test comes first, since what follows reads row 0.
  c.Expect(!e1.empty() && e1[0].LeastStar.size() == 2 && e1[0].MaxStar.size() == 2, "adEvent1", 1,
           "row 0 with two-entry LeastStar and MaxStar ranges");
  c.Expect(!e2.empty() && e2[0].LeastStar.size() == 2 && e2[0].MaxStar.size() == 2 && e2[0].LevelToC.size() == 2 &&
               e2[0].LevelToB.size() == 2 && e2[0].LevelToA.size() == 2,
           "adEvent2", 1, "row 0 with two-entry ranges and grade thresholds");
  auto& equipment = Equipment_DataGetter::GetArray();
  c.Expect(equipment.size() >= 12, "Equipment\u200C", 0, "needs four rows per hero class (12)");
  auto& weapons = EquipmentStarLv_DataGetter::GetArray();
  std::map<int, int> runStart;
  for (size_t i = 0; i < weapons.size(); ++i) {
    auto& r = weapons[i];
    // A run starts where the ID differs from the row above, and runStart is overwritten each time.
    // For IDs 1000, 1000, 1001 the expected Lv values are 1, 2, 1.
    if (i == 0 || weapons[i - 1].ID != r.ID) runStart[r.ID] = int(i);
    c.Expect(r.ID >= 1000, "Equipment\u200CStarLv", int(i) + 1, "weapon ids start at 1000");
    c.Expect(r.Lv == int(i) - runStart[r.ID] + 1, "Equipment\u200CStarLv", int(i) + 1, "Lv must be the place in its run + 1");
  }
}

// Makes one pass over the tasks, recording where a phase starts and how many tasks it has; the
// rules for whole phases follow once the counts are complete.
void QuestRules(Checker& c, int rooms) {
  auto& quests = Quest_DataGetter::GetArray();
  std::set<int> types;
  for (auto& t : QuestType_DataGetter::GetArray()) types.insert(t.id);
  std::set<int> techs;
  for (auto& t : TechUI_DataGetter::GetArray()) techs.insert(t.ID);
  std::map<int, int> first, count;
  for (size_t i = 0; i < quests.size(); ++i) {
    auto& q = quests[i];
    int row = int(i) + 1;
    // The first task of a phase marks its start. Otherwise the phase was seen before, so i is
    // above 0 and quests[i - 1] exists.
    if (!first.count(q.TaskPhaseId)) first[q.TaskPhaseId] = int(i);
    else if (quests[i - 1].TaskPhaseId != q.TaskPhaseId)
      c.Fail("Quest", row, "phase " + S(q.TaskPhaseId) + ": its tasks must stand together");
    // Measured from the phase's first row: if the phase starts at index 6, the task at index 8 has
    // place 2 and needs Sorting 3.
    int place = int(i) - first[q.TaskPhaseId];
    ++count[q.TaskPhaseId];
    c.Expect(q.Sorting == place + 1, "Quest", row, "Sorting must be the task's place in its phase (" + S(place + 1) + ")");
    c.Expect(types.count(q.Type), "Quest", row, "Type " + S(q.Type) + " has no QuestType row");
    c.Expect(q.Type != 5 && q.Type != 7 && q.Type != 8 && q.Type != 15, "Quest", row,
             "Type " + S(q.Type) + " never completes (or always does): the phase would stall");
    c.Expect(!q.objNum.empty(), "Quest", row, "objNum needs an entry");
    bool twoIds = q.Type == 6 || q.Type == 22;
    // Sets the length asked of objID below: type 6 needs two ids, type 13 one, and type 9 none.
    bool readsId = twoIds || (q.Type >= 1 && q.Type <= 4) || q.Type == 13 || q.Type == 14 || q.Type == 16 ||
                   q.Type == 17 || q.Type == 19 || q.Type == 20 || q.Type == 21;
    c.Expect(q.objID.size() >= (twoIds ? 2u : readsId ? 1u : 0u), "Quest", row, "objID is too short for its Type");
    // For these types the first id must be a room. Types 13 and 14 read an id too, but it is not
    // tied to a sheet here.
    bool roomTask = (q.Type >= 1 && q.Type <= 6) || q.Type == 21 || q.Type == 22;
    // The empty test guards objID[0]; a missing id is already reported by the length rule above.
    if (roomTask && !q.objID.empty())
      c.Expect(q.objID[0] >= 1 && q.objID[0] <= rooms, "Quest", row, "objID names no room");
    if ((q.Type == 16 || q.Type == 17) && !q.objID.empty())
      c.Expect(techs.count(q.objID[0]), "Quest", row, "objID names no technology");
    if ((q.Type == 19 || q.Type == 20) && !q.objID.empty())
      c.Expect(q.objID[0] >= 1 && q.objID[0] <= 4, "Quest", row, "objID names no craftsman house");
  }
  for (auto& [phase, n] : count)
    c.Expect(n >= 3, "Quest", first[phase] + 1, "phase " + S(phase) + " needs at least three tasks (Sorting 1 to 3)");
  auto& phases = QuestPhase_DataGetter::GetArray();
  IdIsRowNumber(c, "QuestPhase", phases, "ID", [](auto& r) { return r.ID; });
  for (size_t i = 0; i < phases.size(); ++i)
    c.Expect(phases[i].RewardType.size() == phases[i].RewardNum.size() && !phases[i].RewardType.empty(), "QuestPhase",
             int(i) + 1, "RewardType and RewardNum need the same length, at least 1");
  // Checking the range is enough, because QuestPhase ids equal their row numbers: a phase from 1
  // to n has a row.
  for (auto& [phase, n] : count) c.Expect(phase >= 1 && phase <= int(phases.size()), "Quest", first[phase] + 1,
                                          "phase " + S(phase) + " has no QuestPhase row (ids 1 to n)");
}

void TechRules(Checker& c) {
  auto& ui = TechUI_DataGetter::GetArray();
  // TechUI sets the frame: its ids are the skills that must exist, and MaxLevel decides how many
  // TechConfig rows each one needs.
  std::map<int, int> maxLevel;
  for (auto& t : ui) maxLevel[t.ID] = t.MaxLevel;
  for (int id : {1001, 1002, 1004, 1008}) c.Expect(maxLevel.count(id), "TechUI", 0, "needs skill " + S(id));
  std::vector<int> ids;
  for (auto& t : ui) ids.push_back(t.ID);
  auto& levels = TechConfig_DataGetter::GetArray();
  // The length depends on the key, which is why Runs takes a function. Levels start at 0, so a
  // MaxLevel of 5 needs six rows, lv 0 to 5.
  auto first = Runs(c, "TechConfig", levels, "ID", [](auto& r) { return r.ID; }, ids,
                    [&](int id) { return maxLevel[id] + 1; });
  std::map<int, int> typeOf;
  for (size_t i = 0; i < levels.size(); ++i) {
    auto& r = levels[i];
    int row = int(i) + 1;
    // The opposite direction to Runs above, which asks for the listed skills but does not report a
    // key outside the list.
    c.Expect(maxLevel.count(r.ID), "TechConfig", row, "ID " + S(r.ID) + " names no TechUI skill");
    if (first.count(r.ID)) c.Expect(r.lv == int(i) - first[r.ID], "TechConfig", row, "lv must be the place in its run");
    // The first row of a skill fixes its type, and the next line compares the skill's rows with
    // it.
    if (!typeOf.count(r.ID)) typeOf[r.ID] = r.SkillTepy;
    c.Expect(typeOf[r.ID] == r.SkillTepy, "TechConfig", row, "all rows of a skill hold one SkillTepy");
    c.Expect(r.SkillTepy >= 1 && r.SkillTepy <= 13, "TechConfig", row, "SkillTepy must be 1 to 13");
  }
  // Turns skill-to-type round into type-to-skill to show that no type is used twice. If skills
  // 1001 and 1002 both had type 3, the second would find 3 taken.
  std::map<int, int> owner;
  for (auto& [id, type] : typeOf) {
    c.Expect(!owner.count(type), "TechConfig", 0, "SkillTepy " + S(type) + " is shared by two skills");
    owner[type] = id;
  }
  auto& order = TechStor_DataGetter::GetArray();
  IdIsRowNumber(c, "TechStor", order, "horizontal", [](auto& r) { return r.horizontal; });
  c.Expect(!order.empty() && order[0].curSkillArr == 1001, "TechStor", 1, "the first position holds skill 1001");
  for (size_t i = 0; i < order.size(); ++i)
    c.Expect(maxLevel.count(order[i].curSkillArr), "TechStor", int(i) + 1, "curSkillArr names no TechUI skill");
  IdIsRowNumber(c, "TechBuilding", TechBuilding_DataGetter::GetArray(), "id", [](auto& r) { return r.id; });
}

void CraftsmanRules(Checker& c) {
  auto& crews = HandymanAtt_DataGetter::GetArray();
  IdIsRowNumber(c, "HandymanAtt", crews, "id", [](auto& r) { return r.id; });
  c.Expect(crews.size() == 4, "HandymanAtt", 0, "needs the four craftsman houses");
  // Filled from the crews before the stages are checked, because the length of each house's run
  // depends on its MaxLv.
  std::map<int, int> maxLv;
  int highest = 0;
  for (size_t i = 0; i < crews.size(); ++i) {
    auto& r = crews[i];
    maxLv[r.id] = r.MaxLv;
    highest = std::max(highest, r.MaxLv);
    c.Expect(r.addWorkerLv.size() <= 6 && r.addWorkerLv.size() == r.addWorkerStar.size(), "HandymanAtt", int(i) + 1,
             "addWorkerLv holds at most 6 entries, addWorkerStar as many");
    c.Expect(r.DropATKtoWood > 0 && r.Proficiency > 0, "HandymanAtt", int(i) + 1, "DropATKtoWood and Proficiency must be positive");
  }
  auto& stages = HandymanUP_DataGetter::GetArray();
  // Integer division: a MaxLv of 50 gives 50 / 10 + 1 = 6 stages, and 55 gives 6 as well. Stage
  // counts from 1, hence the + 1 in the place check below.
  auto first = Runs(c, "HandymanUP", stages, "ID", [](auto& r) { return r.ID; }, Range(1, int(crews.size())),
                    [&](int id) { return maxLv[id] / 10 + 1; });
  for (size_t i = 0; i < stages.size(); ++i)
    if (first.count(stages[i].ID))
      c.Expect(stages[i].Stage == int(i) - first[stages[i].ID] + 1, "HandymanUP", int(i) + 1,
               "Stage must be the place in its run + 1");
  // The row with zero-based index highest must exist, so a highest MaxLv of 50 needs 51 rows.
  c.Expect(int(ShowHandymanUI_DataGetter::GetArray().size()) >= highest + 1, "ShowHandymanUI", 0,
           "needs a row for every level up to the highest MaxLv and the detail list's row " + S(highest));
  auto& warehouse = WarehouseConst_DataGetter::GetArray();
  // Ascending tests upwards only, so the list is reversed first, on a copy, because reversing the
  // table's own list would change the loaded data. The empty test must stay in front, as the
  // lambda reads row 0. {400, 300, 200, 100} passes; two equal thresholds fail.
  c.Expect(!warehouse.empty() && warehouse[0].VisualLarge.size() >= 4 && Ascending([&] {
             IntArray v = warehouse[0].VisualLarge;
             std::reverse(v.begin(), v.end());
             return v;
           }(), true),
           "WarehouseConst", 1, "VisualLarge needs at least four descending thresholds");
  auto& trees = ResourceSpawner_DataGetter::GetArray();
  // Gathers the spawn groups that have a tree, whichever rows they stand in, so that groups 1 to 8
  // can be asked for afterwards.
  std::set<int> pods;
  for (size_t i = 0; i < trees.size(); ++i) {
    pods.insert(trees[i].PodID);
    c.Expect(trees[i].MinHP >= 1 && trees[i].MinHP <= trees[i].MaxHP, "ResourceSpawner", int(i) + 1,
             "MinHP must be at least 1 and at most MaxHP");
  }
  for (int pod = 1; pod <= 8; ++pod) c.Expect(pods.count(pod), "ResourceSpawner", 0, "spawn group " + S(pod) + " has no tree");
}

void GuideAndWorldRules(Checker& c, int rooms) {
  auto& show = EvaluateShow_DataGetter::GetArray();
  std::set<int> bubbleTypes, runs;
  for (auto& r : EvaluateTXT_DataGetter::GetArray()) runs.insert(r.ID);
  // The empty key list means no id is required and the length function is not called; what remains
  // is that rows of one ID stand together.
  Runs(c, "EvaluateTXT", EvaluateTXT_DataGetter::GetArray(), "ID", [](auto& r) { return r.ID; }, {}, [](int) { return 0; });
  for (size_t i = 0; i < show.size(); ++i) {
    bubbleTypes.insert(show[i].ID);
    c.Expect(runs.count(show[i].des), "EvaluateShow", int(i) + 1, "des " + S(show[i].des) + " names no EvaluateTXT run");
  }
  for (int t = 1; t <= 20; ++t) c.Expect(bubbleTypes.count(t), "EvaluateShow", 0, "needs a row for bubble type " + S(t));
  auto& guide = GameGuide_DataGetter::GetArray();
  // Lines shown by each step, in row order. The first row shows 4, so it needs 8 Desc entries, 4
  // NPC and 4 Emoji; the fourth shows none, so its lists may be empty.
  const int lines[12] = {4, 1, 3, 0, 2, 2, 1, 2, 2, 2, 3, 1};
  c.Expect(guide.size() == 12, "GameGuide", 0, "needs twelve rows (steps 1 to 5 and 100 to 106)");
  for (size_t i = 0; i < guide.size() && i < 12; ++i)
    c.Expect(int(guide[i].Desc.size()) >= 2 * lines[i] && int(guide[i].NPC.size()) >= lines[i] &&
                 int(guide[i].Emoji.size()) >= lines[i],
             "GameGuide", int(i) + 1, "the step shows " + S(lines[i]) + " lines: Desc needs two entries a line, NPC and Emoji one");
  c.Expect(MusicFile_DataGetter::GetArray().size() == 58, "MusicFile", 0, "needs 58 rows in MusicEffType order");
  std::set<int> music, languages, chapters;
  for (auto& r : BGMusic_DataGetter::GetArray()) music.insert(r.EventID);
  auto& chapterRows = GameChapter_DataGetter::GetArray();
  IdIsRowNumber(c, "GameChapter", chapterRows, "ID", [](auto& r) { return r.ID; });
  // Chapters are counted by rows, which equals their ids because of the check above.
  for (int ch = 1; ch <= int(chapterRows.size()); ++ch)
    c.Expect(music.count(ch), "BGMusic", 0, "needs the music of chapter " + S(ch));
  c.Expect(chapterRows.size() >= 2, "GameChapter", 0, "needs chapters 1 and 2");
  for (auto& r : LanguageConfig_DataGetter::GetArray()) languages.insert(r.ID);
  for (int id = 1; id <= 24; ++id)
    c.Expect(languages.count(id), "LanguageConfig", 0, "needs a row for language id " + S(id) + ", which phones map to");
  auto& flow = CustomerCome_DataGetter::GetArray();
  c.Expect(!flow.empty(), "CustomerCome", 0, "needs at least one row");
  for (size_t i = 0; i < flow.size(); ++i)
    c.Expect(flow[i].Come > 0, "CustomerCome", int(i) + 1, "Come must be above 0");
  auto& offers = CustomerComeAds_DataGetter::GetArray();
  c.Expect(offers.size() == 4, "CustomerComeAds", 0, "needs the four offers");
  for (size_t i = 0; i < offers.size(); ++i)
    c.Expect(offers[i].Type >= 1 && offers[i].Type <= 3, "CustomerComeAds", int(i) + 1, "Type must be 1 to 3");

  const AppConst_Property& k = Const_DataGetter::Data();
  // Takes the size instead of the list, so that lists of different element types can share it. The
  // length is a minimum; longer lists pass.
  auto length = [&](const char* member, size_t size, size_t want) {
    c.Expect(size >= want, "AppConst", 1, std::string(member) + " needs " + S(want) + " entries");
  };
  length("AdCustomerCount", k.AdCustomerCount.size(), 2);
  length("SpecialEventCooldown", k.SpecialEventCooldown.size(), 2);
  length("GoldGapAD", k.GoldGapAD.size(), 2);
  length("GoldGapBUY", k.GoldGapBUY.size(), 2);
  length("OfflineRewards", k.OfflineRewards.size(), 6);
  length("HeroRarityCoefficient", k.HeroRarityCoefficient.size(), 3);
  // One price for each daily play: 3 plays need 3 entries. The max with 0 comes before the cast,
  // because a negative number would turn into a huge size.
  length("lotteyCostJewel", k.lotteyCostJewel.size(), size_t(std::max(0, k.DailyLottoPlays)));
  length("Wall_Evolution", k.Wall_Evolution.size(), 1);
  // The first entry spells out std::pair so that the element type can be deduced; the braced
  // entries after it take on that type. A further unlock setting needs just one more entry here.
  for (auto [name, room] : {std::pair{"TowerFloorsUnlocked", k.TowerFloorsUnlocked}, {"ArenaFloorsUnlocked", k.ArenaFloorsUnlocked},
                            {"TechnologyTreesUnlocked", k.TechnologyTreesUnlocked}, {"LottoUnlockedRooms", k.LottoUnlockedRooms},
                            {"HeroUnlockedRooms", k.HeroUnlockedRooms}, {"LotterUnlocked", k.LotterUnlocked},
                            {"DivinationUnlocked", k.DivinationUnlocked}})
    c.Expect(room >= 1 && room <= rooms, "AppConst", 1, std::string(name) + " must name a room 1 to " + S(rooms));
  c.Expect(k.ArenaUnlockHeroCount <= int(StoreManager_DataGetter::GetArray().size()), "AppConst", 1,
           "ArenaUnlockHeroCount asks for more managers than exist");
}

// The first-run guide presses room 1's build sign, its level, its first
// forge desk and its first clerk, the statue's first level and its speed-up
// (option 4, the one the screen opens on), and a new game has nothing but
// chapter 1's starting gold and building value: every press must be payable,
// or the guide walks on past a room with no forger or clerk. The houses start
// locked, so the first wood must last several forgings.
void FirstRunPurseRules(Checker& c) {
  auto& chapters = GameChapter_DataGetter::GetArray();
  auto& rooms = StoreBasicInfo_DataGetter::GetArray();
  auto& clerks = WaiterBase_DataGetter::GetArray();
  auto& flow = CustomerCome_DataGetter::GetArray();
  auto& offers = CustomerComeAds_DataGetter::GetArray();
  auto& stages = StageUp_DataGetter::GetArray();
  // The rules below read row 0 of six sheets and offers[3] without further tests, so a gap in any
  // of these ends the function with one finding.
  if (chapters.empty() || rooms.empty() || rooms[0].ForgeUnlockCost.empty() || clerks.empty() || flow.empty() ||
      offers.size() < 4 || stages.empty()) {
    c.Fail("GameChapter", 1, "the first-run guide's prices need chapter 1, room 1, its clerk, the statue and offer 4");
    return;
  }
  const GameChapter_PropertyBase& chapter = chapters[0];
  const StoreBasicInfo_PropertyBase& room = rooms[0];
  // Five prices are added: the build, the room's level, the first desk, the clerk and the statue's
  // level. Prices of 100, 50, 200, 150 and 0 make 500, and an InitGold of exactly 500 passes.
  // Another paid press in the guide would have to be added here.
  const BigInt spent =
      room.BuildGoldCost + room.UpgradeCost + room.ForgeUnlockCost[0] + clerks[0].unlockCost + flow[0].GoldCost;
  c.Expect(offers[3].Type == 3, "CustomerComeAds", 4,
           "the guide presses offer 4 with no gems: it must be the ad offer, free during the guide (Type 3)");
  c.Expect(chapter.InitGold >= spent, "GameChapter", 1,
           "InitGold must pay every press of the first-run guide (" + BigIntToString(spent) + ")");
  c.Expect(chapter.InitValue >= room.ConstructionReq, "GameChapter", 1,
           "InitValue must reach room 1's ConstructionReq");
  // The building value after two presses: the start value plus what the room and its desk add.
  // With 0 + 10 + 5 = 15, a clerk with unlockValue 15 is open and one with 16 is not.
  const int afterDesk = chapter.InitValue + room.UnlockValue + room.UnlockDeskValue;
  c.Expect(afterDesk >= clerks[0].unlockValue, "WaiterBase", 1,
           "room 1's first clerk must be open after the build and the first desk (building value " + S(afterDesk) + ")");
  c.Expect(afterDesk >= flow[0].UnlockValue, "CustomerCome", 1,
           "the statue's first level must be open after the build and the first desk (building value " + S(afterDesk) + ")");
  // The max with 1 keeps the demand at 5 wood or more even if the first goods cost none. A cost of
  // 3 needs 15.
  c.Expect(Const_DataGetter::Data().InitialWood >= 5 * std::max(1, stages[0].CurrentMaterialCost), "AppConst", 1,
           "InitialWood must last five forgings of room 1's first goods");
}

}  // namespace

// The tables must be loaded before this is called. An empty result means that no rule was broken;
// otherwise the findings stand in the order in which the functions below ran.
std::vector<Finding> CheckSheetRules() {
  // Declared before the Checker, which refers to it.
  std::vector<Finding> out;
  Checker c(out);
  // Taken from the table and passed on, so the rule functions agree on the number of rooms. With 0
  // rooms the line below reports it and the other checks still run.
  const int rooms = int(StoreBasicInfo_DataGetter::GetArray().size());
  c.Expect(rooms >= 1, "StoreBasicInfo", 0, "needs the rooms");
  RoomRules(c, rooms);
  ManagerRules(c, rooms);
  SoldierRules(c, rooms);
  CombatRules(c);
  ArenaRules(c, int(StoreManager_DataGetter::GetArray().size()));
  StoreRules(c);
  QuestRules(c, rooms);
  TechRules(c);
  CraftsmanRules(c);
  GuideAndWorldRules(c, rooms);
  FirstRunPurseRules(c);
  return out;
}

}  // namespace korvel::test::content
