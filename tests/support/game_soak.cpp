/*
 * Plays a seeded game tick by tick with its screen output discarded, stopping at the first broken
 * rule, and resets the shared game state before loading and again before returning.
 */
#include "tests/support/game_soak.h"

#include "app/game_reset.h"
#include "app/state/room_grid.h"
#include "app/tick.h"
#include "platform/png/image_store.h"
#include "tests/support/game_invariants.h"
#include "tests/support/synthetic_art.h"

namespace test_game {

namespace {
struct NoScreen : TickOutput {
  void ShowFrame(const Bitmap&, std::span<const Rect>) override {}
  void ShowDiagnostic(const std::string&) override {}
};
}  // namespace

SoakRun Soak(uint64_t seed, RoomSize size, int ticks) {
  ResetGame();
  test_art::RegisterAll(TheImageStore());
  test_art::LoadGame(seed, size.cellsX * CellSize, size.cellsY * CellSize);
  InvariantWatch watch;
  NoScreen screen;
  SoakRun run;
  for (int tick = 1; tick <= ticks; ++tick) {
    GameControlTimer(screen);
    // Set before the check, so a rule broken on tick 7 leaves ticks at 7.
    run.ticks = tick;
    if (std::string why = watch.Check(); !why.empty()) {
      run.fault = "tick " + std::to_string(tick) + ": " + why;
      break;
    }
  }
  run.kills = watch.Kills();
  ResetGame();
  return run;
}

}  // namespace test_game
