// The renderer's command line:
//   quenbrygate-render [--seed N] [--screen WxH] [--scale S] [--ticks N] [--trace FILE|-]
//                      [--frames DIR] [--every K] [--list-assets] [--export-assets DIR]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RenderOptions {
  uint64_t seed = 1;
  int screenWidth = 1920;
  int screenHeight = 1080;
  // The presentation scale the frames are shown at; without one it is chosen from the
  // screen as for a desktop that declares no scale.
  std::optional<double> scale;
  int ticks = 1000;
  std::string trace;   // empty: none; "-": standard output
  std::string frames;  // empty: no frame pictures
  int every = 1;
  bool listAssets = false;
  std::string exportAssets;  // empty: no export
};

inline constexpr const char* RenderUsage =
    "usage: quenbrygate-render [--seed N] [--screen WxH] [--scale S] [--ticks N] "
    "[--trace FILE|-] "
    "[--frames DIR] [--every K] [--list-assets] [--export-assets DIR]";

// Parses the arguments after the program name; on a fault returns nothing and sets error.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error);
