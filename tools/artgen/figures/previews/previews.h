// Sheets of the character art for a person to look at: families side by side, and a
// kill scene as the room shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One frame of a family sheet's row.
struct SheetFrame {
  std::string family;
  int frame = 1;
  int count = 1;
};

// The frames of a row written "FAMILY:COUNT[,FAMILY:COUNT...]": each family's frames
// 1..COUNT in order, a single picture given as FAMILY:1 ("abay_stay_down:1"); nothing
// when the text is not such a row.
std::optional<std::vector<SheetFrame>> ParseSheetRow(std::string_view text);

// One row per row text, frames left to right, enlarged `scale` times on a light
// floor-coloured backdrop with the visible-area box marked. Throws on a row that does not
// parse and on a file that cannot be written.
void WriteFamilySheet(const std::string& path, int scale, const std::vector<std::string>& rows);

// The struck banker's death and abay's attack of kill scene `scene` composed at their
// places in the room, frames from..to (as far as the longer death goes), one row per
// facing. Throws on a scene the catalogue does not hold and on a file that cannot be
// written.
void WriteKillPairSheet(const std::string& path, int scene, int scale, int from, int to);
