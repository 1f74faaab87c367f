#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/ciede2000.h"
#include "model/colour_names.h"
#include "model/estimate.h"
#include "model/mixture.h"
#include "model/vision.h"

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

// What a window pays when a view is chosen: the tables of one view.
void BM_VisionFilterBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(model::VisionFilter(model::Vision::protanopia));
}
BENCHMARK(BM_VisionFilterBuild)->Unit(benchmark::kMicrosecond);

// A picture's pixels through the view: every colour of a 64 x 64 x 64 grid.
void BM_VisionFilterPixels(benchmark::State& state) {
    const model::VisionFilter filter(model::Vision::deuteranopia);
    for (auto _ : state) {
        for (int r = 0; r < 256; r += 4) {
            for (int g = 0; g < 256; g += 4) {
                for (int b = 0; b < 256; b += 4) {
                    benchmark::DoNotOptimize(
                        filter({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                static_cast<std::uint8_t>(b)}));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 64 * 64 * 64);
}
BENCHMARK(BM_VisionFilterPixels)->Unit(benchmark::kMillisecond);

// One colour seen directly, as a label or a swatch is.
void BM_Simulate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::simulate(model::Vision::tritanopia, {255, 128, 0}));
    }
}
BENCHMARK(BM_Simulate);

void BM_ColourName(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(model::colourName({255, 128, 0}));
}
BENCHMARK(BM_ColourName)->Unit(benchmark::kMicrosecond);

void BM_ColourDifference(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::colourDifference({255, 128, 0}, {200, 100, 50}));
    }
}
BENCHMARK(BM_ColourDifference);

}  // namespace

BENCHMARK_MAIN();
