// The running town as the headless game plays it: booted from the first
// scene through the loading screen into chapter 1, from a saved game with
// every room open and its shelves full, the customer flow at its top level,
// six forgers per room and every timberjack crew hired, a tap every minute
// keeping it awake. Timed: 5 simulated minutes at 60 frames a second.
// Reported: simulated seconds per wall second, the instructions per simulated
// frame (where the processor counts them; else scripts/bench --instructions
// counts them under callgrind), the allocations per frame and the frames that
// allocate at all, the process's peak resident memory, and the sales and
// turn-aways of the last run. The combat run sends
// sturdy warriors from the last room to the final arena, plays untimed until
// they hold both rings, then times the town with the fight going on and
// reports the rings' occupancy and the arrows and combat numbers out of their
// pools at the end. The tap run counts what a tap on open ground costs the
// frames that carry its press and release.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "bench/Instructions.h"
#include "bench/PackedGame.h"
#include "bench/support/AllocationCount.h"
#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/MapCombat.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/ctrl/TownCounts.h"
#include "game/tables/sheets/CustomerCome.h"

namespace {

using namespace Korvel;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
constexpr int kSimulatedSeconds = 300;
constexpr int kBootSeconds = 30;

const fs::path& DataDir() {
  static const fs::path data = korvel::bench::DataDir("town_bench");
  return data;
}

void UseGame() { korvel::bench::UsePackedGame(DataDir()); }

// The saved game of a town at full work, written as the game writes it.
bool WriteSave() {
  engine::Runtime::Reset();
  std::error_code ignored;  // a save still being written may race the clean-up
  fs::remove_all(DataDir(), ignored);
  fs::create_directories(DataDir());
  UseGame();
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  save.data = std::make_unique<PlayerData>();
  save.data->Init();
  save.data->CurGameGuide = 6;
  for (int id = 1; id <= 8; ++id) save.UnlockRoom(id);
  for (auto& room : *save.GetAllShopRoomData(-1)) {
    room->forgeLv = 6;
    room->waiterNum = std::max(room->waiterNum, 1);  // the first room's clerk comes with the tutorial
    if (room->waiterLv.Length() > 0) room->waiterLv[0] = std::max(room->waiterLv[0], 1);
    // Full shelves to start with, so that sales run before the forgers' first goods.
    for (int slot = 0; slot < room->goodsShelf_lv.Length(); ++slot) {
      room->goodsShelfState[static_cast<size_t>(slot)] = true;
      room->goodsShelf_lv[static_cast<size_t>(slot)] = 1;
    }
  }
  GameSceneLevel* level = save.GetGameSceneLevelSave();
  level->Level = BattleSystem::maxGameLevel;
  for (int i = 0; i < level->bossBox.Length(); ++i) level->bossBox[static_cast<size_t>(i)] = true;
  save.GetCustomerFlowSave()->lv = CustomerCome_DataGetter::GetArrayLenth();
  for (int p = 0;; ++p) {
    WarehouseSave* crew = save.GetWarehousSave(p);
    if (!crew) break;
    crew->level = 1;
    crew->Num = 6;
  }
  const bool ok = BinarySerializ::SerializeObj(PlayerDataPath::PlayerDataSavePath(), *save.data);
  engine::Runtime::Reset();
  return ok;
}

// Boots the game as korvel-headless does and plays until the town has begun.
bool Boot() {
  UseGame();
  engine::Random::SeedGlobal(1);
  engine::WallClock::UseSimulated(engine::WallClock::Clock::now());
  GameScenes::RegisterAll();
  engine::SceneManager::LoadScene(GameScenes::kFirstScene);
  for (int f = 0; f < kBootSeconds * 60; ++f) {
    engine::Runtime::Get().RunFrame(kFrame);
    const SceneChapterCol* town = SceneChapterCol::Ins();
    if (town && town->GameBegin) return AIEngine::Ins()->CreateAi;
  }
  return false;
}

// What the timed frames cost: instructions, and allocations in all and
// frames that make any.
struct FrameCost {
  korvel::bench::InstructionCount instructions;
  int64_t frames = 0;
  uint64_t allocations = 0;
  int64_t allocatingFrames = 0;

  void Report(benchmark::State& state, const char* name) {
    instructions.Report(state, name, static_cast<double>(frames), "frame");
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["frames_allocating"] = static_cast<double>(allocatingFrames);
  }
};

// A tap on the ground every minute keeps the game out of its idle mode.
void PlayMinutes(int minutes, FrameCost& cost) {
  for (int minute = 0; minute < minutes; ++minute) {
    engine::Input::Tap({2, 2});
    cost.instructions.Start();
    for (int f = 0; f < 60 * 60; ++f) {
      const uint64_t before = korvel::bench::Allocations();
      engine::Runtime::Get().RunFrame(kFrame);
      const uint64_t made = korvel::bench::Allocations() - before;
      cost.allocations += made;
      cost.allocatingFrames += made > 0;
    }
    cost.instructions.Stop();
    cost.frames += 60 * 60;
  }
}

// Each run starts from the same saved game: the game writes its save as it
// plays, and a run booted from the last one's would find its shelves sold out
// and its gold made.
bool StartRun(benchmark::State& state) {
  if (!WriteSave()) {
    state.SkipWithError("the saved game cannot be written");
    return false;
  }
  if (!Boot()) {
    state.SkipWithError("the town does not start");
    return false;
  }
  return true;
}

void BM_Town(benchmark::State& state) {
  FrameCost cost;
  int64_t served = 0, turnedAway = 0;
  size_t live = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!StartRun(state)) return;
    const TownCounts before = TownCounts::Get();
    state.ResumeTiming();
    PlayMinutes(kSimulatedSeconds / 60, cost);
    state.PauseTiming();
    served = TownCounts::Get().served - before.served;
    turnedAway = TownCounts::Get().turnedAway - before.turnedAway;
    live = AIEngine::Ins()->allAi.size();
    engine::Runtime::Reset();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["sim_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(kSimulatedSeconds) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  cost.Report(state, "BM_Town");
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["sales"] = static_cast<double>(served);
  state.counters["turned_away"] = static_cast<double>(turnedAway);
  state.counters["customers_at_end"] = static_cast<double>(live);
  std::error_code ignored;  // a save still being written may race the clean-up
  fs::remove_all(DataDir(), ignored);
}
BENCHMARK(BM_Town)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

constexpr int kFillSeconds = 600;

size_t HandedOut(const char* pool) {
  auto& pools = PoolMgr::Ins()->poolItemDic;
  auto it = pools.find(pool);
  return it == pools.end() ? 0 : it->second.spwanedList.size();
}

// Warriors from the last room sent to the fight until both rings of the
// current point are taken, with numbers that last through the run.
void FillRings() {
  MapCombat* point = BattleSystem::Ins()->battleTab.get();
  if (!point) return;
  const MonsterPos& p = point->monsterPosPath;
  for (bool melee : {true, false}) {
    const MonsterPos_AtkPos& ring = melee ? p.AtkPos_near : p.AtkPos_far;
    for (int i = ring.Occupancy(); i < ring.Capacity(); ++i) {
      AiMove_Base* ai = melee ? AIEngine::Ins()->CreateAiModel() : AIEngine::Ins()->CreateSagittary();
      if (!ai || !ai->ai_Battle) return;
      BattleInfo& numbers = ai->ai_Battle->battleInfo;
      numbers.hit = 50;
      numbers.curHp = numbers.maxHp = 1000000000;
      ai->SetRoomIndex(7);
      RoomMgrController::Ins()->ExitDoorOverEvent(ai);
    }
  }
}

// Positions held at the current point, of both rings, and their number.
std::pair<int, int> Rings() {
  const MapCombat* point = BattleSystem::Ins()->battleTab.get();
  if (!point) return {0, 0};
  const MonsterPos& p = point->monsterPosPath;
  return {p.AtkPos_near.Occupancy() + p.AtkPos_far.Occupancy(), p.AtkPos_near.Capacity() + p.AtkPos_far.Capacity()};
}

void BM_TownCombat(benchmark::State& state) {
  FrameCost cost;
  std::pair<int, int> ringsAtStart, ringsAtEnd;
  size_t arrows = 0, numbers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!StartRun(state)) return;
    FillRings();
    for (int f = 0; f < kFillSeconds * 60 && Rings().first < Rings().second; ++f) {
      if (f % 3600 == 0) engine::Input::Tap({2, 2});
      engine::Runtime::Get().RunFrame(kFrame);
    }
    ringsAtStart = Rings();
    state.ResumeTiming();
    PlayMinutes(kSimulatedSeconds / 60, cost);
    state.PauseTiming();
    ringsAtEnd = Rings();
    arrows = HandedOut("ArrowParent");
    numbers = HandedOut("CombatFloatText");
    engine::Runtime::Reset();
    state.ResumeTiming();
  }
  state.counters["sim_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(kSimulatedSeconds) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  cost.Report(state, "BM_TownCombat");
  state.counters["ring_positions"] = ringsAtStart.second;
  state.counters["held_at_start"] = ringsAtStart.first;
  state.counters["held_at_end"] = ringsAtEnd.first;
  state.counters["arrows_out_at_end"] = static_cast<double>(arrows);
  state.counters["numbers_out_at_end"] = static_cast<double>(numbers);
  std::error_code ignored;  // a save still being written may race the clean-up
  fs::remove_all(DataDir(), ignored);
}
BENCHMARK(BM_TownCombat)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

constexpr engine::Vector2 kOpenGround{360, 900};
constexpr int kTaps = 100;

// One run of the tap schedule: a minute of play, then a frame pair a second
// (counted), with a tap on open ground before each pair when tapping; a tap
// in a corner twice a minute, outside the counted frames and in both runs,
// keeps the game awake.
void PlayTaps(bool tapping, korvel::bench::InstructionCount& counted) {
  engine::Runtime::Get().RunFrames(60 * 60, kFrame);
  for (int i = 0; i < kTaps; ++i) {
    if (tapping) engine::Input::Tap(kOpenGround);
    counted.Start();
    engine::Runtime::Get().RunFrames(2, kFrame);
    counted.Stop();
    if (i % 30 == 0) engine::Input::Tap({2, 2});
    engine::Runtime::Get().RunFrames(58, kFrame);
  }
}

// A tap's cost: the frames with its press and release against the same
// frames of the same run without it.
void BM_TownTap(benchmark::State& state) {
  korvel::bench::InstructionCount with, without;
  for (auto _ : state) {
    for (bool tapping : {true, false}) {
      if (!StartRun(state)) return;
      PlayTaps(tapping, tapping ? with : without);
      engine::Runtime::Reset();
      korvel::bench::InstructionCount::Dump("BM_TownTap", kTaps, "tap", tapping ? "" : "less");
    }
  }
  with.ReportMore(state, kTaps, "tap", without);
  state.counters["taps"] = kTaps;
  std::error_code ignored;  // a save still being written may race the clean-up
  fs::remove_all(DataDir(), ignored);
}
BENCHMARK(BM_TownTap)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
