/*
 * Judges the screensaver by polling screenshots of the root window and measuring shares of pixels
 * in fixed boxes. ExpectTitle passes the frame it caught to ExpectTitleShot and returns it;
 * ExpectRunningRoom then needs that frame as the baseline against which it recognises the room.
 */
#include "tests/x11/saver_screens.h"

#include <thread>

using namespace std::chrono_literals;

bool HasWhiteText(const Screenshot& shot, const Box& box) {
  // Only pure white counts: in the 40 x 24 load label, 960 pixels, at least 29 must be white.
  return Statistics(shot, box).whiteShare > 0.03;
}

std::optional<Screenshot> ExpectTitle(const XClient& x, std::chrono::milliseconds timeout) {
  Screenshot title;
  const bool sawTitle = WaitUntil(
      [&] {
        // Kept outside the lambda so that the checks and the caller get the very frame that showed
        // the caption; a fresh capture might already show the room.
        title = x.Capture(x.Root());
        return HasWhiteText(title, kLoadLabel);
      },
      timeout, 2ms);
  if (!sawTitle) {
    ADD_FAILURE() << "never saw the load caption";
    return std::nullopt;
  }
  ExpectTitleShot(title);
  return title;
}

void ExpectTitleShot(const Screenshot& title) {
  EXPECT_TRUE(HasWhiteText(title, kVersionLabel));
  EXPECT_TRUE(HasWhiteText(title, kWebLabel));
  const BoxStatistics titleStats = Statistics(title, kScene);
  EXPECT_GT(titleStats.nonBlackShare, 0.9);
  EXPECT_GE(titleStats.distinctColours, 32);
  // Outside the scene the screen is black, all four sides.
  for (const Box& margin : {Box{0, 0, kScreenWidth, kScene.top},
                            Box{0, kScene.top + kScene.height, kScreenWidth,
                                kScreenHeight - kScene.top - kScene.height},
                            Box{0, kScene.top, kScene.left, kScene.height},
                            Box{kScene.left + kScene.width, kScene.top,
                                kScreenWidth - kScene.left - kScene.width, kScene.height}}) {
    // For this scene the margins are 140 rows above and below and 360 columns left and right.
    EXPECT_EQ(Statistics(title, margin).nonBlackShare, 0.0);
  }
}

void ExpectRunningRoom(const XClient& x, const Screenshot& title) {
  // The first game tick comes one interval after the caption goes.
  EXPECT_TRUE(
      WaitUntil([&] { return ChangedShare(title, x.Capture(x.Root()), kScene) > 0.5; }, 5s, 20ms))
      << "the room never replaced the title";
  const Screenshot first = x.Capture(x.Root());
  std::this_thread::sleep_for(1s);
  const Screenshot later = x.Capture(x.Root());
  // The room is a different picture from the title, and only the characters move in it.
  EXPECT_GE(Statistics(first, kScene).distinctColours, 32);
  const double moving = ChangedShare(first, later, kScene);
  EXPECT_GT(moving, 0.0) << "nothing moves";
  // 15% of the 1200 x 800 scene is 144000 pixels.
  EXPECT_LT(moving, 0.15);
  for (const Box& margin :
       {Box{0, 0, kScreenWidth, kScene.top}, Box{0, 0, kScene.left, kScreenHeight}}) {
    EXPECT_EQ(Statistics(later, margin).nonBlackShare, 0.0);
  }
}
