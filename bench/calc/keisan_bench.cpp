// One full calculation of the M12 hex-nut joint, from the input texts to every output text,
// and the conversions it is made of.

#include <benchmark/benchmark.h>

#include "calc/conversions.h"
#include "calc/keisan.h"
#include "calc/size_table.h"

namespace {

void BM_KeisanM12HexNut(benchmark::State& run) {
  calc::CalculationState state;
  state.NATTO = calc::kHexNut;
  calc::SUNPOU("5", state);
  const calc::KeisanInputs inputs{"10", "12", "", "2", "2.5", "1", "3", "5"};
  for (auto _ : run) {
    benchmark::DoNotOptimize(calc::KEISAN(inputs, state));
  }
}
BENCHMARK(BM_KeisanM12HexNut);

// Decimal plates and washers, as in most bolt lists: the sums carry representation error and
// their texts are rounded to 15 digits.
void BM_KeisanM8CapNutDecimals(benchmark::State& run) {
  calc::CalculationState state;
  state.NATTO = calc::kCapNut;
  calc::SUNPOU("3", state);
  const calc::KeisanInputs inputs{"1.6", "2.3", "3.2", "2", "1.6", "1", "2", "3"};
  for (auto _ : run) {
    benchmark::DoNotOptimize(calc::KEISAN(inputs, state));
  }
}
BENCHMARK(BM_KeisanM8CapNutDecimals);

void BM_LeadingNumber(benchmark::State& run) {
  for (auto _ : run) benchmark::DoNotOptimize(calc::LeadingNumber("12.5mm"));
}
BENCHMARK(BM_LeadingNumber);

void BM_StrictNumber(benchmark::State& run) {
  for (auto _ : run) benchmark::DoNotOptimize(calc::StrictNumber(" 2.5 "));
}
BENCHMARK(BM_StrictNumber);

// As a Japanese input method types a plate: the text is folded to ASCII first.
void BM_LeadingNumberFullWidth(benchmark::State& run) {
  for (auto _ : run) benchmark::DoNotOptimize(calc::LeadingNumber("１２．５"));
}
BENCHMARK(BM_LeadingNumberFullWidth);

void BM_NumberText(benchmark::State& run) {
  const double value = 3 * 0.7 + 3.2;
  for (auto _ : run) benchmark::DoNotOptimize(calc::NumberText(value));
}
BENCHMARK(BM_NumberText);

void BM_NumberTextWhole(benchmark::State& run) {
  const double value = 45;
  for (auto _ : run) benchmark::DoNotOptimize(calc::NumberText(value));
}
BENCHMARK(BM_NumberTextWhole);

}  // namespace
