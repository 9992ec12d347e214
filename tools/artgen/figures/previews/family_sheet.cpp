// Character families side by side: one row per family (or families joined by commas),
// frames from left to right.
#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "assets/catalogue.h"
#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/previews/previews.h"
#include "tools/artgen/figures/previews/sheet.h"

namespace {

using character_art::kPreviewArea;
using character_art::kPreviewCell;
using character_art::kPreviewFloor;

// Gap right of and below a frame, in frame pixels; it is enlarged with the frame, so at scale 3 it
// takes 12 sheet pixels.
constexpr int kGap = 4;

// "FAMILY:COUNT": the family's frames 1..COUNT appended to the row.
bool AppendFamily(std::string_view text, std::vector<SheetFrame>& row) {
  // Splits at the last colon, so a family name may itself hold one; a text with no colon, or with
  // nothing before it, is refused.
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string family(text.substr(0, colon));
  const std::string_view number = text.substr(colon + 1);
  int count = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), count);
  // from_chars stops at the first character that is no digit, so the end test refuses "3x"; an
  // empty or overflowing number shows in ec, and 0 or -2 fails the last test. The row is still
  // untouched when this returns.
  if (ec != std::errc() || end != number.data() + number.size() || count < 1) return false;
  for (int f = 1; f <= count; ++f) row.push_back({family, f, count});
  return true;
}

// The area that stays, walks and turns must keep to, as a faint box behind the frame.
void MarkVisibleArea(cairo_t* cr, std::string_view family) {
  const bool abay = family.starts_with("abay_");
  const double left = abay ? 13 : 21;
  const double top = abay ? 6 : 7;
  const double right = abay ? 75 : 66;
  // The right value is the last column inside the box, hence the + 1: 21..66 is 46 columns wide,
  // abay's 13..75 is 63.
  cairo_rectangle(cr, left, top, right + 1 - left, kCharacterFrameSize - top);
  SetColour(cr, kPreviewArea);
  cairo_fill(cr);
}

}  // namespace

std::optional<std::vector<SheetFrame>> ParseSheetRow(std::string_view text) {
  std::vector<SheetFrame> row;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // With no comma left, npos - start reaches past the end of the text and substr cuts it there.
    // Empty text or a trailing comma leaves an empty entry, which fails the whole row.
    if (!AppendFamily(text.substr(start, comma - start), row)) return std::nullopt;
    if (comma == std::string_view::npos) return row;
    start = comma + 1;
  }
}

void WriteFamilySheet(const std::string& path, int scale, const std::vector<std::string>& rows) {
  // Rows are parsed before a surface exists, so a bad one throws with nothing to free.
  std::vector<std::vector<SheetFrame>> frames;
  for (const std::string& text : rows) {
    auto row = ParseSheetRow(text);
    if (!row) throw std::invalid_argument("not FAMILY:COUNT[,FAMILY:COUNT...]: " + text);
    frames.push_back(std::move(*row));
  }
  int columns = 1;
  for (const auto& row : frames) columns = std::max(columns, static_cast<int>(row.size()));
  const int cell = (kCharacterFrameSize + kGap) * scale;
  const int rowsCount = static_cast<int>(frames.size());
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cell, rowsCount * cell);
  cairo_t* cr = cairo_create(sheet);
  SetColour(cr, kPreviewFloor);
  cairo_paint(cr);
  for (int r = 0; r < rowsCount; ++r) {
    const std::vector<SheetFrame>& row = frames[static_cast<size_t>(r)];
    for (size_t c = 0; c < row.size(); ++c) {
      cairo_save(cr);
      // The offset is in sheet pixels, since cell already includes scale, so it has to come before
      // cairo_scale.
      cairo_translate(cr, static_cast<double>(c) * cell, r * cell);
      cairo_scale(cr, scale, scale);
      cairo_rectangle(cr, 0, 0, kCharacterFrameSize, kCharacterFrameSize);
      SetColour(cr, kPreviewCell);
      cairo_fill(cr);
      MarkVisibleArea(cr, row[c].family);
      PaintCharacterFrame(cr, row[c].family, row[c].frame, row[c].count, 0, 0);
      cairo_restore(cr);
    }
  }
  cairo_destroy(cr);
  WriteSheet(sheet, path);
}
