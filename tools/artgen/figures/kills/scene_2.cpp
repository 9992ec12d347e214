// Kill scene 2: a roundhouse kick; the banker spins like a top, wobbles and topples.
#include <cmath>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

// AbayAttack2 and BankerDeath2 both time themselves from this frame, so the kick and the banker's
// recoil move together when it changes.
constexpr int kKickFrame = 11;  // the decisive blow
constexpr int kSpinEnd = 34;    // the top runs down and starts to wobble
constexpr int kToppled = 39;    // lying on the floor

// How far the spinning banker has turned by a frame, in degrees: quick to speed up,
// a long fast spin, then slowing down towards the topple.
double SpinAngle(double frame) {
  double angle = 0;
  // The angle is summed afresh from the kick on each call, so a frame can be drawn without those
  // before it. Up to the kick the loop adds nothing; past kToppled it adds no more, so he lies
  // still.
  for (int f = kKickFrame + 1; f <= frame && f <= kToppled; ++f) {
    const double up = Ramp(f, kKickFrame, kKickFrame + 4);
    const double down = 1 - 0.7 * Ramp(f, kSpinEnd - 6, kToppled);
    // At full speed, frames 15 to 28, a step is 100 degrees; by frame 39 it has dropped to 100 *
    // 0.3 = 30.
    angle += 100 * up * down;
  }
  return angle;
}

}  // namespace

Shot AbayAttack2(bool facingUp, int frame, int count) {
  const Pose stand = AbayStand(facingUp);
  // Facing left the near leg kicks, so that it shows; seen from behind, the right one.
  const bool leftKicks = !facingUp;
  // Each pose starts as a copy of the one before, so a change here carries on into chamber and
  // kick wherever they don't override it.
  Pose set = stand;
  set.bob = -3;
  set.armLeft = {55, 20, 110};
  set.armRight = {40, 20, 115};
  set.legLeft.forward = 3;
  set.legRight.forward = -5;
  Pose chamber = set;
  chamber.bob = 0;
  chamber.lean = -6;
  chamber.armLeft = {20, 55, 40};
  chamber.armRight = {-20, 45, 40};
  (leftKicks ? chamber.legLeft : chamber.legRight) = {8, 15, facingUp ? 8.0 : 0};
  // The leg swings out straight and high while the whole body tips away from it.
  Pose kick = chamber;
  (leftKicks ? kick.legLeft : kick.legRight) = facingUp ? LegPose{4, 26, 22} : LegPose{25, 26, 0};
  (leftKicks ? kick.legRight : kick.legLeft) = {0, 0, 1};
  kick.lean = facingUp ? -4 : -14;
  kick.armLeft = {-25, 65, 15};
  kick.armRight = {30, 70, 15};
  kick.headRoll = facingUp ? 18 : 0;
  kick.mouthOpen = 0.7;
  const int last = AttackDrawnFrames(count);
  // The kick is held from frame 11 to 14, then the leg comes back through chamber and set. The
  // last key must stay later than frame 20 to keep the keys in order.
  const PoseKey keys[] = {{1, stand},
                          {4, set},
                          {7.5, chamber},
                          {kKickFrame, kick},
                          {kKickFrame + 3, kick},
                          {kKickFrame + 6, chamber},
                          {kKickFrame + 9, set},
                          {last * 1.0, stand}};
  Shot shot{Kind::kAbay, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  // Rises to 1 by the blow, holds while the kick pose is held and is back to 0 at frame 18.
  const double tip =
      Ease(frame, 7.5, kKickFrame) * (1 - Ease(frame, kKickFrame + 3, kKickFrame + 7));
  if (facingUp) {
    s.rotation = -21 * tip;
    s.shiftY = -5 * tip;
  } else {
    s.pivotX = 48;
    s.rotation = 12 * tip;
    s.shiftX = -10 * tip;
  }
  if (frame >= kKickFrame - 2 && frame <= kKickFrame + 1) {
    const int f = frame;
    // Copied once the tilt and shift are set, so that the marks land on the foot where it is
    // shown, not where the untilted pose has it.
    const Staging placed = s;
    shot.extras.push_back({true, false, [f, placed, leftKicks](cairo_t* cr, const Figure& fig) {
                             const Point foot = StagedPoint(placed, FootOf(fig, leftKicks));
                             if (f < kKickFrame) {
                               DrawSwoosh(cr, foot, 14, 90, 200, 0.8);
                             } else {
                               DrawImpact(cr, foot, f == kKickFrame ? 12 : 8, 1, kCoredImpact);
                             }
                           }});
  }
  return shot;
}

Shot BankerDeath2(bool facingRight, int frame, int count) {
  const Pose stand = VictimStand(facingRight);
  Pose worried = stand;
  worried.mouthOpen = 0.3;
  worried.armLeft = worried.armRight = {20, 20, 70};
  worried.lean = -4;
  Pose hit = stand;
  hit.lean = -14;
  hit.headRoll = 25;
  hit.headPitch = -15;
  hit.mouthOpen = 1;
  hit.eyesClosed = 1;
  hit.armLeft = hit.armRight = {0, 80, 20};
  hit.legLeft.lift = 3;
  // Spinning on one toe, arms flung out like the arms of a top.
  Pose top = hit;
  // Undoes the recoil copied from hit; the open mouth stays.
  top.lean = 0;
  top.headRoll = 0;
  top.headPitch = -5;
  top.eyesClosed = 0.7;
  top.armLeft = top.armRight = {10, 88, 5};
  top.legLeft = {0, 6, -2};
  top.legRight = {0, 0, -1};
  Pose dizzy = top;
  dizzy.armLeft = {40, 60, 40};
  dizzy.armRight = {-10, 70, 30};
  dizzy.legLeft = {3, 3, 3};
  dizzy.headRoll = 15;
  dizzy.mouthOpen = 0.6;
  Pose flat = dizzy;
  flat.armLeft = flat.armRight = {10, 80, 30};
  flat.legLeft = {2, 0, 3};
  flat.legRight = {-2, 0, 3};
  flat.headRoll = 0;
  const PoseKey keys[] = {{1, stand},
                          {5, worried},
                          {kKickFrame - 1, worried},
                          {kKickFrame, hit},
                          {kKickFrame + 4, top},
                          {kSpinEnd, top},
                          {kToppled - 2, dizzy},
                          {kToppled + 1, flat}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  // The turn is added on top of the keyed pose and wrapped to one revolution: 400 degrees becomes
  // 40.
  shot.pose.yaw = stand.yaw + std::fmod(SpinAngle(frame), 360.0);
  Staging& s = shot.staging;
  // Wobbles wider and wider as the spin runs down, then topples away from abay.
  const double wobble = Ramp(frame, kSpinEnd - 8, kSpinEnd + 2);
  const double fall = Ramp(frame, kSpinEnd + 2, kToppled);
  // Squared so that the fall gathers speed: halfway through, drop is only 0.25.
  const double drop = fall * fall;
  // The swing reaches its full 9 degrees at frame 36, just as the fall begins, and the last factor
  // brings it to nothing by frame 39.
  s.rotation = 9 * wobble * std::sin(0.9 * frame) * (1 - fall);
  // A single hop of 3 units, on frame 40 only.
  const double bounce = frame == kToppled + 1 ? 1 : 0;
  if (facingRight) {
    // Added to the wobble rather than replacing it, so the topple carries on from the angle he had
    // swung to.
    s.rotation += -88 * drop;
    s.shiftX = 33 * drop;
    s.shiftY = -13 * drop - 3 * bounce;
  } else {
    s.rotation += -20 * drop;
    // In this view he goes down mostly by flattening, to 0.45 of his height, with only 20 degrees
    // of tilt.
    s.squash = 1 - 0.55 * drop;
    s.shiftY = -26 * fall - 3 * bounce;
  }
  // The puff appears at this frame, and he fades between one and three frames later, behind it.
  // With a count of 60 that is 50, then 51 to 53. It must come after the topple, or he vanishes
  // before he is down.
  const int vanish = count - 10;
  s.opacity = 1 - Ramp(frame, vanish + 1, vanish + 3);
  const Staging placed = s;
  const double whirl =
      Ramp(frame, kKickFrame, kKickFrame + 3) * (1 - Ramp(frame, kSpinEnd - 3, kSpinEnd + 1));
  const double phase = 0.37 * frame;
  const double stars = Ramp(frame, kToppled, kToppled + 1) * (1 - Ramp(frame, vanish, vanish + 2));
  const double puffSize = 10 + (facingRight ? 17 : 14) * Ease(frame, vanish, vanish + 3);
  // The test is needed because the ramp is still 0 before the vanishing, which would show a full
  // puff from the first frame.
  const double puffAlpha = frame < vanish ? 0 : 1 - Ramp(frame, vanish + 3, count);
  // One half of the whirl goes behind him and the other, below, in front. Both need the same
  // centre, size, phase and strength to read as one ring.
  shot.extras.push_back({false, false, [whirl, phase](cairo_t* cr, const Figure&) {
                           DrawWhirl(cr, {44, 62}, 24, phase, whirl, false);
                         }});
  shot.extras.push_back({true, false,
                         [placed, facingRight, whirl, phase, stars, puffSize, puffAlpha](
                             cairo_t* cr, const Figure& f) {
                           DrawWhirl(cr, {44, 62}, 24, phase, whirl, true);
                           const Point head = StagedPoint(placed, HeadOf(f));
                           // The offset is added after staging, so the stars stay above the head
                           // on screen even when he lies on his side.
                           const Point over = facingRight ? Point{head.x + 2, head.y - 15}
                                                          : Point{head.x, head.y - 13};
                           DrawCirclingStars(cr, over, DizzyStars(11), 0.13 * phase, stars);
                           // Puts the puff over the body: to the right of the head when he lies
                           // sideways, below it when he is flattened.
                           const Point middle = facingRight ? Point{head.x + 30, head.y - 6}
                                                            : Point{head.x + 4, head.y + 14};
                           DrawPuff(cr, middle, puffSize, puffAlpha, kSmokePuff);
                         }});
  return shot;
}

}  // namespace character_art
