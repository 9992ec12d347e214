// Kill scene 1: a jab and a cross; the banker is knocked flat and sees stars.
#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kJabFrame = 6;
constexpr int kCrossFrame = 10;  // the decisive blow
constexpr int kLandFrame = 14;   // the banker's back hits the floor

}  // namespace

Shot AbayAttack1(bool facingUp, int frame, int count) {
  const Pose stand = AbayStand(facingUp);
  // Seen from behind a straight punch hides behind the body, so facing up the fists
  // go high, past the head, where the banker's chest is.
  const double high = facingUp ? 55 : 0;
  const double wide = facingUp ? 24 : 0;
  Pose guard = stand;
  guard.armLeft = {60, 10, 115};
  guard.armRight = {50, 10, 120};
  guard.bob = -2;
  guard.lean = 6;
  guard.legLeft.forward = 5;
  guard.legRight.forward = -4;
  Pose jab = guard;
  jab.armLeft = {90 + high, wide, 0};
  jab.twist = -14;
  jab.lean = 10;
  Pose cock = guard;
  cock.twist = -22;
  cock.armRight = {35, 12, 125};
  cock.bob = -3;
  Pose cross = guard;
  cross.armRight = {92 + high, wide, 0};
  cross.armLeft = {40, 15, 120};
  cross.twist = 28;
  cross.lean = 16;
  cross.legRight.forward = -8;
  cross.mouthOpen = 0.6;
  const int last = AttackDrawnFrames(count);
  const PoseKey keys[] = {
      {1, stand},          {3.5, guard},       {5, guard},           {kJabFrame, jab},
      {7.5, guard},        {9, cock},          {kCrossFrame, cross}, {kCrossFrame + 3, cross},
      {last - 4.0, guard}, {last * 1.0, stand}};
  Shot shot{Kind::kAbay, PoseAt(keys, frame), {}, {}};
  if (frame == kJabFrame || frame == kCrossFrame || frame == kCrossFrame + 1) {
    const bool leftFist = frame == kJabFrame;
    const double size = frame == kJabFrame ? 6 : (frame == kCrossFrame ? 11 : 7);
    shot.extras.push_back({true, false, [leftFist, size](cairo_t* cr, const Figure& f) {
                             DrawImpact(cr, HandOf(f, leftFist), size, 1, kCoredImpact);
                           }});
  }
  return shot;
}

Shot BankerDeath1(bool facingRight, int frame, int count) {
  const Pose stand = VictimStand(facingRight);
  Pose startled = stand;
  startled.mouthOpen = 0.5;
  startled.armLeft = startled.armRight = {25, 25, 60};
  startled.headPitch = -4;
  Pose jolt = startled;
  jolt.lean = -10;
  jolt.headPitch = -18;
  jolt.eyesClosed = 1;
  Pose dazed = startled;
  dazed.eyesClosed = 0.5;
  dazed.headRoll = 10;
  Pose hit = stand;
  hit.lean = -24;
  hit.headPitch = -30;
  hit.armLeft = hit.armRight = {-25, 70, 20};
  hit.mouthOpen = 1;
  hit.eyesClosed = 1;
  hit.legLeft = {7, 5, 1};
  Pose flat = hit;
  flat.lean = 0;
  flat.headPitch = 0;
  flat.armLeft = flat.armRight = {10, 80, 30};
  flat.legLeft = {2, 0, 3};
  flat.legRight = {-2, 0, 3};
  flat.mouthOpen = 0.4;
  const PoseKey keys[] = {{1, stand},        {4, startled},      {kJabFrame - 0.5, startled},
                          {kJabFrame, jolt}, {7, jolt},          {8.5, dazed},
                          {9.5, dazed},      {kCrossFrame, hit}, {kLandFrame, flat}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  const double fall = Ramp(frame, kCrossFrame, kLandFrame);
  const double drop = fall * fall;
  // Bounces once off the floor, then lies still.
  const double bounce = frame == kLandFrame + 1 ? 1 : (frame == kLandFrame + 2 ? 0.4 : 0);
  if (facingRight) {
    // Struck from the right: over backwards to the left, onto his back.
    s.rotation = -90 * drop;
    s.shiftX = 34 * drop;
    s.shiftY = -13 * drop - 3 * bounce;
  } else {
    // Struck from below: flung back up the screen and laid flat, seen foreshortened.
    s.squash = 1 - 0.58 * drop;
    s.shiftY = -30 * fall - 3 * bounce;
  }
  const int vanish = count - 9;  // a puff swallows him, then fades
  s.opacity = 1 - Ramp(frame, vanish + 1, vanish + 3);
  const Staging placed = s;
  const double stars = (frame > kLandFrame ? 1 : 0) * (1 - Ramp(frame, vanish, vanish + 2));
  const double phase = 0.13 * (frame - kLandFrame);
  const double puffSize = 10 + (facingRight ? 17 : 14) * Ease(frame, vanish, vanish + 3);
  const double puffAlpha = frame < vanish ? 0 : 1 - Ramp(frame, vanish + 3, count);
  shot.extras.push_back(
      {true, false,
       [placed, facingRight, stars, phase, puffSize, puffAlpha](cairo_t* cr, const Figure& f) {
         const Point head = StagedPoint(placed, HeadOf(f));
         const Point over =
             facingRight ? Point{head.x + 2, head.y - 15} : Point{head.x, head.y - 13};
         DrawCirclingStars(cr, over, DizzyStars(11), phase, stars);
         const Point middle =
             facingRight ? Point{head.x + 30, head.y - 6} : Point{head.x, head.y + 14};
         DrawPuff(cr, middle, puffSize, puffAlpha, kSmokePuff);
       }});
  return shot;
}

}  // namespace character_art
