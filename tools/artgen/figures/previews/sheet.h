// What the preview sheets share: one frame painted at its place on a sheet, and the
// finished sheet written out.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

// Paints frame `frame` of the `count` frames of a family with its top-left corner at
// (x, y), pixel for pixel.
void PaintCharacterFrame(cairo_t* cr, std::string_view family, int frame, int count, double x,
                         double y);

// Writes the sheet as a PNG file and frees it; throws when the file cannot be written.
void WriteSheet(cairo_surface_t* sheet, const std::string& path);
