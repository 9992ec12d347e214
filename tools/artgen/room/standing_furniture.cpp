/*
 * Draws the free-standing pieces with cairo in the picture's own pixel coordinates. Each function
 * lays a soft ellipse on the floor first and then paints from back to front, because a later fill
 * simply covers what is already there. Positions near the floor are mostly fixed rows around 97,
 * while the upper parts of most pieces hang from a.y0, so the two only meet if the visible area
 * has the height the numbers expect. Nothing is kept between calls except the state of the cairo
 * context, where colour and line width last until they are set again.
 */
#include "tools/artgen/room/standing_furniture.h"

#include <cmath>

#include "tools/artgen/paint.h"
#include "tools/artgen/room/furniture_kit.h"
#include "tools/artgen/room/room_palette.h"

namespace furniture {
namespace {

// A soft contact shadow on the floor under a standing object.
void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The ellipse is a unit circle built under a scale. Cairo keeps the path across the restore but
  // drops the scale, so the fill that follows works in plain picture coordinates.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kBlack, 0.22);
  cairo_fill(cr);
}

// The body tapers to three quarters of its top width: with halfWidth 10 it is 20 wide at the top
// and 15 at the bottom. The rim comes second, 22 wide and reaching from top - 2 to top + 2, so it
// hides the body's upper edge.
void Pot(cairo_t* cr, double cx, double top, double bottom, double halfWidth) {
  cairo_move_to(cr, cx - halfWidth, top);
  cairo_line_to(cr, cx + halfWidth, top);
  cairo_line_to(cr, cx + halfWidth * 0.75, bottom);
  cairo_line_to(cr, cx - halfWidth * 0.75, bottom);
  cairo_close_path(cr);
  FillAndOutline(cr, kTerracotta);
  RoundedRect(cr, cx - halfWidth - 1, top - 2, 2 * halfWidth + 2, 4, 1.5);
  FillAndOutline(cr, kPotClay);
}

}  // namespace

void BushyPlant(cairo_t* cr, const VisibleArea& a) {
  // x1 is the last column itself, hence the + 1: columns 0..39 have their centre at 20.
  const double cx = (a.x0 + a.x1 + 1) / 2.0;
  FloorShadow(cr, cx + 2, a.y1 - 2, 15, 3);
  for (int i = 0; i < 11; ++i) {
    // The fan runs from -kPi + 0.12 to -0.12 in ten equal steps. Y grows downward in cairo, so
    // negative angles are the upper half. Sizes cycle through 20, 23, 26 while colours alternate,
    // so the pattern repeats only after six leaves.
    const double angle = -kPi + 0.12 + i * (kPi - 0.24) / 10;
    Leaf(cr, cx, 84, angle, 20 + (i % 3) * 3, i % 2 ? kLeaf : kLeafDark);
  }
  // Painted after the leaves so that the rim, rows 82 to 86, covers the point at row 84 where they
  // all start.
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
    // Leaves go down the stem from row 42 to 79.7, even ones to the left and odd ones to the
    // right. The two angle formulas mirror each other about the vertical. They start half a radian
    // above the horizontal, reach it at i = 10 and dip slightly below it after that.
    const double y = 42 + i * 2.9;
    const double side = i % 2 ? 1 : -1;
    Leaf(cr, cx, y, side > 0 ? -0.5 + 0.05 * i : -kPi + 0.5 - 0.05 * i, 12 - i * 0.2,
         i % 3 ? kLeaf : kLeafDark);
  }
  Pot(cr, cx, 86, a.y1 - 1, 9);
}

void Bin(cairo_t* cr, const VisibleArea&) {
  FloorShadow(cr, 14, 97, 11, 2.5);
  cairo_move_to(cr, 2.5, 75);
  cairo_line_to(cr, 24.5, 75);
  cairo_line_to(cr, 22, 97.5);
  cairo_line_to(cr, 5, 97.5);
  cairo_close_path(cr);
  FillAndOutline(cr, kBinBlue);
  // The wires lean inward with the tapering sides: the outer ones move from 8 to 8.55 and from 19
  // to 18.45, while the middle one at 13.5 stays upright. All three are stroked together.
  for (double x : {8.0, 13.5, 19.0}) {
    cairo_move_to(cr, x, 79);
    cairo_line_to(cr, x - (x - 13.5) * 0.1, 94);
  }
  cairo_set_line_width(cr, 1);
  SetColour(cr, kBinWire);
  cairo_stroke(cr);
  // From kPi to 2 * kPi is the upper half of a circle here, so the paper shows above the rim at
  // row 75. The first arc ends at column 13.2 and the second starts there, so the line cairo adds
  // between them is only half a pixel long.
  cairo_arc(cr, 10, 75, 3.2, kPi, 2 * kPi);
  cairo_arc(cr, 16, 74.5, 2.8, kPi, 2 * kPi);
  FillAndOutline(cr, kBinPaper, 0.8);
}

void Boxes(cairo_t* cr, const VisibleArea&) {
  FloorShadow(cr, 19, 94, 14, 2.5);
  RoundedRect(cr, 5.5, 80.5, 26, 14.5, 1);
  FillAndOutline(cr, kCardboard);
  FillPixels(cr, 17, 81, 19, 94, kParcelTape);
  // The upper box ends at 70 + 10.5 = 80.5, exactly where the lower one begins. Move both
  // together.
  RoundedRect(cr, 9.5, 70, 19, 10.5, 1);
  FillAndOutline(cr, kCardboardLight);
  cairo_move_to(cr, 12, 74);
  cairo_line_to(cr, 25, 74);
  cairo_move_to(cr, 12, 77);
  cairo_line_to(cr, 21, 77);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kCardboardPrint);
  cairo_stroke(cr);
}

void Chair(cairo_t* cr, const VisibleArea& a) {
  // Starting half a pixel in and using x1 - x0 as the width puts the sides on pixel centres:
  // columns 4..33 give 4.5 to 33.5.
  const double x = a.x0 + 0.5;
  const double w = a.x1 - a.x0;
  FloorShadow(cr, x + w / 2, 97, w / 2, 2.5);
  // The legs come first because the bar over rows 80 to 87 has to cover their tops at row 84.
  for (double lx : {x + 3, x + w - 3}) {
    cairo_move_to(cr, lx, 84);
    cairo_line_to(cr, lx, 98);
  }
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, kDarkMetal);
  cairo_stroke(cr);
  RoundedRect(cr, x + 2, a.y0 + 0.5, w - 4, 22, 4);
  FillAndOutline(cr, kChairSeat);
  RoundedRect(cr, x, 80, w, 7, 3);
  FillAndOutline(cr, kChairBack);
  RoundedRect(cr, x + 5, a.y0 + 3.5, w - 10, 4, 2);
  SetColour(cr, kChairShine);
  cairo_fill(cr);
}

void Cabinet(cairo_t* cr, const VisibleArea& a) {
  const double x = a.x0 + 0.6;
  // The body keeps 0.6 clear of the area on both sides, which leaves room for the outline.
  const double w = a.x1 - a.x0 - 0.2;
  FloorShadow(cr, x + w / 2, 97, w / 2 + 1, 2.5);
  RoundedRect(cr, x, a.y0 + 0.6, w, a.y1 - a.y0 - 1.6, 2);
  FillAndOutline(cr, kSteel, 1.3, kCabinetEdge);
  for (int i = 0; i < 3; ++i) {
    // Fronts are 11 high at a pitch of 13, leaving gaps of 2. The last ends at a.y0 + 41 whatever
    // a.y1 is, so the area needs about 43 rows to hold all three.
    const double y = a.y0 + 4 + i * 13;
    RoundedRect(cr, x + 3, y, w - 6, 11, 1.5);
    FillAndOutline(cr, kDrawerFront, 0.9, kSteelDark);
    RoundedRect(cr, x + w / 2 - 4, y + 4, 8, 2.4, 1);
    SetColour(cr, kGunmetal);
    cairo_fill(cr);
  }
}

// Columns are fixed for a piece 36 wide, and only a.y0 is read. The body ends at a.y0 + 43, so
// a.y0 = 54 sets it on the shadow at row 97.
void Safe(cairo_t* cr, const VisibleArea& a) {
  FloorShadow(cr, 18, 97, 18, 2.5);
  RoundedRect(cr, 0.6, a.y0 + 0.6, 34.8, 42.4, 3);
  FillAndOutline(cr, kSafeBody, 1.3, kSafeEdge);
  RoundedRect(cr, 4, a.y0 + 4, 28, 33, 2);
  FillAndOutline(cr, kSafeDoor, 1.0, kSafeDoorEdge);
  cairo_arc(cr, 16, a.y0 + 20, 6, 0, 2 * kPi);
  FillAndOutline(cr, kSafeDial, 1.0, kSafeDoorEdge);
  cairo_arc(cr, 16, a.y0 + 20, 2, 0, 2 * kPi);
  SetColour(cr, kSafeBody);
  cairo_fill(cr);
  RoundedRect(cr, 26, a.y0 + 15, 3, 10, 1.2);
  SetColour(cr, kBrassKnob);
  cairo_fill(cr);
}

void Bookcase(cairo_t* cr, const VisibleArea& a) {
  const double x = a.x0 + 0.6;
  const double w = a.x1 - a.x0 - 0.2;
  const double h = a.y1 - a.y0 - 1.6;
  FloorShadow(cr, x + w / 2, 97, w / 2 + 1, 2.5);
  RoundedRect(cr, x, a.y0 + 0.6, w, h, 1.5);
  FillAndOutline(cr, kWood, 1.3, kDarkWoodEdge);
  const Colour spines[] = {kBookRed, kDeepBlue, kOchre, kBookGreen, kBookPurple, kBookCream};
  const int shelves = 4;
  // With a.y0 = 20 and a.y1 = 97, h is 75.4 and each shelf gets 17.35 rows. The last 3 of these
  // stay unfilled and show as the board.
  const double shelfH = (h - 6) / shelves;
  for (int s = 0; s < shelves; ++s) {
    const double top = a.y0 + 3.5 + s * shelfH;
    FillPixels(cr, static_cast<int>(x + 3), static_cast<int>(top), static_cast<int>(x + w - 3),
               static_cast<int>(top + shelfH - 3), kWoodDark);
    double bx = x + 4;
    for (int b = 0; bx < x + w - 6; ++b) {
      // Widths are 2.5, 3.5 or 4.5, so bx always advances and the loop ends.
      const double bw = 2.5 + Hash(static_cast<uint32_t>(s), static_cast<uint32_t>(b)) % 3;
      // The arguments are swapped and shifted so that a book's height does not follow its width.
      // Up to 8 is taken off shelfH, so h must stay above 38 for every book to have a height.
      const double bh =
          shelfH - 5 - Hash(static_cast<uint32_t>(b), static_cast<uint32_t>(s + 9)) % 4;
      cairo_rectangle(cr, bx, top + shelfH - 3 - bh, bw, bh);
      // The 6 must match the number of spine colours.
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
  FillAndOutline(cr, kCoolerBody, 1.2, kGunmetal);
  RoundedRect(cr, cx - 3, 70, 6, 4, 1);
  SetColour(cr, kCoolerTap);
  cairo_fill(cr);
  // The body is fixed at row 62 but the bottle hangs from a.y0 and ends at a.y0 + 27.8. With a.y0
  // = 36 that is 63.8, just overlapping the body.
  RoundedRect(cr, cx - 9, a.y0 + 0.8, 18, 27, 7);
  FillAndOutline(cr, kCoolerWater, 1.2, kCoolerWaterEdge);
  RoundedRect(cr, cx - 6, a.y0 + 4, 4, 18, 2);
  SetColour(cr, kCoolerShine, 0.8);
  cairo_fill(cr);
}

void FloorLamp(cairo_t* cr, const VisibleArea& a) {
  FloorShadow(cr, 13, 97, 10, 2.2);
  // The pole starts at row 50, behind the shade that reaches row 52, and its foot disappears under
  // the base, so both must be painted later.
  cairo_move_to(cr, 13, 50);
  cairo_line_to(cr, 13, 95);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kDarkMetal);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 13, 96);
  cairo_scale(cr, 8, 2.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // Restoring before the outline keeps the line evenly thick instead of stretched 8 to 2.5.
  cairo_restore(cr);
  FillAndOutline(cr, kLampBase);
  cairo_move_to(cr, 5, a.y0 + 0.8);
  cairo_line_to(cr, 21, a.y0 + 0.8);
  cairo_line_to(cr, 24.5, 52);
  cairo_line_to(cr, 1.5, 52);
  cairo_close_path(cr);
  FillAndOutline(cr, kLampShade, 1.2, kLampShadeEdge);
  cairo_move_to(cr, 8, a.y0 + 3);
  cairo_line_to(cr, 6, 49);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, kLampGlow, 0.8);
  cairo_stroke(cr);
}

void CoatStand(cairo_t* cr, const VisibleArea& a) {
  const double cx = (a.x0 + a.x1 + 1) / 2.0;
  FloorShadow(cr, cx + 1, 97, 11, 2.2);
  cairo_move_to(cr, cx, a.y0 + 2);
  cairo_line_to(cr, cx, 96);
  cairo_move_to(cr, cx - 9, 97);
  cairo_line_to(cr, cx, 92);
  cairo_line_to(cr, cx + 9, 97);
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, kWoodDark);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 7, a.y0 + 6);
  cairo_line_to(cr, cx, a.y0 + 9);
  cairo_line_to(cr, cx + 7, a.y0 + 6);
  // Only the width changes; the wood colour from the pole still applies.
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A long grey coat and a hat.
  cairo_move_to(cr, cx - 3, a.y0 + 9);
  cairo_curve_to(cr, cx - 13, a.y0 + 14, cx - 13, a.y0 + 40, cx - 10, a.y0 + 46);
  cairo_line_to(cr, cx + 1, a.y0 + 46);
  cairo_line_to(cr, cx + 1, a.y0 + 10);
  cairo_close_path(cr);
  FillAndOutline(cr, kCoatGrey);
  cairo_save(cr);
  // The hat is centred on the tip of the right hook.
  cairo_translate(cr, cx + 7, a.y0 + 6);
  cairo_scale(cr, 6, 3.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  FillAndOutline(cr, kHatBrown);
}

void Sideboard(cairo_t* cr, const VisibleArea& a) {
  FloorShadow(cr, 38, 97, 37, 2.5);
  RoundedRect(cr, 0.6, 64, 74.8, 32.5, 2);
  FillAndOutline(cr, kWood, 1.3, kDarkWoodEdge);
  for (int d = 0; d < 3; ++d) {
    // Doors are 20.5 wide at a pitch of 23.5, which leaves 3 between them. The knob uses the same
    // pitch and sits at the door's middle.
    RoundedRect(cr, 4 + d * 23.5, 68, 20.5, 24, 1.5);
    FillAndOutline(cr, kSideboardDoor, 0.9, kWoodDark);
    cairo_arc(cr, 14.2 + d * 23.5, 80, 1.3, 0, 2 * kPi);
    SetColour(cr, kBrassKnob);
    cairo_fill(cr);
  }
  // A globe and a stack of ledgers on top.
  cairo_arc(cr, 20, a.y0 + 17, 13, 0, 2 * kPi);
  FillAndOutline(cr, kGlobeSea);
  cairo_move_to(cr, 12, a.y0 + 12);
  cairo_curve_to(cr, 18, a.y0 + 8, 24, a.y0 + 16, 28, a.y0 + 12);
  cairo_curve_to(cr, 26, a.y0 + 22, 16, a.y0 + 20, 12, a.y0 + 12);
  SetColour(cr, kGlobeLand);
  cairo_fill(cr);
  // The stand starts at the globe's lowest point, a.y0 + 17 + 13, and ends on the sideboard's top,
  // so a.y0 must be below 34 for it to show.
  cairo_move_to(cr, 20, a.y0 + 30);
  cairo_line_to(cr, 20, 64);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kWoodDark);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // Each ledger is 2 narrower and starts 1 further right than the one below, so the stack stays
    // centred on column 56.
    RoundedRect(cr, 44 + i, 57 - i * 6, 24 - 2 * i, 6, 1);
    FillAndOutline(cr, i == 1 ? kDeepBlue : kLedgerRed, 0.9);
  }
}

}  // namespace furniture
