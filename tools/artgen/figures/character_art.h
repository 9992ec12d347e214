// Character frames for the art generator: one rig per kind (abay, the banker)
// drawn in every pose of the catalogue's character families.
#pragma once

#include <cairo.h>

#include <string_view>

// Draws one 88 x 88 character frame onto a cleared ARGB32 context.
// family: the catalogue prefix of a numbered family ("abay_walk_up_", "banker_die3_down_")
// or the whole name of a single picture ("abay_stay_down"); frame: 1..count
// (1 for single pictures); count: the number of frames stored in the family.
// Frames that the catalogue marks as copies of another picture are never requested.
void DrawCharacterFrame(cairo_t* cr, std::string_view family, int frame, int count);
