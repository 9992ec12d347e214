/*
 * Paints pictures of the catalogue onto large PNG sheets that can be looked over by eye: room
 * pieces in a grid, character frames in rows, whole composed rooms and the title picture.
 * WriteContactSheets makes the output directory, builds a list of independent jobs and hands it to
 * RunJobs. Each job looks up its own catalogue entries, paints on canvases of its own and ends in
 * Save, which throws if the PNG can't be written. The wall test rooms are also checked for
 * completeness before they are drawn, so a change to the wall hash can't quietly make them
 * useless.
 */
#include "tools/artgen/contact_sheets.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "assets/catalogue.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/generate.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/parallel_jobs.h"
#include "tools/artgen/room/room_composer.h"
#include "tools/artgen/room/room_palette.h"

namespace {

// Height of the strip above a picture that holds its name; kGap is the space left under a room
// piece.
constexpr int kLabel = 14;
constexpr int kGap = 6;

// Squares of 8 pixels, so that transparent parts of a picture show. The corners given to
// FillPixels are both painted, hence x + 7 with a step of 8. The square at (8, 0) gives 8 / 8 = 1
// and is dark, the one at (8, 8) gives 2 and is light.
void Checkerboard(cairo_t* cr, int width, int height) {
  for (int y = 0; y < height; y += 8) {
    for (int x = 0; x < width; x += 8) {
      FillPixels(cr, x, y, x + 7, y + 7, ((x + y) / 8) % 2 ? kCheckerDark : kCheckerLight);
    }
  }
}

// The point (x, y) is the left end of the text's baseline, not its top, so callers add about the
// height of a letter to the top of the strip.
void Label(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_move_to(cr, x, y);
  SetColour(cr, kSheetLabel);
  cairo_show_text(cr, text.c_str());
}

// The directory must exist already, as Cairo only creates the file.
void Save(const Canvas& sheet, const std::filesystem::path& path) {
  if (cairo_surface_write_to_png(sheet.Surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void RoomPiecesSheet(const std::filesystem::path& path) {
  const auto catalogue = Catalogue();
  const int columns = 10;
  const int cellW = 130, cellH = 100 + kLabel + kGap;
  std::vector<int> pieces;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    // The catalogue index is kept, not the entry, because DrawCataloguePicture and the name lookup
    // below both go by index.
    if (catalogue[i].kind == PictureKind::kRoom) pieces.push_back(static_cast<int>(i));
  }
  // Rounds up, so a part-filled last row still gets its height: 23 pieces give (23 + 9) / 10 = 3
  // rows.
  const int rows = (static_cast<int>(pieces.size()) + columns - 1) / columns;
  Canvas sheet(columns * cellW, rows * cellH);
  cairo_t* cr = sheet.Context();
  Checkerboard(cr, sheet.Width(), sheet.Height());
  for (size_t k = 0; k < pieces.size(); ++k) {
    const double x = static_cast<double>(k % columns) * cellW;
    const size_t row = k / columns;
    const double y = static_cast<double>(row) * cellH;
    const auto picture = DrawCataloguePicture(pieces[k]);
    cairo_set_source_surface(cr, picture->Surface(), x + 2, y + kLabel);
    cairo_paint(cr);
    // The half pixels put the one-pixel line on whole pixels just outside the picture. With the
    // picture starting at x + 2, the left line is centred on x + 1.5 and covers x + 1 to x + 2,
    // hiding nothing of the picture.
    cairo_rectangle(cr, x + 1.5, y + kLabel - 0.5, picture->Width() + 1, picture->Height() + 1);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kPictureBounds, 0.35);
    cairo_stroke(cr);
    Label(cr, x + 2, y + 10, catalogue[static_cast<size_t>(pieces[k])].name);
  }
  Save(sheet, path);
}

// One row per family of the named group, frames left to right.
void CharacterSheet(const std::filesystem::path& path, const std::vector<std::string>& prefixes) {
  const auto catalogue = Catalogue();
  std::vector<std::vector<int>> rows;
  std::vector<std::string> names;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const CatalogueEntry& e = catalogue[i];
    if (e.kind != PictureKind::kCharacter) continue;
    const bool wanted = std::any_of(prefixes.begin(), prefixes.end(),
                                    [&](const std::string& p) { return e.family.starts_with(p); });
    if (!wanted) continue;
    // A row begins whenever the family differs from the last one kept, so the members of a family
    // must stand together in the catalogue. The rows follow the catalogue's order, not that of the
    // prefixes.
    if (names.empty() || names.back() != e.family) {
      names.push_back(e.family);
      rows.emplace_back();
    }
    rows.back().push_back(static_cast<int>(i));
  }
  // The longest family sets the width of the sheet; shorter rows leave bare checkerboard on the
  // right.
  size_t longest = 0;
  for (const auto& row : rows) longest = std::max(longest, row.size());
  const int cell = kCharacterFrameSize + 2;
  const int rowH = cell + kLabel;
  Canvas sheet(static_cast<int>(longest) * cell + 4, static_cast<int>(rows.size()) * rowH + 4);
  cairo_t* cr = sheet.Context();
  Checkerboard(cr, sheet.Width(), sheet.Height());
  // Pictures already drawn for this sheet, by catalogue index, so that one shared by several
  // frames is drawn just once.
  std::map<int, std::unique_ptr<Canvas>> drawn;
  for (size_t r = 0; r < rows.size(); ++r) {
    Label(cr, 4, static_cast<double>(r * rowH) + 11,
          names[r] + " (" + std::to_string(rows[r].size()) + ")");
    for (size_t f = 0; f < rows[r].size(); ++f) {
      const CatalogueEntry& e = catalogue[static_cast<size_t>(rows[r][f])];
      // A sameAs of 0 or more is the index of the entry whose picture this frame repeats; a
      // negative one means the frame has its own. An entry 40 with sameAs 12 is thus drawn and
      // cached under 12.
      const int source = e.sameAs >= 0 ? e.sameAs : rows[r][f];
      auto& picture = drawn[source];
      if (!picture) picture = DrawCataloguePicture(source);
      const double x = 2 + static_cast<double>(f) * cell;
      const double y = static_cast<double>(r * rowH) + kLabel;
      cairo_set_source_surface(cr, picture->Surface(), x, y);
      cairo_paint(cr);
      if (e.sameAs >= 0) {
        // Copies of another picture get a small blue corner mark.
        FillPixels(cr, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 3,
                   static_cast<int>(y) + 3, kCopyMark);
      }
    }
  }
  Save(sheet, path);
}

// Every cell gets any of the three walls, so that every combination of a cell's wall
// with its right and lower neighbours' walls (27 in all) turns up somewhere.
RoomLayout DenseRoom(uint32_t seed) {
  // Only the walls are replaced; the rest of the random layout stays. Each wall is computed from
  // the seed and the cell's index, so a seed gives the same room on every run.
  RoomLayout room = RandomRoomLayout(12, 8, seed);
  for (size_t i = 0; i < room.walls.size(); ++i) {
    room.walls[i] = static_cast<Wall>(Hash(seed, static_cast<uint32_t>(i)) % 3);
  }
  return room;
}

// Counts how many of the 27 combinations turn up in none of the rooms. The loops stop before the
// last column and row, where a cell has no right or lower neighbour.
int MissingNeighbourCombinations(const std::vector<RoomLayout>& rooms) {
  std::vector<bool> seen(27, false);
  for (const RoomLayout& room : rooms) {
    for (int y = 1; y < room.cellsY; ++y) {
      for (int x = 1; x < room.cellsX; ++x) {
        const auto code = [&](Wall w) { return static_cast<int>(w); };
        // The three walls are read as digits in base three, which needs wall values of 0 to 2.
        // Wall 2 with 0 on its right and 1 below gives 2 * 9 + 0 * 3 + 1 = 19.
        const int corner =
            code(room.At(x, y)) * 9 + code(room.At(x + 1, y)) * 3 + code(room.At(x, y + 1));
        seen[static_cast<size_t>(corner)] = true;
      }
    }
  }
  return static_cast<int>(std::count(seen.begin(), seen.end(), false));
}

// The room at 1:1, and three times enlarged from (zoomX, zoomY), where seams are easy to judge.
void RoomSheet(const std::filesystem::path& path, const RoomLayout& room, PieceCache& pieces,
               bool furniture, double zoomX, double zoomY) {
  Canvas sheet(room.cellsX * 100, room.cellsY * 100);
  ComposeRoom(sheet.Context(), room, pieces, RoomStyle{.plaques = true, .furniture = furniture},
              [](cairo_t*) {});
  Save(sheet, path);
  // At three times the size, 1200 by 900 pixels show a part of 400 by 300 of the sheet.
  Canvas zoom(1200, 900);
  cairo_t* cr = zoom.Context();
  cairo_scale(cr, 3, 3);
  // The offset is in sheet pixels, since the scale is already set: (350, 250) brings the part from
  // x 350 to 750 and y 250 to 550 into view. The filter belongs to the source pattern, so it has
  // to be set after this call.
  cairo_set_source_surface(cr, sheet.Surface(), -zoomX, -zoomY);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  std::filesystem::path zoomed = path;
  // Turns "room_walls_1.png" into "room_walls_1.zoom3.png", next to the full sheet.
  zoomed.replace_extension(".zoom3.png");
  Save(zoom, zoomed);
}

// Three random rooms, and two whose walls meet in every way they can.
void RoomSheets(const std::filesystem::path& root) {
  PieceCache pieces;
  for (uint32_t seed : {1U, 2U, 3U}) {
    RoomSheet(root / ("room_random_" + std::to_string(seed) + ".png"),
              RandomRoomLayout(12, 8, seed), pieces, true, 0, 0);
  }
  const std::vector<RoomLayout> dense = {DenseRoom(11), DenseRoom(12)};
  // Two rooms of 12 by 8 give 2 * 11 * 7 = 154 corners to cover 27 combinations, which is likely
  // but not certain. Other seeds, sizes or another hash may fail here and then need new seeds.
  if (MissingNeighbourCombinations(dense) > 0) {
    throw std::logic_error("the wall test rooms miss some combinations of neighbours");
  }
  for (size_t i = 0; i < dense.size(); ++i) {
    RoomSheet(root / ("room_walls_" + std::to_string(i + 1) + ".png"), dense[i], pieces, false, 350,
              250);
  }
}

// The ten scenes' families of one facing, "abay_kill1_up" .. "abay_kill10_up".
std::vector<std::string> SceneFamilies(const std::string& word, const std::string& facing) {
  // The facing after the number matters, as families are matched by prefix: "abay_kill1" alone
  // would also pick up "abay_kill10_up".
  std::vector<std::string> prefixes;
  for (int k = 1; k <= character_art::kKillScenes; ++k)
    prefixes.push_back(word + std::to_string(k) + facing);
  return prefixes;
}

}  // namespace

void WriteContactSheets(const std::string& directory) {
  namespace fs = std::filesystem;
  const fs::path root(directory);
  fs::create_directories(root);
  struct CharacterRows {
    const char* file;
    std::vector<std::string> prefixes;
  };
  const std::vector<CharacterRows> characters = {
      {"abay_moves.png", {"abay_stay", "abay_walk", "abay_turn"}},
      {"abay_idles.png", {"abay_idle"}},
      {"abay_attacks_up.png", SceneFamilies("abay_kill", "_up")},
      {"abay_attacks_left.png", SceneFamilies("abay_kill", "_left")},
      {"banker_moves.png", {"bankir_", "banker_grabs", "banker_teleport"}},
      {"banker_idles.png", {"banker_idle"}},
      {"banker_deaths_right.png", SceneFamilies("banker_die", "_right")},
      {"banker_deaths_down.png", SceneFamilies("banker_die", "_down")},
  };
  // Every sheet is drawn on its own; the rooms are one job, since they share the pieces
  // they are built from.
  std::vector<std::function<void()>> sheets = {
      [&] { RoomSheets(root); },
      [&] { RoomPiecesSheet(root / "room_pieces.png"); },
      [&] {
        // The entry is dereferenced without a check, so the catalogue must hold "title_start_1".
        Save(*DrawCataloguePicture(*FindCatalogueEntry("title_start_1")), root / "title.png");
      },
  };
  for (const CharacterRows& rows : characters) {
    // The job keeps a reference to the element inside characters, so that vector must stay alive
    // and unchanged until the jobs have run.
    sheets.emplace_back([&root, &rows] { CharacterSheet(root / rows.file, rows.prefixes); });
  }
  RunJobs(sheets.size(), [&](size_t i) { sheets[i](); });
}
