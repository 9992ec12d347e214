// The core's costs per run and per tick: building the room, one game tick with eleven
// characters, the whole-scene copy to the screen, and loading the frames (steps 2..5).
// Art is synthetic (sprite-like pictures of the catalogue's sizes) except where the
// embedded pictures are named.
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/game_reset.h"
#include "app/load_steps.h"
#include "app/room.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "app/tick.h"
#include "assets/Quenbry_Action.h"
#include "assets/catalogue.h"
#include "assets/register_images.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/picture/raster.h"
#include "platform/png/image_store.h"
#include "platform/png/png_decoder.h"
#include "platform/system/random.h"
#include "tests/support/synthetic_art.h"

namespace {

struct NoScreen : TickOutput {
  void ShowFrame(const Bitmap&, std::span<const Rect>) override {}
  void ShowDiagnostic(const std::string&) override {}
};

// The game at program start, with the embedded pictures or sprite-like synthetic ones.
void ResetWithArt(bool embedded) {
  ResetGame();
  if (embedded) {
    RegisterImages();
  } else {
    test_art::RegisterAll(TheImageStore(), {}, test_art::FrameMarks::Sprites);
  }
}

void LoadGame(uint64_t seed, bool embedded) {
  ResetWithArt(embedded);
  test_art::LoadGame(seed, 1920, 1080);
}

void BM_SetFloorMatrix(benchmark::State& state) {
  ResetGame();
  SizeRoomToScreen(1920, 1080);
  const bool paint = state.range(0) != 0;
  if (paint) {
    CreateFrameLayers();
    test_art::InstallRoomPictures();
  }
  uint64_t seed = 0;
  for (auto _ : state) {
    RandomSeed(++seed);
    SetFloorMatrix();
    benchmark::DoNotOptimize(gCellPassage);
  }
  state.SetLabel(paint ? "walls, passages and painting" : "walls and passages only");
  ResetGame();
}
BENCHMARK(BM_SetFloorMatrix)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Every banker slot is kept active, so each tick steps 11 characters and repaints those
// of their boxes that changed: a banker whose death has ended is brought back at once. The frame is
// not copied to a screen. Items per second are game ticks per second. Arg 0: synthetic sprite-like
// art; arg 1: the program's own embedded pictures.
void BM_GameTickElevenCharacters(benchmark::State& state) {
  LoadGame(3, state.range(0) != 0);
  NoScreen screen;
  for (int slot = 1; slot <= gBankerCount; ++slot) gBankers[slot]->BankerActive = 1;
  int64_t ticks = 0;
  for (auto _ : state) {
    GameControlTimer(screen);
    ++ticks;
    for (int slot = 1; slot <= gBankerCount; ++slot) {
      if (gBankers[slot]->BankerActive == 0) gBankers[slot]->Born();
    }
  }
  state.SetItemsProcessed(ticks);
  state.counters["kills"] = static_cast<double>(gTotalKill);
  ResetGame();
}
BENCHMARK(BM_GameTickElevenCharacters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The two kinds of tick apart, with the embedded art: those on which the animations
// advance (nearly every box is repainted) and those between them (only boxes whose
// characters start or end something). Arg 1: the advancing ticks; arg 0: the others.
void BM_GameTickByHalf(benchmark::State& state) {
  LoadGame(3, true);
  NoScreen screen;
  const uint8_t timedHalf = state.range(0) != 0 ? 1 : 0;
  for (int slot = 1; slot <= gBankerCount; ++slot) gBankers[slot]->BankerActive = 1;
  for (auto _ : state) {
    for (int tick = 0; tick < 2; ++tick) {
      // The tick flips gHalfTick first: it advances when the flag was 0 before it.
      const bool timed = (gHalfTick == 0 ? 1 : 0) == timedHalf;
      const auto start = std::chrono::steady_clock::now();
      GameControlTimer(screen);
      if (timed) {
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      }
      for (int slot = 1; slot <= gBankerCount; ++slot) {
        if (gBankers[slot]->BankerActive == 0) gBankers[slot]->Born();
      }
    }
  }
  state.SetLabel(timedHalf != 0 ? "advancing ticks" : "ticks between");
  ResetGame();
}
BENCHMARK(BM_GameTickByHalf)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tick's last step: the whole frame buffer onto the visible picture.
void BM_FullSceneCopy(benchmark::State& state) {
  Bitmap frame(1200, 800, Rgb(10, 20, 30)), screen(1200, 800);
  for (auto _ : state) {
    CopyRect(screen, {0, 0, 1200, 800}, frame, {0, 0, 1200, 800});
    benchmark::DoNotOptimize(screen.Data());
  }
  state.SetBytesProcessed(state.iterations() * 1200 * 800 * 4);
}
BENCHMARK(BM_FullSceneCopy)->Unit(benchmark::kMicrosecond);

// Arg 0: synthetic sprite-like art; arg 1: the program's own embedded pictures.
void BM_LoadSteps2To5(benchmark::State& state) {
  const bool embedded = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetWithArt(embedded);
    StartLoadStep();
    state.ResumeTiming();
    for (int step = 2; step <= 5; ++step) StartLoadStep();
  }
  state.SetLabel(embedded ? "3,110 slots and pictures, embedded art"
                          : "3,110 slots and pictures, synthetic art");
  ResetGame();
}
BENCHMARK(BM_LoadSteps2To5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The decoder alone on the pictures that load steps 2..5 decode from the embedded art:
// every catalogued picture but the title, each distinct file once (the loader decodes a
// repeated picture once and shares it). The yardstick for BM_LoadSteps2To5/1.
void BM_DecodeSamePicturesAlone(benchmark::State& state) {
  ResetWithArt(true);
  std::set<const uint8_t*> seen;
  std::vector<std::span<const uint8_t>> files;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.kind == PictureKind::kTitle) continue;
    const ImageStore::Entry* stored = TheImageStore().Find(entry.name);
    if (seen.insert(stored->value.data()).second) files.push_back(stored->value);
  }
  for (auto _ : state) {
    for (const auto& file : files) {
      Picture picture;
      DecodePng(file, picture);
      benchmark::DoNotOptimize(picture.Data());
    }
  }
  state.SetLabel(std::to_string(files.size()) + " distinct pictures, decoder only");
  ResetGame();
}
BENCHMARK(BM_DecodeSamePicturesAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
