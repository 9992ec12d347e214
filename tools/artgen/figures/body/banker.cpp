// The banker: charcoal suit over a white shirt, blue tie, neat grey hair with a side
// parting, small round glasses, black shoes.
#include <cmath>

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/palette.h"

namespace character_art {
namespace {

// Shared by the collar, the shirt opening, the cuffs and the pocket square, so that they match.
constexpr Material kShirt{{0.97, 0.97, 0.95}, {0.8, 0.82, 0.86}, {1, 1, 1}};

void MoveTo(cairo_t* cr, const Point& p) {
  cairo_move_to(cr, p.x, p.y);
}
void LineTo(cairo_t* cr, const Point& p) {
  cairo_line_to(cr, p.x, p.y);
}

void DrawCollar(cairo_t* cr, const Figure& f) {
  const double top = f.look().torso[3].height;
  PaintPart(cr, {f.RingBand(top - 1.5, {0, 4.8, 4.2}, top + 1.8, {0, 4.3, 3.8}, true)}, kShirt,
            f.look().outline);
}

}  // namespace

// Built once, on the first call, and handed out by reference for the rest of the program.
const Look& BankerLook() {
  static const Look look = [] {
    Look l;
    l.kind = Kind::kBanker;
    l.centerX = 43.8;
    l.floorY = 86.4;
    l.hipHeight = 28;
    l.hipHalfWidth = 3.8;
    l.thigh = 13;
    l.shin = 13;
    l.thighRadius = 3.6;
    l.shinRadius = 3.2;
    l.ankleHeight = 2.6;
    l.footLength = 9.5;
    l.footHalfWidth = 2.8;
    // At a full stride the hip is sqrt(25.4² + 4.6²) = 25.8 from the ankle, against a leg length
    // of 26. There is little room to lengthen the stride or raise the hip before the foot falls
    // short.
    l.stride = 4.6;
    l.torso[0] = {26, 8.0, 6.4};
    l.torso[1] = {35, 7.9, 6.2};
    l.torso[2] = {44, 9.3, 6.8};
    l.torso[3] = {49.5, 8.7, 6.0};
    l.shoulderHeight = 48;
    l.shoulderHalfWidth = 9.2;
    l.upperArm = 10;
    l.forearm = 9.5;
    l.upperArmRadius = 3.2;
    l.forearmRadius = 2.9;
    l.handRadius = 2.8;
    l.neckRadius = 3.1;
    l.headHeight = 60;
    l.headRadius = 12.8;
    l.hairline = 57;
    l.outline = {0.12, 0.13, 0.17};
    l.skin = {{0.96, 0.8, 0.66}, {0.85, 0.64, 0.52}, {1.0, 0.9, 0.8}};
    l.hair = {{0.72, 0.72, 0.74}, {0.56, 0.56, 0.6}, {0.88, 0.88, 0.9}};
    l.torsoCloth = {{0.34, 0.35, 0.38}, {0.25, 0.26, 0.29}, {0.48, 0.49, 0.53}};
    l.sleeve = l.torsoCloth;
    l.cuff = kShirt;
    l.trousers = {{0.29, 0.3, 0.33}, {0.21, 0.22, 0.25}, {0.42, 0.43, 0.47}};
    l.shoe = {{0.1, 0.1, 0.11}, {0.04, 0.04, 0.05}, {0.34, 0.34, 0.38}};
    return l;
  }();
  return look;
}

void AddBankerParts(const Figure& f, DrawList& list) {
  // Just above the torso's depth of 0, so the collar covers the top edge of the jacket.
  list.push_back({0.1, [&f](cairo_t* cr) { DrawCollar(cr, f); }});
}

// Runs inside the clip and the saved state that AddBodyParts sets up. Shapes may therefore run
// past the torso's edge, and the line settings made here do not leak into other parts.
void DrawBankerTorsoDetails(cairo_t* cr, const Figure& f) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Look& look = f.look();
  // This branch also covers the edge-on view, where the front is not clearly turned to the viewer.
  if (!f.FrontFacesViewer(44)) {
    // The back seam of the jacket.
    MoveTo(cr, f.Project(f.TorsoSurface(0, 49, false)));
    LineTo(cr, f.Project(f.TorsoSurface(0, 27, false)));
    SetColour(cr, look.torsoCloth.shade);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return;
  }
  // Maps a sideways offset (positive towards his left) and a height onto the curved chest, so the
  // flat shapes below bend and turn with the body.
  auto at = [&f](double x, double y) { return f.Project(f.TorsoSurface(x, y, true)); };
  // Shirt opening between the lapels.
  MoveTo(cr, at(-3.6, 50.5));
  // Height 50.5 is above the top section at 49.5. TorsoSectionAt then supplies the top section's
  // width, and the clip trims what sticks out.
  LineTo(cr, at(3.6, 50.5));
  LineTo(cr, at(0, 38.5));
  cairo_close_path(cr);
  SetColour(cr, kShirt.base);
  cairo_fill(cr);
  // Tie: knot and blade.
  MoveTo(cr, at(-1.3, 49.5));
  LineTo(cr, at(1.3, 49.5));
  LineTo(cr, at(0.9, 47.2));
  LineTo(cr, at(1.7, 40.5));
  LineTo(cr, at(0, 38.6));
  LineTo(cr, at(-1.7, 40.5));
  LineTo(cr, at(-0.9, 47.2));
  cairo_close_path(cr);
  SetColour(cr, kTie);
  // The path is kept so that the same outline can be stroked in the darker blue.
  cairo_fill_preserve(cr);
  SetColour(cr, kTieShade);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Lapels.
  for (double side : {-1.0, 1.0}) {
    // The two lapels mirror each other and meet at height 38, just below the shirt's tip at 38.5,
    // so they frame the opening.
    MoveTo(cr, at(side * 4.2, 50.5));
    LineTo(cr, at(side * 3.1, 45));
    LineTo(cr, at(0, 38));
    SetColour(cr, look.torsoCloth.shade);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  // Pocket square on the left breast.
  MoveTo(cr, at(3.6, 41.6));
  LineTo(cr, at(6.8, 41.6));
  // The top edge has two peaks at 43.4 with a notch at 42.5 between them, like a folded cloth.
  LineTo(cr, at(6.2, 43.4));
  LineTo(cr, at(5.2, 42.5));
  LineTo(cr, at(4.2, 43.4));
  cairo_close_path(cr);
  SetColour(cr, kShirt.base);
  cairo_fill(cr);
  // Buttons.
  for (double y : {35.5, 31.0}) {
    const Point b = at(0.4, y);
    cairo_arc(cr, b.x, b.y, 0.9, 0, 2 * kPi);
    SetColour(cr, look.outline);
    cairo_fill(cr);
  }
}

void DrawBankerHeadDetails(cairo_t* cr, const Figure& f) {
  const double r = f.look().headRadius;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Side parting over the character's left.
  const Vec3 partFront = Normalized({0.42, 0.62, 0.66});
  const Vec3 partBack = Normalized({0.38, 0.85, -0.36});
  // The limit lies a little below 0, so the parting stays until it is just past the rim; the clip
  // to the head cuts off whatever sticks out.
  if (f.HeadFacing(Normalized(partFront + partBack)) > -0.1) {
    cairo_save(cr);
    ClipToOutlines(cr, f.HeadOutlines());
    MoveTo(cr, f.Project(f.HeadPoint(partFront * r)));
    // The mean of two directions falls inside the skull; normalizing it brings the control point
    // back to the surface, so the line bows with the head.
    const Vec3 mid = Normalized(partFront + partBack) * r;
    const Point m = f.Project(f.HeadPoint(mid));
    const Point e = f.Project(f.HeadPoint(partBack * r));
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, e.x, e.y);
    SetColour(cr, f.look().hair.shade);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Drops the clip to the head before the glasses are drawn, as they stand slightly outside the
    // skull.
    cairo_restore(cr);
  }
  // The glasses vanish in one step at the halfway mark. This early exit needs its own restore to
  // match the save at the top.
  if (f.pose().glassesOff >= 0.5) {
    cairo_restore(cr);
    return;
  }
  // Small round glasses.
  Point lensInner[2];
  bool lensVisible[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? 1.0 : -1.0;
    const Vec3 eyeDir{side * 0.38, -0.04, 0.92};
    const double facing = f.HeadFacing(eyeDir);
    // A lens turned to the side or away is skipped and its flag stays false, which also suppresses
    // the bridge.
    if (facing < 0.05) continue;
    lensVisible[i] = true;
    const Point lens = f.Project(f.HeadPoint(Normalized(eyeDir) * (r * 1.03)));
    // The lens narrows as it turns away: 2.8 wide when facing the viewer, about 0.94 at the limit
    // of 0.05. The fixed 0.3 keeps it from shrinking to a line.
    const double rx = 2.8 * (0.3 + 0.7 * facing);
    cairo_save(cr);
    cairo_translate(cr, lens.x, lens.y);
    cairo_scale(cr, rx, 2.7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The scaling is undone before stroking, so the frame has an even thickness. Cairo keeps the
    // path across a restore.
    cairo_restore(cr);
    SetColour(cr, kLensGlass, 0.35);
    cairo_fill_preserve(cr);
    SetColour(cr, kGlassesFrame);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The inner end of the lens, kept for the bridge that is drawn once both lenses are known.
    lensInner[i] = f.Project(f.HeadPoint(Normalized({side * 0.15, -0.02, 0.98}) * (r * 1.03)));
    // The temple runs back to the ear when the head is turned; with the head bowed or
    // tipped back it would cut across the face, so it is left out then.
    if (f.HeadFacing({side, 0, 0}) > 0.2 && std::abs(f.pose().headPitch) < 8) {
      const Point outer =
          f.Project(f.HeadPoint(Normalized({side * 0.62, -0.02, 0.78}) * (r * 1.03)));
      const Point ear = f.Project(f.HeadPoint({side * 0.97 * r, 0.0, -0.1 * r}));
      MoveTo(cr, outer);
      LineTo(cr, ear);
      cairo_stroke(cr);
    }
  }
  // The bridge needs both ends; in a side view one of them was never computed.
  if (lensVisible[0] && lensVisible[1]) {
    MoveTo(cr, lensInner[0]);
    LineTo(cr, lensInner[1]);
    SetColour(cr, kGlassesFrame);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace character_art
