// Kill scene 4: a flying kick; the banker tumbles head over heels backwards, sits up
// dazed and vanishes in a puff.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kTakeOff = 5;
constexpr int kKickFrame = 10;  // the decisive blow
constexpr int kLanding = 13;
constexpr int kRollEnd = 20;  // the banker comes to rest sitting

// How far abay's leap carries the figure within its box, 0..1.
double Leap(int frame, int last) {
  return Ease(frame, kTakeOff - 1, kKickFrame) * (1 - Ease(frame, kLanding + 1, last - 2));
}

// The banker's roll: turns of a backward somersault, fast after the blow, then slowing.
double RollTurns(int frame) {
  if (frame <= kKickFrame) return 0;
  const double t = Ramp(frame, kKickFrame, kRollEnd - 2);
  return 1 - (1 - t) * (1 - t);
}

}  // namespace

Shot AbayAttack4(bool facingUp, int frame, int count) {
  const Pose stand = AbayStand(facingUp);
  const int last = AttackDrawnFrames(count);
  Pose crouch = stand;
  crouch.bob = -7;
  crouch.lean = 14;
  crouch.armLeft = crouch.armRight = {-45, 25, 30};
  crouch.legLeft.forward = 3;
  crouch.legRight.forward = -3;
  Pose spring = stand;
  spring.armLeft = spring.armRight = {150, 20, 20};
  spring.legLeft = {0, 4, 0};
  spring.legRight = {-4, 8, 0};
  // In the air: the near leg (facing up, the left one) shoots out at the banker, the
  // other is tucked under.
  Pose fly = stand;
  fly.bob = -6;
  fly.mouthOpen = 0.8;
  if (facingUp) {
    fly.legLeft = {4, 28, 24};
    fly.legRight = {0, 12, 0};
    fly.armLeft = {40, 60, 40};
    fly.armRight = {-30, 70, 30};
    fly.headRoll = -12;
  } else {
    fly.legLeft = {25, 24, 0};
    fly.legRight = {-2, 12, 0};
    fly.lean = -16;
    fly.armLeft = {70, 20, 80};
    fly.armRight = {-40, 30, 20};
  }
  Pose chamber = fly;
  chamber.legLeft = {6, 18, facingUp ? 6.0 : 0};
  Pose land = crouch;
  land.armLeft = land.armRight = {40, 50, 30};
  const PoseKey keys[] = {
      {1, stand},         {kTakeOff - 1.0, crouch}, {kTakeOff, spring}, {kKickFrame - 2.0, chamber},
      {kKickFrame, fly},  {kLanding - 1.0, fly},    {kLanding, land},   {kLanding + 2.0, stand},
      {last * 1.0, stand}};
  Shot shot{Kind::kAbay, PoseAt(keys, frame), {}, {}};
  // Steps back to its mark after landing, with small quick steps.
  if (frame > kLanding + 1 && frame < last - 1) {
    const double step = std::sin(kPi * (frame - kLanding - 1) / 2.0);
    shot.pose.legLeft.lift = 3 * std::max(0.0, step);
    shot.pose.legRight.lift = 3 * std::max(0.0, -step);
  }
  Staging& s = shot.staging;
  const double leap = Leap(frame, last);
  if (facingUp) {
    // Leaps to the right and tips over sideways, so that the kick goes up at the
    // banker's side instead of hiding behind abay's back.
    s.shiftX = -2 * leap;
    s.pivotY = 57;
    s.rotation = 38 * Ease(frame, kKickFrame - 3, kKickFrame) *
                 (1 - Ease(frame, kLanding - 1, kLanding + 1));
  } else {
    // Laid back along the kick, so that body and leg make one long line.
    s.shiftX = -10 * leap;
    s.pivotY = 60;
    s.rotation = 20 * Ease(frame, kKickFrame - 3, kKickFrame) *
                 (1 - Ease(frame, kLanding - 1, kLanding + 1));
  }
  if (frame >= kKickFrame - 1 && frame <= kKickFrame + 1) {
    const int f = frame;
    const Staging placed = s;
    shot.extras.push_back({true, false, [f, placed](cairo_t* cr, const Figure& fig) {
                             const Point foot = StagedPoint(placed, FootOf(fig, true));
                             if (f < kKickFrame) {
                               DrawSwoosh(cr, {foot.x + 8, foot.y + 10}, 13, 200, 250, 0.8);
                             } else {
                               DrawImpact(cr, foot, f == kKickFrame ? 12 : 8, 1, kCoredImpact);
                             }
                           }});
  }
  return shot;
}

Shot BankerDeath4(bool facingRight, int frame, int count) {
  const Pose stand = VictimStand(facingRight);
  Pose gasp = stand;
  gasp.mouthOpen = 1;
  gasp.armLeft = gasp.armRight = {60, 30, 40};
  gasp.lean = -6;
  Pose hit = stand;
  hit.lean = 25;  // folded round the kick
  hit.headPitch = 20;
  hit.armLeft = hit.armRight = {70, 30, 10};
  hit.legLeft = {6, 6, 0};
  hit.legRight = {4, 3, 0};
  hit.eyesClosed = 1;
  hit.mouthOpen = 1;
  // Curled up in a ball for the somersaults.
  Pose ball = hit;
  ball.lean = 35;
  ball.bob = -10;
  ball.headPitch = 30;
  ball.armLeft = ball.armRight = {80, 10, 100};
  ball.legLeft = ball.legRight = {8, 14, 2};
  Pose sit = stand;
  sit.bob = -20;
  sit.legLeft = {14, 0, 4};
  sit.legRight = {13, 0, 5};
  sit.armLeft = sit.armRight = {-30, 30, 10};
  sit.eyesClosed = 0.6;
  sit.mouthOpen = 0.4;
  const PoseKey keys[] = {{1, stand},           {kTakeOff + 1.0, gasp},   {kKickFrame - 1.0, gasp},
                          {kKickFrame, hit},    {kKickFrame + 2.0, ball}, {kRollEnd - 2.0, ball},
                          {kRollEnd * 1.0, sit}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  // Dazed: the head lolls round in circles while he sits.
  if (frame > kRollEnd) {
    const double a = 0.9 * (frame - kRollEnd);
    shot.pose.headRoll = 14 * std::sin(a);
    shot.pose.headPitch = 8 * std::cos(a);
  }
  Staging& s = shot.staging;
  const double turns = RollTurns(frame);
  const double away = Ease(frame, kKickFrame, kRollEnd);
  // Rises while rolling over, curled up tight.
  const double hop = std::sin(kPi * turns);
  s.pivotY = 44;
  if (facingRight) {
    s.rotation = -360 * turns;
    s.squash = 1 - 0.15 * hop;
    s.shiftX = -20 * Ease(frame, kKickFrame, kKickFrame + 5);
    s.shiftY = -6 * hop;
  } else {
    // Somersaulting away up the screen: seen from the front the roll shows as the
    // figure flipping over top to bottom.
    // Never quite edge-on, where he would vanish from the picture for a frame.
    const double c = std::cos(2 * kPi * turns);
    s.squash = std::copysign(std::max(0.2, std::abs(c)), c);
    s.shiftY = -32 * away - 8 * hop;
  }
  // Sways where he sits, as dazed as his lolling head.
  if (frame > kRollEnd) {
    s.pivotY = 86;
    s.rotation += 7 * std::sin(0.9 * (frame - kRollEnd) + 1);
  }
  const int vanish = count - 10;
  s.opacity = 1 - Ramp(frame, vanish + 1, vanish + 3);
  const Staging placed = s;
  const double puffSize = 10 + 14 * Ease(frame, vanish, vanish + 3);
  const double puffAlpha = frame < vanish ? 0 : 1 - Ramp(frame, vanish + 3, count);
  const double stars = Ramp(frame, kRollEnd, kRollEnd + 1) * (1 - Ramp(frame, vanish, vanish + 2));
  const double phase = 0.12 * frame;
  shot.extras.push_back(
      {true, false, [placed, puffSize, puffAlpha, stars, phase](cairo_t* cr, const Figure& f) {
         const Point head = StagedPoint(placed, HeadOf(f));
         DrawCirclingStars(cr, {head.x, head.y - 14}, DizzyStars(10), phase, stars);
         DrawPuff(cr, {head.x, head.y + 14}, puffSize, puffAlpha, kSmokePuff);
       }});
  return shot;
}

}  // namespace character_art
