// The robots' drift: each robot's score is pulled toward the player's and its
// power grows by the player's, so the ladder moves while the player is away.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/battle/arena/ArenaScore.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/DotNetRound.h"
#include "game/core/format/Saturate.h"
#include "game/save/net/SortNearlyInOrder.h"

namespace Korvel {

namespace {
constexpr int32_t kNoPower = 1000;
constexpr const char* kZeroDivisor = "竞技场机器人刷新：玩家积分或机器人战力为0，该项变化按0计算";

struct OfferedId {
  int32_t id;
  const ArenaRobotData* entry;  // the first ladder entry with the id, once found
};

// The drift's sums, clamped to int as ArenaScore's are, but quiet: a ladder
// gone out of range (the player's score below zero or a power at the ends of
// int) clamps every robot at every drift, and the catch-up at start drifts
// thousands of times. The first clamped value of a drift is logged once.
struct Clamps {
  bool any = false;
  double first = 0;
  int32_t Clamp(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int32_t>(value);
    if (!any) first = value;
    any = true;
    return value < 0 ? INT32_MIN : INT32_MAX;
  }
  int32_t Nearest(float x) {
    if (!std::isfinite(x)) return ArenaScore::Nearest(x);  // logs and gives 0
    return Clamp(static_cast<double>(DotNet::MathfRound(x)));
  }
  int32_t Add(int32_t score, int64_t change) {
    const int64_t sum = int64_t{score} + change;
    if (sum >= INT32_MIN && sum <= INT32_MAX) return static_cast<int32_t>(sum);
    return Clamp(static_cast<double>(sum));
  }
  void LogOnce() const {
    if (any) SaturateToInt(first);
  }
};

// The entry of id in ids (sorted by id, distinct), or nullptr.
OfferedId* FindOffered(std::vector<OfferedId>& ids, int32_t id) {
  // A short list is scanned; a save may hold many offers.
  if (ids.size() <= 16) {
    for (OfferedId& o : ids)
      if (o.id == id) return &o;
    return nullptr;
  }
  const auto it = std::lower_bound(ids.begin(), ids.end(), id, [](const OfferedId& o, int32_t v) { return o.id < v; });
  return it != ids.end() && it->id == id ? &*it : nullptr;
}

// Offers are the ladder's own entries; one read from elsewhere as a copy
// takes the numbers of the first ladder entry with its id.
void OffersFollowTheirEntries(ArenaRankData& arena) {
  if (arena.arenaMatchRobotIdList.empty()) return;
  // The offers are few (five), however many times one id is offered: a
  // sorted list of the distinct ids, and the ladder walked only until each
  // has its entry.
  std::vector<OfferedId> ids;
  ids.reserve(arena.arenaMatchRobotIdList.size());
  for (const Shared<ArenaRobotData>& offer : arena.arenaMatchRobotIdList)
    if (offer) ids.push_back({offer->robotID, nullptr});
  std::sort(ids.begin(), ids.end(), [](const OfferedId& a, const OfferedId& b) { return a.id < b.id; });
  ids.erase(std::unique(ids.begin(), ids.end(), [](const OfferedId& a, const OfferedId& b) { return a.id == b.id; }),
            ids.end());
  size_t left = ids.size();
  for (const Shared<ArenaRobotData>& e : arena.arenaRobotDataList) {
    if (left == 0) break;
    if (!e) continue;
    if (OfferedId* it = FindOffered(ids, e->robotID); it && !it->entry) {
      it->entry = e.get();
      --left;
    }
  }
  for (const Shared<ArenaRobotData>& offer : arena.arenaMatchRobotIdList) {
    const OfferedId* it = offer ? FindOffered(ids, offer->robotID) : nullptr;
    if (!it || !it->entry || it->entry == offer.get()) continue;
    offer->robotLevel = it->entry->robotLevel;
    offer->robotScore = it->entry->robotScore;
    offer->robotPower = it->entry->robotPower;
  }
}

// ArenaScore::Nearest of four values side by side, for the values it takes
// without a log (finite, and whole in the int range once rounded): rounded[i]
// is then nonzero and step[i] the answer; for any other value rounded[i] is 0.
// The same single-precision steps as Mathf.Round's: below 2^23 the magnitude
// plus and minus 2^23, from there the value itself, the sign put back.
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = int32_t __attribute__((vector_size(16)));
void NearestFour(const float* x, int32_t* step, int32_t* rounded) {
  constexpr float kWhole = 8388608.0f;  // 2^23
  const Floats4 whole = {kWhole, kWhole, kWhole, kWhole};
  const Floats4 low = {-2147483648.0f, -2147483648.0f, -2147483648.0f, -2147483648.0f};
  const Floats4 high = -low;
  Floats4 value;
  std::memcpy(&value, x, sizeof value);
  const Ints4 bits = std::bit_cast<Ints4>(value);
  const Ints4 sign = bits & INT32_MIN;
  const Ints4 magnitudeBits = bits & INT32_MAX;
  const Floats4 magnitude = std::bit_cast<Floats4>(magnitudeBits);
  const Floats4 lifted = (magnitude + whole) - whole;
  const Ints4 small = magnitude < whole;
  const Ints4 resultBits = (std::bit_cast<Ints4>(lifted) & small) | (magnitudeBits & ~small) | sign;
  const Floats4 result = std::bit_cast<Floats4>(resultBits);
  // NaN and the infinities fail one test or both.
  const Ints4 inRange = (result >= low) & (result < high);
  const Ints4 keptBits = resultBits & inRange;
  const Ints4 whole4 = __builtin_convertvector(std::bit_cast<Floats4>(keptBits), Ints4);
  std::memcpy(step, &whole4, sizeof whole4);
  std::memcpy(rounded, &inRange, sizeof inRange);
}

// The ladder as the drifts see it, worked on without touching the saved
// entries until the drifts are done: each entry's numbers once (an entry the
// ladder holds twice is drifted at each of its places, as the saved list
// would have it) and the places in ladder order. The ladder holds no empty
// entry: the load drops them, and ranking needs every entry's score.
class DriftLadder {
 public:
  DriftLadder(NetList<Shared<ArenaRobotData>>& ladder, const ArenaRobotData* me) : ladder_(ladder) {
    const size_t n = ladder.size();
    assert(n <= UINT32_MAX);
    // Entries by address, so that one held twice gets one slot.
    std::vector<std::pair<ArenaRobotData*, uint32_t>> byAddress(n);
    for (size_t i = 0; i < n; ++i) byAddress[i] = {ladder[i].get(), static_cast<uint32_t>(i)};
    std::sort(byAddress.begin(), byAddress.end());
    slot_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      ArenaRobotData* e = byAddress[i].first;
      assert(e);
      if (i > 0 && e == byAddress[i - 1].first) twice_ = true;
      else {
        if (e == me) mySlot_ = static_cast<int64_t>(entries_.size());
        entries_.push_back(e);
        score_.push_back(e->robotScore);
        power_.push_back(e->robotPower);
        still_.push_back(e->isPlayer);
      }
      slot_[byAddress[i].second] = static_cast<uint32_t>(entries_.size() - 1);
    }
    from_.resize(n);
    std::iota(from_.begin(), from_.end(), 0u);
  }

  // One drift, as Arena_UpdateRobot describes it, then the ladder ranked anew.
  // The draws come first, in the robots' order, then the changes of every
  // robot, then their rounding and sums: each step a loop of its own, without
  // waiting on the one before for every robot.
  void Drift(const ArenaRobotData& me) {
    const int32_t myScore = mySlot_ >= 0 ? score_[mySlot_] : me.robotScore;
    const int32_t myPower = mySlot_ >= 0 ? power_[mySlot_] : me.robotPower;
    const Arena_AiStage_PropertyBase& stage = ArenaScore::StageRow(myScore);
    const float P = static_cast<float>(myScore);
    const float W = static_cast<float>(myPower == 0 ? kNoPower : myPower);
    const float scoreCoef = stage.RefreshByCoef, powerCoef = stage.RefreshByPowerCoef;
    bool zeroDivisor = false;
    Clamps clamps;
    // The draws come from a copy in registers, put back before anything else
    // can draw.
    engine::Random& global = engine::Random::Global();
    engine::Random rng = global;
    if (twice_) {
      // An entry held twice drifts again from its first change: one robot at a time.
      for (const uint32_t s : slot_) {
        if (still_[s]) continue;
        const float u = ArenaScore::DrawClosed(stage.RefreshByFloat, rng);
        const float v = ArenaScore::DrawClosed(stage.RefreshByPowerFloat, rng);
        const float R = static_cast<float>(score_[s]), V = static_cast<float>(power_[s]);
        if (P == 0) zeroDivisor = true;
        else score_[s] = clamps.Add(score_[s], clamps.Nearest(ScorePull(u, R, P, scoreCoef)));
        if (V == 0) zeroDivisor = true;
        else power_[s] = clamps.Add(power_[s], clamps.Nearest(PowerGain(v, V, W, powerCoef)));
      }
    } else {
      // The drifting places, and room for whole groups of four.
      moving_.resize(slot_.size());
      size_t m = 0;
      for (const uint32_t s : slot_)
        if (!still_[s]) moving_[m++] = s;
      const size_t padded = (m + 3) / 4 * 4;
      u_.resize(m);
      v_.resize(m);
      for (std::vector<float>* x : {&scoreX_, &powerX_}) x->assign(padded, 0.0f);
      for (std::vector<int32_t>* x : {&scoreStep_, &powerStep_, &scoreRounded_, &powerRounded_}) x->resize(padded);
      // The lists by plain pointers: the rare calls that log cannot move them.
      const uint32_t* moving = moving_.data();
      float *u = u_.data(), *v = v_.data(), *scoreX = scoreX_.data(), *powerX = powerX_.data();
      int32_t *score = score_.data(), *power = power_.data();
      for (size_t k = 0; k < m; ++k) {
        u[k] = ArenaScore::DrawClosed(stage.RefreshByFloat, rng);
        v[k] = ArenaScore::DrawClosed(stage.RefreshByPowerFloat, rng);
      }
      for (size_t k = 0; k < m; ++k) {
        scoreX[k] = ScorePull(u[k], static_cast<float>(score[moving[k]]), P, scoreCoef);
        powerX[k] = PowerGain(v[k], static_cast<float>(power[moving[k]]), W, powerCoef);
      }
      for (size_t k = 0; k < padded; k += 4) {
        NearestFour(scoreX + k, scoreStep_.data() + k, scoreRounded_.data() + k);
        NearestFour(powerX + k, powerStep_.data() + k, powerRounded_.data() + k);
      }
      const int32_t *scoreStep = scoreStep_.data(), *powerStep = powerStep_.data();
      const int32_t *scoreRounded = scoreRounded_.data(), *powerRounded = powerRounded_.data();
      for (size_t k = 0; k < m; ++k) {
        const uint32_t s = moving[k];
        // A change NearestFour left goes the whole way, clamped or logged.
        if (P == 0) zeroDivisor = true;
        else score[s] = clamps.Add(score[s], scoreRounded[k] ? scoreStep[k] : clamps.Nearest(scoreX[k]));
        if (power[s] == 0) zeroDivisor = true;
        else power[s] = clamps.Add(power[s], powerRounded[k] ? powerStep[k] : clamps.Nearest(powerX[k]));
      }
    }
    global = rng;
    clamps.LogOnce();
    if (zeroDivisor) engine::Log::Error(kZeroDivisor);
    Rank();
  }

  // The numbers of the saved entries, changed since the last Store.
  void Reload() {
    for (size_t s = 0; s < entries_.size(); ++s) {
      score_[s] = entries_[s]->robotScore;
      power_[s] = entries_[s]->robotPower;
    }
  }

  // The saved entries take the numbers, the order and the places.
  void Store() {
    for (size_t s = 0; s < entries_.size(); ++s) {
      entries_[s]->robotScore = score_[s];
      entries_[s]->robotPower = power_[s];
    }
    ladder_.Rearrange(from_, ranks_);
    for (size_t i = 0; i < ladder_.size(); ++i) ladder_[i]->robotLevel = static_cast<int32_t>(i) + 1;
    std::iota(from_.begin(), from_.end(), 0u);
    ranks_ = 0;
  }

 private:
  // As ArenaRankData::RankLadder orders: by score, highest first, ties in
  // their order.
  void Rank() {
    const size_t n = slot_.size();
    keys_.resize(n);
    for (size_t i = 0; i < n; ++i)
      keys_[i] = uint64_t{static_cast<uint32_t>(int64_t{INT32_MAX} - score_[slot_[i]])} << 32 | i;
    SortNearlyInOrder(keys_);
    ranked_.resize(n);
    rankedFrom_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      const uint32_t at = static_cast<uint32_t>(keys_[i]);
      ranked_[i] = slot_[at];
      rankedFrom_[i] = from_[at];
    }
    slot_.swap(ranked_);
    from_.swap(rankedFrom_);
    ++ranks_;
  }

  // The change of a robot's score R toward the player's P, and of its power V
  // by the player's W, before rounding.
  static float ScorePull(float u, float R, float P, float coef) { return (u + 1) * (1 - (R / P - 1)) * coef; }
  static float PowerGain(float v, float V, float W, float coef) { return (v + 1) * (1 / (V / W)) * W * coef; }

  NetList<Shared<ArenaRobotData>>& ladder_;
  std::vector<ArenaRobotData*> entries_;  // by slot
  std::vector<int32_t> score_, power_;    // by slot
  std::vector<uint8_t> still_;            // by slot: the player's entries do not drift
  int64_t mySlot_ = -1;                   // the player's entry, when the ladder holds it
  std::vector<uint32_t> slot_;            // by place
  std::vector<uint32_t> from_;            // by place: the position in the saved list
  std::vector<uint64_t> keys_;
  std::vector<uint32_t> ranked_, rankedFrom_;
  bool twice_ = false;  // an entry held at two places
  std::vector<uint32_t> moving_;  // the slots that drift, in ladder order
  std::vector<float> u_, v_, scoreX_, powerX_;
  std::vector<int32_t> scoreStep_, powerStep_, scoreRounded_, powerRounded_;
  int ranks_ = 0;  // rankings not yet stored
};

// An offer that is itself a ladder entry, with another entry of its id on the
// ladder, takes that one's numbers after a drift that ranks it higher, and
// drifts on from them.
bool AnOfferFollowsAnotherEntry(const ArenaRankData& arena) {
  std::vector<const ArenaRobotData*> ladder;
  for (const Shared<ArenaRobotData>& e : arena.arenaRobotDataList) ladder.push_back(e.get());
  std::sort(ladder.begin(), ladder.end());
  std::vector<int32_t> ids;  // of the offers that are entries
  for (const Shared<ArenaRobotData>& offer : arena.arenaMatchRobotIdList)
    if (offer && std::binary_search(ladder.begin(), ladder.end(), offer.get())) ids.push_back(offer->robotID);
  if (ids.empty()) return false;
  std::sort(ids.begin(), ids.end());
  std::vector<const ArenaRobotData*> withId;
  for (const Shared<ArenaRobotData>& e : arena.arenaRobotDataList)
    if (std::binary_search(ids.begin(), ids.end(), e->robotID)) withId.push_back(e.get());
  // The same entry twice is one entry.
  std::sort(withId.begin(), withId.end(), [](const ArenaRobotData* a, const ArenaRobotData* b) {
    return a->robotID != b->robotID ? a->robotID < b->robotID : a < b;
  });
  withId.erase(std::unique(withId.begin(), withId.end()), withId.end());
  for (size_t i = 1; i < withId.size(); ++i)
    if (withId[i]->robotID == withId[i - 1]->robotID) return true;
  return false;
}
}  // namespace

void ArenaLadder::Arena_UpdateRobot() { Arena_UpdateRobots(1); }

void ArenaLadder::Arena_UpdateRobots(int64_t times) {
  ArenaRankData* arena = Active();
  const ArenaRobotData* me = PlayerArenaData();
  if (!arena || !me || times <= 0) return;
  DriftLadder ladder(arena->arenaRobotDataList, me);
  // An open ladder screen shows every drift, and an offer may feed a drift
  // the next one sees; else nothing reads the ladder between two drifts.
  BattlePanel_PVP_Main* screen = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>();
  const bool eachDrift = screen || AnOfferFollowsAnotherEntry(*arena);
  for (int64_t i = 0; i < times; ++i) {
    ladder.Drift(*me);
    if (!eachDrift) continue;
    ladder.Store();
    OffersFollowTheirEntries(*arena);
    ladder.Reload();
    if (screen) screen->FlashAllItem();
  }
  if (eachDrift) return;
  ladder.Store();
  OffersFollowTheirEntries(*arena);
}

void ArenaLadder::UpdatePlayerArenaLevel() {
  ArenaRankData* arena = Active();
  if (!arena) return;
  ArenaRankData::RankLadder(arena->arenaRobotDataList);
  OffersFollowTheirEntries(*arena);
  if (BattlePanel_PVP_Main* ladder = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>()) ladder->FlashAllItem();
}

}  // namespace Korvel
