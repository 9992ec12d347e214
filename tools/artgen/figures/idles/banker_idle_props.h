// The small things the banker handles in his idles. Each is drawn centred on a screen
// point; angles are in radians, clockwise.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/body/outline.h"

namespace character_art {

// A gold coin; `spin` turns it about its vertical axis (0 face on, 0.25 edge on).
void DrawSmallCoin(cairo_t* cr, Point at, double spin);
void DrawSmallBanknote(cairo_t* cr, Point at, double angle);
// A small stack of notes, fanned out by `fan` (0 squared up .. 1 spread).
void DrawWad(cairo_t* cr, Point at, double angle, double fan);
void DrawWatch(cairo_t* cr, Point at);
void DrawPhone(cairo_t* cr, Point at, double angle);
void DrawMug(cairo_t* cr, Point at, double angle);
void DrawSteam(cairo_t* cr, Point from, double phase, double strength);
// `open` 0 folded small .. 1 spread; `turn` 0..1 a page turning over from right to
// left; the inner pages show a falling chart.
void DrawNewspaper(cairo_t* cr, Point at, double open, double turn, bool innerPages);
// `keyed` 0..1: how much of the display is filled with digits.
void DrawCalculator(cairo_t* cr, Point at, double angle, double keyed);
// A card with a rising line drawn up to `progress`.
void DrawChartCard(cairo_t* cr, Point at, double progress);
void DrawStamp(cairo_t* cr, Point at, double angle);
// A sheet of paper; `stamped` 0..1 fades in the red mark.
void DrawDocument(cairo_t* cr, Point at, double angle, double stamped);
void DrawSmallGlasses(cairo_t* cr, Point at, double angle, double shine);
void DrawCloth(cairo_t* cr, Point at, double angle);
void DrawComb(cairo_t* cr, Point at, double angle);
// The tie held out from the knot to its tip.
void DrawTie(cairo_t* cr, Point knot, Point tip);

}  // namespace character_art
