// Load steps 2 to 5 over the embedded art, next to the same pictures decoded one after
// another by the PNG decoder alone: what decoding on every core gains.
//
// Run: load_steps_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "assets/Quenbry_Action.h"
#include "assets/register_images.h"
#include "platform/png/image_store.h"
#include "platform/png/png_decoder.h"
#include "platform/system/parallel_for.h"
#include "tests/support/synthetic_art.h"

namespace {

uint64_t Fingerprint(int width, int height, auto pixelAt) {
  uint64_t hash = 1469598103934665603ULL ^ static_cast<uint64_t>(width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) hash = (hash ^ pixelAt(x, y)) * 1099511628211ULL;
  }
  return hash;
}

// The visible pixels of a picture, as a sprite keeps them.
uint64_t Fingerprint(const SpritePicture& picture) {
  return Fingerprint(picture.Width(), picture.Height(),
                     [&](int x, int y) { return picture.At(x, y); });
}
// The distinct files the load steps decode: every stored character frame whose picture
// landed in a slot, and the room pictures (all loaded but one small shadow).
const std::vector<std::span<const uint8_t>>& LoadedFiles() {
  static const std::vector<std::span<const uint8_t>> files = [] {
    RegisterImages();
    test_art::LoadActionsAndPictures();
    std::set<uint64_t> loaded;
    for (const auto& action : gAction) {
      for (const auto& row : action->Frames) {
        for (const auto& slot : row) {
          if (!slot->Empty()) loaded.insert(Fingerprint(*slot));
        }
      }
    }
    std::vector<std::span<const uint8_t>> chosen;
    std::set<const uint8_t*> seen;
    for (const auto& name : TheImageStore().Names()) {
      const auto value = TheImageStore().Find(name)->value;
      if (!seen.insert(value.data()).second || name == "title_start_1") continue;
      Picture picture;
      DecodePng(value, picture);
      const bool sprite = picture.Width() == 88 && picture.Height() == 88;
      if (!sprite || loaded.contains(Fingerprint(SpritePicture(picture)))) chosen.push_back(value);
    }
    return chosen;
  }();
  return files;
}

void DecodeOneByOne(benchmark::State& state) {
  const auto& files = LoadedFiles();
  Picture picture;
  for (auto _ : state) {
    for (const auto& file : files) DecodePng(file, picture);
    benchmark::DoNotOptimize(picture.Data());
  }
  state.counters["files"] = static_cast<double>(files.size());
}

// Argument: the thread limit (0: every core).
void LoadSteps(benchmark::State& state) {
  LoadedFiles();
  SetParallelThreadLimit(static_cast<unsigned>(state.range(0)));
  for (auto _ : state) test_art::LoadActionsAndPictures();
  SetParallelThreadLimit(kOneThreadPerCore);
}

}  // namespace

BENCHMARK(DecodeOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadSteps)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
