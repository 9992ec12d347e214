// Renders character families into a contact sheet: one row per family, frames from left
// to right, on a light floor-coloured backdrop with the visible-area box marked.
//   character-preview OUT.png [--scale N] ROW [ROW ...]
// A row is FAMILY:COUNT or several of them joined by commas; a single picture is given
// with count 1 ("abay_stay_down:1,abay_stay_left:1").
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/previews/sheet.h"

namespace {

using character_art::kPreviewArea;
using character_art::kPreviewCell;
using character_art::kPreviewFloor;

constexpr int kFrame = 88;
constexpr int kGap = 4;

struct Family {
  std::string name;
  int count = 1;
};

// The frames of one row: (family, frame, count) in order.
struct Frame {
  std::string family;
  int frame;
  int count;
};
using Row = std::vector<Frame>;

bool ParseFamily(std::string_view text, Family& family) {
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return false;
  family.name = std::string(text.substr(0, colon));
  const std::string_view number = text.substr(colon + 1);
  const auto result = std::from_chars(number.data(), number.data() + number.size(), family.count);
  return result.ec == std::errc() && family.count >= 1;
}

bool ParseRow(std::string_view arg, Row& row) {
  while (!arg.empty()) {
    const size_t comma = arg.find(',');
    Family family;
    if (!ParseFamily(arg.substr(0, comma), family)) return false;
    for (int f = 1; f <= family.count; ++f) row.push_back({family.name, f, family.count});
    arg = comma == std::string_view::npos ? std::string_view() : arg.substr(comma + 1);
  }
  return !row.empty();
}

// The area that stays, walks and turns must keep to, as a faint box behind the frame.
void MarkVisibleArea(cairo_t* cr, std::string_view family) {
  const bool abay = family.starts_with("abay_");
  const double left = abay ? 13 : 21;
  const double top = abay ? 6 : 7;
  const double right = abay ? 75 : 66;
  cairo_rectangle(cr, left, top, right + 1 - left, 88 - top);
  SetColour(cr, kPreviewArea);
  cairo_fill(cr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.png [--scale N] FAMILY:COUNT...\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  int scale = 1;
  std::vector<Row> rows;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--scale" && i + 1 < argc) {
      scale = std::max(1, std::atoi(argv[++i]));
      continue;
    }
    Row row;
    if (!ParseRow(arg, row)) {
      std::fprintf(stderr, "not FAMILY:COUNT[,FAMILY:COUNT...]: %s\n", argv[i]);
      return 2;
    }
    rows.push_back(row);
  }
  int columns = 1;
  for (const Row& row : rows) columns = std::max(columns, static_cast<int>(row.size()));
  const int cell = (kFrame + kGap) * scale;
  const int rowsCount = static_cast<int>(rows.size());
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cell, rowsCount * cell);
  cairo_t* cr = cairo_create(sheet);
  SetColour(cr, kPreviewFloor);
  cairo_paint(cr);
  for (int r = 0; r < rowsCount; ++r) {
    const Row& row = rows[r];
    for (size_t c = 0; c < row.size(); ++c) {
      cairo_save(cr);
      cairo_translate(cr, static_cast<double>(c) * cell, r * cell);
      cairo_scale(cr, scale, scale);
      cairo_rectangle(cr, 0, 0, kFrame, kFrame);
      SetColour(cr, kPreviewCell);
      cairo_fill(cr);
      MarkVisibleArea(cr, row[c].family);
      PaintCharacterFrame(cr, row[c].family, row[c].frame, row[c].count, 0, 0);
      cairo_restore(cr);
    }
  }
  cairo_destroy(cr);
  return WriteSheet(sheet, out);
}
