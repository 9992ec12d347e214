// Warm basket-weave parquet that repeats every 100 pixels, and the small things that
// lie on it here and there.
#include <cmath>
#include <string_view>

#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_art.h"
#include "tools/artgen/room/room_palette.h"

namespace {
// Parquet lays four blocks each way, 4 * 25 = 100 pixels, so another size here needs another loop
// count to keep the tile full.
constexpr int kBlock = 25;
// Must divide kBlock evenly, here into slats 5 pixels thick; a remainder would leave a strip of
// each block unpainted.
constexpr int kSlats = 5;

void Parquet(cairo_t* cr) {
  const int slat = kBlock / kSlats;
  for (int by = 0; by < 4; ++by) {
    for (int bx = 0; bx < 4; ++bx) {
      // Slat direction alternates like a chessboard, and four blocks per side is even, so the
      // alternation carries on across the seam between two tiles.
      const bool across = (bx + by) % 2 == 0;
      for (int s = 0; s < kSlats; ++s) {
        // The tone comes from a hash of block number (0 to 15) and slat, so each run paints the
        // same floor.
        const Colour& tone =
            kParquetTones[Hash(static_cast<uint32_t>(by * 4 + bx), static_cast<uint32_t>(s)) % 4];
        const int x0 = bx * kBlock + (across ? 0 : s * slat);
        const int y0 = by * kBlock + (across ? s * slat : 0);
        // FillPixels takes inclusive corners, hence the - 1: slat 2 of the first block covers
        // columns 0 to 24 and rows 10 to 14.
        const int x1 = across ? x0 + kBlock - 1 : x0 + slat - 1;
        const int y1 = across ? y0 + slat - 1 : y0 + kBlock - 1;
        FillPixels(cr, x0, y0, x1, y1, tone);
        // The lit edge of the slat (top or left) and its joint (bottom or right).
        if (across) {
          FillPixels(cr, x0, y0, x1, y0, Mix(tone, kBrightWhite, 0.12));
          FillPixels(cr, x0, y1, x1, y1, Mix(tone, kParquetJoint, 0.42));
        } else {
          FillPixels(cr, x0, y0, x0, y1, Mix(tone, kBrightWhite, 0.12));
          FillPixels(cr, x1, y0, x1, y1, Mix(tone, kParquetJoint, 0.42));
        }
        // One faint grain line along the slat.
        const int offset =
            1 + static_cast<int>(
                    Hash(static_cast<uint32_t>(bx + 7 * by), static_cast<uint32_t>(s + 3)) % 3);
        if (across) {
          // The grain takes the middle of the slat's five rows, clear of the lit row and the
          // joint; with x0 = 0 it starts at column 4 to 6 and ends at 20.
          FillPixels(cr, x0 + 3 + offset, y0 + 2, x1 - 4, y0 + 2, Mix(tone, kParquetJoint, 0.13));
        } else {
          FillPixels(cr, x0 + 2, y0 + 3 + offset, x0 + 2, y1 - 4, Mix(tone, kParquetJoint, 0.13));
        }
      }
    }
  }
}

void Coin(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  FillAndOutline(cr, kCoinGold, 1.0, kCoinGoldEdge);
  // The shine reaches at most 0.83 r from the coin's centre, so it stays inside the rim. It relies
  // on FillAndOutline leaving no path behind, or this fill would cover the whole disc.
  cairo_arc(cr, cx - r * 0.2, cy - r * 0.2, r * 0.55, 0, 2 * kPi);
  SetColour(cr, kCoinGoldShine);
  cairo_fill(cr);
}

void CrumpledPaper(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * kPi / 9;
    // Corner distance runs from 0.75 r to just under r, so from 5.25 to 6.98 for r = 7; hashing
    // the corner number keeps the shape the same each time.
    const double rr = r * (0.75 + 0.25 * ((Hash(static_cast<uint32_t>(i), 11) % 100) / 100.0));
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  FillAndOutline(cr, kCrumpledPaper, 1.0, kCrumpledPaperEdge);
  cairo_move_to(cr, cx - r * 0.4, cy - r * 0.1);
  cairo_line_to(cr, cx + r * 0.1, cy + r * 0.3);
  cairo_line_to(cr, cx + r * 0.4, cy - r * 0.2);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kCrumpledPaperCrease);
  cairo_stroke(cr);
}

void PaperClip(cairo_t* cr, double cx, double cy, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -2, 6);
  cairo_line_to(cr, -2, -5);
  // The arc begins at (-2, -5), where the line ended, and passes over the top to (3, -5). Cairo
  // joins an arc to the current point with a straight line, so moving one without the other adds a
  // kink.
  cairo_arc(cr, 0.5, -5, 2.5, kPi, 2 * kPi);
  cairo_line_to(cr, 3, 7);
  cairo_arc(cr, 1, 7, 2, 0, kPi);
  cairo_line_to(cr, -1, -3);
  cairo_set_line_width(cr, 1.1);
  SetColour(cr, kPaperClipSteel);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CoffeeRing(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, kCoffeeStain, 0.35);
  cairo_stroke(cr);
  // The stroke above emptied the path, so this arc stands alone. With y pointing down, 0.3 to 2.2
  // radians is the lower part of the ring.
  cairo_arc(cr, cx + 1, cy, r - 1.5, 0.3, 2.2);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kCoffeeStain, 0.25);
  cairo_stroke(cr);
}

void Scuff(cairo_t* cr, double cx, double cy) {
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx - 8 + i * 2, cy - 3 + i * 3);
    cairo_curve_to(cr, cx - 2 + i, cy - 6 + i * 3, cx + 3, cy - 1 + i * 2, cx + 8 - i,
                   cy - 3 + i * 3);
  }
  // A single stroke for the three curves keeps the translucent colour even where they meet.
  cairo_set_line_width(cr, 1.3);
  SetColour(cr, kScuffMark, 0.3);
  cairo_stroke(cr);
}

void Pencil(cairo_t* cr, double cx, double cy, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_rectangle(cr, -8, -1.6, 13, 3.2);
  FillAndOutline(cr, kPencilYellow, 0.8);
  cairo_move_to(cr, 5, -1.6);
  cairo_line_to(cr, 9, 0);
  cairo_line_to(cr, 5, 1.6);
  cairo_close_path(cr);
  FillAndOutline(cr, kPencilWood, 0.8);
  // Drawn last, from -9.5 to -7.7, so that it covers the outline at the body's end at -8.
  cairo_rectangle(cr, -9.5, -1.6, 1.8, 3.2);
  FillAndOutline(cr, kPencilEraser, 0.8);
  cairo_restore(cr);
}

void Button(cairo_t* cr, double cx, double cy) {
  cairo_arc(cr, cx, cy, 3.2, 0, 2 * kPi);
  FillAndOutline(cr, kButtonBlue, 0.9);
  for (int i = 0; i < 4; ++i) {
    // The low bit of i picks the column and the high bit the row: hole 2 is left and below.
    // Filling inside the loop keeps the holes from being joined by lines.
    cairo_arc(cr, cx + ((i % 2) ? 0.9 : -0.9), cy + ((i / 2) ? 0.9 : -0.9), 0.45, 0, 2 * kPi);
    SetColour(cr, kButtonHoles);
    cairo_fill(cr);
  }
}

void StickyNote(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.25);
  cairo_rectangle(cr, -6, -6, 12, 12);
  FillAndOutline(cr, kStickyYellow, 0.9, kStickyYellowEdge);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -4, -3 + i * 3);
    cairo_line_to(cr, 3 - (i == 2 ? 3 : 0), -3 + i * 3);
  }
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kStickyNoteInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void RubberBand(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, 0.6);
  cairo_arc(cr, 0, 0, 5.5, 0, 2 * kPi);
  // The path outlives the restore, but the scale does not, so the ellipse is stroked with an even
  // 1.2 line instead of one thinned to 0.72 at top and bottom.
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, kRubberBand);
  cairo_stroke(cr);
}

void Wrapper(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 7, cy - 3);
  cairo_line_to(cr, cx - 4, cy - 1.5);
  cairo_line_to(cr, cx + 4, cy - 2.5);
  cairo_line_to(cr, cx + 7, cy - 4);
  cairo_line_to(cr, cx + 6, cy + 3);
  cairo_line_to(cr, cx + 3, cy + 2);
  cairo_line_to(cr, cx - 4, cy + 2.5);
  cairo_line_to(cr, cx - 6, cy + 4);
  cairo_close_path(cr);
  FillAndOutline(cr, kWrapperRed, 0.9);
}

void DustBunny(cairo_t* cr, double cx, double cy) {
  for (int i = 0; i < 7; ++i) {
    const double a = i * 0.9;
    cairo_arc(cr, cx + 3.5 * std::cos(a), cy + 2.5 * std::sin(a), 2.6, 0, 2 * kPi);
  }
  SetColour(cr, kDustBunny, 0.45);
  // The circles run the same way round, so one fill paints their union once and overlaps do not
  // turn darker.
  cairo_fill(cr);
}

}  // namespace

// Returns false for names outside the floor group so that DrawRoomPicture can try the next
// routine. The clip set here lasts until that caller restores the context.
bool DrawFloorPicture(const Canvas& canvas, const CatalogueEntry& entry) {
  cairo_t* cr = canvas.Context();
  if (entry.name == "floor") {
    Parquet(cr);
    return true;
  }
  if (entry.family != "floor_element_") return false;
  const VisibleArea a = *entry.visible;
  ClipTo(cr, a);
  // The bounds are inclusive, so the + 1 gives the true middle: columns 10 to 19 span 10 to 20 and
  // centre on 15.
  const double cx = (a.x0 + a.x1 + 1) / 2.0;
  const double cy = (a.y0 + a.y1 + 1) / 2.0;
  switch (entry.frame) {
    case 1:
      Coin(cr, cx, cy, 4.5);
      break;
    case 2:
      CrumpledPaper(cr, cx, cy, 7);
      break;
    case 3:
      PaperClip(cr, cx, cy, 0.6);
      break;
    case 4:
      CoffeeRing(cr, cx, cy, 7.5);
      break;
    case 5:
      Scuff(cr, cx, cy);
      break;
    case 6:
      Pencil(cr, cx, cy, -0.5);
      break;
    case 7:
      Button(cr, cx, cy);
      break;
    case 8:
      StickyNote(cr, cx, cy);
      break;
    case 9:
      Coin(cr, cx - 3, cy + 2, 4);
      Coin(cr, cx + 3, cy - 1, 4);
      break;
    case 10:
      RubberBand(cr, cx, cy);
      break;
    case 11:
      Wrapper(cr, cx, cy);
      break;
    default:
      DustBunny(cr, cx, cy);
      break;
  }
  return true;
}
