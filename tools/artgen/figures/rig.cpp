/*
 * Turns keyframes into a pose and a pose into a picture. PoseAt finds the two keys around a frame
 * and has Lerp blend them field by field. DrawFigure collects the parts of body, head and kind in
 * one list and paints it from back to front.
 */
#include "tools/artgen/figures/rig.h"

#include <algorithm>

#include "tools/artgen/figures/figure.h"

namespace character_art {
namespace {

double Mix(double a, double b, double t) {
  return a + (b - a) * t;
}

ArmPose Mix(const ArmPose& a, const ArmPose& b, double t) {
  return {Mix(a.swing, b.swing, t), Mix(a.raise, b.raise, t), Mix(a.elbow, b.elbow, t),
          Mix(a.fold, b.fold, t)};
}

LegPose Mix(const LegPose& a, const LegPose& b, double t) {
  return {Mix(a.forward, b.forward, t), Mix(a.lift, b.lift, t), Mix(a.side, b.side, t)};
}

}  // namespace

// Angles blend as plain numbers: yaw 350 to 10 passes through 180. A Pose field not blended here
// would keep its default.
Pose Lerp(const Pose& a, const Pose& b, double t) {
  Pose p;
  p.yaw = Mix(a.yaw, b.yaw, t);
  p.bob = Mix(a.bob, b.bob, t);
  p.sway = Mix(a.sway, b.sway, t);
  p.lean = Mix(a.lean, b.lean, t);
  p.twist = Mix(a.twist, b.twist, t);
  p.head_yaw = Mix(a.head_yaw, b.head_yaw, t);
  p.head_pitch = Mix(a.head_pitch, b.head_pitch, t);
  p.head_roll = Mix(a.head_roll, b.head_roll, t);
  p.mouth_open = Mix(a.mouth_open, b.mouth_open, t);
  p.eyes_closed = Mix(a.eyes_closed, b.eyes_closed, t);
  p.glasses_off = Mix(a.glasses_off, b.glasses_off, t);
  p.arm_left = Mix(a.arm_left, b.arm_left, t);
  p.arm_right = Mix(a.arm_right, b.arm_right, t);
  p.leg_left = Mix(a.leg_left, b.leg_left, t);
  p.leg_right = Mix(a.leg_right, b.leg_right, t);
  return p;
}

Pose PoseAt(std::span<const PoseKey> keys, double frame) {
  if (keys.empty()) return Pose{};
  if (frame <= keys.front().frame) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i) {
    const PoseKey& a = keys[i - 1];
    const PoseKey& b = keys[i];
    // Keys must be sorted by frame. Reaching this test means frame >= a.frame, so a hit implies
    // b.frame > a.frame and the division is not by zero; two keys on one frame make the pose jump.
    if (frame < b.frame) {
      const double t = (frame - a.frame) / (b.frame - a.frame);
      // Eases in and out: with keys at 10 and 18, frame 12 has t = 0.25 and weight 0.156.
      return Lerp(a.pose, b.pose, t * t * (3 - 2 * t));
    }
  }
  return keys.back().pose;
}

void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose) {
  const Figure figure(look, pose);
  DrawList list;
  AddBodyParts(figure, list);
  AddHeadParts(figure, list);
  if (look.kind == Kind::kHero) {
    AddHeroParts(figure, list);
  } else {
    AddBankerParts(figure, list);
  }
  // Smaller depth is painted first; equal depths keep the order in which the parts were added.
  std::stable_sort(list.begin(), list.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  for (const DrawItem& item : list) item.draw(cr);
  cairo_restore(cr);
}

}  // namespace character_art
