// The banker's panic, from the front stand and back to it: both hands clapped to the
// head and shaking; hopping from foot to foot; looking round wildly for a way out.
#include <algorithm>
#include <cmath>
#include <span>

#include "tools/artgen/figures/acting_props.h"
#include "tools/artgen/figures/shot.h"
#include "tools/artgen/figures/timing.h"

namespace character_art {
namespace {

// Elbows out, palms pressed to the sides of the head.
constexpr ArmPose kHandsOnHead{155, 38, -15, 59};

Pose Stand() {
  return StandPose(Kind::kBanker, kFacingDown);
}

Pose Panic() {
  Pose p = Stand();
  p.arm_left = p.arm_right = kHandsOnHead;
  p.mouth_open = 1;
  p.head_pitch = -4;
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
                                 1.6, 1 - 0.6 * t);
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
  Pose startle = Stand();
  startle.arm_left = startle.arm_right = {110, 62, 45};
  startle.leg_left.lift = startle.leg_right.lift = 2.5;
  startle.mouth_open = 0.7;
  startle.head_pitch = -8;
  Pose clutch = Panic();
  clutch.bob = -1.5;
  Pose shake_left = Panic();
  shake_left.head_roll = 11;
  shake_left.sway = 1.5;
  shake_left.bob = -1;
  Pose shake_right = shake_left;
  shake_right.head_roll = -11;
  shake_right.sway = -1.5;
  Pose lower = Stand();
  lower.arm_left = lower.arm_right = {45, 30, 60};
  lower.mouth_open = 0.35;
  lower.bob = -0.5;
  const PoseKey keys[] = {{1, Stand()},     {2, startle},    {3, clutch},      {4, shake_left},
                          {5, shake_right}, {6, shake_left}, {7, shake_right}, {8, shake_left},
                          {9, lower},       {10, Stand()}};
  Shot shot{Kind::kBanker, PoseAt(keys, beat), {}, {}};
  if (beat >= 4 && beat <= 8) shot.staging.shift_x = std::lround(beat) % 2 == 0 ? 1 : -1;
  AddAlarm(shot, beat, 1.6, 4.5);
  AddSweat(shot, beat, 3.5, 9);
  return shot;
}

// 2: hands on the head, hopping from foot to foot with a squash on every landing.
Shot HopInPanic(double beat) {
  Pose crouch = Panic();
  crouch.bob = -2.5;
  crouch.mouth_open = 0.5;
  Pose air_left = Panic();
  air_left.leg_left.lift = 9;
  air_left.leg_right.lift = 5;
  air_left.leg_left.forward = 2;
  air_left.head_pitch = -8;
  Pose air_right = air_left;
  air_right.leg_left.lift = 5;
  air_right.leg_right.lift = 9;
  air_right.leg_left.forward = 0;
  air_right.leg_right.forward = 2;
  Pose land = Panic();
  land.bob = -2.5;
  land.mouth_open = 0.6;
  Pose settle = Stand();
  settle.arm_left = settle.arm_right = {40, 28, 60};
  settle.bob = -1;
  settle.mouth_open = 0.3;
  Pose peak_left = air_left;
  peak_left.leg_left.lift = 10;
  peak_left.leg_right.lift = 6;
  Pose peak_right = air_right;
  peak_right.leg_left.lift = 6;
  peak_right.leg_right.lift = 10;
  const PoseKey keys[] = {{1, Stand()},  {2, crouch},     {3, air_left},   {4, peak_left},
                          {5, land},     {6, air_right},  {7, peak_right}, {8, land},
                          {9, air_left}, {10, peak_left}, {11, land},      {12.5, settle},
                          {14, Stand()}};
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
  left.head_yaw = 30;
  left.lean = 6;
  Pose right = Panic();
  right.yaw = -38;
  right.head_yaw = -30;
  right.lean = 6;
  Pose stare = Panic();
  stare.head_pitch = 0;
  stare.bob = 1;
  stare.leg_left.lift = stare.leg_right.lift = 1;
  Pose slump = Stand();
  slump.arm_left = slump.arm_right = {15, 20, 30};
  slump.head_pitch = 12;
  slump.bob = -1.2;
  slump.lean = 6;
  slump.mouth_open = 0.2;
  const PoseKey keys[] = {{1, Stand()}, {2, Panic()},  {3, left},   {4, left},
                          {5, right},   {6, right},    {7, left},   {8, right},
                          {9, stare},   {10.5, stare}, {12, slump}, {14, Stand()}};
  Shot shot{Kind::kBanker, PoseAt(keys, beat), {}, {}};
  if (beat >= 9 && beat <= 10.5) shot.staging.shift_x = std::lround(beat) % 2 == 0 ? 0.7 : -0.7;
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
