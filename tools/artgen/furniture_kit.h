// What the furniture pictures share: their materials' colours and the leaf of a plant.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace furniture {

inline constexpr uint32_t kLeaf = 0x4E9A4A;
inline constexpr uint32_t kLeafDark = 0x2F6B34;
inline constexpr uint32_t kTerracotta = 0xC46A3E;
inline constexpr uint32_t kWood = 0x9C6B43;
inline constexpr uint32_t kWoodDark = 0x6E4A2E;
inline constexpr uint32_t kSteel = 0x9AA4AE;
inline constexpr uint32_t kSteelDark = 0x6C7580;
inline constexpr uint32_t kFrame = 0x7B5433;

// A leaf from (x, y) along angle (radians), filled with the colour.
void Leaf(cairo_t* cr, double x, double y, double angle, double length, uint32_t colour);

}  // namespace furniture
