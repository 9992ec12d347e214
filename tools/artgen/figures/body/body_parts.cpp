// The parts every character shares: legs and feet, neck, torso and arms.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/figure.h"

namespace character_art {
namespace {

// Legs sit under the coat or jacket unless raised high and thrust forward (kicks).
constexpr double kLegDepthBias = -10;
// Lifts up to 5 leave a leg at its usual depth. Beyond that each unit adds 1.5, so a lift of 12
// adds 10.5 and outweighs the bias of -10.
constexpr double kKickLift = 5;
// Brings an arm hanging at the side, with a depth near 0, in front of the torso, collar and sash.
// In a side view the far arm's own depth is negative enough to keep it behind.
constexpr double kArmDepthBias = 1.5;
constexpr int kFootSamples = 14;

Outline Capsule(const Figure& f, const Vec3& a, double ra, const Vec3& b, double rb) {
  return HullOfCircles({f.ProjectSphere(a, ra), f.ProjectSphere(b, rb)});
}

// A soft boot or shoe: the hull of an oval sole and a smaller oval instep above it.
Outline Foot(const Figure& f, const Vec3& ankle) {
  const Look& look = f.look();
  // The sole is measured down from the ankle and the foot stays level, so a raised foot does not
  // tip.
  const double soleY = ankle.y - look.ankleHeight;
  std::vector<Point> points;
  for (int i = 0; i < kFootSamples; ++i) {
    const double a = 2.0 * kPi * i / kFootSamples;
    const double along = std::sin(a);
    const double across = std::cos(a);
    const double length = look.footLength;
    // The sole reaches from 0.35 foot lengths behind the ankle to 0.65 ahead. The floor search in
    // the Figure constructor uses the same two numbers, so they must change together.
    points.push_back(f.Project({ankle.x + across * look.footHalfWidth, soleY + 0.6,
                                ankle.z + 0.15 * length + along * 0.5 * length}));
    points.push_back(
        f.Project({ankle.x + across * look.footHalfWidth * 0.8, soleY + look.ankleHeight * 1.3,
                   ankle.z + 0.05 * length + along * 0.3 * length}));
  }
  return HullOfPoints(std::move(points));
}

// Queues one leg. The knee's depth counts for 30 percent, enough to put the nearer leg in front
// without lifting it over the coat.
void AddLeg(const Figure& f, bool left, DrawList& list) {
  const Limb& leg = f.leg(left);
  const LegPose& pose = left ? f.pose().legLeft : f.pose().legRight;
  const double depth =
      0.3 * f.Depth(leg.joint) + kLegDepthBias + 1.5 * std::max(0.0, pose.lift - kKickLift);
  list.push_back(
      {depth, [&f, left](cairo_t* cr) {
         const Look& look = f.look();
         const Limb& l = f.leg(left);
         PaintPart(cr,
                   {Capsule(f, l.root, look.thighRadius, l.joint, look.thighRadius),
                    Capsule(f, l.joint, look.thighRadius * 0.95, l.end, look.shinRadius)},
                   look.trousers, look.outline);
         std::vector<Outline> foot{Foot(f, l.end)};
         if (look.kind == Kind::kAbay) {
           // Soft boots reach halfway up the shin.
           const Vec3 top = l.end + (l.joint - l.end) * 0.3;
           // The boot's radii exceed the shin's by 0.5 and 0.7, so its shaft encloses the trouser
           // leg painted before it.
           foot.push_back(Capsule(f, l.end, look.shinRadius + 0.5, top, look.shinRadius + 0.7));
         }
         PaintPart(cr, foot, look.shoe, look.outline);
       }});
}

void AddArm(const Figure& f, bool left, DrawList& list) {
  const Limb& arm = f.arm(left);
  // The middle of the forearm decides the depth, so an arm reaching across the chest passes in
  // front while one held behind the back stays behind.
  double depth = f.Depth((arm.joint + arm.end) * 0.5) + kArmDepthBias;
  // A hand raised in front of the face (a phone, a cup, glasses) passes before the head.
  const double headRadius = f.look().headRadius;
  // For the banker this means a hand above 60 - 15.36 = 44.64. Together with the depth test below
  // it keeps hands at the waist, or beside the head, out of the head's layer.
  const bool raised = arm.end.y > f.look().headHeight - 1.2 * headRadius;
  if (raised && f.Depth(arm.end) > f.Depth(f.headCenter()) + 0.6 * headRadius) {
    depth += kHeadDepthBias + 1;
  }
  list.push_back(
      {depth, [&f, left](cairo_t* cr) {
         const Look& look = f.look();
         const Limb& a = f.arm(left);
         // Steps back from the hand's centre towards the elbow by exactly one hand radius, so the
         // sleeve stops at the edge of the hand.
         const Vec3 wrist = a.end + (a.joint - a.end) * (look.handRadius / look.forearm);
         PaintPart(cr,
                   {Capsule(f, a.root, look.upperArmRadius + 0.6, a.joint, look.upperArmRadius),
                    Capsule(f, a.joint, look.upperArmRadius * 0.95, wrist, look.forearmRadius)},
                   look.sleeve, look.outline);
         // The cuff is optional. It is painted over the sleeve and before the hand, which covers
         // its end.
         if (look.cuff) {
           const Vec3 cuff = wrist + (a.joint - wrist) * 0.14;
           PaintPart(cr,
                     {Capsule(f, cuff, look.forearmRadius * 0.9, wrist, look.forearmRadius * 0.9)},
                     *look.cuff, look.outline);
         }
         PaintPart(cr, {HullOfCircles({f.ProjectSphere(a.end, look.handRadius)})}, look.skin,
                   look.outline);
       }});
}

}  // namespace

// The closures refer to the figure and look up its limbs when they run, so the figure must live
// until the list has been drawn.
void AddBodyParts(const Figure& f, DrawList& list) {
  AddLeg(f, true, list);
  AddLeg(f, false, list);
  AddArm(f, true, list);
  AddArm(f, false, list);
  list.push_back({-0.5, [&f](cairo_t* cr) {
                    const Look& look = f.look();
                    // The lower end follows the upper body and the upper end follows the head, so
                    // the neck stays joined to both as the head tips or turns.
                    const Vec3 base = f.UpperBody({0, look.shoulderHeight - 2, 0});
                    const Vec3 top = f.HeadPoint({0, -0.55 * look.headRadius, -0.1});
                    PaintPart(cr, {Capsule(f, base, look.neckRadius, top, look.neckRadius)},
                              look.skin, look.outline);
                  }});
  list.push_back({0, [&f](cairo_t* cr) {
                    const std::vector<Outline> torso = f.TorsoOutlines();
                    PaintPart(cr, torso, f.look().torsoCloth, f.look().outline);
                    // Limits the details to the torso's shape; the restore below also undoes the
                    // line settings they change.
                    cairo_save(cr);
                    ClipToOutlines(cr, torso);
                    if (f.look().kind == Kind::kAbay) {
                      DrawAbayTorsoDetails(cr, f);
                    } else {
                      DrawBankerTorsoDetails(cr, f);
                    }
                    cairo_restore(cr);
                  }});
}

}  // namespace character_art
