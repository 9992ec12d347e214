// Things standing against the walls (drawn in front of the wall's face, their lowest
// rows on the floor) and things hanging on the walls' faces.
#include <cmath>
#include <string_view>

#include "tools/artgen/paint.h"
#include "tools/artgen/room_art.h"

namespace {
constexpr uint32_t kLeaf = 0x4E9A4A;
constexpr uint32_t kLeafDark = 0x2F6B34;
constexpr uint32_t kTerracotta = 0xC46A3E;
constexpr uint32_t kWood = 0x9C6B43;
constexpr uint32_t kWoodDark = 0x6E4A2E;
constexpr uint32_t kSteel = 0x9AA4AE;
constexpr uint32_t kSteelDark = 0x6C7580;
constexpr uint32_t kFrame = 0x7B5433;

// A soft contact shadow on the floor under a standing object.
void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A unit circle under a scaled matrix becomes the ellipse. The path survives cairo_restore, so
  // the fill below still finds it. rx and ry must not be zero, or cairo rejects the matrix.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, 0x000000, 0.22);
  cairo_fill(cr);
}

// Grows from the stem at (x, y) along its own x axis to a tip `length` away. The angle is in
// radians and y runs downwards, so -kPi / 2 points straight up. The matrix is restored before the
// outline is drawn, which keeps its width independent of the leaf's rotation.
void Leaf(cairo_t* cr, double x, double y, double angle, double length, uint32_t colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.28, length * 0.75, -length * 0.2, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.2, length * 0.3, length * 0.28, 0, 0);
  cairo_restore(cr);
  FillAndOutline(cr, colour, 1.0, 0x1F3D22);
}

// The body narrows to three quarters at the foot and the rim juts out 1 px on both sides:
// halfWidth 10 gives a top 20 wide, a foot 15 wide and a rim 22 wide. The rim is drawn last and
// covers the body's top edge.
void Pot(cairo_t* cr, double cx, double top, double bottom, double halfWidth) {
  cairo_move_to(cr, cx - halfWidth, top);
  cairo_line_to(cr, cx + halfWidth, top);
  cairo_line_to(cr, cx + halfWidth * 0.75, bottom);
  cairo_line_to(cr, cx - halfWidth * 0.75, bottom);
  cairo_close_path(cr);
  FillAndOutline(cr, kTerracotta);
  RoundedRect(cr, cx - halfWidth - 1, top - 2, 2 * halfWidth + 2, 4, 1.5);
  FillAndOutline(cr, 0xD98257);
}

void BushyPlant(cairo_t* cr, const VisibleArea& a) {
  // x0 and x1 are the first and last column of the area, so the middle needs the + 1: columns
  // 4..35 have their centre at 20.
  const double cx = (a.x0 + a.x1 + 1) / 2.0;
  FloorShadow(cr, cx + 2, a.y1 - 2, 15, 3);
  for (int i = 0; i < 11; ++i) {
    // Fans 11 leaves over the upper half circle, 0.12 radians short of level at both ends. Leaf 5
    // stands straight up; with length 26 (5 % 3 is 2) its tip reaches row 58.
    const double angle = -kPi + 0.12 + i * (kPi - 0.24) / 10;
    Leaf(cr, cx, 84, angle, 20 + (i % 3) * 3, i % 2 ? kLeaf : kLeafDark);
  }
  // Drawn after the leaves, so the rim, rows 82 to 86, hides the point at row 84 where they all
  // start.
  Pot(cr, cx, 84, a.y1 - 1, 10);
}

void TallPlant(cairo_t* cr, const VisibleArea& a) {
  const double cx = (a.x0 + a.x1 + 1) / 2.0;
  FloorShadow(cr, cx + 2, a.y1 - 2, 12, 3);
  cairo_move_to(cr, cx, 86);
  cairo_curve_to(cr, cx - 2, 70, cx + 3, 55, cx, 40);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kWoodDark);
  cairo_stroke(cr);
  for (int i = 0; i < 14; ++i) {
    const double y = 42 + i * 2.9;
    // Even leaves go left, odd ones right. The upper ones point upwards and the angle sinks by
    // 0.05 a leaf: on the right from -0.45 at leaf 1 to +0.15 at leaf 13, which droops a little.
    // Lengths shrink downwards from 12 to 9.4.
    const double side = i % 2 ? 1 : -1;
    Leaf(cr, cx, y, side > 0 ? -0.5 + 0.05 * i : -kPi + 0.5 - 0.05 * i, 12 - i * 0.2,
         i % 3 ? kLeaf : kLeafDark);
  }
  // The pot comes last and covers the foot of the stem at row 86.
  Pot(cr, cx, 86, a.y1 - 1, 9);
}

// Laid out in fixed picture coordinates, as the unnamed area shows: a changed area in the
// catalogue moves the clip but not the bin.
void Bin(cairo_t* cr, const VisibleArea&) {
  FloorShadow(cr, 14, 97, 11, 2.5);
  cairo_move_to(cr, 2.5, 75);
  cairo_line_to(cr, 24.5, 75);
  cairo_line_to(cr, 22, 97.5);
  cairo_line_to(cr, 5, 97.5);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x5B7083);
  for (double x : {8.0, 13.5, 19.0}) {
    cairo_move_to(cr, x, 79);
    // The grooves lean in with the tapering sides: the one at 8 ends at 8.55, the one at 19 at
    // 18.45, and the middle one stays upright.
    cairo_line_to(cr, x - (x - 13.5) * 0.1, 94);
  }
  cairo_set_line_width(cr, 1);
  SetColour(cr, 0x445566);
  cairo_stroke(cr);
  // From kPi to 2 * kPi is the upper half of a circle, as y runs downwards. Both lumps meet at x =
  // 13.2 (10 + 3.2 and 16 - 2.8), so the line cairo adds between the arcs is half a pixel long and
  // they fill as one shape.
  cairo_arc(cr, 10, 75, 3.2, kPi, 2 * kPi);
  cairo_arc(cr, 16, 74.5, 2.8, kPi, 2 * kPi);
  FillAndOutline(cr, 0xF2EFE6, 0.8);
}

void Boxes(cairo_t* cr, const VisibleArea&) {
  FloorShadow(cr, 19, 94, 14, 2.5);
  RoundedRect(cr, 5.5, 80.5, 26, 14.5, 1);
  FillAndOutline(cr, 0xC9A26B);
  FillPixels(cr, 17, 81, 19, 94, 0xB08C58);
  // The small box ends at 70 + 10.5 = 80.5, just where the large one begins; moving one means
  // moving the other.
  RoundedRect(cr, 9.5, 70, 19, 10.5, 1);
  FillAndOutline(cr, 0xD6B27C);
  cairo_move_to(cr, 12, 74);
  cairo_line_to(cr, 25, 74);
  cairo_move_to(cr, 12, 77);
  cairo_line_to(cr, 21, 77);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, 0x7D6440);
  cairo_stroke(cr);
}

void Chair(cairo_t* cr, const VisibleArea& a) {
  // Runs from the middle of the first column to the middle of the last: columns 3..30 give 3.5 to
  // 30.5.
  const double x = a.x0 + 0.5;
  const double w = a.x1 - a.x0;
  FloorShadow(cr, x + w / 2, 97, w / 2, 2.5);
  for (double lx : {x + 3, x + w - 3}) {
    cairo_move_to(cr, lx, 84);
    cairo_line_to(cr, lx, 98);
  }
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, 0x3A3A40);
  cairo_stroke(cr);
  // The back hangs from the area's top while seat and legs keep fixed rows. It ends at y0 + 22.5,
  // so y0 has to be about 58 or more for it to meet the seat at row 80. The seat follows last and
  // covers the tops of the legs.
  RoundedRect(cr, x + 2, a.y0 + 0.5, w - 4, 22, 4);
  FillAndOutline(cr, 0x3F6E9A);
  RoundedRect(cr, x, 80, w, 7, 3);
  FillAndOutline(cr, 0x4C80B0);
  RoundedRect(cr, x + 5, a.y0 + 3.5, w - 10, 4, 2);
  SetColour(cr, 0x6A9BC8);
  cairo_fill(cr);
}

void Cabinet(cairo_t* cr, const VisibleArea& a) {
  // Insets the body by 0.6 on both sides, about half the 1.3 px outline, so the outline stays
  // within the area: columns 2..31 give edges at 2.6 and 31.4 in a box from 2 to 32.
  const double x = a.x0 + 0.6;
  const double w = a.x1 - a.x0 - 0.2;
  FloorShadow(cr, x + w / 2, 97, w / 2 + 1, 2.5);
  RoundedRect(cr, x, a.y0 + 0.6, w, a.y1 - a.y0 - 1.6, 2);
  FillAndOutline(cr, kSteel, 1.3, 0x3C4148);
  for (int i = 0; i < 3; ++i) {
    // Drawers are 11 high at a pitch of 13, leaving 2 px between them. The last one ends at y0 +
    // 41 and the body at y1 - 1, so the area must be more than 42 rows taller than y0.
    const double y = a.y0 + 4 + i * 13;
    RoundedRect(cr, x + 3, y, w - 6, 11, 1.5);
    FillAndOutline(cr, 0xB3BCC5, 0.9, kSteelDark);
    RoundedRect(cr, x + w / 2 - 4, y + 4, 8, 2.4, 1);
    SetColour(cr, 0x4A5058);
    cairo_fill(cr);
  }
}

void Safe(cairo_t* cr, const VisibleArea& a) {
  FloorShadow(cr, 18, 97, 18, 2.5);
  // Widths and columns are fixed for an area 36 wide starting at column 0 (0.6 + 34.8 leaves 0.6
  // on the right); the rows follow y0.
  RoundedRect(cr, 0.6, a.y0 + 0.6, 34.8, 42.4, 3);
  FillAndOutline(cr, 0x4B5563, 1.3, 0x22262C);
  RoundedRect(cr, 4, a.y0 + 4, 28, 33, 2);
  FillAndOutline(cr, 0x5E6A7A, 1.0, 0x2E343C);
  cairo_arc(cr, 16, a.y0 + 20, 6, 0, 2 * kPi);
  FillAndOutline(cr, 0xC9CED4, 1.0, 0x2E343C);
  cairo_arc(cr, 16, a.y0 + 20, 2, 0, 2 * kPi);
  SetColour(cr, 0x4B5563);
  cairo_fill(cr);
  RoundedRect(cr, 26, a.y0 + 15, 3, 10, 1.2);
  SetColour(cr, 0xD8B64E);
  cairo_fill(cr);
}

void Bookcase(cairo_t* cr, const VisibleArea& a) {
  const double x = a.x0 + 0.6;
  const double w = a.x1 - a.x0 - 0.2;
  const double h = a.y1 - a.y0 - 1.6;
  FloorShadow(cr, x + w / 2, 97, w / 2 + 1, 2.5);
  RoundedRect(cr, x, a.y0 + 0.6, w, h, 1.5);
  FillAndOutline(cr, kWood, 1.3, 0x3C2A1C);
  const uint32_t spines[] = {0xB8433A, 0x3D6C9E, 0xD7A93D, 0x4F8A5B, 0x8E5A9A, 0xE0D6C0};
  const int shelves = 4;
  // The height less 6 px of margin is shared out among the shelves; 3 px of a share stay unfilled
  // below the dark opening and show as the board the books stand on.
  const double shelfH = (h - 6) / shelves;
  for (int s = 0; s < shelves; ++s) {
    const double top = a.y0 + 3.5 + s * shelfH;
    FillPixels(cr, static_cast<int>(x + 3), static_cast<int>(top), static_cast<int>(x + w - 3),
               static_cast<int>(top + shelfH - 3), kWoodDark);
    double bx = x + 4;
    // Books are 2.5, 3.5 or 4.5 wide. One may start up to x + w - 6, so the widest ends before x +
    // w - 1.5, still on the case. Sizes and colours come from Hash of shelf and book number, with
    // no random state carried between books.
    for (int b = 0; bx < x + w - 6; ++b) {
      const double bw = 2.5 + Hash(static_cast<uint32_t>(s), static_cast<uint32_t>(b)) % 3;
      // The opening is shelfH - 3 high and a book at most shelfH - 5, so at least 2 px of dark
      // show above it. Swapped arguments and the + 9 keep the height from following the width.
      const double bh =
          shelfH - 5 - Hash(static_cast<uint32_t>(b), static_cast<uint32_t>(s + 9)) % 4;
      cairo_rectangle(cr, bx, top + shelfH - 3 - bh, bw, bh);
      SetColour(cr, spines[Hash(static_cast<uint32_t>(b + s * 13), 5) % 6]);
      cairo_fill(cr);
      bx += bw + 0.6;
    }
  }
}

void WaterCooler(cairo_t* cr, const VisibleArea& a) {
  const double cx = (a.x0 + a.x1 + 1) / 2.0;
  FloorShadow(cr, cx + 1, 97, 12, 2.5);
  RoundedRect(cr, cx - 10, 62, 20, 36, 2);
  FillAndOutline(cr, 0xE9ECEF, 1.2, 0x4A5058);
  RoundedRect(cr, cx - 3, 70, 6, 4, 1);
  SetColour(cr, 0x4A86C5);
  cairo_fill(cr);
  // The bottle hangs from y0 and ends at y0 + 27.8, while the body starts at the fixed row 62, so
  // y0 has to be about 34 or more for them to meet.
  RoundedRect(cr, cx - 9, a.y0 + 0.8, 18, 27, 7);
  FillAndOutline(cr, 0x9CCBF0, 1.2, 0x3B6E9A);
  RoundedRect(cr, cx - 6, a.y0 + 4, 4, 18, 2);
  SetColour(cr, 0xD8EEFC, 0.8);
  cairo_fill(cr);
}

void FloorLamp(cairo_t* cr, const VisibleArea& a) {
  FloorShadow(cr, 13, 97, 10, 2.2);
  cairo_move_to(cr, 13, 50);
  cairo_line_to(cr, 13, 95);
  cairo_set_line_width(cr, 2);
  SetColour(cr, 0x3A3A40);
  cairo_stroke(cr);
  cairo_save(cr);
  // The foot is drawn over the lower end of the pole, and the shade further down covers its upper
  // end, which starts 2 px above the shade's lower edge.
  cairo_translate(cr, 13, 96);
  cairo_scale(cr, 8, 2.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  FillAndOutline(cr, 0x4A4A52);
  cairo_move_to(cr, 5, a.y0 + 0.8);
  cairo_line_to(cr, 21, a.y0 + 0.8);
  cairo_line_to(cr, 24.5, 52);
  cairo_line_to(cr, 1.5, 52);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xF3DDA0, 1.2, 0x6E5A2E);
  cairo_move_to(cr, 8, a.y0 + 3);
  cairo_line_to(cr, 6, 49);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, 0xFFF3CC, 0.8);
  cairo_stroke(cr);
}

void CoatStand(cairo_t* cr, const VisibleArea& a) {
  const double cx = (a.x0 + a.x1 + 1) / 2.0;
  FloorShadow(cr, cx + 1, 97, 11, 2.2);
  cairo_move_to(cr, cx, a.y0 + 2);
  cairo_line_to(cr, cx, 96);
  // The feet are a second subpath, so one stroke draws them with the pole.
  cairo_move_to(cr, cx - 9, 97);
  cairo_line_to(cr, cx, 92);
  cairo_line_to(cr, cx + 9, 97);
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, kWoodDark);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 7, a.y0 + 6);
  cairo_line_to(cr, cx, a.y0 + 9);
  cairo_line_to(cr, cx + 7, a.y0 + 6);
  cairo_set_line_width(cr, 1.6);
  // No colour is set here: the stroke before cleared the path but left the dark wood as the
  // source.
  cairo_stroke(cr);
  // A long grey coat and a hat.
  cairo_move_to(cr, cx - 3, a.y0 + 9);
  // The coat hangs left of the pole and ends 1 px right of it, so drawn later it hides the pole
  // from y0 + 10 down to its hem at y0 + 46.
  cairo_curve_to(cr, cx - 13, a.y0 + 14, cx - 13, a.y0 + 40, cx - 10, a.y0 + 46);
  cairo_line_to(cr, cx + 1, a.y0 + 46);
  cairo_line_to(cr, cx + 1, a.y0 + 10);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x7D8591);
  cairo_save(cr);
  // The hat's centre is the end of the right-hand hook drawn above.
  cairo_translate(cr, cx + 7, a.y0 + 6);
  cairo_scale(cr, 6, 3.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  FillAndOutline(cr, 0x4E3B2C);
}

void Sideboard(cairo_t* cr, const VisibleArea& a) {
  FloorShadow(cr, 38, 97, 37, 2.5);
  RoundedRect(cr, 0.6, 64, 74.8, 32.5, 2);
  FillAndOutline(cr, kWood, 1.3, 0x3C2A1C);
  for (int d = 0; d < 3; ++d) {
    // Doors start at 4, 27.5 and 51, 3 px apart, and the last ends at 71.5 inside the 74.8 wide
    // body. The knobs share the pitch; 14.2 is the middle of the first door.
    RoundedRect(cr, 4 + d * 23.5, 68, 20.5, 24, 1.5);
    FillAndOutline(cr, 0xAE7D52, 0.9, kWoodDark);
    cairo_arc(cr, 14.2 + d * 23.5, 80, 1.3, 0, 2 * kPi);
    SetColour(cr, 0xD8B64E);
    cairo_fill(cr);
  }
  // A globe and a stack of ledgers on top.
  cairo_arc(cr, 20, a.y0 + 17, 13, 0, 2 * kPi);
  FillAndOutline(cr, 0x5FA3D0);
  cairo_move_to(cr, 12, a.y0 + 12);
  cairo_curve_to(cr, 18, a.y0 + 8, 24, a.y0 + 16, 28, a.y0 + 12);
  cairo_curve_to(cr, 26, a.y0 + 22, 16, a.y0 + 20, 12, a.y0 + 12);
  SetColour(cr, 0x7CB36A);
  cairo_fill(cr);
  // Joins the globe's lowest point, y0 + 17 + 13, to the sideboard's top at row 64; the globe's
  // radius and this start belong together.
  cairo_move_to(cr, 20, a.y0 + 30);
  cairo_line_to(cr, 20, 64);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kWoodDark);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // Ledgers stack upwards by their own height of 6. One step right and two narrower keeps them
    // centred on x = 56: 44 + 12, 45 + 11, 46 + 10.
    RoundedRect(cr, 44 + i, 57 - i * 6, 24 - 2 * i, 6, 1);
    FillAndOutline(cr, i == 1 ? 0x3D6C9E : 0x8E3B34, 0.9);
  }
}

// ---- Things on the walls ----

void Frame(cairo_t* cr, double w, double h, uint32_t frame, uint32_t inside) {
  // The base of the framed pictures, drawn in the picture's own coordinates from (0, 0). The 0.8
  // inset keeps the 1.2 px outline inside, and the opening starts 4 px in from the edges. It must
  // be drawn before the contents, since it fills that opening.
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 1.5);
  FillAndOutline(cr, frame, 1.2);
  cairo_rectangle(cr, 4, 4, w - 8, h - 8);
  FillAndOutline(cr, inside, 0.8, Mix(frame, 0x000000, 0.4));
}

void Landscape(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kFrame, 0xA8D4EE);
  cairo_rectangle(cr, 4.5, 4.5, w - 9, h - 9);
  // Lets the hills run out to w and h and cuts them at the opening. The clip stays on the context
  // after the return, so the frame has to be drawn before it.
  cairo_clip(cr);
  cairo_move_to(cr, 4, h * 0.7);
  cairo_line_to(cr, w * 0.35, h * 0.35);
  cairo_line_to(cr, w * 0.55, h * 0.55);
  cairo_line_to(cr, w * 0.75, h * 0.3);
  cairo_line_to(cr, w, h * 0.65);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 4, h);
  cairo_close_path(cr);
  SetColour(cr, 0x6BA368);
  cairo_fill(cr);
  cairo_arc(cr, w * 0.78, h * 0.22, 3, 0, 2 * kPi);
  SetColour(cr, 0xF6D55C);
  cairo_fill(cr);
}

void Chart(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, 0x5A5F66, 0xFAFAF5);
  cairo_move_to(cr, 7, h - 7);
  const int points = 7;
  for (int i = 1; i <= points; ++i) {
    const double x = 7 + (w - 14) * i / points;
    // Odd steps fall back by 1.3 and even ones gain 0.6, so the line zigzags as it climbs. With h
    // = 40 the first four points lie at about 33.0, 23.1, 26.2 and 16.2.
    const double y = h - 8 - (h - 16) * (i + (i % 2 ? -1.3 : 0.6)) / points;
    cairo_line_to(cr, x, std::max(y, 6.0));
  }
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, 0x2E9E4F);
  cairo_stroke(cr);
  cairo_move_to(cr, 6, 6);
  cairo_line_to(cr, 6, h - 6);
  cairo_line_to(cr, w - 6, h - 6);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, 0x555555);
  cairo_stroke(cr);
}

void Certificate(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, 0x2F2F33, 0xFBF4DF);
  RoundedRect(cr, 7, 7, w - 14, h - 14, 1);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, 0xC9A44C);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, w * 0.25, 12 + i * 5.5);
    // The last line of writing stops 8 px short, like the end of a paragraph. These strokes keep
    // the 0.8 width set for the border.
    cairo_line_to(cr, w * 0.75 - (i == 2 ? 8 : 0), 12 + i * 5.5);
  }
  SetColour(cr, 0x6A6A72);
  cairo_stroke(cr);
  cairo_arc(cr, w - 13, h - 12, 4, 0, 2 * kPi);
  FillAndOutline(cr, 0xC8443A, 0.8);
}

void Sign(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 3);
  FillAndOutline(cr, 0x2E6E4E, 1.2);
  cairo_move_to(cr, 6, h / 2);
  cairo_line_to(cr, w - 12, h / 2);
  // Two strokes meeting at (w - 11, h / 2) form the head of an arrow to the right, 1 px beyond the
  // end of its shaft.
  cairo_move_to(cr, w - 16, h / 2 - 4);
  cairo_line_to(cr, w - 11, h / 2);
  cairo_line_to(cr, w - 16, h / 2 + 4);
  cairo_set_line_width(cr, 2);
  SetColour(cr, 0xFFFFFF);
  cairo_stroke(cr);
}

void RoundClock(cairo_t* cr, double w, double h) {
  // The shorter side sets the radius, so the clock stays round in an oblong picture; the 1 px
  // taken off leaves room for the outline.
  const double r = std::min(w, h) / 2 - 1;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  FillAndOutline(cr, 0x3B3F46, 1.2);
  cairo_arc(cr, w / 2, h / 2, r - 3, 0, 2 * kPi);
  FillAndOutline(cr, 0xFBF8F0, 0.8);
  for (int i = 0; i < 12; ++i) {
    // One mark every 30 degrees, 1.5 px long and just inside the dial: with a 40 px square, r is
    // 19, the dial has radius 16 and the marks run from 13 to 14.5.
    const double a = i * kPi / 6;
    cairo_move_to(cr, w / 2 + (r - 6) * std::cos(a), h / 2 + (r - 6) * std::sin(a));
    cairo_line_to(cr, w / 2 + (r - 4.5) * std::cos(a), h / 2 + (r - 4.5) * std::sin(a));
  }
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, 0x333333);
  cairo_stroke(cr);
  cairo_move_to(cr, w / 2, h / 2);
  cairo_line_to(cr, w / 2 + 6, h / 2 - 7);
  cairo_move_to(cr, w / 2, h / 2);
  cairo_line_to(cr, w / 2 - 9, h / 2 + 2);
  cairo_set_line_width(cr, 1.6);
  // Gives the hands round ends; it comes after the stroke of the marks, which it would otherwise
  // lengthen. The hands take the marks' colour, still set as the source.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Shelf(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.8, h - 6, w - 1.6, 5, 1);
  FillAndOutline(cr, kWood);
  double x = 5;
  const uint32_t spines[] = {0xB8433A, 0x3D6C9E, 0xD7A93D, 0x4F8A5B};
  for (int i = 0; i < 6; ++i) {
    // Heights repeat every three books and colours every four. As the books stand on the board at
    // h - 6, their tops come to rows 3, 5 and 7 whatever h is.
    const double bh = h - 9 - (i % 3) * 2;
    cairo_rectangle(cr, x, h - 6 - bh, 4, bh);
    FillAndOutline(cr, spines[i % 4], 0.8);
    x += 5;
  }
  // An upper half circle closed by straight sides down to the board makes the pot. It starts at w
  // - 20 and the last book ends at x = 34, so they stay apart when w is above 54.
  cairo_arc(cr, w - 14, h - 12, 6, kPi, 2 * kPi);
  cairo_line_to(cr, w - 8, h - 6);
  cairo_line_to(cr, w - 20, h - 6);
  cairo_close_path(cr);
  FillAndOutline(cr, kTerracotta, 0.9);
  Leaf(cr, w - 14, h - 13, -2.2, 8, kLeaf);
  Leaf(cr, w - 14, h - 13, -0.9, 8, kLeafDark);
}

void Portrait(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, 0xB58B3C, 0xD9C6A8);
  cairo_arc(cr, w / 2, h * 0.42, w * 0.18, 0, 2 * kPi);
  FillAndOutline(cr, 0xE8C7A4, 0.8);
  // The shoulders come after the face and overlap its lower part where they meet. The closing line
  // runs level at h - 4.5, just inside the frame's opening.
  cairo_move_to(cr, w * 0.22, h - 4.5);
  cairo_curve_to(cr, w * 0.25, h * 0.6, w * 0.75, h * 0.6, w * 0.78, h - 4.5);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x3A3F4A, 0.8);
}

void Mirror(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2 - 1, h / 2 - 1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  FillAndOutline(cr, 0xC9A44C, 1.2);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // The glass is an ellipse 3.5 px smaller all round than the gold one beneath, which shows as the
  // rim. Both sides must be longer than 9 px, since at 9 the scale would be zero.
  cairo_scale(cr, w / 2 - 4.5, h / 2 - 4.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, 0xCFE3EA);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.3, h * 0.55);
  cairo_line_to(cr, w * 0.5, h * 0.25);
  cairo_move_to(cr, w * 0.4, h * 0.7);
  cairo_line_to(cr, w * 0.62, h * 0.36);
  cairo_set_line_width(cr, 2);
  SetColour(cr, 0xFFFFFF, 0.7);
  cairo_stroke(cr);
}

void Calendar(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 1.5);
  FillAndOutline(cr, 0xFAFAF7, 1.2);
  cairo_rectangle(cr, 1.4, 1.4, w - 2.8, 10);
  SetColour(cr, 0xC8443A);
  cairo_fill(cr);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      // The days gather in one path and are filled together below. Columns are a fifth of w - 10
      // apart and rows a quarter of h - 19, starting under the red strip.
      cairo_rectangle(cr, 5 + c * (w - 10) / 5, 15 + r * (h - 19) / 4, 3.5, 3.5);
    }
  }
  SetColour(cr, 0x8A8A92);
  cairo_fill(cr);
  // Rings the third day of the second row, c = 2 and r = 1 in the grid above; 1.8 is about half a
  // 3.5 px day, which centres the ring. A change to the grid has to be repeated here.
  cairo_arc(cr, 5 + 2 * (w - 10) / 5 + 1.8, 15 + (h - 19) / 4 + 1.8, 3.5, 0, 2 * kPi);
  cairo_set_line_width(cr, 1);
  SetColour(cr, 0xC8443A);
  cairo_stroke(cr);
}

void Abstract(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, 0x2F2F33, 0xF4F1E8);
  cairo_arc(cr, w * 0.35, h * 0.45, h * 0.2, 0, 2 * kPi);
  SetColour(cr, 0xE07A3F);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.5, h * 0.3, w * 0.25, h * 0.45);
  SetColour(cr, 0x3D6C9E);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.2, h * 0.78);
  cairo_line_to(cr, w * 0.8, h * 0.7);
  cairo_set_line_width(cr, 2);
  SetColour(cr, 0xD7A93D);
  cairo_stroke(cr);
}

void WorldMap(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kFrame, 0x9CCBE8);
  // Centre x, centre y, half width and half height of an ellipse, as shares of w and h: in an 80
  // by 50 picture the first lies at (20, 20) with radii 10.4 and 9.
  const double blobs[][4] = {{0.25, 0.4, 0.13, 0.18}, {0.3, 0.7, 0.07, 0.14},
                             {0.55, 0.35, 0.1, 0.12}, {0.58, 0.62, 0.08, 0.15},
                             {0.76, 0.4, 0.14, 0.14}, {0.82, 0.72, 0.06, 0.08}};
  for (const auto& b : blobs) {
    cairo_save(cr);
    cairo_translate(cr, w * b[0], h * b[1]);
    cairo_scale(cr, w * b[2], h * b[3]);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  }
  SetColour(cr, 0x8DBA72);
  cairo_fill(cr);
}

void Dartboard(cairo_t* cr, double w, double h) {
  const double r = std::min(w, h) / 2 - 1;
  for (int ring = 0; ring < 4; ++ring) {
    // Painted from the largest disc to the smallest, so a ring is what the next disc leaves
    // uncovered: radii are 1, 0.76, 0.52 and 0.28 of r. The reverse order would hide the inner
    // ones.
    cairo_arc(cr, w / 2, h / 2, r * (1 - ring * 0.24), 0, 2 * kPi);
    if (ring == 0)
      FillAndOutline(cr, 0x2B2B2B, 1.2);
    else {
      SetColour(cr, ring % 2 ? 0xF1E6C8 : 0xC8443A);
      cairo_fill(cr);
    }
  }
  cairo_arc(cr, w / 2, h / 2, 2, 0, 2 * kPi);
  SetColour(cr, 0x2E8B57);
  cairo_fill(cr);
}

void Noticeboard(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kFrame, 0xC89B63);
  const uint32_t notes[] = {0xF7E37A, 0xFFFFFF, 0xA9D8F0, 0xF4B3C2, 0xFFFFFF};
  for (int i = 0; i < 5; ++i) {
    // Five notes a fifth of w - 20 apart, every other one 8 px lower. With w = 80 the step is 12
    // and the last note spans 55 to 66; below w = 75 the step is less than a note's 11 px and the
    // columns overlap.
    const double x = 7 + i * (w - 20) / 5;
    const double y = 7 + (i % 2) * 8;
    cairo_rectangle(cr, x, y, 11, 12);
    FillAndOutline(cr, notes[i], 0.7, 0x7A6A50);
    cairo_arc(cr, x + 5.5, y + 1.5, 1.2, 0, 2 * kPi);
    SetColour(cr, 0xC8443A);
    cairo_fill(cr);
  }
}

void Whiteboard(cairo_t* cr, double w, double h) {
  // Ends above the picture's lower edge to leave room for the tray, which is drawn last at h - 4.
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 4, 1.5);
  FillAndOutline(cr, 0xFDFDFB, 1.2, 0x5A5F66);
  cairo_move_to(cr, 8, 10);
  cairo_line_to(cr, 30, 10);
  cairo_move_to(cr, 8, 16);
  cairo_line_to(cr, 24, 16);
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, 0x3D6C9E);
  cairo_stroke(cr);
  // The bars share a base line at row 24 (8 + 16, 14 + 10, 5 + 19). The marks keep fixed places
  // and reach x = 72, so the board has to be wider than that.
  cairo_rectangle(cr, 40, 8, 10, 16);
  cairo_rectangle(cr, 52, 14, 10, 10);
  cairo_rectangle(cr, 64, 5, 8, 19);
  SetColour(cr, 0xC8443A);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, w * 0.2, h - 4, w * 0.6, 3, 1);
  FillAndOutline(cr, 0x9AA4AE, 0.8);
}

void BoatPicture(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, 0x3D6C9E, 0xCDE7F4);
  // The water starts at 0.62 of the height and ends 4.5 px above the lower edge, inside the frame.
  // The hull's deck lies on the same 0.62, so the two have to move together.
  cairo_rectangle(cr, 4.5, h * 0.62, w - 9, h * 0.38 - 4.5);
  SetColour(cr, 0x3F86B8);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.3, h * 0.62);
  cairo_line_to(cr, w * 0.7, h * 0.62);
  cairo_line_to(cr, w * 0.62, h * 0.72);
  cairo_line_to(cr, w * 0.38, h * 0.72);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x8E5A3A, 0.8);
  cairo_move_to(cr, w * 0.5, h * 0.58);
  cairo_line_to(cr, w * 0.5, h * 0.2);
  cairo_line_to(cr, w * 0.68, h * 0.56);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xFFFFFF, 0.8);
}

}  // namespace

// Picks the drawing by family and frame number. False means the entry belongs to neither wall
// family and nothing was drawn.
bool DrawFurniturePicture(const Canvas& canvas, const CatalogueEntry& entry) {
  cairo_t* cr = canvas.Context();
  if (entry.family == "wall_near_element_") {
    // Entries of this family must have a visible area: it is read without a test, clips the
    // drawing and sets the place of the pieces that follow it.
    const VisibleArea a = *entry.visible;
    ClipTo(cr, a);
    switch (entry.frame) {
      case 1:
        BushyPlant(cr, a);
        break;
      case 2:
        Bin(cr, a);
        break;
      case 3:
        Boxes(cr, a);
        break;
      case 4:
      // Frames 4 and 5 share one drawing; what sets them apart is the visible area the catalogue
      // gives them.
      case 5:
        Chair(cr, a);
        break;
      case 6:
        Cabinet(cr, a);
        break;
      case 7:
        Safe(cr, a);
        break;
      case 8:
        Bookcase(cr, a);
        break;
      case 9:
        Sideboard(cr, a);
        break;
      case 10:
        WaterCooler(cr, a);
        break;
      case 11:
        FloorLamp(cr, a);
        break;
      case 12:
        CoatStand(cr, a);
        break;
      // Takes 13 and upwards, and also a number below 1, so an unexpected frame yields a plant and
      // not an error.
      default:
        TallPlant(cr, a);
        break;
    }
    return true;
  }
  if (entry.family != "wall_on_element_") return false;
  // Wall pictures fill their whole canvas, so they go by the entry's width and height and use no
  // visible area or clip.
  const double w = entry.width;
  const double h = entry.height;
  switch (entry.frame) {
    case 1:
      Shelf(cr, w, h);
      break;
    case 2:
      Portrait(cr, w, h);
      break;
    case 3:
      Landscape(cr, w, h);
      break;
    case 4:
      Chart(cr, w, h);
      break;
    case 5:
      Sign(cr, w, h);
      break;
    case 6:
      RoundClock(cr, w, h);
      break;
    case 7:
      Noticeboard(cr, w, h);
      break;
    case 8:
      Mirror(cr, w, h);
      break;
    case 9:
      Certificate(cr, w, h);
      break;
    case 10:
      WorldMap(cr, w, h);
      break;
    case 11:
      Calendar(cr, w, h);
      break;
    case 12:
      Abstract(cr, w, h);
      break;
    case 18:
      Dartboard(cr, w, h);
      break;
    case 19:
      Whiteboard(cr, w, h);
      break;
    // Frames 13 to 17 and numbers outside 1..19 come here, so a new picture needs a case of its
    // own or it shows the boat.
    default:
      BoatPicture(cr, w, h);
      break;
  }
  return true;
}
