// Kill scene 2: a roundhouse kick; the banker spins like a top, wobbles and topples.
#include <cmath>

#include "tools/artgen/figures/kill_scenes.h"
#include "tools/artgen/figures/slapstick_props.h"
#include "tools/artgen/figures/slapstick_staging.h"

namespace character_art {
namespace {

using slapstick::Ease;

// Both figures key off this frame: the hero's impact mark and the banker's hit pose land on it
// together, so moving it shifts both sides of the scene.
constexpr int kKickFrame = 11;  // the decisive blow
constexpr int kSpinEnd = 34;    // the top runs down and starts to wobble
constexpr int kToppled = 39;    // lying on the floor

// How far the spinning banker has turned by a frame, in degrees: quick to speed up,
// a long fast spin, then slowing down towards the topple.
double SpinAngle(double frame) {
  double angle = 0;
  for (int f = kKickFrame + 1; f <= frame && f <= kToppled; ++f) {
    const double up = Ramp(f, kKickFrame, kKickFrame + 4);
    const double down = 1 - 0.7 * Ramp(f, kSpinEnd - 6, kToppled);
    angle += 100 * up * down;
  }
  return angle;
}

}  // namespace

Shot HeroAttack2(bool facing_up, int frame, int count) {
  const double yaw = facing_up ? kFacingUp : kFacingLeft;
  const Pose stand = StandPose(Kind::kHero, yaw);
  // Facing left the near leg kicks, so that it shows; seen from behind, the right one.
  const bool left_kicks = !facing_up;
  // Each pose is copied from the one before and overrides only what differs, so a change to an
  // early pose carries into the later ones.
  Pose set = stand;
  set.bob = -3;
  set.arm_left = {55, 20, 110};
  set.arm_right = {40, 20, 115};
  set.leg_left.forward = 3;
  set.leg_right.forward = -5;
  Pose chamber = set;
  chamber.bob = 0;
  chamber.lean = -6;
  chamber.arm_left = {20, 55, 40};
  chamber.arm_right = {-20, 45, 40};
  (left_kicks ? chamber.leg_left : chamber.leg_right) = {8, 15, facing_up ? 8.0 : 0};
  // The leg swings out straight and high while the whole body tips away from it.
  Pose kick = chamber;
  (left_kicks ? kick.leg_left : kick.leg_right) =
      facing_up ? LegPose{4, 26, 22} : LegPose{25, 26, 0};
  (left_kicks ? kick.leg_right : kick.leg_left) = {0, 0, 1};
  kick.lean = facing_up ? -4 : -14;
  kick.arm_left = {-25, 65, 15};
  kick.arm_right = {30, 70, 15};
  kick.head_roll = facing_up ? 18 : 0;
  kick.mouth_open = 0.7;
  // The keys below run in frame order only while this is above 20, the frame of the last set pose,
  // so count must be at least 42.
  const int last = count / 2;  // the later frames repeat the first
  const PoseKey keys[] = {{1, stand},
                          {4, set},
                          {7.5, chamber},
                          {kKickFrame, kick},
                          {kKickFrame + 3, kick},
                          {kKickFrame + 6, chamber},
                          {kKickFrame + 9, set},
                          {last * 1.0, stand}};
  Shot shot{Kind::kHero, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  // A rise multiplied by a fall: the tilt builds over frames 7.5 to 11, holds while the kick pose
  // holds, and is gone by frame 18.
  const double tip =
      Ease(frame, 7.5, kKickFrame) * (1 - Ease(frame, kKickFrame + 3, kKickFrame + 7));
  if (facing_up) {
    s.rotation = -21 * tip;
    s.shift_y = -5 * tip;
  } else {
    s.pivot_x = 48;
    s.rotation = 12 * tip;
    s.shift_x = -10 * tip;
  }
  // Frames 9 and 10 show the swoosh, frame 11 the large impact and frame 12 a smaller one.
  if (frame >= kKickFrame - 2 && frame <= kKickFrame + 1) {
    const int f = frame;
    // The drawing callback is stored in the shot and outlives this call, so it captures copies.
    // The staging is complete by now, which keeps the mark on the tilted foot.
    const Staging placed = s;
    shot.extras.push_back({true, false, [f, placed, left_kicks](cairo_t* cr, const Figure& fig) {
                             const Point foot = slapstick::StagedPoint(
                                 placed, fig.Project(fig.leg(left_kicks).end));
                             if (f < kKickFrame) {
                               slapstick::DrawSwoosh(cr, foot, 14, 90, 200, 0.8);
                             } else {
                               slapstick::DrawImpact(cr, foot, f == kKickFrame ? 12 : 8, 1);
                             }
                           }});
  }
  return shot;
}

Shot BankerDeath2(bool facing_right, int frame, int count) {
  const double yaw = facing_right ? kFacingRight : kFacingDown;
  const Pose stand = StandPose(Kind::kBanker, yaw);
  Pose worried = stand;
  worried.mouth_open = 0.3;
  worried.arm_left = worried.arm_right = {20, 20, 70};
  worried.lean = -4;
  Pose hit = stand;
  hit.lean = -14;
  hit.head_roll = 25;
  hit.head_pitch = -15;
  hit.mouth_open = 1;
  hit.eyes_closed = 1;
  hit.arm_left = hit.arm_right = {0, 80, 20};
  hit.leg_left.lift = 3;
  // Spinning on one toe, arms flung out like the arms of a top.
  Pose top = hit;
  top.lean = 0;
  top.head_roll = 0;
  top.head_pitch = -5;
  top.eyes_closed = 0.7;
  top.arm_left = top.arm_right = {10, 88, 5};
  top.leg_left = {0, 6, -2};
  top.leg_right = {0, 0, -1};
  // Eyes and head pitch carry over from the spinning top, and the flat pose in turn keeps this
  // open mouth.
  Pose dizzy = top;
  dizzy.arm_left = {40, 60, 40};
  dizzy.arm_right = {-10, 70, 30};
  dizzy.leg_left = {3, 3, 3};
  dizzy.head_roll = 15;
  dizzy.mouth_open = 0.6;
  Pose flat = dizzy;
  flat.arm_left = flat.arm_right = {10, 80, 30};
  flat.leg_left = {2, 0, 3};
  flat.leg_right = {-2, 0, 3};
  flat.head_roll = 0;
  // The flat pose is reached at frame 40, one frame after the fall itself ends.
  const PoseKey keys[] = {{1, stand},
                          {5, worried},
                          {kKickFrame - 1, worried},
                          {kKickFrame, hit},
                          {kKickFrame + 4, top},
                          {kSpinEnd, top},
                          {kToppled - 2, dizzy},
                          {kToppled + 1, flat}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  // The keys all share the standing yaw; the turning comes only from here and replaces the yaw of
  // the blended pose.
  shot.pose.yaw = yaw + std::fmod(SpinAngle(frame), 360.0);
  Staging& s = shot.staging;
  // Wobbles wider and wider as the spin runs down, then topples away from the hero.
  const double wobble = Ramp(frame, kSpinEnd - 8, kSpinEnd + 2);
  const double fall = Ramp(frame, kSpinEnd + 2, kToppled);
  // Squaring makes the topple start slowly and speed up: a fall of 0.5 gives a drop of 0.25.
  const double drop = fall * fall;
  // Swings up to 9 degrees either way, about once in seven frames. The last factor fades it out so
  // that he lands at the exact angle set below.
  s.rotation = 9 * wobble * std::sin(0.9 * frame) * (1 - fall);
  // A single frame, 40, lifts him 3 units just after he lands.
  const double bounce = frame == kToppled + 1 ? 1 : 0;
  // Seen from the side he tips over to nearly flat. Seen from the front that turn would not read
  // as falling away, so he is shortened to 0.45 of his height and moved up the screen.
  if (facing_right) {
    s.rotation += -88 * drop;
    s.shift_x = 33 * drop;
    s.shift_y = -13 * drop - 3 * bounce;
  } else {
    s.rotation += -20 * drop;
    s.squash = 1 - 0.55 * drop;
    s.shift_y = -26 * fall - 3 * bounce;
  }
  // The ending is timed back from the last frame. With a count of 60 the puff starts at 50, he has
  // faded out by 53 and the puff thins until 60. The count must leave room for the topple before
  // it.
  const int vanish = count - 10;
  s.opacity = 1 - Ramp(frame, vanish + 1, vanish + 3);
  const Staging placed = s;
  // The whirl fades out over frames 31 to 35, before he falls.
  const double whirl =
      Ramp(frame, kKickFrame, kKickFrame + 3) * (1 - Ramp(frame, kSpinEnd - 3, kSpinEnd + 1));
  const double phase = 0.37 * frame;
  const double stars = Ramp(frame, kToppled, kToppled + 1) * (1 - Ramp(frame, vanish, vanish + 2));
  const double puff_size = 10 + (facing_right ? 17 : 14) * Ease(frame, vanish, vanish + 3);
  const double puff_alpha = frame < vanish ? 0 : 1 - Ramp(frame, vanish + 3, count);
  // The whirl is drawn here and again in the next callback with the opposite last flag; centre,
  // size, phase and strength must match in both. Its centre is fixed and does not follow the sway.
  shot.extras.push_back({false, false, [whirl, phase](cairo_t* cr, const Figure&) {
                           slapstick::DrawWhirl(cr, {44, 62}, 24, phase, whirl, false);
                         }});
  shot.extras.push_back({true, false,
                         [placed, facing_right, whirl, phase, stars, puff_size, puff_alpha](
                             cairo_t* cr, const Figure& f) {
                           slapstick::DrawWhirl(cr, {44, 62}, 24, phase, whirl, true);
                           // Taken through the staging, so the stars and the puff follow the head
                           // to where it comes to rest.
                           const Point head = slapstick::StagedPoint(placed, slapstick::HeadOf(f));
                           const Point over = facing_right ? Point{head.x + 2, head.y - 15}
                                                           : Point{head.x, head.y - 13};
                           slapstick::DrawDizzyStars(cr, over, 11, 0.13 * phase, stars);
                           // Lying sideways, his body stretches to the right of his head; in the
                           // front view it stays below it. The puff is centred on the body
                           // accordingly.
                           const Point middle = facing_right ? Point{head.x + 30, head.y - 6}
                                                             : Point{head.x + 4, head.y + 14};
                           slapstick::DrawPuff(cr, middle, puff_size, puff_alpha);
                         }});
  return shot;
}

}  // namespace character_art
