/*
 * Draws the things that hang on a wall, each from its own origin at 0, 0 out to the given w and h,
 * so the context must already be moved to the hanging's top left corner. Many of the pictures
 * begin with Frame, which paints the moulding and background, and then put their motif on top.
 * Some motifs are fractions of w and h and stretch with them, while others use fixed pixels and
 * need a minimum size. Colour, line width, line cap and clip are left as last set, so a caller
 * that goes on drawing needs a save and restore around each call.
 */
#include "tools/artgen/room/wall_hangings.h"

#include <cmath>

#include "tools/artgen/paint.h"
#include "tools/artgen/room/furniture_kit.h"
#include "tools/artgen/room/room_palette.h"

namespace furniture {
namespace {

// The background starts 4 pixels in on every side, so w and h must be above 8, and motifs that
// should stay off the moulding begin at about 4.5. The inner edge is the frame colour mixed four
// tenths towards black, which gives the moulding depth without another palette entry.
void Frame(cairo_t* cr, double w, double h, const Colour& frame, const Colour& inside) {
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 1.5);
  FillAndOutline(cr, frame, 1.2);
  cairo_rectangle(cr, 4, 4, w - 8, h - 8);
  FillAndOutline(cr, inside, 0.8, Mix(frame, kBlack, 0.4));
}

}  // namespace

void Landscape(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kFrameWood, kLandscapeSky);
  cairo_rectangle(cr, 4.5, 4.5, w - 9, h - 9);
  // The hills run out to w and h, beyond the background, and the clip is what keeps them off the
  // frame. Cairo_clip also uses up the rectangle, so the hills start a new path. The clip still
  // holds on return.
  cairo_clip(cr);
  cairo_move_to(cr, 4, h * 0.7);
  cairo_line_to(cr, w * 0.35, h * 0.35);
  cairo_line_to(cr, w * 0.55, h * 0.55);
  cairo_line_to(cr, w * 0.75, h * 0.3);
  cairo_line_to(cr, w, h * 0.65);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 4, h);
  cairo_close_path(cr);
  SetColour(cr, kLandscapeHills);
  cairo_fill(cr);
  cairo_arc(cr, w * 0.78, h * 0.22, 3, 0, 2 * kPi);
  SetColour(cr, kLandscapeSun);
  cairo_fill(cr);
}

void Chart(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kSlateGrey, kChartPaper);
  cairo_move_to(cr, 7, h - 7);
  const int points = 7;
  for (int i = 1; i <= points; ++i) {
    const double x = 7 + (w - 14) * i / points;
    // Odd points are pulled down and even ones pushed up, so the line zigzags while it climbs.
    // With h = 40, points 1 to 3 land at about 33, 23 and 26, and the last at 12.5.
    const double y = h - 8 - (h - 16) * (i + (i % 2 ? -1.3 : 0.6)) / points;
    // The limit keeps the curve from rising above row 6, where the vertical axis starts.
    cairo_line_to(cr, x, std::max(y, 6.0));
  }
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, kChartGreen);
  cairo_stroke(cr);
  cairo_move_to(cr, 6, 6);
  cairo_line_to(cr, 6, h - 6);
  cairo_line_to(cr, w - 6, h - 6);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kChartAxes);
  cairo_stroke(cr);
}

void Certificate(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kBlackFrame, kCertificatePaper);
  RoundedRect(cr, 7, 7, w - 14, h - 14, 1);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kGilt);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, w * 0.25, 12 + i * 5.5);
    // The last line is 8 shorter, like the end of a paragraph. The lines are stroked with the 0.8
    // width still set from the gilt border.
    cairo_line_to(cr, w * 0.75 - (i == 2 ? 8 : 0), 12 + i * 5.5);
  }
  SetColour(cr, kCertificateText);
  cairo_stroke(cr);
  cairo_arc(cr, w - 13, h - 12, 4, 0, 2 * kPi);
  FillAndOutline(cr, kSignalRed, 0.8);
}

void Sign(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 3);
  FillAndOutline(cr, kSignGreen, 1.2);
  cairo_move_to(cr, 6, h / 2);
  cairo_line_to(cr, w - 12, h / 2);
  // The head's tip lies one column beyond the shaft's end, and a single stroke draws both.
  cairo_move_to(cr, w - 16, h / 2 - 4);
  cairo_line_to(cr, w - 11, h / 2);
  cairo_line_to(cr, w - 16, h / 2 + 4);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kBrightWhite);
  cairo_stroke(cr);
}

void RoundClock(cairo_t* cr, double w, double h) {
  // The smaller side decides, so the clock stays round and inside the picture: 40 by 30 gives a
  // radius of 14.
  const double r = std::min(w, h) / 2 - 1;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  FillAndOutline(cr, kWallClockRim, 1.2);
  cairo_arc(cr, w / 2, h / 2, r - 3, 0, 2 * kPi);
  FillAndOutline(cr, kWallClockFace, 0.8);
  for (int i = 0; i < 12; ++i) {
    // Twelve marks at 30 degree steps. With r = 14 they run from 8 to 9.5, inside the face of
    // radius 11.
    const double a = i * kPi / 6;
    cairo_move_to(cr, w / 2 + (r - 6) * std::cos(a), h / 2 + (r - 6) * std::sin(a));
    cairo_line_to(cr, w / 2 + (r - 4.5) * std::cos(a), h / 2 + (r - 4.5) * std::sin(a));
  }
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, kWallClockHands);
  cairo_stroke(cr);
  cairo_move_to(cr, w / 2, h / 2);
  // The hands have fixed offsets, each about 9.2 long, and do not shrink with the clock; r needs
  // to be about 13 for them to stay on the face.
  cairo_line_to(cr, w / 2 + 6, h / 2 - 7);
  cairo_move_to(cr, w / 2, h / 2);
  cairo_line_to(cr, w / 2 - 9, h / 2 + 2);
  cairo_set_line_width(cr, 1.6);
  // The round cap stays set on the context after this function.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Shelf(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.8, h - 6, w - 1.6, 5, 1);
  FillAndOutline(cr, kWood);
  double x = 5;
  const Colour spines[] = {kBookRed, kDeepBlue, kOchre, kBookGreen};
  for (int i = 0; i < 6; ++i) {
    // Books stand on the board at h - 6. Their tops come out at rows 3, 5 and 7 in turn whatever h
    // is, because the same h is taken off again.
    const double bh = h - 9 - (i % 3) * 2;
    cairo_rectangle(cr, x, h - 6 - bh, 4, bh);
    FillAndOutline(cr, spines[i % 4], 0.8);
    // Six books at a step of 5 end at column 34. The pot begins at w - 20, so w has to be 54 or
    // more to keep them apart.
    x += 5;
  }
  // The upper half circle ends at the pot's right side, and the lines carry it down to the board
  // and back to the left.
  cairo_arc(cr, w - 14, h - 12, 6, kPi, 2 * kPi);
  cairo_line_to(cr, w - 8, h - 6);
  cairo_line_to(cr, w - 20, h - 6);
  cairo_close_path(cr);
  FillAndOutline(cr, kTerracotta, 0.9);
  Leaf(cr, w - 14, h - 13, -2.2, 8, kLeaf);
  Leaf(cr, w - 14, h - 13, -0.9, 8, kLeafDark);
}

void Portrait(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kPortraitFrame, kPortraitBackdrop);
  // The radius comes from w alone, which keeps the head a circle in a tall frame.
  cairo_arc(cr, w / 2, h * 0.42, w * 0.18, 0, 2 * kPi);
  FillAndOutline(cr, kPortraitSkin, 0.8);
  cairo_move_to(cr, w * 0.22, h - 4.5);
  // The curve does not reach its control points at 0.6 of h. It peaks near 0.7: with h = 40, at
  // about row 27.
  cairo_curve_to(cr, w * 0.25, h * 0.6, w * 0.75, h * 0.6, w * 0.78, h - 4.5);
  cairo_close_path(cr);
  FillAndOutline(cr, kPortraitSuit, 0.8);
}

void Mirror(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2 - 1, h / 2 - 1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The scale is dropped before outlining, otherwise the rim would be thicker along one axis.
  cairo_restore(cr);
  FillAndOutline(cr, kGilt, 1.2);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // The glass is 3.5 pixels smaller all round than the gilt oval, and what remains is the rim.
  // Both sides must exceed 9, since a zero scale puts the cairo context into an error state.
  cairo_scale(cr, w / 2 - 4.5, h / 2 - 4.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kMirrorGlass);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.3, h * 0.55);
  cairo_line_to(cr, w * 0.5, h * 0.25);
  cairo_move_to(cr, w * 0.4, h * 0.7);
  cairo_line_to(cr, w * 0.62, h * 0.36);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kBrightWhite, 0.7);
  cairo_stroke(cr);
}

void Calendar(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 1.5);
  FillAndOutline(cr, kCalendarPaper, 1.2);
  cairo_rectangle(cr, 1.4, 1.4, w - 2.8, 10);
  SetColour(cr, kSignalRed);
  cairo_fill(cr);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      // With w = 40 the columns start at 5, 11, 17, 23 and 29. All twenty squares are collected
      // into one path and filled once.
      cairo_rectangle(cr, 5 + c * (w - 10) / 5, 15 + r * (h - 19) / 4, 3.5, 3.5);
    }
  }
  SetColour(cr, kCalendarGrid);
  cairo_fill(cr);
  // Rings the square in the third column of the second row; 1.8 is about half a square. It repeats
  // the grid's formula, so change both together.
  cairo_arc(cr, 5 + 2 * (w - 10) / 5 + 1.8, 15 + (h - 19) / 4 + 1.8, 3.5, 0, 2 * kPi);
  cairo_set_line_width(cr, 1);
  SetColour(cr, kSignalRed);
  cairo_stroke(cr);
}

void Abstract(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kBlackFrame, kCanvasWhite);
  // The radius depends on h only, so the disc stays round in a wide frame.
  cairo_arc(cr, w * 0.35, h * 0.45, h * 0.2, 0, 2 * kPi);
  SetColour(cr, kAbstractOrange);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.5, h * 0.3, w * 0.25, h * 0.45);
  SetColour(cr, kDeepBlue);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.2, h * 0.78);
  cairo_line_to(cr, w * 0.8, h * 0.7);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kOchre);
  cairo_stroke(cr);
}

void WorldMap(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kFrameWood, kMapSea);
  // Each row holds centre x, centre y, horizontal radius and vertical radius, as fractions of w
  // and h.
  const double blobs[][4] = {{0.25, 0.4, 0.13, 0.18}, {0.3, 0.7, 0.07, 0.14},
                             {0.55, 0.35, 0.1, 0.12}, {0.58, 0.62, 0.08, 0.15},
                             {0.76, 0.4, 0.14, 0.14}, {0.82, 0.72, 0.06, 0.08}};
  for (const auto& b : blobs) {
    // Saved and restored for every blob so that the moves and scales do not add up.
    cairo_save(cr);
    cairo_translate(cr, w * b[0], h * b[1]);
    cairo_scale(cr, w * b[2], h * b[3]);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  }
  SetColour(cr, kMapLand);
  cairo_fill(cr);
}

void Dartboard(cairo_t* cr, double w, double h) {
  const double r = std::min(w, h) / 2 - 1;
  for (int ring = 0; ring < 4; ++ring) {
    // Discs go from large to small, because each covers the middle of the one before. With r = 19
    // the radii are 19, 14.4, 9.9 and 5.3.
    cairo_arc(cr, w / 2, h / 2, r * (1 - ring * 0.24), 0, 2 * kPi);
    if (ring == 0)
      FillAndOutline(cr, kDartboardRim, 1.2);
    else {
      SetColour(cr, ring % 2 ? kDartboardCream : kSignalRed);
      cairo_fill(cr);
    }
  }
  cairo_arc(cr, w / 2, h / 2, 2, 0, 2 * kPi);
  SetColour(cr, kDartboardBull);
  cairo_fill(cr);
}

void Noticeboard(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kFrameWood, kCork);
  const Colour notes[] = {kStickyYellow, kBrightWhite, kNoteBlue, kNotePink, kBrightWhite};
  for (int i = 0; i < 5; ++i) {
    // With w = 80 the step is 12, and the notes, 11 wide, stand just apart. Below w = 75 they
    // overlap, each new one lying on the last.
    const double x = 7 + i * (w - 20) / 5;
    const double y = 7 + (i % 2) * 8;
    cairo_rectangle(cr, x, y, 11, 12);
    FillAndOutline(cr, notes[i], 0.7, kNoteEdge);
    cairo_arc(cr, x + 5.5, y + 1.5, 1.2, 0, 2 * kPi);
    SetColour(cr, kSignalRed);
    cairo_fill(cr);
  }
}

void Whiteboard(cairo_t* cr, double w, double h) {
  // The board ends at h - 3.2, and the pen tray painted last covers its lower edge.
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 4, 1.5);
  FillAndOutline(cr, kWhiteboard, 1.2, kSlateGrey);
  cairo_move_to(cr, 8, 10);
  cairo_line_to(cr, 30, 10);
  cairo_move_to(cr, 8, 16);
  cairo_line_to(cr, 24, 16);
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, kDeepBlue);
  cairo_stroke(cr);
  // The three bars differ in height but share a base at row 24: 8 + 16, 14 + 10 and 5 + 19. They
  // reach column 72 whatever w is.
  cairo_rectangle(cr, 40, 8, 10, 16);
  cairo_rectangle(cr, 52, 14, 10, 10);
  cairo_rectangle(cr, 64, 5, 8, 19);
  SetColour(cr, kSignalRed);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, w * 0.2, h - 4, w * 0.6, 3, 1);
  FillAndOutline(cr, kSteel, 0.8);
}

void BoatPicture(cairo_t* cr, double w, double h) {
  Frame(cr, w, h, kDeepBlue, kBoatSky);
  // The height is chosen so that the sea ends at h - 4.5, inside the frame, so no clip is needed.
  cairo_rectangle(cr, 4.5, h * 0.62, w - 9, h * 0.38 - 4.5);
  SetColour(cr, kBoatSea);
  cairo_fill(cr);
  // The hull's deck lies on the same 0.62 line as the sea's top, and the hull reaches down over
  // the water to 0.72.
  cairo_move_to(cr, w * 0.3, h * 0.62);
  cairo_line_to(cr, w * 0.7, h * 0.62);
  cairo_line_to(cr, w * 0.62, h * 0.72);
  cairo_line_to(cr, w * 0.38, h * 0.72);
  cairo_close_path(cr);
  FillAndOutline(cr, kBoatHull, 0.8);
  cairo_move_to(cr, w * 0.5, h * 0.58);
  cairo_line_to(cr, w * 0.5, h * 0.2);
  cairo_line_to(cr, w * 0.68, h * 0.56);
  cairo_close_path(cr);
  FillAndOutline(cr, kBrightWhite, 0.8);
}

}  // namespace furniture
