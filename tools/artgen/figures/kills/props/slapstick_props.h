// Cartoon props of the kill scenes: the giant mallet and banknotes. All take frame
// coordinates.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/body/outline.h"

namespace character_art::slapstick {

// The giant wooden mallet held at `grip`, its handle pointing along `angle` (degrees
// clockwise from screen right) towards the head; `scale` 1 is full size. `reach` below 1
// shortens it along the handle, for a mallet pointing into the picture.
void DrawMallet(cairo_t* cr, Point grip, double angle, double scale, double reach = 1);
// Where the middle of the mallet's head lies for the same grip, angle, scale and reach.
Point MalletHeadCenter(Point grip, double angle, double scale, double reach = 1);

// A green banknote; `flutter` 0..1 narrows it as it turns in the air, `size` 0..1 lets
// it grow into view and shrink away. It is never drawn see-through: a faint green
// could come out as the room's transparent key colour.
void DrawFlutteringBanknote(cairo_t* cr, Point center, double angle, double flutter, double size);

}  // namespace character_art::slapstick
