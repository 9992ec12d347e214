/*
 * Turns each character family of the catalogue into an animated PNG and writes an HTML page that
 * lists them. WriteFamilyPreviews collects the families and the floor colour once, and the jobs
 * then only read them. Each job draws its family's frames enlarged with a caption, encodes them
 * together and writes one file. File names and page links both come from FileStem, which keeps
 * them in step.
 */
#include "tools/artgen/family_previews.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "assets/catalogue.h"
#include "tools/artgen/generate.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/parallel_jobs.h"
#include "tools/artgen/room/room_palette.h"

namespace {

constexpr int kScale = 3;
constexpr int kCaption = 18;
// How long each frame is shown, in milliseconds.
constexpr int kFrameMs = 90;

struct Family {
  std::string name;
  std::vector<int> entries;  // catalogue indices, frames 1..count in order
};

// The character families in catalogue order, each with its members as stored.
std::vector<Family> CharacterFamilies() {
  const auto catalogue = Catalogue();
  std::vector<Family> families;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const CatalogueEntry& e = catalogue[i];
    if (e.kind != PictureKind::kCharacter) continue;
    // A new family starts when the name changes, so its members must be neighbours in the
    // catalogue. A family split in two would give two groups that write to the same file.
    if (families.empty() || families.back().name != e.family) families.push_back({e.family, {}});
    families.back().entries.push_back(static_cast<int>(i));
  }
  return families;
}

// The mean colour of the floor picture, so that the characters are seen as in the room.
Colour FloorColour() {
  // The catalogue must hold "floor", and its picture must have at least one pixel, because the
  // sums are divided by the pixel count.
  const RgbaImage floor = ReadCanvas(*DrawCataloguePicture(*FindCatalogueEntry("floor")));
  uint64_t sums[3] = {0, 0, 0};
  const size_t pixels = floor.bytes.size() / 4;
  for (size_t i = 0; i < pixels; ++i) {
    // Each pixel takes four bytes; the fourth is left out of the mean.
    for (int c = 0; c < 3; ++c) sums[c] += floor.bytes[i * 4 + c];
  }
  // Each mean is rounded down to a whole step and packed as Hex expects: means of 120, 100 and 80
  // become 0x786450.
  return Hex(
      static_cast<uint32_t>((sums[0] / pixels) << 16 | (sums[1] / pixels) << 8 | sums[2] / pixels));
}

// The file name of a family: its prefix without the closing underscore.
std::string FileStem(const std::string& family) {
  // So "bankir_" becomes "bankir", while a name without the underscore is kept whole.
  return family.ends_with('_') ? family.substr(0, family.size() - 1) : family;
}

// One preview frame: the stored picture enlarged with whole pixels, and a caption with
// the family, the frame number and a bar for how far the animation has run.
RgbaImage PreviewFrame(const Canvas& picture, const std::string& family, int frame, int count,
                       bool copy, const Colour& floor) {
  const int side = kCharacterFrameSize * kScale;
  Canvas out(side, side + kCaption);
  cairo_t* cr = out.Context();
  SetColour(cr, floor);
  cairo_paint(cr);
  // The scale must hold for the picture alone; the caption below is laid out in output pixels.
  cairo_save(cr);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, picture.Surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  FillPixels(cr, 0, side, side - 1, side + kCaption - 1, kCaptionBar);
  // The bar's last pixel, from 0 at the first frame to side - 1 at the last; frame 6 of 11 ends it
  // halfway. A family of one frame gets a full bar, which also avoids dividing by zero.
  const int bar = count > 1 ? (side - 1) * (frame - 1) / (count - 1) : side - 1;
  // Painted over the top two pixel rows of the caption strip, so it has to come after the strip.
  FillPixels(cr, 0, side, bar, side + 1, kCaptionProgress);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  // Copies of another picture are marked, so that a join can be told from a drawn frame.
  const std::string caption =
      family + "  " + std::to_string(frame) + "/" + std::to_string(count) + (copy ? "  copy" : "");
  cairo_move_to(cr, 4, side + kCaption - 4);
  SetColour(cr, kCaptionText);
  cairo_show_text(cr, caption.c_str());
  return ReadCanvas(out);
}

// Draws all frames before encoding, as the encoder takes the whole animation at once. Frame
// numbers in the captions start at 1, and copies are drawn like the other frames, so the animation
// keeps its full length.
void WritePreview(const Family& family, const Colour& floor, const std::filesystem::path& path) {
  const auto catalogue = Catalogue();
  const int count = static_cast<int>(family.entries.size());
  std::vector<RgbaImage> frames;
  frames.reserve(family.entries.size());
  for (int f = 0; f < count; ++f) {
    const int entry = family.entries[static_cast<size_t>(f)];
    const bool copy = catalogue[static_cast<size_t>(entry)].sameAs >= 0;
    frames.push_back(
        PreviewFrame(*DrawCataloguePicture(entry), family.name, f + 1, count, copy, floor));
  }
  std::vector<RgbaPixels> pixels;
  pixels.reserve(frames.size());
  for (const RgbaImage& frame : frames) pixels.push_back(frame.Pixels());
  const std::vector<uint8_t> file = EncodeAnimatedPng(pixels, false, kFrameMs, kSmallestPng);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // This also catches a file that couldn't be opened, since the stream stays in its failed state
  // and the write does nothing.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The image links are bare file names, so the page has to lie in the same directory as the
// previews.
void WriteIndex(const std::vector<Family>& families, const std::filesystem::path& path) {
  std::ofstream out(path);
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Character families</title>"
         "<style>body{background:#3a332d;color:#eee;font:13px sans-serif}"
         "figure{display:inline-block;margin:6px}</style></head><body>\n";
  for (const Family& f : families) {
    const std::string stem = FileStem(f.name);
    out << "<figure><img src=\"" << stem << ".png\" alt=\"" << stem << "\"><figcaption>" << stem
        << " (" << f.entries.size() << ")</figcaption></figure>\n";
  }
  out << "</body></html>\n";
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WriteFamilyPreviews(const std::string& directory) {
  namespace fs = std::filesystem;
  const fs::path root(directory);
  fs::create_directories(root);
  const std::vector<Family> families = CharacterFamilies();
  // Worked out once before the jobs start, so that all previews share one backdrop.
  const Colour floor = FloorColour();
  // Each job writes a file of its own and only reads what it shares with the others.
  RunJobs(families.size(), [&](size_t k) {
    WritePreview(families[k], floor, root / (FileStem(families[k].name) + ".png"));
  });
  WriteIndex(families, root / "index.html");
}
