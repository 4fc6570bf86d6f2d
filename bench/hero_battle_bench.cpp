// A hero battle at the largest soldier counts: five of the player's heroes
// at the star level that leads five soldiers each, against an arena team of
// five from the last arena row (its heroes levelled to five soldiers too),
// on the packed battle scene, at speed step 3 (engine time scale 2), 60
// frames a second, until the result is reported. Reported: microseconds of
// wall time per frame and simulated fight seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/PackedGame.h"
#include "engine/Engine.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/templates/GameComponents.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/Arena_HeroBattle.h"

namespace {

using namespace Korvel;

constexpr float kFrame = 1.0f / 60;
constexpr int kStarOfFiveSoldiers = 11;
constexpr int kMaxFrames = 60 * 60 * 10;

// The scene and both sides, ready to fight; false when the content is missing.
bool SetUp() {
  engine::Runtime::Reset();
  korvel::bench::UsePackedGame(korvel::bench::DataDir("hero_battle_bench"));
  GameComponents::RegisterAll();
  AssetMgr::Ins()->Init();
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  save.data = std::make_unique<PlayerData>();
  save.data->Init();
  save.data->CurGameGuide = 6;
  save.data->battleComData->speedx2 = 3;
  save.data->battleComData->autoBattle = true;
  for (int id = 1; id <= 5; ++id) {
    save.AddHeroicRoleSave(id, 1);
    save.GetHeroicRoleSave(id)->starLv = kStarOfFiveSoldiers;
  }
  if (!FunctionMerge::LoadGameobj("HeroicCombatUI")) return false;
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  BattlePanel_PVP_BattleData kind(BattleType::B_PVP);
  mgr->OnInit(BattleType::B_PVP);
  for (int slot = 0; slot < 5; ++slot) mgr->GoIntoBattlePos(slot + 1, false, slot);
  const int last = Arena_HeroBattle_DataGetter::GetArrayLenth() - 1;
  mgr->SetEmenyBattle({4, 5, 6, 7, 8}, std::vector<Arena_HeroBattle_PropertyBase>(5, Arena_HeroBattle_DataGetter::GetDataByIndex(last)));
  return true;
}

void BM_HeroBattle(benchmark::State& state) {
  double frames = 0, wallSeconds = 0, units = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!SetUp()) {
      state.SkipWithError("the packed battle scene is missing");
      return;
    }
    units = 0;
    HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
    for (const auto& side : {std::vector<std::shared_ptr<BattleUnit>>(mgr->All_heroic.begin(), mgr->All_heroic.end()), mgr->All_Emeny})
      for (const auto& unit : side)
        if (unit) units += 1 + static_cast<double>(unit->AllAi_soldier.size());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    mgr->BeginBattle();
    engine::Time::setTimeScale(HeroicBattleMgr::timeScale[2]);
    int f = 0;
    // The fight's end, three seconds after one side falls, clears the enemy side.
    for (; f < kMaxFrames && !mgr->All_Emeny.empty(); ++f) engine::Runtime::Get().RunFrame(kFrame);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += f;
    state.PauseTiming();
    engine::Runtime::Reset();
    state.ResumeTiming();
  }
  state.counters["us_per_frame"] = frames > 0 ? wallSeconds * 1e6 / frames : 0;
  // Game time runs at the time scale: each frame is 2 / 60 s of the fight.
  state.counters["fight_s_per_wall_s"] = wallSeconds > 0 ? frames * kFrame * HeroicBattleMgr::timeScale[2] / wallSeconds : 0;
  state.counters["fight_s"] = frames * kFrame * HeroicBattleMgr::timeScale[2] / static_cast<double>(state.iterations());
  state.counters["units"] = units;
}

}  // namespace

BENCHMARK(BM_HeroBattle)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
