// Start-up as korvel-headless does it, in one process: a fresh world, the
// check of the packed content, the first scene with the loading screen and the entry, on to the first frame
// of the chapter's scene, from the fresh, mid-game and late-game seed saves. Reported:
// the wall time and the frames it took (the loading bar's steps are paced by
// frames, so headless they cost only those frames' work).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "game/core/boot/ContentSelfCheck.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/scene/GameScenes.h"

namespace {

using namespace Korvel;
namespace fs = std::filesystem;

const fs::path& DataDir() {
  static const fs::path data = fs::temp_directory_path() / ("korvel_startup_bench_" + std::to_string(::getpid()));
  return data;
}

bool InChapter() {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene && scene->name().rfind("Chapter_", 0) == 0;
}

void BM_StartUp(benchmark::State& state, const char* seed) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Runtime::Reset();
    fs::remove_all(DataDir());
    fs::create_directories(DataDir());
    fs::copy_file(fs::path(KORVEL_TEST_DATA_DIR) / "save-corpus" / "seeds" / seed, DataDir() / "PlayerData.data");
    engine::Log::SetEnabled(true);
    engine::Paths::SetPersistentDataPath(DataDir());
    engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
    GameConfig::SetGameSetting(nullptr);
    engine::Random::SeedGlobal(1);
    engine::WallClock::UseSimulated(engine::WallClock::Clock::now());
    state.ResumeTiming();
    if (!ContentSelfCheck::Faults().empty()) state.SkipWithError("the packed content is broken");
    GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(GameScenes::kFirstScene);
    frames = 0;
    while (frames < 60 * 60 && !InChapter()) {
      engine::Runtime::Get().RunFrame(1.0f / 60);
      ++frames;
    }
    engine::Runtime::Get().RunFrame(1.0f / 60);  // the chapter's first frame
    ++frames;
    state.PauseTiming();
    if (!InChapter()) state.SkipWithError("the chapter's scene never came");
    engine::Runtime::Reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  fs::remove_all(DataDir());
}
BENCHMARK_CAPTURE(BM_StartUp, fresh, "fresh.data")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, mid, "mid.data")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, late, "late.data")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
