#include "platform/wayland/buffer_turns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Whether every pixel of `area` is inside one of `areas`.
bool Covers(const std::vector<Rect>& areas, const Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      bool inside = false;
      for (const Rect& a : areas)
        inside = inside || (x >= a.left && x < a.right && y >= a.top && y < a.bottom);
      if (!inside) return false;
    }
  }
  return true;
}

int Pixels(const std::vector<Rect>& areas) {
  int pixels = 0;
  for (const Rect& a : areas) pixels += a.Width() * a.Height();
  return pixels;
}

TEST(BufferTurns, ABufferCatchesUpWithWhatTheOthersShowedSinceItsTurn) {
  BufferTurns turns(2);
  const Rect first{0, 0, 10, 10};
  const Rect second{50, 50, 60, 60};
  const Rect third{100, 0, 110, 10};
  // A new buffer is behind by nothing: fresh buffers are alike.
  EXPECT_EQ(turns.Paint(0, {&first, 1}), std::vector<Rect>{first});
  // The second buffer gets its own change and the first frame's.
  const std::vector<Rect> b = turns.Paint(1, {&second, 1});
  EXPECT_TRUE(Covers(b, first));
  EXPECT_TRUE(Covers(b, second));
  EXPECT_EQ(Pixels(b), 200);
  // Back to the first: it lacks only what the second showed, not what it holds itself.
  const std::vector<Rect> a = turns.Paint(0, {&third, 1});
  EXPECT_TRUE(Covers(a, second));
  EXPECT_TRUE(Covers(a, third));
  EXPECT_FALSE(Covers(a, first));
}

TEST(BufferTurns, ABufferUsedTwiceInARowLacksNothingOfItsOwn) {
  BufferTurns turns(2);
  const Rect one{0, 0, 4, 4};
  const Rect two{8, 8, 12, 12};
  turns.Paint(0, {&one, 1});
  EXPECT_EQ(turns.Paint(0, {&two, 1}), std::vector<Rect>{two});
  // The other buffer lacks both.
  const Rect none{};
  const std::vector<Rect> other = turns.Paint(1, {&none, 0});
  EXPECT_TRUE(Covers(other, one));
  EXPECT_TRUE(Covers(other, two));
}

}  // namespace
