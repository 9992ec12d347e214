// The renderer's command line:
//   quenbrygate-render [--seed N] [--screen WxH] [--scale S] [--ticks N] [--trace FILE|-]
//                      [--frames DIR] [--every K] [--list-assets] [--export-assets DIR]
//   quenbrygate-render --help | -h | --version
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The largest screen side: the screen is one picture in memory (16384 x 16384 is 1 GiB),
// beside the scene scaled up to fill it.
inline constexpr int MaxScreenSide = 16384;

struct RenderOptions {
  enum class Action { Render, ShowHelp, ShowVersion };
  Action action = Action::Render;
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
    "[--frames DIR] [--every K] [--list-assets] [--export-assets DIR] [--help] [--version]";

// Parses the arguments after the program name; on a fault returns nothing and sets error,
// which names the limits of a value out of range. --help and --version win over what follows.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error);
