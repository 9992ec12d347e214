// What must hold after every game tick of a running game: every character inside the
// room and consistent, steps only through open passages, short queues, a sorted depth
// order, a kill counter that only rises, and no diagnostic.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace test_game {

class InvariantWatch {
 public:
  // Takes the state of a freshly loaded game as the starting point.
  InvariantWatch();

  // Checks the game after one tick against itself and against the tick before; the
  // first broken rule as a sentence, or empty when all hold.
  std::string Check();

  int Kills() const { return kills_; }

 private:
  struct Seen {
    bool active = false;
    uint8_t cellX = 0, cellY = 0;
  };
  void Remember();

  int kills_ = 0;
  std::array<Seen, 11> seen_{};  // 0: the protagonist, 1..10: the banker slots
};

}  // namespace test_game
