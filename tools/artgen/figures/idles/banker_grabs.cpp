// The banker's panic, from the front stand and back to it: both hands clapped to the
// head and shaking; hopping from foot to foot; looking round wildly for a way out.
#include <algorithm>
#include <cmath>
#include <span>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/shot.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/idles/banker_idle_kit.h"
#include "tools/artgen/figures/idles/idles.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

// Elbows out, palms pressed to the sides of the head.
constexpr ArmPose kHandsOnHead{155, 38, -15, 59};

Pose Panic() {
  Pose p = BankerStand();
  p.armLeft = p.armRight = kHandsOnHead;
  p.mouthOpen = 1;
  p.headPitch = -4;
  return p;
}

// Drops flung off the head, one every other frame, each flying for two frames.
void AddSweat(Shot& shot, double beat, double from, double to) {
  shot.extras.push_back({true, true, [beat, from, to](cairo_t* cr, const Figure& f) {
                           const Point top = HeadTop(f);
                           for (double start = from; start < to; start += 2) {
                             const double t = (beat - start) / 2;
                             if (t < 0 || t > 1) continue;
                             const double side = static_cast<int>(start - from) % 4 == 0 ? 1 : -1;
                             DrawSweatDrop(
                                 cr, {top.x + side * (11 + 7 * t), top.y + 3 - 6 * t + 10 * t * t},
                                 1.6, 1 - 0.6 * t, kInkedDrop);
                           }
                         }});
}

void AddAlarm(Shot& shot, double beat, double from, double to) {
  const double alpha = std::min(Ramp(beat, from, from + 0.5), 1 - Ramp(beat, to - 0.8, to));
  if (alpha <= 0) return;
  const double pop = 0.7 + 0.3 * Ramp(beat, from, from + 1);
  shot.extras.push_back({true, true, [alpha, pop](cairo_t* cr, const Figure& f) {
                           const Point top = HeadTop(f);
                           DrawExclamationMark(cr, {top.x + 17, top.y + 5}, 7 * pop, alpha);
                         }});
}

// 1: a fright, hands slapped to the head, a frantic shake, and a shaky recovery.
Shot ShakeInPanic(double beat) {
  Pose startle = BankerStand();
  startle.armLeft = startle.armRight = {110, 62, 45};
  startle.legLeft.lift = startle.legRight.lift = 2.5;
  startle.mouthOpen = 0.7;
  startle.headPitch = -8;
  Pose clutch = Panic();
  clutch.bob = -1.5;
  Pose shakeLeft = Panic();
  shakeLeft.headRoll = 11;
  shakeLeft.sway = 1.5;
  shakeLeft.bob = -1;
  Pose shakeRight = shakeLeft;
  shakeRight.headRoll = -11;
  shakeRight.sway = -1.5;
  Pose lower = BankerStand();
  lower.armLeft = lower.armRight = {45, 30, 60};
  lower.mouthOpen = 0.35;
  lower.bob = -0.5;
  const PoseKey keys[] = {{1, BankerStand()}, {2, startle},       {3, clutch},     {4, shakeLeft},
                          {5, shakeRight},    {6, shakeLeft},     {7, shakeRight}, {8, shakeLeft},
                          {9, lower},         {10, BankerStand()}};
  Shot shot{Kind::kBanker, PoseAt(keys, beat), {}, {}};
  if (beat >= 4 && beat <= 8) shot.staging.shiftX = std::lround(beat) % 2 == 0 ? 1 : -1;
  AddAlarm(shot, beat, 1.6, 4.5);
  AddSweat(shot, beat, 3.5, 9);
  return shot;
}

// 2: hands on the head, hopping from foot to foot with a squash on every landing.
Shot HopInPanic(double beat) {
  Pose crouch = Panic();
  crouch.bob = -2.5;
  crouch.mouthOpen = 0.5;
  Pose airLeft = Panic();
  airLeft.legLeft.lift = 9;
  airLeft.legRight.lift = 5;
  airLeft.legLeft.forward = 2;
  airLeft.headPitch = -8;
  Pose airRight = airLeft;
  airRight.legLeft.lift = 5;
  airRight.legRight.lift = 9;
  airRight.legLeft.forward = 0;
  airRight.legRight.forward = 2;
  Pose land = Panic();
  land.bob = -2.5;
  land.mouthOpen = 0.6;
  Pose settle = BankerStand();
  settle.armLeft = settle.armRight = {40, 28, 60};
  settle.bob = -1;
  settle.mouthOpen = 0.3;
  Pose peakLeft = airLeft;
  peakLeft.legLeft.lift = 10;
  peakLeft.legRight.lift = 6;
  Pose peakRight = airRight;
  peakRight.legLeft.lift = 6;
  peakRight.legRight.lift = 10;
  const PoseKey keys[] = {{1, BankerStand()}, {2, crouch},    {3, airLeft},   {4, peakLeft},
                          {5, land},          {6, airRight},  {7, peakRight}, {8, land},
                          {9, airLeft},       {10, peakLeft}, {11, land},     {12.5, settle},
                          {14, BankerStand()}};
  Shot shot{Kind::kBanker, PoseAt(keys, beat), {}, {}};
  // The squash of each landing, about the feet.
  const double squash =
      std::max({Ramp(beat, 4.4, 5) - Ramp(beat, 5, 5.8), Ramp(beat, 7.4, 8) - Ramp(beat, 8, 8.8),
                Ramp(beat, 10.4, 11) - Ramp(beat, 11, 11.8)});
  shot.staging.squash = 1 - 0.07 * squash;
  AddSweat(shot, beat, 3, 12);
  return shot;
}

// 3: hands on the head, the whole body snapping round left and right looking for a way
// out, a frozen stare at the viewer, and a slump back to the stand.
Shot LookAroundWildly(double beat) {
  Pose left = Panic();
  left.yaw = 38;
  left.headYaw = 30;
  left.lean = 6;
  Pose right = Panic();
  right.yaw = -38;
  right.headYaw = -30;
  right.lean = 6;
  Pose stare = Panic();
  stare.headPitch = 0;
  stare.bob = 1;
  stare.legLeft.lift = stare.legRight.lift = 1;
  Pose slump = BankerStand();
  slump.armLeft = slump.armRight = {15, 20, 30};
  slump.headPitch = 12;
  slump.bob = -1.2;
  slump.lean = 6;
  slump.mouthOpen = 0.2;
  const PoseKey keys[] = {{1, BankerStand()}, {2, Panic()},  {3, left},   {4, left},
                          {5, right},         {6, right},    {7, left},   {8, right},
                          {9, stare},         {10.5, stare}, {12, slump}, {14, BankerStand()}};
  Shot shot{Kind::kBanker, PoseAt(keys, beat), {}, {}};
  if (beat >= 9 && beat <= 10.5) shot.staging.shiftX = std::lround(beat) % 2 == 0 ? 0.7 : -0.7;
  AddAlarm(shot, beat, 8.5, 11.5);
  AddSweat(shot, beat, 3, 9);
  return shot;
}

}  // namespace

Shot BankerGrabShot(int grab, int frame, int count) {
  switch ((grab - 1) % 3) {
    case 0:
      return ShakeInPanic(StretchedBeat(frame, count, 10));
    case 1:
      return HopInPanic(StretchedBeat(frame, count, 14));
    default:
      return LookAroundWildly(StretchedBeat(frame, count, 14));
  }
}

}  // namespace character_art
