// Runs the whole game headless on the stand-in art, tick after tick, checking the game's
// invariants after every tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace test_game {

struct RoomSize {
  int cellsX, cellsY;
};
// Every room size a screen can give.
inline constexpr std::array<RoomSize, 6> kRoomSizes = {
    {{10, 7}, {11, 7}, {12, 7}, {10, 8}, {11, 8}, {12, 8}}};

struct SoakRun {
  int ticks = 0;      // ticks played, up to the first broken rule
  int kills = 0;      // bankers killed
  std::string fault;  // the first broken rule, with its tick; empty if none
};

// Loads a game of the given room size from the seed and plays up to `ticks` ticks.
SoakRun Soak(uint64_t seed, RoomSize size, int ticks);

}  // namespace test_game
