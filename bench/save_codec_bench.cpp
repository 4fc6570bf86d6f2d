// Encoding and decoding the late-game save (every room of two chapters, 37
// heroes, the 1001-entry arena ladder, 50 reviews per chapter), the work a
// save does on the main thread and a load does at start-up.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "game/save/graph/PlayerDataStream.h"

namespace {

std::string LateGameBytes() {
  std::ifstream f(std::string(KORVEL_TEST_DATA_DIR) + "/save-corpus/seeds/late.data", std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void BM_EncodeLateGameSave(benchmark::State& state) {
  std::string bytes = LateGameBytes();
  Korvel::PlayerDataRead save = Korvel::DecodePlayerData(bytes);
  if (!save.data) {
    state.SkipWithError("late.data does not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Korvel::EncodePlayerData(*save.data));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodeLateGameSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeLateGameSave(benchmark::State& state) {
  std::string bytes = LateGameBytes();
  for (auto _ : state) {
    Korvel::PlayerDataRead save = Korvel::DecodePlayerData(bytes);
    if (!save.data) {
      state.SkipWithError("late.data does not load");
      return;
    }
    benchmark::DoNotOptimize(save.data);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeLateGameSave)->Unit(benchmark::kMicrosecond);

}  // namespace
