/*
 * Renders a character frame on a surface of its own and lays it on a sheet, and stores a finished
 * sheet as a PNG.
 */
#include "tools/artgen/figures/previews/sheet.h"

#include <stdexcept>

#include "assets/catalogue.h"
#include "tools/artgen/figures/character_art.h"

void PaintCharacterFrame(cairo_t* cr, std::string_view family, int frame, int count, double x,
                         double y) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCharacterFrameSize, kCharacterFrameSize);
  cairo_t* fcr = cairo_create(surface);
  DrawCharacterFrame(fcr, family, frame, count);
  cairo_destroy(fcr);
  cairo_set_source_surface(cr, surface, x, y);
  // The filter belongs to the source just set; nearest keeps enlarged pixels as hard-edged
  // squares.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_surface_destroy(surface);
}

void WriteSheet(cairo_surface_t* sheet, const std::string& path) {
  const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
  // Freed before the status is tested, so a failed write does not leak the sheet.
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}
