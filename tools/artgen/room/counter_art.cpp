// The brass plaques of the back wall with their engraved digits, colon and kills word,
// and the decorative wall clock. The plaque's inner field is one flat brass tone so
// that the erase patch matches it wherever a digit is redrawn.
#include <array>
#include <cmath>
#include <string_view>

#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_art.h"
#include "tools/artgen/room/room_palette.h"

namespace {
// Seven segments, a..g in the usual order, for 0..9.
constexpr std::array<uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                               0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Segment(cairo_t* cr, double x0, double y0, double x1, double y1, double t) {
  // A bevelled bar from (x0, y0) to (x1, y1), t thick: pointed ends like a display.
  const bool horizontal = y0 == y1;
  const double h = t / 2;
  if (horizontal) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + h, y0 - h);
    cairo_line_to(cr, x1 - h, y0 - h);
    cairo_line_to(cr, x1, y0);
    cairo_line_to(cr, x1 - h, y0 + h);
    cairo_line_to(cr, x0 + h, y0 + h);
  } else {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + h, y0 + h);
    cairo_line_to(cr, x0 + h, y1 - h);
    cairo_line_to(cr, x0, y1);
    cairo_line_to(cr, x0 - h, y1 - h);
    cairo_line_to(cr, x0 - h, y0 + h);
  }
  cairo_close_path(cr);
}

// Engraved: a light lip below and right of the cut, then the dark cut itself.
// The current path is filled, or stroked with the current line settings.
void Engrave(cairo_t* cr, bool stroke = false) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0.6, 0.6);
  cairo_append_path(cr, path);
  SetColour(cr, kBrassLight, 0.8);
  stroke ? cairo_stroke(cr) : cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  SetColour(cr, kEngraving);
  stroke ? cairo_stroke(cr) : cairo_fill(cr);
}

void Digit(cairo_t* cr, int d) {
  ClipTo(cr, {0, 3, 10, 23});
  const double t = 2.6;
  const double l = 1.3, r = 9.5, top = 4.3, mid = 13.5, bottom = 22.6;
  const uint8_t s = kSegments[d];
  if (s & 0x01) Segment(cr, l + 0.4, top, r - 0.4, top, t);
  if (s & 0x02) Segment(cr, r, top + 0.4, r, mid - 0.4, t);
  if (s & 0x04) Segment(cr, r, mid + 0.4, r, bottom - 0.4, t);
  if (s & 0x08) Segment(cr, l + 0.4, bottom, r - 0.4, bottom, t);
  if (s & 0x10) Segment(cr, l, mid + 0.4, l, bottom - 0.4, t);
  if (s & 0x20) Segment(cr, l, top + 0.4, l, mid - 0.4, t);
  if (s & 0x40) Segment(cr, l + 0.4, mid, r - 0.4, mid, t);
  Engrave(cr);
}

void DigitOne(cairo_t* cr) {
  ClipTo(cr, {2, 5, 8, 21});
  cairo_move_to(cr, 2.5, 8.5);
  cairo_line_to(cr, 5.8, 5.2);
  cairo_line_to(cr, 7.6, 5.2);
  cairo_line_to(cr, 7.6, 19.2);
  cairo_line_to(cr, 8.9, 19.2);
  cairo_line_to(cr, 8.9, 21.9);
  cairo_line_to(cr, 2.2, 21.9);
  cairo_line_to(cr, 2.2, 19.2);
  cairo_line_to(cr, 4.8, 19.2);
  cairo_line_to(cr, 4.8, 9.0);
  cairo_line_to(cr, 3.6, 10.3);
  cairo_close_path(cr);
  Engrave(cr);
}

void Colon(cairo_t* cr) {
  ClipTo(cr, {0, 10, 7, 23});
  RoundedRect(cr, 2.5, 11.5, 3, 3, 0.8);
  RoundedRect(cr, 2.5, 19.0, 3, 3, 0.8);
  Engrave(cr);
}

// "KILLS" cut as strokes into the plaque.
void KillsWord(cairo_t* cr) {
  ClipTo(cr, {0, 3, 46, 23});
  const double top = 6, bottom = 20.5;
  // K
  cairo_move_to(cr, 2.5, top);
  cairo_line_to(cr, 2.5, bottom);
  cairo_move_to(cr, 9.5, top);
  cairo_line_to(cr, 3.5, 13.5);
  cairo_line_to(cr, 9.8, bottom);
  // I
  cairo_move_to(cr, 14, top);
  cairo_line_to(cr, 14, bottom);
  // L L
  for (double x : {18.5, 27.0}) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom);
    cairo_line_to(cr, x + 6.5, bottom);
  }
  // S
  cairo_move_to(cr, 43.5, top + 1.5);
  cairo_curve_to(cr, 41.5, top - 0.5, 36.5, top - 0.5, 36.5, top + 3.2);
  cairo_curve_to(cr, 36.5, 13.0, 43.8, 12.0, 43.8, 16.8);
  cairo_curve_to(cr, 43.8, 21.5, 37.5, 21.5, 36.0, 18.8);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Engrave(cr, true);
}

void Plaque(cairo_t* cr) {
  RoundedRect(cr, 1, 0, 129, 30, 4);
  SetColour(cr, kBrassRim);
  cairo_fill(cr);
  RoundedRect(cr, 2, 1, 127, 28, 3);
  SetColour(cr, kBrassDark);
  cairo_fill(cr);
  RoundedRect(cr, 2, 1, 126, 27, 3);
  SetColour(cr, kBrassLight);
  cairo_fill(cr);
  FillPixels(cr, 4, 3, 126, 26, kBrass);
  for (double x : {6.5, 124.5}) {
    cairo_arc(cr, x, 15, 1.8, 0, 2 * kPi);
    SetColour(cr, kBrassDark);
    cairo_fill(cr);
    cairo_move_to(cr, x - 1.2, 15);
    cairo_line_to(cr, x + 1.2, 15);
    cairo_set_line_width(cr, 0.6);
    SetColour(cr, kBrassLight);
    cairo_stroke(cr);
  }
}

void WallClock(cairo_t* cr) {
  // A walnut board with brass studs and a round clock in the middle.
  RoundedRect(cr, 9.7, 8.7, 130.6, 14.6, 5);
  FillAndOutline(cr, kWalnut, 1.3);
  RoundedRect(cr, 12, 10.5, 126, 4, 2);
  SetColour(cr, kWalnutLight);
  cairo_fill(cr);
  for (double x : {20.0, 40.0, 110.0, 130.0}) {
    cairo_arc(cr, x, 16, 2, 0, 2 * kPi);
    FillAndOutline(cr, kBrass, 0.8, kBrassRim);
  }
  cairo_arc(cr, 75, 15, 10.1, 0, 2 * kPi);
  FillAndOutline(cr, kBrass, 1.3, kBrassRim);
  cairo_arc(cr, 75, 15, 8, 0, 2 * kPi);
  FillAndOutline(cr, kBoardClockFace, 0.8, kBrassDark);
  for (int h = 0; h < 12; ++h) {
    const double a = h * kPi / 6;
    cairo_move_to(cr, 75 + 6.3 * std::cos(a), 15 + 6.3 * std::sin(a));
    cairo_line_to(cr, 75 + 7.3 * std::cos(a), 15 + 7.3 * std::sin(a));
  }
  cairo_set_line_width(cr, 0.7);
  SetColour(cr, kBoardClockHands);
  cairo_stroke(cr);
  cairo_move_to(cr, 75, 15);
  cairo_line_to(cr, 75, 9.5);
  cairo_move_to(cr, 75, 15);
  cairo_line_to(cr, 78.8, 16.5);
  cairo_set_line_width(cr, 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

bool DrawCounterPicture(const Canvas& canvas, const CatalogueEntry& entry) {
  cairo_t* cr = canvas.Context();
  const std::string_view name = entry.name;
  if (entry.family == "font_") {
    if (entry.frame == 1)
      DigitOne(cr);
    else
      Digit(cr, entry.frame);
  } else if (name == "font_erase") {
    FillPixels(cr, 0, 3, 10, 23, kBrass);
  } else if (name == "font_colon") {
    Colon(cr);
  } else if (name == "font_kills") {
    KillsWord(cr);
  } else if (name == "wall_table") {
    Plaque(cr);
  } else if (name == "wall_clock") {
    WallClock(cr);
  } else {
    return false;
  }
  return true;
}
