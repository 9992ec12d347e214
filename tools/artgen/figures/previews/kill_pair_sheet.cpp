// A kill scene as the room shows it: the struck banker's death and abay's attack
// composed at their places in the room, frame by frame, one row per facing.
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "assets/catalogue.h"
#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/previews/previews.h"
#include "tools/artgen/figures/previews/sheet.h"

namespace {

using character_art::kPreviewCell;
using character_art::kPreviewFloor;
using character_art::kPreviewLabel;

constexpr int kGap = 6;
constexpr int kLabel = 10;

// Where the banker's box lies from abay's box when the attack starts.
struct Pairing {
  std::string attack;
  std::string death;
  int bankerDx;
  int bankerDy;
};

// Looks a frame up by its catalogue name, the family followed by the frame number counted from 1;
// a missing name throws.
const CatalogueEntry& Entry(const std::string& family, int frame) {
  const auto entry = FindCatalogueEntry(family + std::to_string(frame));
  if (!entry) throw std::invalid_argument("the catalogue holds no " + family + " family");
  return Catalogue()[static_cast<size_t>(*entry)];
}

int FrameCount(const std::string& family) {
  return Entry(family, 1).frameCount;
}

void DrawPair(cairo_t* cr, const Pairing& p, int frame) {
  // Moves abay right or down by the negative part of the offset, so both boxes start at 0 or
  // later: a bankerDx of -40 puts abay at 40 and the banker at 0, while 40 leaves abay at 0 and
  // puts the banker at 40.
  const double abayX = -std::min(0, p.bankerDx);
  const double abayY = -std::min(0, p.bankerDy);
  const int deathFrames = FrameCount(p.death);
  // The banker goes first, so abay covers him where the boxes overlap; past the death's last frame
  // he is left out.
  if (frame <= deathFrames) {
    PaintCharacterFrame(cr, p.death, frame, deathFrames, abayX + p.bankerDx, abayY + p.bankerDy);
  }
  // Past its end, and where the catalogue repeats it, the attack shows its first frame.
  const int attackFrames = FrameCount(p.attack);
  // The range test precedes the lookup because Entry throws on a frame the family does not hold.
  int attackFrame = frame > attackFrames ? 1 : frame;
  if (Entry(p.attack, attackFrame).sameAs >= 0) attackFrame = 1;
  PaintCharacterFrame(cr, p.attack, attackFrame, attackFrames, abayX, abayY);
}

}  // namespace

void WriteKillPairSheet(const std::string& path, int scene, int scale, int from, int to) {
  const std::string k = std::to_string(scene);
  const Point above = character_art::VictimToAbay({0, 0}, true);
  const Point left = character_art::VictimToAbay({0, 0}, false);
  const Pairing pairs[] = {
      {"abay_kill" + k + "_up_", "banker_die" + k + "_down_", static_cast<int>(above.x),
       static_cast<int>(above.y)},
      {"abay_kill" + k + "_left_", "banker_die" + k + "_right_", static_cast<int>(left.x),
       static_cast<int>(left.y)},
  };
  // The deaths set the length, not the attacks: deaths of 12 and 14 frames with from 3 and to 20
  // give last 14 and 12 columns.
  const int last = std::min(to, std::max(FrameCount(pairs[0].death), FrameCount(pairs[1].death)));
  // At least one column keeps the sheet's width above zero when from lies past last; the frame
  // loop then draws nothing.
  const int columns = std::max(1, last - from + 1);
  // Both rows share one cell size. Subtracting the offsets enlarges the cell because they are
  // expected to be negative: the banker left of abay in the left scene, above in the up scene.
  const int cellW = kCharacterFrameSize - static_cast<int>(left.x) + kGap;
  const int cellH = kCharacterFrameSize - static_cast<int>(above.y) + kGap + kLabel;
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cellW * scale, 2 * cellH * scale);
  cairo_t* cr = cairo_create(sheet);
  cairo_scale(cr, scale, scale);
  SetColour(cr, kPreviewFloor);
  cairo_paint(cr);
  for (int row = 0; row < 2; ++row) {
    const Pairing& p = pairs[row];
    for (int frame = from; frame <= last; ++frame) {
      cairo_save(cr);
      cairo_translate(cr, (frame - from) * cellW, row * cellH);
      SetColour(cr, kPreviewLabel);
      cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 8);
      cairo_move_to(cr, 2, 8);
      cairo_show_text(cr, std::to_string(frame).c_str());
      cairo_translate(cr, 0, kLabel);
      cairo_rectangle(cr, 0, 0, kCharacterFrameSize + std::abs(p.bankerDx),
                      kCharacterFrameSize + std::abs(p.bankerDy));
      SetColour(cr, kPreviewCell);
      cairo_fill(cr);
      // The pair is composed on a transparent layer of its own, then laid over the cell as one
      // picture.
      cairo_push_group(cr);
      DrawPair(cr, p, frame);
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
  cairo_destroy(cr);
  WriteSheet(sheet, path);
}
