// Stand-in figures until the character rig is in: a plain rounded body and head per
// kind, swaying slightly from frame to frame so that the frames of a family differ.
#include "tools/artgen/characters/character_art.h"

#include <cmath>
#include <numbers>

namespace {

struct Figure {
  double left, top, right, bottom;  // the box the figure keeps inside
  double red, green, blue;
};

constexpr Figure kHero{13, 6, 75, 87, 0.80, 0.16, 0.14};
constexpr Figure kBanker{21, 7, 66, 87, 0.30, 0.31, 0.34};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
}

}  // namespace

void DrawCharacterFrame(cairo_t* cr, std::string_view family, int frame, int count) {
  const Figure& f = family.starts_with("abay_") ? kHero : kBanker;
  const double phase = count > 1 ? 2 * std::numbers::pi * (frame - 1) / count : 0.0;
  const double sway = 3.0 * std::sin(phase);
  const double width = f.right - f.left + 1;
  const double height = f.bottom - f.top + 1;
  const double bodyW = width * 0.6;
  const double headR = width * 0.22;
  const double cx = f.left + width / 2 + sway;

  cairo_save(cr);
  cairo_set_line_width(cr, 1.5);
  RoundedRect(cr, cx - bodyW / 2, f.top + 2 * headR + 2, bodyW, height - 2 * headR - 4, bodyW / 3);
  cairo_set_source_rgb(cr, f.red, f.green, f.blue);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
  cairo_stroke(cr);
  cairo_arc(cr, cx, f.top + headR + 1, headR, 0, 2 * std::numbers::pi);
  cairo_set_source_rgb(cr, 0.96, 0.82, 0.68);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
  cairo_stroke(cr);
  cairo_restore(cr);
}
