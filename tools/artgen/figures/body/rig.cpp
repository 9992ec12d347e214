/*
 * Blends keyframed poses and paints a posed figure. PoseAt finds the keys around a frame and
 * passes them to Lerp with an eased weight. DrawFigure turns a pose into a Figure, gathers its
 * parts in one list and paints them by depth.
 */
#include "tools/artgen/figures/body/rig.h"

#include <algorithm>

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/timing.h"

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

Pose Lerp(const Pose& a, const Pose& b, double t) {
  Pose p;
  // Yaw blends as a plain number without wrapping: halfway from 270 to 0 is 135, while 270 to 360
  // passes through 315.
  p.yaw = Mix(a.yaw, b.yaw, t);
  p.bob = Mix(a.bob, b.bob, t);
  p.sway = Mix(a.sway, b.sway, t);
  p.lean = Mix(a.lean, b.lean, t);
  p.twist = Mix(a.twist, b.twist, t);
  p.headYaw = Mix(a.headYaw, b.headYaw, t);
  p.headPitch = Mix(a.headPitch, b.headPitch, t);
  p.headRoll = Mix(a.headRoll, b.headRoll, t);
  p.mouthOpen = Mix(a.mouthOpen, b.mouthOpen, t);
  p.eyesClosed = Mix(a.eyesClosed, b.eyesClosed, t);
  p.glassesOff = Mix(a.glassesOff, b.glassesOff, t);
  p.armLeft = Mix(a.armLeft, b.armLeft, t);
  p.armRight = Mix(a.armRight, b.armRight, t);
  p.legLeft = Mix(a.legLeft, b.legLeft, t);
  p.legRight = Mix(a.legRight, b.legRight, t);
  return p;
}

Pose PoseAt(std::span<const PoseKey> keys, double frame) {
  if (keys.empty()) return Pose{};
  const KeySpan span = SpanOfKeys(keys, frame);
  if (span.before == span.after) return keys[span.before].pose;
  const double t = span.t;
  // Smoothstep has zero slope at both keys, so motion starts and stops gently: t = 0.25 becomes
  // 0.15625, and 0.5 stays 0.5.
  return Lerp(keys[span.before].pose, keys[span.after].pose, t * t * (3 - 2 * t));
}

void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose) {
  // Must outlive the paint loop, since the queued head item holds a reference to it.
  const Figure figure(look, pose);
  DrawList list;
  AddBodyParts(figure, list);
  AddHeadParts(figure, list);
  if (look.kind == Kind::kAbay) {
    AddAbayParts(figure, list);
  } else {
    AddBankerParts(figure, list);
  }
  // Stable, so parts of equal depth keep their queue order: body, head, then the kind's own.
  std::stable_sort(list.begin(), list.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  for (const DrawItem& item : list) item.draw(cr);
  cairo_restore(cr);
}

}  // namespace character_art
