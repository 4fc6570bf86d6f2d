// The customer generator, the routes and the queues of chapter 1 with every
// room owned and the customer flow at its top level, for 10 simulated
// minutes at 60 frames a second, on the packed content. Reported:
// simulated seconds per wall second. Arg 0: the top flow level; arg 1: the
// same with the strongest customer speed-up running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/PackedGame.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"
#include "game/battle/BattleSystem.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/tables/sheets/CustomerCome.h"
#include "game/tables/sheets/CustomerComeAds.h"

namespace {

using namespace Korvel;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
constexpr int kSimulatedSeconds = 600;

// A fresh world on the packed game, as the phone would hold it at a chapter start.
bool BuildTown(bool speedUp) {
  engine::Runtime::Reset();
  static const fs::path data = korvel::bench::DataDir("town_bench");
  fs::create_directories(data);
  korvel::bench::UsePackedGame(data);
  AssetMgr::Ins()->Init();
  PoolMgr::Ins()->Init();

  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  save.data = std::make_unique<PlayerData>();
  save.data->Init();
  save.data->CurGameGuide = 6;
  for (int id = 1; id <= 8; ++id) save.UnlockRoom(id);
  GameSceneLevel* level = save.GetGameSceneLevelSave();
  level->Level = BattleSystem::maxGameLevel;
  for (int i = 0; i < level->bossBox.Length(); ++i) level->bossBox[static_cast<size_t>(i)] = true;
  save.GetCustomerFlowSave()->lv = CustomerCome_DataGetter::GetArrayLenth();
  if (speedUp) {
    int strongest = 1;
    const auto& ads = CustomerComeAds_DataGetter::GetArray();
    for (size_t i = 0; i < ads.size(); ++i)
      if (ads[i].ComeEffect > ads[static_cast<size_t>(strongest - 1)].ComeEffect) strongest = static_cast<int>(i) + 1;
    save.AddSpeedEvent(strongest);
  }

  auto scene = engine::Resources::Load<engine::Template>("Scenes/Chapter_1");
  if (!scene || !scene->Instantiate()) return false;
  if (!FunctionMerge::LoadGameobj("AiPath_1") || !FunctionMerge::LoadGameobj("MonsterPath_1")) return false;
  RouteController::Ins()->OnInit();
  RoomMgrController::Ins()->OnInit();
  BattleSystem::Ins()->OnInit();
  AIEngine::Ins()->OnInit();
  return AIEngine::Ins()->CreateAi;
}

void BM_TownRoutes(benchmark::State& state) {
  size_t liveAtEnd = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!BuildTown(state.range(0) != 0)) {
      state.SkipWithError("the packed town does not build");
      return;
    }
    state.ResumeTiming();
    engine::Runtime::Get().RunFrames(kSimulatedSeconds * 60, kFrame);
    state.PauseTiming();
    liveAtEnd = AIEngine::Ins()->allAi.size();
    engine::Runtime::Reset();
    state.ResumeTiming();
  }
  state.counters["sim_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(kSimulatedSeconds) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["customers_at_end"] = static_cast<double>(liveAtEnd);
}
BENCHMARK(BM_TownRoutes)->Arg(0)->Arg(1)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
