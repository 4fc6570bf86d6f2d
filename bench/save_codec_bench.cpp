// Encoding and decoding our three save fixtures (a fresh game, a mid game and
// the late game: every room of two chapters, 37 heroes, the 1001-entry arena
// ladder), the work a save does on the main thread and a load does at
// start-up, beside .NET's own binary formatter on the same files: Mono runs
// it once per process over the interop test's saved classes, and each of our
// benchmarks reports Mono's time and how many times faster ours is
// (`x_mono`). Without mcs and mono the Mono columns are left out. The
// AsGraph benchmarks time the reference path through the whole object graph.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/save/graph/PlayerDataStream.h"

namespace {

const char* const kSaves[] = {"fresh.data", "mid.data", "late.data"};

std::string SavePath(const std::string& name) { return std::string(KORVEL_TEST_DATA_DIR) + "/save-corpus/seeds/" + name; }

std::string SaveBytes(const std::string& name) {
  std::ifstream f(SavePath(name), std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string Shell(const std::string& cmd, int& exitCode) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) {
    exitCode = -1;
    return out;
  }
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int status = pclose(p);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

struct MonoTimes {
  double decodeUs = 0;
  double encodeUs = 0;
};

// Mono's microseconds per decode and encode of each save, measured once.
const std::map<std::string, MonoTimes>& Mono() {
  static const std::map<std::string, MonoTimes> times = [] {
    std::map<std::string, MonoTimes> t;
    int rc = 0;
    Shell("command -v mcs && command -v mono", rc);
    if (rc != 0) return t;
    char dirTemplate[] = "/tmp/korvel-mono-bench-XXXXXX";
    if (!mkdtemp(dirTemplate)) return t;
    const std::filesystem::path dir = dirTemplate;
    // Named Korvel, as the library record of our saves says.
    const std::string exe = (dir / "Korvel.exe").string();
    const std::string source = KORVEL_SOURCE_DIR;
    Shell("mcs -nologo -out:" + exe + " -main:SaveCodecTimer -r:System.Numerics.dll " + source +
              "/tests/data/interop/SaveClasses.cs " + source + "/bench/mono/SaveCodecTimer.cs",
          rc);
    if (rc == 0) {
      std::string args;
      for (const char* name : kSaves) args += " " + SavePath(name);
      std::istringstream lines(Shell("mono " + exe + args, rc));
      std::string name;
      MonoTimes m;
      while (rc == 0 && lines >> name >> m.decodeUs >> m.encodeUs) t[name] = m;
    }
    std::filesystem::remove_all(dir);
    return t;
  }();
  return times;
}

// Sets our mean time per call and, where Mono ran, its time and the ratio.
void Report(benchmark::State& state, const std::string& name, double oursSeconds, size_t fileBytes, bool encoding) {
  const double oursUs = oursSeconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["file_bytes"] = static_cast<double>(fileBytes);
  state.counters["ours_us"] = oursUs;
  auto it = Mono().find(name);
  if (it == Mono().end()) return;
  const double monoUs = encoding ? it->second.encodeUs : it->second.decodeUs;
  state.counters["mono_us"] = monoUs;
  state.counters["x_mono"] = monoUs / oursUs;
}

// The game's direct codec; AsGraph, the reference path through the whole
// object graph as values, for comparison in the same run.
template <std::string (*Encode)(const Korvel::PlayerData&)>
void EncodeSave(benchmark::State& state) {
  const std::string name = kSaves[state.range(0)];
  state.SetLabel(name);
  const std::string bytes = SaveBytes(name);
  Korvel::PlayerDataRead save = Korvel::DecodePlayerData(bytes);
  if (!save.data) {
    state.SkipWithError((name + " does not load").c_str());
    return;
  }
  Mono();  // measured before our clock starts
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Encode(*save.data));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Report(state, name, seconds, bytes.size(), true);
}
void BM_EncodeSave(benchmark::State& state) { EncodeSave<Korvel::EncodePlayerData>(state); }
void BM_EncodeSaveAsGraph(benchmark::State& state) { EncodeSave<Korvel::EncodePlayerDataAsGraph>(state); }
BENCHMARK(BM_EncodeSave)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeSaveAsGraph)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

template <Korvel::PlayerDataRead (*Decode)(std::string_view)>
void DecodeSave(benchmark::State& state) {
  const std::string name = kSaves[state.range(0)];
  state.SetLabel(name);
  const std::string bytes = SaveBytes(name);
  Mono();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Korvel::PlayerDataRead save = Decode(bytes);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!save.data) {
      state.SkipWithError((name + " does not load").c_str());
      return;
    }
    benchmark::DoNotOptimize(save.data);
  }
  Report(state, name, seconds, bytes.size(), false);
}
void BM_DecodeSave(benchmark::State& state) { DecodeSave<Korvel::DecodePlayerData>(state); }
void BM_DecodeSaveAsGraph(benchmark::State& state) { DecodeSave<Korvel::DecodePlayerDataAsGraph>(state); }
BENCHMARK(BM_DecodeSave)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeSaveAsGraph)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
