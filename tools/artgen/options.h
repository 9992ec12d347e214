// The art generator's command line: one mode, the folder or file it writes, and the
// options of that mode.
//   qg_artgen --out DIR [--threads N]         every embedded picture, the blob and its index
//   qg_artgen --sheets DIR [--threads N]      review sheets of every picture, and rooms
//   qg_artgen --previews DIR [--threads N]    an animated PNG per character family
//   qg_artgen --family-sheet OUT.png [--scale N] ROW...   character families side by side
//   qg_artgen --kill-pair OUT.png --scene K [--scale N] [--from F] [--to T]
//   qg_artgen --help
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class ArtgenMode { kImages, kSheets, kPreviews, kFamilySheet, kKillPair, kHelp };

struct ArtgenOptions {
  ArtgenMode mode = ArtgenMode::kHelp;
  std::string path;  // the folder or the file the mode writes
  int threads = 0;   // how many draw at once; 0: one for every core
  int scale = 1;     // the sheets' whole-pixel enlargement
  int scene = 0;     // the kill scene of --kill-pair, and its frames from..to
  int from = 1;
  int to = 80;
  // The family sheet's rows, each "FAMILY:COUNT[,FAMILY:COUNT...]".
  std::vector<std::string> rows;
};

inline constexpr const char* ArtgenUsage =
    "usage: qg_artgen --out DIR [--threads N]\n"
    "       qg_artgen --sheets DIR [--threads N]\n"
    "       qg_artgen --previews DIR [--threads N]\n"
    "       qg_artgen --family-sheet OUT.png [--scale N] FAMILY:COUNT[,FAMILY:COUNT...]...\n"
    "       qg_artgen --kill-pair OUT.png --scene K [--scale N] [--from F] [--to T]\n"
    "       qg_artgen --help\n";

// Parses the arguments after the program name; on a fault returns nothing and sets error.
// --help (or -h) anywhere on the line wins over everything else.
std::optional<ArtgenOptions> ParseArtgenOptions(const std::vector<std::string>& args,
                                                std::string& error);
