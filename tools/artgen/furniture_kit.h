// What the furniture pictures share: their materials' colours and the leaf of a plant.
#pragma once

#include <cairo.h>

#include "tools/artgen/paint.h"

namespace furniture {

inline constexpr Colour kLeaf = Hex(0x4E9A4A);
inline constexpr Colour kLeafDark = Hex(0x2F6B34);
inline constexpr Colour kTerracotta = Hex(0xC46A3E);
inline constexpr Colour kWood = Hex(0x9C6B43);
inline constexpr Colour kWoodDark = Hex(0x6E4A2E);
inline constexpr Colour kSteel = Hex(0x9AA4AE);
inline constexpr Colour kSteelDark = Hex(0x6C7580);
inline constexpr Colour kFrame = Hex(0x7B5433);

// A leaf from (x, y) along angle (radians), filled with the colour.
void Leaf(cairo_t* cr, double x, double y, double angle, double length, const Colour& colour);

}  // namespace furniture
