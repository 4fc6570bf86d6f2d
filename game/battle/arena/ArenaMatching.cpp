// The five opponents offered around the player's place: fixed bands near the
// top, the matching rule's bands below, one robot drawn from each band.
#include <algorithm>
#include <array>

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/core/global/GlobalFunction.h"
#include "game/tables/rules/ArenaRules.h"

namespace Korvel {

namespace {

// The last valid place: the build makes 1000 robots and adds the player's own entry.
constexpr int kPlaces = 1001;
constexpr int kOffers = 5;
// Redraws allowed in one band before the draw moves on to its next fall-back.
constexpr int kJumps = 20;

// Both ends belong to the band, as the closed draw takes them.
struct Band {
  int min, max;
};

// The bands of places offered to a player in the top ten, by the player's place.
std::array<Band, kOffers> TopBands(int level) {
  // Bands may overlap, here at places 6 and 7, and further down may hold the player's own place.
  // The draw loop refuses places already offered and the player's, so the tables need not avoid
  // them.
  if (level == 1) return {{{2, 3}, {4, 7}, {6, 10}, {10, 13}, {13, 16}}};
  if (level <= 3) return {{{1, 3}, {4, 7}, {7, 10}, {10, 13}, {13, 16}}};
  if (level <= 5) return {{{1, 3}, {6, 8}, {8, 12}, {10, 15}, {16, 21}}};
  return {{{1, 5}, {5, 10}, {10, 15}, {15, 20}, {20, 30}}};
}

NetList<Shared<ArenaRobotData>>& Offers(ArenaRankData& arena) {
  if (arena.arenaMatchRobotIdList.IsNull()) arena.arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
  return arena.arenaMatchRobotIdList;
}

// Offers are told apart by place and not by id, so the places must be current when opponents are
// drawn.
bool Offered(ArenaRankData& arena, int place) {
  const auto& offers = Offers(arena);
  return std::any_of(offers.begin(), offers.end(), [&](const Shared<ArenaRobotData>& e) { return e && e->robotLevel == place; });
}

// Searches by the stored place and not by index, so it also works when places have gaps. The
// pointer leads into the ladder list and holds only while that list is unchanged.
const Shared<ArenaRobotData>* EntryAt(const ArenaRankData& arena, int place) {
  for (const Shared<ArenaRobotData>& e : arena.arenaRobotDataList)
    if (e && e->robotLevel == place) return &e;
  return nullptr;
}

// The first robot, in ladder order, that is neither offered nor at the
// player's place; false when the ladder has none left.
bool TakeFirstFree(ArenaRankData& arena, int playerLevel) {
  for (const Shared<ArenaRobotData>& e : arena.arenaRobotDataList)
    if (e && !e->isPlayer && e->robotLevel != playerLevel && !Offered(arena, e->robotLevel)) {
      Offers(arena).Add(e);
      return true;
    }
  return false;
}

void BuildOffers(ArenaRankData& arena) {
  const ArenaRobotData* me = ArenaLadder::PlayerArenaData();
  if (!me) {
    engine::Log::Error("竞技场找不到玩家数据，无法匹配对手");
    return;
  }
  const int level = me->robotLevel;
  // Any place outside 1 to 10, including a 0 from an unranked entry, goes to the matching rule.
  if (level >= 1 && level <= 10) ArenaLadder::HandTopLevel(level);
  else ArenaLadder::FindMatchLevel(level);
  ArenaLadder::SortMatchRobotList();
  if (Offers(arena).Count() < kOffers)
    engine::Log::Errorf("竞技场机器人不足，只匹配到{}个对手", Offers(arena).Count());
}

}  // namespace

int ArenaLadder::GetPlayerArenaStage(int playerScore) {
  if (playerScore == -1) {
    const ArenaRobotData* me = PlayerArenaData();
    playerScore = me ? me->robotScore : 0;
  }
  return TableRules::ArenaStageOfScore(playerScore);
}

const std::vector<Shared<ArenaRobotData>>& ArenaLadder::GetMatchItemList() {
  static const std::vector<Shared<ArenaRobotData>> none;
  ArenaRankData* arena = Active();
  if (!arena) return none;
  // Only an empty list is filled. A list that came out short of five is kept as it is until
  // ForceFlashMatchItemList.
  if (Offers(*arena).empty()) BuildOffers(*arena);
  return Offers(*arena).items();
}

void ArenaLadder::ForceFlashMatchItemList() {
  ArenaRankData* arena = Active();
  if (!arena) return;
  // Cleared before the draw, because old offers would block their places and the new ones would be
  // added behind them.
  Offers(*arena).Clear();
  BuildOffers(*arena);
}

void ArenaLadder::HandTopLevel(int level) {
  for (const Band& band : TopBands(level)) AddRandomMatchRobotLevelByRange(band.min, band.max);
}

void ArenaLadder::FindMatchLevel(int playerRankLevel) {
  const GlobalFunction& g = *GlobalFunction::Ins();
  const size_t rows = std::min(g.RangeFrontProptyList.size(), g.RangeBackProptyList.size());
  if (rows < kOffers) engine::Log::Errorf("竞技场匹配规则只有{}行，至少需要5行", rows);
  for (size_t i = 0; i < kOffers && i < rows; ++i) SetOneMatchRobotLevel(static_cast<int>(i), playerRankLevel);
}

void ArenaLadder::SetOneMatchRobotLevel(int index, int playerRankLevel) {
  const GlobalFunction& g = *GlobalFunction::Ins();
  const size_t row = static_cast<size_t>(index);
  if (index < 0 || row >= g.RangeFrontProptyList.size() || row >= g.RangeBackProptyList.size()) {
    engine::Log::Errorf("竞技场匹配规则没有第{}行", index);
    return;
  }
  const int L = playerRankLevel;
  const int F = g.RangeFrontProptyList[row];
  const int B = g.RangeBackProptyList[row];
  // F and B are distances subtracted from the player's place, so positive ones point up the
  // ladder. At L = 50, F = 5 and B = 10 the band is 40 to 45. With F above B and B = -20, place
  // 300 gives 300 to 320, and place 990 is cut at 1000.
  if (F <= B) {
    // The band lies ahead of the player.
    if (L - F <= 0) {
      AddRandomMatchRobotLevelByRange(1, L);
    } else if (L - B <= 0) {
      // The far end would pass the top, so the band starts at 1. L = 20 with F = 8 and B = 25
      // gives 1 to 12. With F = 17 only 3 places would remain, so the end is drawn from 5 to 9 to
      // leave more choice.
      const int M = L - F <= 4 ? engine::Random::Global().IntClosed(5, 9) : L - F;
      AddRandomMatchRobotLevelByRange(1, M);
    } else {
      if (B - F <= 3) engine::Log::Error("警告：两者直接的间隔过小");
      AddRandomMatchRobotLevelByRange(L - B, L - F);
    }
  } else if (B <= 0) {
    // The band lies behind the player.
    AddRandomMatchRobotLevelByRange(L, std::min(L - B, 1000));
  } else {
    engine::Log::Error("配表错误");
    AddRandomMatchRobotLevelByRange(1, 100);
  }
}

bool ArenaLadder::AddRandomMatchRobotLevelByRange(int minLevel, int maxLevel) {
  ArenaRankData* arena = Active();
  const ArenaRobotData* me = PlayerArenaData();
  if (!arena || !me) return false;
  engine::Random& random = engine::Random::Global();
  const int playerLevel = me->robotLevel;
  int level = random.IntClosed(minLevel, maxLevel);
  // Only this first draw is replaced. The band itself stays, and later redraws use it again.
  if (level < 1 || level > kPlaces) {
    engine::Log::Error("随机错误");
    level = random.IntClosed(1, 99);
  }
  int jumpCount = 0;
  bool fellBack = false, exhausted = false;
  for (;;) {
    if (level != playerLevel && !Offered(*arena, level)) {
      if (const Shared<ArenaRobotData>* entry = EntryAt(*arena, level); entry && !(*entry)->isPlayer) {
        // The ladder's own entry is shared, not copied, so the offer shows that entry's later
        // changes.
        Offers(*arena).Add(*entry);
        return true;
      }
      // The retries keep counting here: a damaged ladder with holes in its
      // places would otherwise never reach the fall-back.
      engine::Log::Error("Bug:找不到对应的机器人数据,再次循环处理");
    }
    // The fall-back band failed as well: the first free places, in order.
    if (exhausted) return TakeFirstFree(*arena, playerLevel);
    level = random.IntClosed(minLevel, maxLevel);
    // The count runs out after a level was drawn but before it was tested, so that level still
    // gets its test. The given band thus has 21 levels tested, the first draw and 20 redraws, and
    // the fall-back band 20 more before TakeFirstFree.
    if (++jumpCount < kJumps) continue;
    jumpCount = 0;
    if (fellBack) {
      exhausted = true;
      continue;
    }
    engine::Log::Error("死循环--补救成功");
    minLevel = 1;
    maxLevel = 15;
    fellBack = true;
  }
}

void ArenaLadder::SortMatchRobotList() {
  ArenaRankData* arena = Active();
  if (!arena) return;
  // The comparison reads both entries unchecked, so the list must hold no empty offer. The draws
  // above add none.
  Offers(*arena).StableSort(
      [](const Shared<ArenaRobotData>& a, const Shared<ArenaRobotData>& b) { return a->robotLevel < b->robotLevel; });
}

}  // namespace Korvel
