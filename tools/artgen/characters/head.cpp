// The head: skull and jaw under the hair, the face cut out of the hair where it turns
// towards the viewer, eyes, brows, nose, mouth and ears placed on the skull.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/characters/figure.h"

namespace character_art {
namespace {

constexpr int kFaceSamples = 36;
// The face reaches almost to the ears at the sides, to the hairline above, under the jaw.
constexpr double kFaceSideDegrees = 96;
constexpr double kFaceUpDegrees = 52;
constexpr double kFaceDownDegrees = 84;
const Vec3 kFaceCenter{0, -0.2, 1};
constexpr Rgb kEyeColor{0.13, 0.09, 0.08};

double WrapAngle(double a) {
  const double two_pi = 2 * std::numbers::pi;
  a = std::fmod(a, two_pi);
  return a < 0 ? a + two_pi : a;
}

double AngleAround(const Point& center, const Point& p) {
  return std::atan2(p.y - center.y, p.x - center.x);
}

// The face is the part of the skull within a cap around the front; its visible part is
// the cap's visible boundary closed along the skull's rim on the side the cap lies.
Outline FaceOutline(const Figure& f) {
  const double r = f.look().head_radius;
  const Vec3 c = Normalized(kFaceCenter);
  const Vec3 u{1, 0, 0};
  const Vec3 w{0, c.z, -c.y};
  std::vector<Point> points(kFaceSamples);
  std::vector<bool> visible(kFaceSamples);
  int visible_count = 0;
  for (int i = 0; i < kFaceSamples; ++i) {
    const double t = 2 * std::numbers::pi * i / kFaceSamples;
    const double vertical = std::sin(t) > 0 ? kFaceUpDegrees : kFaceDownDegrees;
    const double rho =
        std::numbers::pi / 180 / std::hypot(std::cos(t) / kFaceSideDegrees, std::sin(t) / vertical);
    Vec3 p = c * std::cos(rho) + (u * std::cos(t) + w * std::sin(t)) * std::sin(rho);
    visible[i] = f.HeadFacing(p) >= 0;
    visible_count += visible[i] ? 1 : 0;
    if (p.y < 0) p.y *= 1.4;  // reach down over the jaw
    points[i] = f.Project(f.HeadPoint(p * r));
  }
  if (visible_count == kFaceSamples) return points;
  // Seen from behind only a sliver of cheek would show past the hair: leave it out.
  if (visible_count == 0 || f.HeadFacing(c) < -0.55) return {};

  int start = 0;
  while (!(visible[start] && !visible[(start + kFaceSamples - 1) % kFaceSamples])) ++start;
  Outline face;
  int i = start;
  while (visible[i]) {
    face.push_back(points[i]);
    i = (i + 1) % kFaceSamples;
  }
  const Point center = f.Project(f.head_center());
  const double from = AngleAround(center, face.back());
  const double to = AngleAround(center, face.front());
  const double toward = AngleAround(center, f.Project(f.HeadPoint(c * r)));
  const double ccw_span = WrapAngle(to - from);
  // A face turned away shows only along the rim, on the short way round; a face turned
  // towards the viewer closes along the rim on its own side.
  const bool ccw =
      f.HeadFacing(c) < 0 ? ccw_span < std::numbers::pi : WrapAngle(toward - from) < ccw_span;
  const double span = ccw ? ccw_span : ccw_span - 2 * std::numbers::pi;
  constexpr int kRimSamples = 16;
  for (int k = 0; k <= kRimSamples; ++k) {
    const double a = from + span * k / kRimSamples;
    face.push_back({center.x + 1.6 * r * std::cos(a), center.y + 1.6 * r * std::sin(a)});
  }
  return face;
}

void DrawEar(cairo_t* cr, const Figure& f, double side) {
  const double r = f.look().head_radius;
  const Vec3 ear = f.HeadPoint({side * 0.95 * r, -0.16 * r, -0.04 * r});
  PaintPart(cr, {HullOfCircles({f.ProjectSphere(ear, 0.17 * r)})}, f.look().skin, f.look().outline);
}

bool EarInFront(const Figure& f, double side) {
  return f.HeadFacing({side, 0, 0}) > 0.35;
}

void DrawFace(cairo_t* cr, const Figure& f, const std::vector<Outline>& head) {
  const Look& look = f.look();
  const double r = look.head_radius;
  const Outline face = FaceOutline(f);
  if (face.empty()) return;
  cairo_save(cr);
  ClipToOutlines(cr, head);
  ClipToOutlines(cr, {face});
  SetColor(cr, look.skin.shade);
  cairo_paint(cr);
  cairo_translate(cr, -1.6, -1.6);
  AppendOutlines(cr, head);
  SetColor(cr, look.skin.base);
  cairo_fill(cr);
  cairo_restore(cr);

  cairo_save(cr);
  ClipToOutlines(cr, head);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Pose& pose = f.pose();
  for (double side : {1.0, -1.0}) {
    const Vec3 eye_dir{side * 0.38, -0.04, 0.92};
    const double facing = f.HeadFacing(eye_dir);
    if (facing < 0.08) continue;
    const Point eye = f.Project(f.HeadPoint(Normalized(eye_dir) * r));
    const double rx = 1.55 * (0.4 + 0.6 * facing);
    const double ry = 2.2 * (1 - 0.85 * pose.eyes_closed);
    cairo_save(cr);
    cairo_translate(cr, eye.x, eye.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    SetColor(cr, kEyeColor);
    cairo_fill(cr);
    if (pose.eyes_closed < 0.5) {
      cairo_arc(cr, eye.x - 0.45, eye.y - 0.8, 0.55, 0, 2 * std::numbers::pi);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
    }
    // Brow
    const Point inner = f.Project(f.HeadPoint(Normalized({side * 0.16, 0.3, 0.94}) * r));
    const Point outer = f.Project(f.HeadPoint(Normalized({side * 0.56, 0.3, 0.78}) * r));
    cairo_move_to(cr, inner.x, inner.y + (look.kind == Kind::kHero ? 0.4 : 0));
    cairo_line_to(cr, outer.x, outer.y - (look.kind == Kind::kHero ? 0.4 : 0));
    SetColor(cr, look.kind == Kind::kHero ? look.hair.base : look.hair.shade);
    cairo_set_line_width(cr, look.kind == Kind::kHero ? 1.6 : 1.2);
    cairo_stroke(cr);
  }
  const Vec3 nose_dir{0, -0.2, 1};
  if (f.HeadFacing(nose_dir) > 0.3) {
    const Point nose = f.Project(f.HeadPoint(Normalized(nose_dir) * r));
    cairo_arc(cr, nose.x, nose.y - 0.6, 1.3, 0.3 * std::numbers::pi, 0.9 * std::numbers::pi);
    SetColor(cr, look.skin.shade);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  const Vec3 mouth_dir{0, -0.5, 0.86};
  const double mouth_facing = f.HeadFacing(mouth_dir);
  if (mouth_facing > 0.12) {
    const Point mouth = f.Project(f.HeadPoint(Normalized(mouth_dir) * r));
    const Point side = f.Project(f.HeadPoint(Normalized({0.25, -0.48, 0.84}) * r));
    const double half = std::max(0.8, std::abs(side.x - mouth.x));
    SetColor(cr, {0.45, 0.18, 0.15});
    if (pose.mouth_open > 0.05) {
      cairo_save(cr);
      cairo_translate(cr, mouth.x, mouth.y + 0.5);
      cairo_scale(cr, half * 0.8, 0.6 + 1.8 * pose.mouth_open);
      cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
      cairo_restore(cr);
      cairo_fill(cr);
    } else {
      const double smile = look.kind == Kind::kHero ? 0.9 : 0.2;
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
  list.push_back({kHeadDepthBias + f.Depth(f.head_center()), [&f](cairo_t* cr) {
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
