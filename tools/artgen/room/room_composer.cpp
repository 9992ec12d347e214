/*
 * Builds a room in two steps: a layout of walls and items per cell, empty or drawn from a seed,
 * and its painting from cached pictures. ComposeRoom paints floor, back wall and background pieces
 * straight onto the target while foreground pieces gather on a second canvas. The caller's
 * callback then draws on the target, and the second canvas goes over it. Cells count from 1, so
 * pixel positions use x - 1 and y - 1.
 */
#include "tools/artgen/room/room_composer.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "assets/catalogue.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_art.h"

namespace {

constexpr int kCell = 100;
constexpr int kWallShiftY = 30;

// A repeatable number stream: each draw hashes the previous state with a running count, so the
// same seed and the same sequence of calls give the same numbers.
class Draws {
 public:
  explicit Draws(uint32_t seed) : state_(seed) {}
  int Next(int n) {
    state_ = Hash(state_, ++count_);
    // A range of zero or less yields 0, yet the state has already moved on, so later draws do not
    // depend on this case.
    return n <= 0 ? 0 : static_cast<int>(state_ % static_cast<uint32_t>(n));
  }

 private:
  uint32_t state_;
  uint32_t count_ = 0;
};

void Paint(cairo_t* cr, const Canvas& piece, double x, double y) {
  cairo_set_source_surface(cr, piece.Surface(), x, y);
  cairo_paint(cr);
}

// Copies rows top..bottom-1 of the piece to the same rows below (x, y).
void PaintRows(cairo_t* cr, const Canvas& piece, double x, double y, int top, int bottom) {
  // The clip is confined by save and restore; left in place it would cut off whatever is painted
  // next.
  cairo_save(cr);
  cairo_rectangle(cr, x, y + top, piece.Width(), bottom - top);
  cairo_clip(cr);
  Paint(cr, piece, x, y);
  cairo_restore(cr);
}

// Copies the whole piece into the rectangle, squeezed or stretched.
void PaintStretched(cairo_t* cr, const Canvas& piece, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / piece.Width(), h / piece.Height());
  cairo_set_source_surface(cr, piece.Surface(), 0, 0);
  // The filter belongs to the current source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

std::string Numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

}  // namespace

// Accepting cells outside the room lets ComposeRoom ask for the right and lower neighbours of edge
// cells without checks of its own.
Wall RoomLayout::At(int x, int y) const {
  if (x < 1 || y < 1 || x > cellsX || y > cellsY) return clWallNone;
  return walls[Cell(x, y)];
}

RoomLayout EmptyRoomLayout(int cellsX, int cellsY) {
  RoomLayout room;
  room.cellsX = cellsX;
  room.cellsY = cellsY;
  const size_t cells = static_cast<size_t>(cellsX) * static_cast<size_t>(cellsY);
  room.walls.assign(cells, clWallNone);
  room.floorItems.assign(cells, 0);
  room.onItems.assign(cells, 0);
  room.onOffsets.assign(cells, 0);
  room.nearItems.assign(cells, 0);
  room.nearOffsets.assign(cells, 0);
  return room;
}

// The order of draws is part of the result: one draw more or less changes everything after it for
// the same seed.
RoomLayout RandomRoomLayout(int cellsX, int cellsY, uint32_t seed) {
  RoomLayout room = EmptyRoomLayout(cellsX, cellsY);
  const size_t cells = room.walls.size();
  Draws draw(seed);
  auto at = [&](int x, int y) -> Wall& { return room.walls[room.Cell(x, y)]; };
  for (int x = 2; x <= cellsX - 1; ++x) {
    // Inner cells always get a wall, on the right or at the bottom; the last column and row keep
    // none.
    for (int y = 2; y <= cellsY - 1; ++y) at(x, y) = draw.Next(2) == 0 ? clWallRight : clWallBottom;
  }
  for (int x = 2; x <= cellsX - 1; ++x) at(x, 1) = draw.Next(2) == 0 ? clWallNone : clWallBottom;
  for (int y = 2; y <= cellsY - 1; ++y) at(1, y) = draw.Next(2) == 0 ? clWallNone : clWallRight;
  for (size_t i = 0; i < cells; ++i) {
    // Next(13) can give 0, which means no item, so a cell is filled with a chance of 1/3 * 12/13,
    // about 31 percent.
    if (draw.Next(3) == 0) room.floorItems[i] = draw.Next(13);
  }
  for (size_t i = 0; i < cells; ++i) {
    // Items go only with bottom walls, two times in three; other cells use up no draw.
    if (room.walls[i] == clWallBottom && draw.Next(3) <= 1) {
      room.onItems[i] = draw.Next(20) + 1;
      room.onOffsets[i] = draw.Next(100);
    }
  }
  // Chosen once per room as 3 or 4, so either two thirds or half of the bottom walls get something
  // standing at them.
  const int nearChance = draw.Next(2) + 3;
  for (size_t i = 0; i < cells; ++i) {
    if (room.walls[i] == clWallBottom && draw.Next(nearChance) <= 1) {
      room.nearItems[i] = draw.Next(18) + 1;
      room.nearOffsets[i] = draw.Next(100);
    }
  }
  return room;
}

// Canvases live on the heap and are not removed, so a returned reference stays valid while further
// pictures are added.
const Canvas& PieceCache::Get(const std::string& name) {
  auto& slot = pieces_[name];
  if (!slot) {
    const auto index = FindCatalogueEntry(name);
    if (!index) throw std::logic_error("no picture " + name);
    const CatalogueEntry& named = Catalogue()[static_cast<size_t>(*index)];
    // A copy looks exactly like its original.
    const CatalogueEntry& entry =
        named.sameAs < 0 ? named : Catalogue()[static_cast<size_t>(named.sameAs)];
    // The size is the original's too, but the canvas is stored under the requested name, so a copy
    // is drawn once more for itself.
    slot = std::make_unique<Canvas>(entry.width, entry.height);
    DrawRoomPicture(*slot, entry);
  }
  return *slot;
}

void ComposeRoom(cairo_t* cr, const RoomLayout& room, PieceCache& pieces, const RoomStyle& style,
                 const std::function<void(cairo_t*)>& betweenLayers) {
  const int width = room.cellsX * kCell;
  const int height = room.cellsY * kCell;
  Canvas front(width, height);
  cairo_t* f = front.Context();
  auto cell = [&](int x, int y) { return room.Cell(x, y); };

  for (int y = 1; y <= room.cellsY; ++y) {
    for (int x = 1; x <= room.cellsX; ++x) {
      Paint(cr, pieces.Get("floor"), (x - 1) * kCell, (y - 1) * kCell);
      if (const int k = room.floorItems[cell(x, y)]; k > 0) {
        Paint(cr, pieces.Get(Numbered("floor_element_", k)), (x - 1) * kCell, (y - 1) * kCell);
      }
    }
  }
  namespace place = room_placement;
  for (int x = 1; x <= room.cellsX; ++x)
    Paint(cr, pieces.Get("wall_main"), (x - 1) * kCell, place::kBackWallTop);
  const int clockLeft = width / 2 - place::kClockLeftOfMiddle;
  Paint(cr, pieces.Get("wall_clock"), clockLeft, 0);
  if (style.plaques) {
    auto plaque = [&](const place::Box& box) {
      PaintStretched(cr, pieces.Get("wall_table"), box.x, box.y, box.width, box.height);
    };
    plaque(place::kTimePlaque);
    for (const place::Spot colon : place::kTimeColons)
      Paint(cr, pieces.Get("font_colon"), colon.x, colon.y);
    plaque(place::kKillPlaque);
    Paint(cr, pieces.Get("font_kills"), place::kKillsLabel.x, place::kKillsLabel.y);
    // A sample time and count: 12:34:56 and 007.
    const std::pair<std::span<const int>, std::vector<int>> samples[] = {
        {place::kHourDigitX, {1, 2}},
        {place::kMinuteDigitX, {3, 4}},
        {place::kSecondDigitX, {5, 6}},
        {place::kKillDigitX, {0, 0, 7}}};
    for (const auto& [xs, digits] : samples) {
      for (size_t i = 0; i < xs.size(); ++i) {
        // The blank goes down before its digit; the other order would wipe the digit out.
        Paint(cr, pieces.Get("font_erase"), xs[i], place::kDigitTop);
        Paint(cr, pieces.Get(Numbered("font_", digits[i])), xs[i], place::kDigitTop);
      }
    }
  }

  for (int y = 1; y <= room.cellsY; ++y) {
    for (int x = 1; x <= room.cellsX; ++x) {
      const double px = (x - 1) * kCell;
      const double py = (y - 1) * kCell + kWallShiftY;
      // At gives clWallNone both for an open neighbour and beyond the edge; the two flags tell
      // these cases apart.
      const place::WallCell here{room.At(x, y), room.At(x + 1, y), room.At(x, y + 1),
                                 x < room.cellsX, y < room.cellsY};
      for (const place::PlacedPiece& placed : place::WallPieces(here)) {
        Paint(place::InForeground(placed.piece) ? f : cr,
              pieces.Get(place::PieceName(placed.piece)), px + placed.offset.x,
              py + placed.offset.y);
      }
    }
  }
  // A separate pass after the walls, so that no later cell's foreground piece covers an item
  // already placed.
  if (style.furniture) {
    for (int y = 1; y <= room.cellsY; ++y) {
      for (int x = 1; x <= room.cellsX; ++x) {
        const double px = (x - 1) * kCell;
        const double py = (y - 1) * kCell + kWallShiftY;
        if (const int k = room.onItems[cell(x, y)]; k > 0) {
          const Canvas& item = pieces.Get(Numbered("wall_on_element_", k));
          // An item 40 wide with offset 75 starts 75 % 60 = 15 pixels in, and so ends within its
          // cell.
          Paint(f, item, px + room.onOffsets[cell(x, y)] % (100 - item.Width()), py + 46);
        }
        if (const int k = room.nearItems[cell(x, y)]; k > 0) {
          const Canvas& item = pieces.Get(Numbered("wall_near_element_", k));
          const int roomForIt = 100 - item.Width();
          const double ox = px + (roomForIt > 0 ? room.nearOffsets[cell(x, y)] % roomForIt : 0);
          // The upper 82 rows go in front of what betweenLayers draws and the last 18 behind it,
          // so a figure can be hidden by furniture yet overlap its foot.
          PaintRows(f, item, ox, py + 18, 0, 82);
          PaintRows(cr, item, ox, py + 18, 82, 100);
        }
      }
    }
  }
  betweenLayers(cr);
  Paint(cr, front, 0, 0);
}
