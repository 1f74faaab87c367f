#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/estimate.h"
#include "model/mixture.h"

namespace {

// Each benchmark walks every input the bars can give, so one iteration is one full sweep.

void BM_MezclaAllMixtures(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int16_t c = 0; c <= 100; ++c) {
            for (std::int16_t y = 0; y <= 100; ++y) {
                for (std::int16_t m = 0; m <= 100; ++m) {
                    benchmark::DoNotOptimize(model::mezcla(c, y, m));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 101 * 101 * 101);
}
BENCHMARK(BM_MezclaAllMixtures)->Unit(benchmark::kMillisecond);

void BM_NivelAllMixtures(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int16_t c = 0; c <= 100; ++c) {
            for (std::int16_t y = 0; y <= 100; ++y) {
                for (std::int16_t m = 0; m <= 100; ++m) {
                    benchmark::DoNotOptimize(model::nivel(c, y, m));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 101 * 101 * 101);
}
BENCHMARK(BM_NivelAllMixtures)->Unit(benchmark::kMillisecond);

// Every share a label can show: an amount v and a total from v up to v plus two full bars.
void BM_CuotaAllShares(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int16_t v = 0; v <= 100; ++v) {
            for (int total = v; total <= v + 200; ++total) {
                benchmark::DoNotOptimize(model::cuota(v, static_cast<std::int16_t>(total), ','));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 101 * 201);
}
BENCHMARK(BM_CuotaAllShares)->Unit(benchmark::kMillisecond);

void BM_EstimartintasAllColours(benchmark::State& state) {
    for (auto _ : state) {
        for (int r = 0; r <= 255; ++r) {
            for (int g = 0; g <= 255; ++g) {
                for (int b = 0; b <= 255; ++b) {
                    benchmark::DoNotOptimize(model::estimartintas(r, g, b));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256 * 256);
}
BENCHMARK(BM_EstimartintasAllColours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
