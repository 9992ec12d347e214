// The head: skull and jaw under the hair, the face cut out of the hair where it turns
// towards the viewer, eyes, brows, nose, mouth and ears placed on the skull.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/palette.h"

namespace character_art {
namespace {

constexpr int kCapSamples = 36;

// A patch of skin on the skull not covered by hair, bounded by an oval around a centre
// direction (angular radii in degrees to the sides, upwards and downwards).
struct SkinCap {
  Vec3 center;
  double side;
  double up;
  double down;
  double jawStretch;  // how far the lower edge is pulled down over the jaw
};

// The face reaches almost to the ears at the sides, to the hairline above, under the jaw.
SkinCap FaceCap(const Look& look) {
  return {{0, -0.2, 1}, 96, look.hairline, 84, 1.4};
}
// The banker's nape under his short hair, seen from behind.
const SkinCap kNape{{0, -0.62, -0.78}, 34, 10, 30, 1.0};

double WrapAngle(double a) {
  const double twoPi = 2 * kPi;
  a = std::fmod(a, twoPi);
  return a < 0 ? a + twoPi : a;
}

double AngleAround(const Point& center, const Point& p) {
  return std::atan2(p.y - center.y, p.x - center.x);
}

// Angular radius of the cap's oval (radians) in the direction t around its centre
// (0 towards the character's left, a quarter turn upwards).
double CapRadius(const SkinCap& cap, double t) {
  const double vertical = std::sin(t) > 0 ? cap.up : cap.down;
  return kPi / 180 / std::hypot(std::cos(t) / cap.side, std::sin(t) / vertical);
}

// The visible part of a skin cap: its visible boundary closed along the skull's rim on
// the side the cap lies.
Outline CapOutline(const Figure& f, const SkinCap& cap) {
  const double r = f.look().headRadius;
  const Vec3 c = Normalized(cap.center);
  const Vec3 u{1, 0, 0};
  const Vec3 w{0, c.z, -c.y};
  std::vector<Point> points(kCapSamples);
  std::vector<bool> visible(kCapSamples);
  int visibleCount = 0;
  for (int i = 0; i < kCapSamples; ++i) {
    const double t = 2 * kPi * i / kCapSamples;
    const double rho = CapRadius(cap, t);
    Vec3 p = c * std::cos(rho) + (u * std::cos(t) + w * std::sin(t)) * std::sin(rho);
    visible[i] = f.HeadFacing(p) >= 0;
    visibleCount += visible[i] ? 1 : 0;
    if (p.y < 0) p.y *= cap.jawStretch;
    points[i] = f.Project(f.HeadPoint(p * r));
  }
  if (visibleCount == kCapSamples) return points;
  // Seen from behind only a sliver of it would show past the hair: leave it out.
  if (visibleCount == 0 || f.HeadFacing(c) < -0.55) return {};

  int start = 0;
  while (!(visible[start] && !visible[(start + kCapSamples - 1) % kCapSamples])) ++start;
  Outline face;
  int i = start;
  while (visible[i]) {
    face.push_back(points[i]);
    i = (i + 1) % kCapSamples;
  }
  // Close along the rim the way round that runs inside the cap.
  const Point center = f.Project(f.headCenter());
  const double from = AngleAround(center, face.back());
  const double ccwSpan = WrapAngle(AngleAround(center, face.front()) - from);
  const Vec3 middle = f.HeadRimDirection(from + 0.5 * ccwSpan);
  const double middleAngle = std::acos(std::clamp(Dot(middle, c), -1.0, 1.0));
  const bool ccw = middleAngle < CapRadius(cap, std::atan2(Dot(middle, w), Dot(middle, u)));
  const double span = ccw ? ccwSpan : ccwSpan - 2 * kPi;
  constexpr int kRimSamples = 16;
  for (int k = 0; k <= kRimSamples; ++k) {
    const double a = from + span * k / kRimSamples;
    face.push_back({center.x + 1.6 * r * std::cos(a), center.y + 1.6 * r * std::sin(a)});
  }
  return face;
}

void DrawEar(cairo_t* cr, const Figure& f, double side) {
  const double r = f.look().headRadius;
  const Vec3 ear = f.HeadPoint({side * 0.97 * r, -0.16 * r, -0.04 * r});
  PaintPart(cr, {HullOfCircles({f.ProjectSphere(ear, 0.16 * r)})}, f.look().skin, f.look().outline);
}

bool EarInFront(const Figure& f, double side) {
  return f.HeadFacing({side, 0, 0}) > 0.35;
}

// Skin where the cap shows, shaded like the rest of the head.
void DrawSkin(cairo_t* cr, const Figure& f, const std::vector<Outline>& head, const Outline& cap) {
  cairo_save(cr);
  ClipToOutlines(cr, head);
  ClipToOutlines(cr, {cap});
  SetColour(cr, f.look().skin.shade);
  cairo_paint(cr);
  cairo_translate(cr, -1.6, -1.6);
  AppendOutlines(cr, head);
  SetColour(cr, f.look().skin.base);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawFace(cairo_t* cr, const Figure& f, const std::vector<Outline>& head) {
  const Look& look = f.look();
  const double r = look.headRadius;
  if (look.kind == Kind::kBanker) {
    const Outline nape = CapOutline(f, kNape);
    if (!nape.empty()) DrawSkin(cr, f, head, nape);
  }
  const Outline face = CapOutline(f, FaceCap(look));
  if (face.empty()) return;
  DrawSkin(cr, f, head, face);

  cairo_save(cr);
  ClipToOutlines(cr, head);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Pose& pose = f.pose();
  for (double side : {1.0, -1.0}) {
    const Vec3 eyeDir{side * 0.38, -0.04, 0.92};
    const double facing = f.HeadFacing(eyeDir);
    if (facing < 0.08) continue;
    const Point eye = f.Project(f.HeadPoint(Normalized(eyeDir) * r));
    const double rx = 1.55 * (0.4 + 0.6 * facing);
    const double ry = 2.2 * (1 - 0.85 * pose.eyesClosed);
    cairo_save(cr);
    cairo_translate(cr, eye.x, eye.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, kEye);
    cairo_fill(cr);
    if (pose.eyesClosed < 0.5) {
      cairo_arc(cr, eye.x - 0.45, eye.y - 0.8, 0.55, 0, 2 * kPi);
      SetColour(cr, kWhite);
      cairo_fill(cr);
    }
    // Brow
    const Point inner = f.Project(f.HeadPoint(Normalized({side * 0.16, 0.3, 0.94}) * r));
    const Point outer = f.Project(f.HeadPoint(Normalized({side * 0.56, 0.3, 0.78}) * r));
    cairo_move_to(cr, inner.x, inner.y + (look.kind == Kind::kAbay ? 0.4 : 0));
    cairo_line_to(cr, outer.x, outer.y - (look.kind == Kind::kAbay ? 0.4 : 0));
    SetColour(cr, look.kind == Kind::kAbay ? look.hair.base : look.hair.shade);
    cairo_set_line_width(cr, look.kind == Kind::kAbay ? 1.6 : 1.2);
    cairo_stroke(cr);
  }
  const Vec3 noseDir{0, -0.2, 1};
  if (f.HeadFacing(noseDir) > 0.3) {
    const Point nose = f.Project(f.HeadPoint(Normalized(noseDir) * r));
    cairo_arc(cr, nose.x, nose.y - 0.6, 1.3, 0.3 * kPi, 0.9 * kPi);
    SetColour(cr, look.skin.shade);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  const Vec3 mouthDir{0, -0.5, 0.86};
  const double mouthFacing = f.HeadFacing(mouthDir);
  if (mouthFacing > 0.12) {
    const Point mouth = f.Project(f.HeadPoint(Normalized(mouthDir) * r));
    const Point side = f.Project(f.HeadPoint(Normalized({0.25, -0.48, 0.84}) * r));
    const double half = std::max(0.8, std::abs(side.x - mouth.x));
    SetColour(cr, kMouth);
    if (pose.mouthOpen > 0.05) {
      cairo_save(cr);
      cairo_translate(cr, mouth.x, mouth.y + 0.5);
      cairo_scale(cr, half * 0.8, 0.6 + 1.8 * pose.mouthOpen);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_fill(cr);
    } else {
      const double smile = look.kind == Kind::kAbay ? 0.9 : 0.2;
      cairo_move_to(cr, mouth.x - half, mouth.y);
      cairo_curve_to(cr, mouth.x - half * 0.4, mouth.y + smile, mouth.x + half * 0.4,
                     mouth.y + smile, mouth.x + half, mouth.y - 0.1);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

void AddHeadParts(const Figure& f, DrawList& list) {
  list.push_back({kHeadDepthBias + f.Depth(f.headCenter()), [&f](cairo_t* cr) {
                    for (double side : {1.0, -1.0}) {
                      if (!EarInFront(f, side)) DrawEar(cr, f, side);
                    }
                    const std::vector<Outline> head = f.HeadOutlines();
                    PaintPart(cr, head, f.look().hair, f.look().outline);
                    DrawFace(cr, f, head);
                    for (double side : {1.0, -1.0}) {
                      if (EarInFront(f, side)) DrawEar(cr, f, side);
                    }
                    if (f.look().kind == Kind::kBanker) DrawBankerHeadDetails(cr, f);
                  }});
}

}  // namespace character_art
