// The resource-gain effect under load, on the packed content: waves of ten
// overlapping bursts (150 flying icons with their popups), one burst a
// frame, while the top bar's three counters roll values above 10^15.
// One iteration is one frame, so the time column is microseconds per frame;
// also reported: the pooled objects after the first
// burst, after the first wave and at the end (the pools must not grow after
// the first wave).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/PackedGame.h"
#include "engine/Engine.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/ui/UIMgrLoader.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/TopDataPanel.h"

namespace {

using namespace Korvel;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
constexpr int kBurstsPerWave = 10;
constexpr int kWaveFrames = 120;  // a burst's icons are home within 1.45 s

BigInt Huge(int step) {
  BigInt v;
  mpz_ui_pow_ui(v.get_mpz_t(), 10, 15);
  return v * (3 + step % 5) + step * 12345;
}

size_t PooledObjects() {
  size_t n = 0;
  for (const auto& [name, pool] : PoolMgr::Ins()->poolItemDic) n += pool.spwanedList.size() + pool.dispawnedQue.size();
  return n;
}

GetResEffPanel* Start() {
  engine::Runtime::Reset();
  static const fs::path data = korvel::bench::DataDir("res_gain_bench");
  fs::create_directories(data);
  korvel::bench::UsePackedGame(data);
  AssetMgr::Ins()->Init();
  PoolMgr::Ins()->Init();
  UIMgrLoader::Init();
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  save.data = std::make_unique<PlayerData>();
  save.data->Init();
  save.data->CurGameGuide = 6;
  FunctionMerge::ShowUI<TopDataPanel>();
  FunctionMerge::ShowUI<HomeScreenPanel>();
  return FunctionMerge::ShowUI<GetResEffPanel>();
}

void BM_ResGainBursts(benchmark::State& state) {
  GetResEffPanel* panel = Start();
  TopDataPanel* bar = FunctionMerge::GetUI<TopDataPanel>();
  if (!panel || !bar || !bar->_GoldCount_Text || !bar->_jewelCount_Text || !bar->_starCount_Text) {
    state.SkipWithError("the packed screens do not open");
    return;
  }
  ContentVariantEngine* counters[] = {bar->_GoldCount_Text.get(), bar->_jewelCount_Text.get(),
                                      bar->_starCount_Text.get()};
  int frame = 0;
  size_t afterFirst = 0, afterWave = 0;
  for (auto _ : state) {
    const int inWave = frame % kWaveFrames;
    if (inWave < kBurstsPerWave) {
      panel->SetEffShow(1 + inWave % 3, Huge(frame));
      counters[inWave % 3]->ChangeTo(Huge(frame + 1), Huge(frame + 7));
    }
    engine::Runtime::Get().RunFrame(kFrame);
    if (frame == 0) afterFirst = PooledObjects();
    if (frame == kWaveFrames - 1) afterWave = PooledObjects();
    ++frame;
  }
  state.counters["pooled_after_first_burst"] = static_cast<double>(afterFirst);
  state.counters["pooled_after_first_wave"] = static_cast<double>(afterWave);
  state.counters["pooled_at_end"] = static_cast<double>(PooledObjects());
  state.counters["waves"] = static_cast<double>(frame / kWaveFrames);
  engine::Runtime::Reset();
}
BENCHMARK(BM_ResGainBursts)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
