// Start-up cost of entering all embedded pictures into a fresh image store.
#include <benchmark/benchmark.h>

#include <memory>

#include "assets/register_images.h"
#include "platform/png/image_store.h"

static void BM_RegisterImages(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<ImageStore>();
    state.ResumeTiming();
    RegisterImages(*store);
    benchmark::DoNotOptimize(store->Size());
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RegisterImages)->Unit(benchmark::kMicrosecond);
