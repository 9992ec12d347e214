// Abay: red knee-length wrap coat with golden trim and sash, dark trousers, soft
// boots, black hair tied in a topknot.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/figure.h"

namespace character_art {
namespace {

constexpr Material kGold{{0.96, 0.74, 0.2}, {0.78, 0.52, 0.1}, {1.0, 0.9, 0.55}};
// The sash spans heights 36.2 to 39.6 and so covers height 37, where the skirt begins.
constexpr double kSashLow = 36.2;
constexpr double kSashHigh = 39.6;
constexpr double kHemHeight = 14;
// Seen edge-on the topknot stays behind the skull, so that it does not flicker in front
// of it as the head sways.
constexpr double kTopknotBehind = 2.5;
constexpr Section kSkirtTop{37, 9.4, 7.4};
constexpr Section kHem{kHemHeight, 12.8, 9.8};

// Takes its section by value, so the caller's torso section stays as it was; the height is left
// alone.
Section Widened(Section s, double by) {
  s.halfWidth += by;
  s.halfDepth += by;
  return s;
}

// The skirt hangs from the waist and follows the stride: its hem swings towards the
// forward foot and opens as the legs part.
std::vector<Outline> SkirtOutlines(const Figure& f) {
  // The result is one convex hull around a waist ring and a hem ring, so no gap opens between the
  // legs. With the feet at +6.5 and -6.5 the stride is 13: the hem's half depth grows from 9.8 to
  // 13.7, its half width from 12.8 to 14.1, and its centre stays at 0.
  const Pose& p = f.pose();
  const double stride = std::abs(p.legLeft.forward - p.legRight.forward);
  const double lift = std::max(p.legLeft.lift, p.legRight.lift);
  Section hem = kHem;
  hem.halfDepth += 0.3 * stride;
  hem.halfWidth += 0.1 * stride;
  const double hemZ = 0.5 * (p.legLeft.forward + p.legRight.forward);
  // The hem rises with the higher foot, by about a third of the lift: a lift of 6 raises it by
  // 2.1.
  const double hemY = kHemHeight + 0.35 * lift;
  std::vector<Point> points;
  // The waist ring goes through the upper body's twist and lean. The hem points below take on sway
  // and bob alone, which have to be added by hand because Project applies neither.
  const Outline top =
      f.RingBand(kSkirtTop.height - 3, kSkirtTop, kSkirtTop.height, kSkirtTop, true);
  points.insert(points.end(), top.begin(), top.end());
  constexpr int kSamples = 24;
  for (int i = 0; i < kSamples; ++i) {
    const double a = 2.0 * kPi * i / kSamples;
    points.push_back(f.Project(
        {hem.halfWidth * std::cos(a) + p.sway, hemY + p.bob, hemZ + hem.halfDepth * std::sin(a)}));
  }
  return {HullOfPoints(std::move(points))};
}

void DrawSkirt(cairo_t* cr, const Figure& f) {
  const Look& look = f.look();
  const std::vector<Outline> skirt = SkirtOutlines(f);
  PaintPart(cr, skirt, look.torsoCloth, look.outline);
  cairo_save(cr);
  ClipToOutlines(cr, skirt);
  // Golden hem: the lowest rows of the skirt.
  cairo_translate(cr, 0, -2.2);
  // This copy of the skirt is laid 2.2 higher. Cairo fixes path points with the transform in force
  // when they are added, so moving back afterwards does not shift it.
  AppendOutlines(cr, skirt);
  cairo_translate(cr, 0, 2.2);
  cairo_rectangle(cr, -100, -100, 300, 300);
  // Under the even-odd rule the raised copy cuts a hole in the big rectangle, and the clip keeps
  // what is left inside the skirt: a strip along its lower edge. This relies on the skirt being a
  // single outline, as overlapping ones would cancel each other out.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColour(cr, kGold.base);
  cairo_fill(cr);
  if (f.FrontFacesViewer(30)) {
    // The front edge of the wrap runs down to the hem.
    const double z = f.pose().legLeft.forward * 0.3 + f.pose().legRight.forward * 0.3;
    // Starts at the point where the edge drawn by DrawAbayTorsoDetails ends, so the two lines join
    // at the waist.
    const Point top = f.Project(f.TorsoSurface(4.5, 36, true));
    const Point low =
        f.Project({4.8 + f.pose().sway, kHemHeight + f.pose().bob, kHem.halfDepth * 0.85 + z});
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, low.x, low.y + 2);
    SetColour(cr, kGold.shade);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawSash(cairo_t* cr, const Figure& f) {
  const Look& look = f.look();
  // Both rings stand 0.5 outside the torso, so the sash wraps over the coat.
  const Outline band = f.WrappedBand(kSashLow, Widened(f.TorsoSectionAt(kSashLow), 0.5), kSashHigh,
                                     Widened(f.TorsoSectionAt(kSashHigh), 0.5));
  PaintPart(cr, {band}, kGold, look.outline);
  // A knot at the left hip with two short tails.
  const Vec3 knot =
      f.TorsoSurface(6.2, 37, true) + f.UpperBody({0, 0, 1.2}) - f.UpperBody({0, 0, 0});
  // The knot is left out unless it lies more than 1 nearer to the viewer than the body's axis at
  // that height, which hides it from behind.
  if (f.Depth(knot) < f.Depth(f.UpperBody({0, 37, 0})) + 1) return;
  // The tails are offset after the knot has been leaned and twisted, so they hang straight down
  // even when he bends.
  const Vec3 tailA = knot + Vec3{0.6, -7, 0.6};
  const Vec3 tailB = knot + Vec3{-1.2, -5.5, 0.9};
  PaintPart(cr,
            {HullOfCircles({f.ProjectSphere(knot, 0.7), f.ProjectSphere(tailA, 0.9)}),
             HullOfCircles({f.ProjectSphere(knot, 0.7), f.ProjectSphere(tailB, 0.8)}),
             HullOfCircles({f.ProjectSphere(knot, 1.5)})},
            kGold, look.outline);
}

void DrawCollar(cairo_t* cr, const Figure& f) {
  const double top = f.look().torso[3].height;
  // The sections' own heights are 0 because RingBand takes its heights from the other arguments.
  PaintPart(cr, {f.RingBand(top - 1.5, {0, 5.6, 4.6}, top + 2.2, {0, 5, 4.2}, true)}, kGold,
            f.look().outline);
}

// Lies about 0.99 head radii from the head's centre, so the ball sits half sunk in the skull.
// Drawing and depth sorting both use this point and must agree.
Vec3 TopknotCenter(const Figure& f) {
  const double r = f.look().headRadius;
  return f.HeadPoint({0, 0.74 * r, -0.66 * r});
}

void DrawTopknot(cairo_t* cr, const Figure& f) {
  const Look& look = f.look();
  const double r = look.headRadius;
  PaintPart(cr, {HullOfCircles({f.ProjectSphere(TopknotCenter(f), 0.34 * r)})}, look.hair,
            look.outline);
  // Closer to the head's centre than the ball and painted after it, so the golden tie shows at the
  // ball's root.
  const Vec3 tie = f.HeadPoint({0, 0.6 * r, -0.56 * r});
  PaintPart(cr, {HullOfCircles({f.ProjectSphere(tie, 0.19 * r)})}, kGold, look.outline);
}

}  // namespace

const Look& AbayLook() {
  static const Look look = [] {
    Look l;
    l.kind = Kind::kAbay;
    l.centerX = 44;
    l.floorY = 86.4;
    l.hipHeight = 28;
    l.hipHalfWidth = 4.6;
    l.thigh = 13;
    l.shin = 13;
    l.thighRadius = 4.1;
    l.shinRadius = 3.5;
    l.ankleHeight = 3;
    l.footLength = 10;
    l.footHalfWidth = 3.3;
    // With a foot a full stride ahead, the hip is sqrt(25² + 6.5²) = 25.8 from the ankle, just
    // within the legs' 26. A longer stride or higher hip would make ComputeLeg pull the foot
    // short.
    l.stride = 6.5;
    // Heights must rise from one section to the next, as TorsoSectionAt searches them in that
    // order.
    l.torso[0] = {27, 8.8, 7.0};
    l.torso[1] = {37, 9.2, 7.2};
    l.torso[2] = {45, 12.2, 8.0};
    l.torso[3] = {50, 11.4, 7.0};
    l.shoulderHeight = 48.5;
    l.shoulderHalfWidth = 12.2;
    l.upperArm = 10;
    l.forearm = 9.5;
    l.upperArmRadius = 3.6;
    l.forearmRadius = 3.3;
    l.handRadius = 3.2;
    l.neckRadius = 3.4;
    l.headHeight = 57.6;
    l.headRadius = 13.5;
    l.outline = {0.2, 0.07, 0.08};
    l.skin = {{0.96, 0.8, 0.64}, {0.86, 0.64, 0.5}, {1.0, 0.9, 0.78}};
    l.hair = {{0.13, 0.12, 0.15}, {0.07, 0.06, 0.08}, {0.33, 0.33, 0.4}};
    l.torsoCloth = {{0.85, 0.13, 0.13}, {0.63, 0.07, 0.09}, {0.97, 0.4, 0.33}};
    // Copies the cloth, so it has to follow the line that sets it.
    l.sleeve = l.torsoCloth;
    l.cuff = kGold;
    l.trousers = {{0.2, 0.2, 0.27}, {0.13, 0.13, 0.18}, {0.34, 0.34, 0.43}};
    l.shoe = {{0.33, 0.22, 0.15}, {0.22, 0.14, 0.1}, {0.48, 0.34, 0.24}};
    return l;
  }();
  return look;
}

// The closures hold the figure by reference, so it must outlive the list. The depths are set
// around the torso's 0: the skirt goes beneath it, the collar and then the sash above.
void AddAbayParts(const Figure& f, DrawList& list) {
  list.push_back({-0.2, [&f](cairo_t* cr) { DrawSkirt(cr, f); }});
  list.push_back({0.3, [&f](cairo_t* cr) { DrawSash(cr, f); }});
  list.push_back({0.1, [&f](cairo_t* cr) { DrawCollar(cr, f); }});
  list.push_back({kHeadDepthBias + f.Depth(TopknotCenter(f)) - kTopknotBehind,
                  [&f](cairo_t* cr) { DrawTopknot(cr, f); }});
}

void DrawAbayTorsoDetails(cairo_t* cr, const Figure& f) {
  if (!f.FrontFacesViewer(44)) return;
  // The wrap's golden edge crosses from the collar to the left hip.
  const Point a = f.Project(f.TorsoSurface(-1.5, 50, true));
  const Point b = f.Project(f.TorsoSurface(3.5, 43, true));
  const Point c = f.Project(f.TorsoSurface(4.5, 36, true));
  cairo_move_to(cr, a.x, a.y);
  // Both control points are the same, which pulls the curve towards b without passing through it.
  cairo_curve_to(cr, b.x, b.y, b.x, b.y, c.x, c.y);
  SetColour(cr, kGold.shade);
  cairo_set_line_width(cr, 2.4);
  // The path is kept for a second, narrower stroke, leaving 0.6 of the darker gold on either side.
  cairo_stroke_preserve(cr);
  SetColour(cr, kGold.base);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace character_art
