// The arena's catch-up after days away: the offline check on the packed
// sheets' ladder of a thousand robots, with the packed ArenaBotResets drifts
// a day, after 1, 7 and 30 days, and after 20000 days (a stamp of long ago,
// where the catch-up stops at a year). Reported: the time of one catch-up,
// the drifts it runs by the rule (days, at most 365, x ArenaBotResets) and
// the ArenaBotResets of the packed constants.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/PackedGame.h"
#include "engine/Engine.h"
#include "game/battle/arena/ArenaLadder.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace {

using namespace Korvel;

// 10 June 2026, 15:00.
const engine::WallClock::TimePoint kNow =
    std::chrono::sys_days{std::chrono::year{2026} / 6 / 10} + std::chrono::hours{15};

void BM_ArenaOfflineCatchUp(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  engine::Runtime::Reset();
  korvel::bench::UsePackedGame(korvel::bench::DataDir("arena_offline_bench"));
  engine::WallClock::UseFixed(kNow);
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  save.data = std::make_unique<PlayerData>();
  save.data->Init();
  ArenaLadder::OnArenaRankSystemActive();
  ArenaRankData& arena = *save.data->arenaRankData;
  const int resets = Const_DataGetter::Data().ArenaBotResets;
  for (auto _ : state) {
    state.PauseTiming();
    arena.lastOfflineTime = NetDateTime::FromTimePoint(kNow - std::chrono::hours{24 * days});
    arena.robotUpdateCount = 0;
    state.ResumeTiming();
    SaveMgr::Ins()->CaculatRankSystemOffline();
  }
  state.counters["drifts"] = static_cast<double>(std::min(days, 365)) * resets;
  state.counters["ArenaBotResets"] = resets;
  state.counters["ladder"] = arena.arenaRobotDataList.Count();
  engine::WallClock::UseSystem();
  engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_ArenaOfflineCatchUp)->Arg(1)->Arg(7)->Arg(30)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
