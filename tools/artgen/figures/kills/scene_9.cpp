// Kill scene 9: abay drops low and sweeps the banker's legs away; the banker hangs
// level in the air for a moment, lands flat on his back with a thud, twitches a leg and
// fades away in the dust. The sweep lands on frame 9.
#include <cmath>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kStrike = 9;
constexpr int kLand = 15;    // the banker hits the floor
constexpr int kFlagUp = 29;  // and gives up

// Facing up abay dives and sweeps with the right leg straight ahead. Facing left he
// spins on the spot: turned towards the viewer his right leg, stretched out sideways
// along the floor, points at the banker's feet.
Pose AbayPose(bool up, int frame, double end) {
  const Pose stand = AbayStand(up);
  Pose low = stand;
  low.bob = -10;
  low.lean = up ? 24 : 14;
  low.legLeft = {4, 0, 5};
  low.legRight = {-10, 0, 8};
  low.armLeft = {40, 30, 10};  // a hand down to the floor
  low.armRight = {-10, 40, 20};
  low.headPitch = -15;
  Pose sweepIn = low;
  sweepIn.legRight = up ? LegPose{-6, 2, 20} : LegPose{0, 2, 12};
  sweepIn.twist = up ? -25 : 0;
  Pose sweep = low;  // the leg flat along the floor, through the banker's feet
  sweep.legRight = up ? LegPose{27, 1.5, 4} : LegPose{0, 1.5, 21};
  sweep.legLeft = up ? LegPose{-2, 0, 6} : LegPose{2, 0, 3};
  sweep.lean = up ? 24 : 8;
  sweep.twist = up ? 20 : 0;
  sweep.armLeft = {30, 45, 10};
  sweep.armRight = {60, 50, 10};
  sweep.mouthOpen = 0.5;
  sweep.headYaw = up ? 0 : -40;  // eyes on the banker
  Pose through = sweep;
  through.legRight = up ? LegPose{18, 2, -8} : LegPose{0, 2, 15};
  through.bob = -8;
  through.twist = 0;
  through.headYaw = 0;
  through.mouthOpen = 0;
  Pose rising = stand;
  rising.bob = -5;
  rising.legLeft = {3, 0, 2};
  rising.legRight = {-3, 0, 2};
  rising.armLeft = rising.armRight = {30, 25, 50};
  const PoseKey keys[] = {{1, stand},    {4, low},     {7, sweepIn},    {kStrike, sweep},
                          {11, through}, {14, rising}, {end - 1, stand}};
  Pose p = PoseAt(keys, frame);
  if (!up) {
    // A steady turn: a quarter to face the viewer at the sweep, then on round to the
    // left again.
    p.yaw = kFacingLeft + 90 * Ramp(frame, 5, kStrike) + 270 * Ramp(frame, kStrike, 16);
  }
  return p;
}

// How far abay dives in towards the banker's feet.
Point AbayShift(bool up, int frame) {
  constexpr ValueKey kDive[] = {{1, 0}, {4, 2}, {kStrike, 10}, {12, 10}, {18, 0}};
  constexpr ValueKey kDiveUp[] = {{1, 0}, {4, 4}, {kStrike, 17}, {12, 17}, {18, 0}};
  return TowardsVictim(up ? ValueAt(kDiveUp, frame) : ValueAt(kDive, frame), up);
}

}  // namespace

Shot AbayAttack9(bool up, int frame, int count) {
  Shot shot{Kind::kAbay, AbayPose(up, frame, AttackDrawnFrames(count) + 1), {}, {}};
  const Point shift = AbayShift(up, frame);
  shot.staging.shiftX = shift.x;
  shot.staging.shiftY = shift.y;
  if (frame >= kStrike - 1 && frame <= kStrike + 1) {
    // A swoosh of dust along the foot's path.
    const double age = frame - (kStrike - 1);
    shot.extras.push_back(
        {false, true, [age](cairo_t* cr, const Figure& f) {
           const Point foot = FootOf(f, false);
           DrawPuff(cr, {foot.x, foot.y + 2}, 4 + 2 * age, 0.8 - 0.25 * age, kDustPuff);
         }});
  }
  return shot;
}

Shot BankerDeath9(bool facingRight, int frame, int count) {
  const bool up = !facingRight;
  const Pose stand = VictimStand(facingRight);
  Pose puzzled = stand;
  puzzled.headPitch = 16;
  puzzled.armLeft = {-10, 35, 90};  // hands on the hips
  puzzled.armRight = {-10, 35, 90};
  puzzled.mouthOpen = 0.2;
  Pose swept = stand;
  swept.legLeft = {14, 4, 1};
  swept.legRight = {10, 2, 1};
  swept.armLeft = {120, 60, 20};
  swept.armRight = {110, 55, 30};
  swept.mouthOpen = 1;
  swept.headPitch = -10;
  Pose flat = stand;
  flat.armLeft = {60, 70, 20};
  flat.armRight = {50, 65, 20};
  flat.eyesClosed = 1;
  flat.mouthOpen = 0.4;
  Pose twitch = flat;
  twitch.legLeft = {8, 8, 1};
  // Lying on his back he raises a hand that points up the picture, with a white flag.
  Pose surrender = flat;
  if (facingRight) {
    surrender.armLeft = {95, 0, 0};
  } else {
    surrender.armRight = {0, 55, 0};
  }
  const PoseKey keys[] = {{1, stand},          {4, puzzled},        {kStrike - 1, puzzled},
                          {kStrike, swept},    {kLand - 1, swept},  {kLand + 2, flat},
                          {20, flat},          {22, twitch},        {24, flat},
                          {kFlagUp - 2, flat}, {kFlagUp, surrender}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  // The feet go, the body swings level in the air, hangs there a moment and drops.
  const double sign = facingRight ? -1 : 1;
  const double tilt = Ramp(frame, kStrike - 1, kStrike + 2);
  s.pivotY = 55;
  s.rotation = sign * 90 * (1 - std::pow(1 - tilt, 2));
  s.shiftX = -sign * 6 * tilt;  // level, his length is centred in the picture
  const double lyingShift = up ? -14 : 25;
  const double airShift = up ? -28 : -8;
  const double drop = Ramp(frame, kLand - 3, kLand);
  const double rise = std::sin(kPi / 2 * tilt);
  s.shiftY = airShift * rise * (1 - drop) + lyingShift * drop;
  if (frame == kLand + 1) s.shiftY -= 2;  // bounce
  const double fade = Ramp(frame, count - 22, count - 10);
  s.opacity = 1 - fade;
  const double lyingY = 55 + lyingShift + 8;
  if (frame >= kFlagUp) {
    const double wave = 1.3 * (frame - kFlagUp);
    shot.extras.push_back({true, true, [facingRight, wave](cairo_t* cr, const Figure& f) {
                             // Waved a little from side to side about the arm.
                             const double angle =
                                 ForearmAngle(f, facingRight) * 180 / kPi + 12 * std::sin(wave);
                             DrawWhiteFlag(cr, HandOf(f, facingRight), angle, wave);
                           }});
  }
  if (frame >= kLand) {
    const double age = frame - kLand;
    shot.extras.push_back(
        {false, false, [age, lyingY](cairo_t* cr, const Figure&) {
           for (int i = 0; i < 3; ++i) {
             DrawPuff(cr, {16.0 + 28 * i, lyingY + 1}, 5 + 1.5 * age, 0.9 - 0.18 * age, kDustPuff);
           }
         }});
  }
  if (frame == kStrike || frame == kStrike + 1) {
    const double age = frame - kStrike;
    shot.extras.push_back({true, false, [age, up](cairo_t* cr, const Figure&) {
                             DrawImpact(cr, {up ? 44.0 : 54.0, 82}, 9 - 3 * age, 1, kPlainImpact);
                           }});
  }
  if (fade > 0 || frame >= count - 22) {
    // He fades in a cloud of dust that settles.
    const double age = frame - (count - 22);
    const double gone = 1 - Ramp(frame, count - 8, count);
    shot.extras.push_back({true, false, [age, gone, lyingY](cairo_t* cr, const Figure&) {
                             for (int i = 0; i < 3; ++i) {
                               DrawPuff(cr, {20.0 + 24 * i, lyingY - 3 - 3 * (i % 2)},
                                        9 + 0.4 * age, gone * std::min(1.0, age / 4), kDustPuff);
                             }
                           }});
  }
  return shot;
}

}  // namespace character_art
