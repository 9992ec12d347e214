// Kill scene 4: a flying kick; the banker tumbles head over heels backwards, sits up
// dazed and vanishes in a puff.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/kill_scenes.h"
#include "tools/artgen/figures/slapstick_props.h"
#include "tools/artgen/figures/slapstick_staging.h"

namespace character_art {
namespace {

using slapstick::Ease;

constexpr int kTakeOff = 5;
constexpr int kKickFrame = 10;  // the decisive blow
constexpr int kLanding = 13;
constexpr int kRollEnd = 20;  // the banker comes to rest sitting

// How far the hero's leap carries the figure within its box, 0..1.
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

Shot HeroAttack4(bool facing_up, int frame, int count) {
  const Pose stand = StandPose(Kind::kHero, facing_up ? kFacingUp : kFacingLeft);
  const int last = count / 2;  // the later frames repeat the first
  Pose crouch = stand;
  crouch.bob = -7;
  crouch.lean = 14;
  crouch.arm_left = crouch.arm_right = {-45, 25, 30};
  crouch.leg_left.forward = 3;
  crouch.leg_right.forward = -3;
  Pose spring = stand;
  spring.arm_left = spring.arm_right = {150, 20, 20};
  spring.leg_left = {0, 4, 0};
  spring.leg_right = {-4, 8, 0};
  // In the air: the near leg (facing up, the left one) shoots out at the banker, the
  // other is tucked under.
  Pose fly = stand;
  fly.bob = -6;
  fly.mouth_open = 0.8;
  if (facing_up) {
    fly.leg_left = {4, 28, 24};
    fly.leg_right = {0, 12, 0};
    fly.arm_left = {40, 60, 40};
    fly.arm_right = {-30, 70, 30};
    fly.head_roll = -12;
  } else {
    fly.leg_left = {25, 24, 0};
    fly.leg_right = {-2, 12, 0};
    fly.lean = -16;
    fly.arm_left = {70, 20, 80};
    fly.arm_right = {-40, 30, 20};
  }
  Pose chamber = fly;
  chamber.leg_left = {6, 18, facing_up ? 6.0 : 0};
  Pose land = crouch;
  land.arm_left = land.arm_right = {40, 50, 30};
  const PoseKey keys[] = {
      {1, stand},         {kTakeOff - 1.0, crouch}, {kTakeOff, spring}, {kKickFrame - 2.0, chamber},
      {kKickFrame, fly},  {kLanding - 1.0, fly},    {kLanding, land},   {kLanding + 2.0, stand},
      {last * 1.0, stand}};
  Shot shot{Kind::kHero, PoseAt(keys, frame), {}, {}};
  // Steps back to its mark after landing, with small quick steps.
  if (frame > kLanding + 1 && frame < last - 1) {
    const double step = std::sin(kPi * (frame - kLanding - 1) / 2.0);
    shot.pose.leg_left.lift = 3 * std::max(0.0, step);
    shot.pose.leg_right.lift = 3 * std::max(0.0, -step);
  }
  Staging& s = shot.staging;
  const double leap = Leap(frame, last);
  if (facing_up) {
    // Leaps to the right and tips over sideways, so that the kick goes up at the
    // banker's side instead of hiding behind the hero's back.
    s.shift_x = -2 * leap;
    s.pivot_y = 57;
    s.rotation = 38 * Ease(frame, kKickFrame - 3, kKickFrame) *
                 (1 - Ease(frame, kLanding - 1, kLanding + 1));
  } else {
    // Laid back along the kick, so that body and leg make one long line.
    s.shift_x = -10 * leap;
    s.pivot_y = 60;
    s.rotation = 20 * Ease(frame, kKickFrame - 3, kKickFrame) *
                 (1 - Ease(frame, kLanding - 1, kLanding + 1));
  }
  if (frame >= kKickFrame - 1 && frame <= kKickFrame + 1) {
    const int f = frame;
    const Staging placed = s;
    shot.extras.push_back(
        {true, false, [f, placed](cairo_t* cr, const Figure& fig) {
           const Point foot = slapstick::StagedPoint(placed, fig.Project(fig.leg(true).end));
           if (f < kKickFrame) {
             slapstick::DrawSwoosh(cr, {foot.x + 8, foot.y + 10}, 13, 200, 250, 0.8);
           } else {
             slapstick::DrawImpact(cr, foot, f == kKickFrame ? 12 : 8, 1);
           }
         }});
  }
  return shot;
}

Shot BankerDeath4(bool facing_right, int frame, int count) {
  const Pose stand = StandPose(Kind::kBanker, facing_right ? kFacingRight : kFacingDown);
  Pose gasp = stand;
  gasp.mouth_open = 1;
  gasp.arm_left = gasp.arm_right = {60, 30, 40};
  gasp.lean = -6;
  Pose hit = stand;
  hit.lean = 25;  // folded round the kick
  hit.head_pitch = 20;
  hit.arm_left = hit.arm_right = {70, 30, 10};
  hit.leg_left = {6, 6, 0};
  hit.leg_right = {4, 3, 0};
  hit.eyes_closed = 1;
  hit.mouth_open = 1;
  // Curled up in a ball for the somersaults.
  Pose ball = hit;
  ball.lean = 35;
  ball.bob = -10;
  ball.head_pitch = 30;
  ball.arm_left = ball.arm_right = {80, 10, 100};
  ball.leg_left = ball.leg_right = {8, 14, 2};
  Pose sit = stand;
  sit.bob = -20;
  sit.leg_left = {14, 0, 4};
  sit.leg_right = {13, 0, 5};
  sit.arm_left = sit.arm_right = {-30, 30, 10};
  sit.eyes_closed = 0.6;
  sit.mouth_open = 0.4;
  const PoseKey keys[] = {{1, stand},           {kTakeOff + 1.0, gasp},   {kKickFrame - 1.0, gasp},
                          {kKickFrame, hit},    {kKickFrame + 2.0, ball}, {kRollEnd - 2.0, ball},
                          {kRollEnd * 1.0, sit}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  // Dazed: the head lolls round in circles while he sits.
  if (frame > kRollEnd) {
    const double a = 0.9 * (frame - kRollEnd);
    shot.pose.head_roll = 14 * std::sin(a);
    shot.pose.head_pitch = 8 * std::cos(a);
  }
  Staging& s = shot.staging;
  const double turns = RollTurns(frame);
  const double away = Ease(frame, kKickFrame, kRollEnd);
  // Rises while rolling over, curled up tight.
  const double hop = std::sin(kPi * turns);
  s.pivot_y = 44;
  if (facing_right) {
    s.rotation = -360 * turns;
    s.squash = 1 - 0.15 * hop;
    s.shift_x = -20 * Ease(frame, kKickFrame, kKickFrame + 5);
    s.shift_y = -6 * hop;
  } else {
    // Somersaulting away up the screen: seen from the front the roll shows as the
    // figure flipping over top to bottom.
    // Never quite edge-on, where he would vanish from the picture for a frame.
    const double c = std::cos(2 * kPi * turns);
    s.squash = std::copysign(std::max(0.2, std::abs(c)), c);
    s.shift_y = -32 * away - 8 * hop;
  }
  // Sways where he sits, as dazed as his lolling head.
  if (frame > kRollEnd) {
    s.pivot_y = 86;
    s.rotation += 7 * std::sin(0.9 * (frame - kRollEnd) + 1);
  }
  const int vanish = count - 10;
  s.opacity = 1 - Ramp(frame, vanish + 1, vanish + 3);
  const Staging placed = s;
  const double puff_size = 10 + 14 * Ease(frame, vanish, vanish + 3);
  const double puff_alpha = frame < vanish ? 0 : 1 - Ramp(frame, vanish + 3, count);
  const double stars = Ramp(frame, kRollEnd, kRollEnd + 1) * (1 - Ramp(frame, vanish, vanish + 2));
  const double phase = 0.12 * frame;
  shot.extras.push_back(
      {true, false, [placed, puff_size, puff_alpha, stars, phase](cairo_t* cr, const Figure& f) {
         const Point head = slapstick::StagedPoint(placed, slapstick::HeadOf(f));
         slapstick::DrawDizzyStars(cr, {head.x, head.y - 14}, 10, phase, stars);
         slapstick::DrawPuff(cr, {head.x, head.y + 14}, puff_size, puff_alpha);
       }});
  return shot;
}

}  // namespace character_art
