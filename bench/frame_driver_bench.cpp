// Cost of the frame loop itself: 10,000 active components with a trivial Update.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

struct Ticker : engine::Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_FrameDriver(benchmark::State& state) {
  engine::Runtime::Reset();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
  // Run before the timed loop, so that first-frame work stays out of the figure.
  engine::Runtime::Get().RunFrame(1.0f / 60);  // Start
  for (auto _ : state) engine::Runtime::Get().RunFrame(1.0f / 60);
  // The rate is component updates per second, and inverting it gives the time of one: 1000 frames
  // of 10000 components in 0.05 s make 5e-9 s.
  state.counters["ns_per_component_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Runtime::Reset();
}
BENCHMARK(BM_FrameDriver)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
