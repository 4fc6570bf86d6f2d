// Amount text and the fixed-point multiplication on amounts of 10^6, 10^30 and 10^60.
#include <benchmark/benchmark.h>

#include "game/core/global/GlobalFunction.h"

namespace {

Korvel::BigInt Amount(int64_t exponent) {
  Korvel::BigInt v;
  mpz_ui_pow_ui(v.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return v * 3 + 12345;  // not a round power, so every digit is in play
}

void BM_NumberExtension(benchmark::State& state) {
  const Korvel::BigInt amount = Amount(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Korvel::GlobalFunction::NumberExtension(amount));
}
BENCHMARK(BM_NumberExtension)->Arg(6)->Arg(30)->Arg(60);

void BM_Multiplication(benchmark::State& state) {
  const Korvel::BigInt amount = Amount(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Korvel::GlobalFunction::Multiplication(amount, 1.35f));
}
BENCHMARK(BM_Multiplication)->Arg(6)->Arg(30)->Arg(60);

}  // namespace
