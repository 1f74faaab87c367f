#include <benchmark/benchmark.h>

#include <cstdint>

#include "challenges/hint.h"
#include "challenges/ink_index.h"

namespace {

// Once, when a set with the inks is read.
void BM_InkIndexBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(challenges::InkIndex());
}
BENCHMARK(BM_InkIndexBuild)->Unit(benchmark::kMillisecond);

// One colour of a teacher's file: every grey, reachable or not.
void BM_InkIndexLookup(benchmark::State& state) {
    const challenges::InkIndex index;
    for (auto _ : state) {
        for (int v = 0; v < 256; ++v) {
            const auto u = static_cast<std::uint8_t>(v);
            benchmark::DoNotOptimize(index.amounts({u, u, u}));
        }
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_InkIndexLookup);

// After the keys stop: the best move of one bar, 3 x 256 colours measured.
void BM_HintLights(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            challenges::hint(challenges::Experiment::lights, {255, 128, 0}, {40, 200, 90}));
    }
}
BENCHMARK(BM_HintLights)->Unit(benchmark::kMicrosecond);

// The same for the inks, 3 x 101 mixtures.
void BM_HintInks(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            challenges::hint(challenges::Experiment::inks, {255, 36, 0}, {40, 20, 90}));
    }
}
BENCHMARK(BM_HintInks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
