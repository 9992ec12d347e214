#include "platform/present/painted_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window that keeps the areas each Paint puts on the screen.
class RecordingWindow final : public PaintedWindow {
 public:
  std::vector<std::vector<Rect>> paints;

 private:
  void Paint(std::vector<Rect> areas, const Rect& /*bounds*/) override {
    paints.push_back(std::move(areas));
  }
};

// Resting and resuming, as every backend's loop turns its rest state: nothing reaches the
// screen while resting, and the form's catching up on resume is drawn once with the rest.
TEST(PaintedWindow, FollowsTheRestStateAndDrawsItselfWholeOnceWhenSeenAgain) {
  const Bitmap scene(40, 30);
  const std::vector<Rect> changed{{2, 2, 6, 6}};
  RecordingWindow window;
  window.Reset({40, 30}, 1.0);
  window.Present(scene, 0, 0, {});
  window.paints.clear();

  window.Follow(RestState::Turn::Same, [] { FAIL() << "resumed without a turn"; });
  window.Present(scene, 0, 0, changed);
  EXPECT_EQ(window.paints.size(), 1u) << "seen: a change is painted";

  window.paints.clear();
  window.Follow(RestState::Turn::Rests, [] { FAIL() << "resumed on resting"; });
  window.Present(scene, 0, 0, changed);
  window.Repaint({{0, 0, 40, 30}});
  EXPECT_TRUE(window.paints.empty()) << "resting: nothing reaches the screen";

  bool resumed = false;
  window.Follow(RestState::Turn::Resumes, [&] {
    resumed = true;
    window.Present(scene, 0, 0, changed);  // the clock caught up
    EXPECT_TRUE(window.paints.empty()) << "painted before the whole window";
  });
  EXPECT_TRUE(resumed);
  ASSERT_EQ(window.paints.size(), 1u);
  ASSERT_EQ(window.paints[0].size(), 1u);
  EXPECT_EQ(window.paints[0][0], (Rect{0, 0, 40, 30}));

  // An empty callback, as a shell without a form has, still draws the window again.
  window.Follow(RestState::Turn::Rests, {});
  window.paints.clear();
  window.Follow(RestState::Turn::Resumes, {});
  EXPECT_EQ(window.paints.size(), 1u);
}

}  // namespace
