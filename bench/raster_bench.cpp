// Speed of the drawing operations on the per-tick path and of the one-time title squeeze.
// Each benchmark reports the time per target pixel written ("per_px", in seconds).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "platform/picture/raster.h"

namespace {

constexpr int kSceneWidth = 1200;
constexpr int kSceneHeight = 800;

uint32_t Next(std::mt19937& rng) {
  return static_cast<uint32_t>(rng());
}

void CountPixels(benchmark::State& state, int64_t pixelsPerIteration) {
  state.counters["per_px"] = benchmark::Counter(
      static_cast<double>(pixelsPerIteration),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

Bitmap Scene() {
  Bitmap scene(kSceneWidth, kSceneHeight);
  std::mt19937 rng(1);
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) scene.Set(x, y, Next(rng) | 0xFF000000U);
  }
  return scene;
}

// A frame picture: empty around the figure, opaque inside, a soft rim. With softOnly every
// pixel is partly transparent, as in a shadow picture.
Picture Sprite(bool softOnly) {
  Picture picture(88, 88);
  std::mt19937 rng(2);
  for (int y = 0; y < 88; ++y) {
    for (int x = 0; x < 88; ++x) {
      const int dx = x - 44;
      const int dy = y - 44;
      const int r2 = dx * dx + dy * dy;
      uint32_t alpha = r2 < 900 ? 255U : r2 < 1300 ? 1U + Next(rng) % 254U : 0U;
      if (softOnly) alpha = 1U + Next(rng) % 254U;
      picture.Set(x, y, (alpha << 24U) | (Next(rng) & 0x00FFFFFFU));
    }
  }
  return picture;
}

void BM_DrawPicture88(benchmark::State& state) {
  Bitmap scene = Scene();
  const Picture sprite = Sprite(state.range(0) != 0);
  for (auto _ : state) {
    DrawPicture(scene, 501, 303, sprite);
    benchmark::DoNotOptimize(scene.Data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t{88} * 88);
}
BENCHMARK(BM_DrawPicture88)->ArgName("soft_only")->Arg(0)->Arg(1);

void BM_CopyRectSceneSameSize(benchmark::State& state) {
  const Bitmap frame = Scene();
  Bitmap screen(kSceneWidth, kSceneHeight);
  for (auto _ : state) {
    CopyRect(screen, screen.Bounds(), frame, frame.Bounds());
    benchmark::DoNotOptimize(screen.Data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t{kSceneWidth} * kSceneHeight);
}
BENCHMARK(BM_CopyRectSceneSameSize);

void BM_DrawBitmapSceneOpaque(benchmark::State& state) {
  const Bitmap frame = Scene();
  Bitmap screen(kSceneWidth, kSceneHeight);
  for (auto _ : state) {
    DrawBitmap(screen, 0, 0, frame);
    benchmark::DoNotOptimize(screen.Data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t{kSceneWidth} * kSceneHeight);
}
BENCHMARK(BM_DrawBitmapSceneOpaque);

// The occluder patch: about half of it is key green, the rest wall.
void BM_DrawKeyedPatch(benchmark::State& state) {
  Bitmap scene = Scene();
  Bitmap picture(88, 60, KeyColor);
  FillRect(picture, {0, 25, 88, 60}, Rgb(120, 90, 60));
  const KeyedLayer patch(picture, KeyColor);
  for (auto _ : state) {
    DrawKeyedRect(scene, 501, 347, patch, patch.Bounds());
    benchmark::DoNotOptimize(scene.Data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t{88} * 60);
}
BENCHMARK(BM_DrawKeyedPatch);

// The title picture (opaque) squeezed from 1200 x 800 into a 1000 x 700 scene.
void BM_TitleSqueeze(benchmark::State& state) {
  Picture title(kSceneWidth, kSceneHeight);
  std::mt19937 rng(3);
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) title.Set(x, y, Next(rng) | 0xFF000000U);
  }
  Bitmap screen(1000, 700);
  for (auto _ : state) {
    CopyRect(screen, screen.Bounds(), title, title.Bounds());
    benchmark::DoNotOptimize(screen.Data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t{1000} * 700);
}
BENCHMARK(BM_TitleSqueeze)->Unit(benchmark::kMillisecond);

}  // namespace
