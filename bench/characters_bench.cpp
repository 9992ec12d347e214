// Cost of a route search in the largest room and of one character's sprite box per tick.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/game_reset.h"
#include "app/room.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "assets/Quenbry_Action.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/picture/raster.h"
#include "platform/system/random.h"

namespace {

// A 12 x 8 room (the grid's size after ResetGame): without walls, or with walls placed
// as the room builder places them.
void BuildRoom(bool aWalls) {
  if (aWalls) PlaceWalls();
  FillPassages();
}

// Corner to opposite corner in the open room: the longest straight-and-one-turn routes.
void BM_PathfinderOpenRoomCornerToCorner(benchmark::State& state) {
  ResetGame();
  BuildRoom(false);
  for (auto _ : state) {
    Pathfinder(1, 8, 12, 1);
    benchmark::DoNotOptimize(gPathIndex);
    Pathfinder(12, 8, 1, 1);
    benchmark::DoNotOptimize(gPathIndex);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PathfinderOpenRoomCornerToCorner);

// Random trips in random walled rooms, as the protagonist's hunts would ask for them.
void BM_PathfinderWalledRoomRandomTrips(benchmark::State& state) {
  ResetGame();
  RandomSeed(5);
  BuildRoom(true);
  struct Trip {
    uint8_t sx, sy, tx, ty;
  };
  std::vector<Trip> trips;
  trips.reserve(256);
  for (int i = 0; i < 256; ++i) {
    trips.push_back({static_cast<uint8_t>(1 + Random(12)), static_cast<uint8_t>(1 + Random(8)),
                     static_cast<uint8_t>(1 + Random(12)), static_cast<uint8_t>(1 + Random(8))});
  }
  size_t next = 0;
  for (auto _ : state) {
    const Trip& t = trips[next++ % trips.size()];
    Pathfinder(t.sx, t.sy, t.tx, t.ty);
    benchmark::DoNotOptimize(gPathIndex);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathfinderWalledRoomRandomTrips);

// One character's box per tick: erase, shadow, frame and foreground patch.
void BM_SpriteBoxPerTick(benchmark::State& state) {
  ResetGame();
  BuildRoom(true);
  CreateFrameLayers();
  CreateActions();
  FillActionTable();
  Bitmap foreground(gSceneWidth, gSceneHeight, KeyColor);
  FillRect(foreground, Rect{0, 330, 1200, 345}, Rgb(220, 210, 190));  // a wall band
  gForegroundLayer = KeyedLayer(foreground, KeyColor);
  Picture frame(88, 88, 0);
  for (int y = 8; y < 88; ++y) {
    for (int x = 24; x < 64; ++x) frame.Set(x, y, Argb(x == 24 || x == 63 ? 128 : 255, 90, 60, 30));
  }
  gAction[0]->Frames[clKindAbay][1] = std::make_shared<const SpritePicture>(std::move(frame));
  gImageShadowHero = SpritePicture(Picture(40, 40, Argb(90, 0, 0, 0)));
  MyClassAbay abay(clKindAbay, 0);
  RandomScript({0});
  abay.AbayStart();
  abay.HeroCellX = 3;
  abay.HeroCellY = 3;
  abay.UpdateHeroX();
  abay.UpdateHeroY();
  for (auto _ : state) {
    abay.EraseSprite();
    abay.DrawShadow();
    abay.DrawSprite();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpriteBoxPerTick);

}  // namespace
