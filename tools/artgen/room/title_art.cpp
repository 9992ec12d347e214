// The title picture: the room with abay in front and a few bankers behind, the
// name large in the middle, and calm space at the bottom and in the top left corner
// for the loading caption and the labels.
#include "tools/artgen/room/title_art.h"

#include <cmath>
#include <string>

#include "tools/artgen/figures/character_art.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_composer.h"
#include "tools/artgen/room/room_palette.h"

namespace {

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
  cairo_translate(cr, f.x + size * 0.27, f.y + size * 0.58);
  cairo_scale(cr, f.scale, f.scale);
  cairo_set_source_surface(cr, shadow.Surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);

  // The figure drawn at its enlarged size, so its outlines stay crisp.
  const int pixels = static_cast<int>(std::ceil(size));
  Canvas frame(pixels, pixels);
  cairo_scale(frame.Context(), f.scale, f.scale);
  DrawCharacterFrame(frame.Context(), f.family, f.frame, f.count);
  cairo_set_source_surface(cr, frame.Surface(), f.x, f.y);
  cairo_paint(cr);
}

// An open office: a partition with furniture at the back, half walls at the sides,
// room in the middle for the bankers and in front for abay.
RoomLayout TitleRoom() {
  RoomLayout room = EmptyRoomLayout(12, 8);
  const struct {
    int x, y;
    Wall wall;
    int on, near;
  } kPlaces[] = {
      {2, 1, clWallBottom, 9, 8},   {3, 1, clWallBottom, 4, 1},   {4, 1, clWallBottom, 6, 10},
      {5, 1, clWallBottom, 0, 0},   {8, 1, clWallBottom, 3, 13},  {9, 1, clWallBottom, 10, 6},
      {10, 1, clWallBottom, 11, 0}, {11, 1, clWallBottom, 0, 12}, {1, 4, clWallBottom, 7, 0},
      {2, 4, clWallBottom, 0, 1},   {3, 3, clWallRight, 0, 0},    {10, 4, clWallBottom, 12, 0},
      {11, 4, clWallBottom, 0, 3},  {12, 4, clWallBottom, 2, 0},  {9, 3, clWallRight, 0, 0},
  };
  for (const auto& p : kPlaces) {
    const size_t c = room.Cell(p.x, p.y);
    room.walls[c] = p.wall;
    room.onItems[c] = p.on;
    room.onOffsets[c] = 20;
    room.nearItems[c] = p.near;
    room.nearOffsets[c] = 30;
  }
  const int items[][3] = {{2, 6, 1}, {5, 3, 4}, {7, 7, 2}, {11, 6, 9}, {4, 8, 8}, {9, 2, 6}};
  for (const auto& item : items) room.floorItems[room.Cell(item[0], item[1])] = item[2];
  return room;
}

void Name(cairo_t* cr, double width) {
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 118);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, kTitle, &extents);
  const double x = (width - extents.width) / 2 - extents.x_bearing;
  const double y = 250;
  cairo_move_to(cr, x + 6, y + 7);
  cairo_text_path(cr, kTitle);
  SetColour(cr, kBlack, 0.45);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, kTitle);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, y - 90, 0, y + 10);
  AddStop(gold, 0, kTitleGoldLight);
  AddStop(gold, 0.55, kTitleGold);
  AddStop(gold, 1, kTitleGoldDark);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kTitleNameEdge);
  cairo_stroke(cr);
}

}  // namespace

void DrawTitlePicture(const Canvas& canvas) {
  cairo_t* cr = canvas.Context();
  const double width = canvas.Width();
  const double height = canvas.Height();
  PieceCache pieces;
  ComposeRoom(cr, TitleRoom(), pieces, RoomStyle{.plaques = false, .furniture = true},
              [&](cairo_t* c) {
                DrawFigure(c, pieces, {"bankir_stay_down", 1, 1, 300, 330, 1.7});
                DrawFigure(c, pieces, {"banker_grabs_head1_", 4, 10, 530, 300, 1.7});
                DrawFigure(c, pieces, {"bankir_stay_left", 1, 1, 760, 340, 1.7});
              });

  // A soft darkening towards the edges lifts the middle where the name stands.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(width / 2, height * 0.45, height * 0.25,
                                                          width / 2, height * 0.45, width * 0.75);
  AddStop(vignette, 0, kBlack, 0);
  AddStop(vignette, 1, kBlack, 0.45);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);

  DrawFigure(cr, pieces, {"abay_stay_up", 1, 1, 470, 450, 3.0});
  Name(cr, width);

  // The loading caption stands in the top left corner and two labels in the bottom strip,
  // all in white: both edges get a calm, dark band.
  cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, 70);
  AddStop(top, 0, kTitleShade, 0.88);
  AddStop(top, 0.5, kTitleShade, 0.8);
  AddStop(top, 1, kTitleShade, 0);
  cairo_rectangle(cr, 0, 0, width, 70);
  cairo_set_source(cr, top);
  cairo_fill(cr);
  cairo_pattern_destroy(top);

  cairo_pattern_t* band = cairo_pattern_create_linear(0, height - 70, 0, height - 40);
  AddStop(band, 0, kTitleShade, 0);
  AddStop(band, 1, kTitleShade, 1);
  cairo_rectangle(cr, 0, height - 70, width, 30);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  FillPixels(cr, 0, static_cast<int>(height) - 40, static_cast<int>(width) - 1,
             static_cast<int>(height) - 1, kTitleBand);
}
