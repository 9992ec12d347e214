// The title picture: the room with the hero in front and a few bankers behind, the
// name large in the middle, and calm space at the bottom and in the top left corner
// for the loading caption and the labels.
#include <cmath>
#include <string>

#include "tools/artgen/characters/character_art.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/room_art.h"
#include "tools/artgen/room_composer.h"

namespace {

constexpr uint32_t kTitleRoomSeed = 7;
constexpr char kTitle[] = "Quenbry Gate";

struct Figure {
  const char* family;
  int frame;
  int count;
  double x, y, scale;  // where the frame's top left lands, and its enlargement
};

void DrawFigure(cairo_t* cr, PieceCache& pieces, const Figure& f) {
  const double size = kCharacterFrameSize * f.scale;
  // Shadow under the feet, as the program places it under every character.
  const Canvas& shadow = pieces.Get("shadow_hero");
  cairo_save(cr);
  cairo_translate(cr, f.x + size * 0.27, f.y + size * 0.74);
  cairo_scale(cr, f.scale, f.scale);
  cairo_set_source_surface(cr, shadow.Surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);

  Canvas frame(kCharacterFrameSize, kCharacterFrameSize);
  DrawCharacterFrame(frame.Context(), f.family, f.frame, f.count);
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  cairo_scale(cr, f.scale, f.scale);
  cairo_set_source_surface(cr, frame.Surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Name(cairo_t* cr, double width) {
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 118);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, kTitle, &extents);
  const double x = (width - extents.width) / 2 - extents.x_bearing;
  const double y = 300;
  cairo_move_to(cr, x + 6, y + 7);
  cairo_text_path(cr, kTitle);
  SetColour(cr, 0x000000, 0.45);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, kTitle);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, y - 90, 0, y + 10);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.93, 0.62);
  cairo_pattern_add_color_stop_rgb(gold, 0.55, 0.95, 0.72, 0.22);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.78, 0.45, 0.12);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, 0x4A1C10);
  cairo_stroke(cr);
}

}  // namespace

void DrawTitlePicture(const Canvas& canvas) {
  cairo_t* cr = canvas.Context();
  const double width = canvas.Width();
  const double height = canvas.Height();
  PieceCache pieces;
  RoomLayout room = RandomRoomLayout(12, 8, kTitleRoomSeed);
  // Keep the front of the room open so the hero has space.
  for (int y = 6; y <= room.cellsY; ++y) {
    for (int x = 1; x <= room.cellsX; ++x) room.walls[static_cast<size_t>((y - 1) * room.cellsX + x - 1)] = Wall::kNone;
  }
  ComposeRoom(cr, room, pieces, RoomStyle{.plaques = false, .furniture = true}, [&](cairo_t* c) {
    DrawFigure(c, pieces, {"bankir_stay_down", 1, 1, 250, 380, 1.6});
    DrawFigure(c, pieces, {"banker_grabs_head1_", 4, 10, 520, 350, 1.6});
    DrawFigure(c, pieces, {"bankir_stay_left", 1, 1, 800, 390, 1.6});
  });

  // A soft darkening towards the edges lifts the middle where the name stands.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(width / 2, height * 0.45, height * 0.25,
                                                          width / 2, height * 0.45, width * 0.75);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);

  DrawFigure(cr, pieces, {"abay_stay_up", 1, 1, 470, 450, 3.0});
  Name(cr, width);

  // The bottom strip holds the loading caption: one calm, dark band.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, height - 70, 0, height - 40);
  cairo_pattern_add_color_stop_rgba(band, 0, 0.12, 0.08, 0.06, 0);
  cairo_pattern_add_color_stop_rgba(band, 1, 0.12, 0.08, 0.06, 1);
  cairo_rectangle(cr, 0, height - 70, width, 30);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  FillPixels(cr, 0, static_cast<int>(height) - 40, static_cast<int>(width) - 1,
             static_cast<int>(height) - 1, 0x1F140F);
}
