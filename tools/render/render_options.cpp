/*
 * Turns the argument list into a RenderOptions in one pass from left to right, so a repeated
 * option keeps its last value. Flags without a value are dealt with first; any other flag takes
 * the next argument as its value and may hand it to a small parser. Those parsers write their
 * output only on success, and the first bad argument ends the pass with a message in error.
 */
#include "tools/render/render_options.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

// Takes the whole text as one decimal number or fails: from_chars skips no blanks, stops at the
// first odd character and reports overflow. So "12x", " 5" and "" are refused, and so is "-1" when
// Number is unsigned.
template <typename Number>
bool ParseNumber(const std::string& text, Number min, Number& out) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min) return false;
  out = value;
  return true;
}

// A scale from 1/8 to 8: beyond that a frame is a few pixels or many gigabytes.
bool ParseScale(const std::string& text, std::optional<double>& out) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range test is negated so that "nan", which from_chars accepts, fails too: value < 0.125 ||
  // value > 8 would let it through.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.125 && value <= 8)) {
    return false;
  }
  out = value;
  return true;
}

bool ParseScreen(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0;
  int h = 0;
  // Only the first x splits, so in "800x600x2" the height text is "600x2" and fails.
  if (!ParseNumber(text.substr(0, x), 1, w) || !ParseNumber(text.substr(x + 1), 1, h) ||
      w > MaxScreenSide || h > MaxScreenSide) {
    return false;
  }
  width = w;
  height = h;
  return true;
}

// What a value must be, for the options whose values have limits.
std::string Limits(const std::string& flag) {
  if (flag == "--screen") {
    const std::string side = std::to_string(MaxScreenSide);
    return " (from 1x1 to " + side + "x" + side + ")";
  }
  if (flag == "--scale") return " (from 0.125 to 8)";
  return "";
}

}  // namespace

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error) {
  RenderOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h" || flag == "--version") {
      options.action = flag == "--version" ? RenderOptions::Action::ShowVersion
                                           : RenderOptions::Action::ShowHelp;
      return options;
    }
    if (flag == "--list-assets") {
      options.listAssets = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = flag.starts_with("--") ? flag + " needs a value" : "unknown argument " + flag;
      return std::nullopt;
    }
    // Taken whatever it looks like: in "--trace --help" the trace file is named --help.
    const std::string& value = args[++i];
    bool ok = true;
    if (flag == "--seed") {
      ok = ParseNumber<uint64_t>(value, 0, options.seed);
    } else if (flag == "--screen") {
      ok = ParseScreen(value, options.screenWidth, options.screenHeight);
    } else if (flag == "--scale") {
      ok = ParseScale(value, options.scale);
    } else if (flag == "--ticks") {
      ok = ParseNumber(value, 0, options.ticks);
    } else if (flag == "--every") {
      ok = ParseNumber(value, 1, options.every);
    } else if (flag == "--trace") {
      options.trace = value;
    } else if (flag == "--frames") {
      options.frames = value;
    } else if (flag == "--export-assets") {
      options.exportAssets = value;
    } else {
      error = "unknown argument " + flag;
      return std::nullopt;
    }
    // An empty text is refused even for paths, where RenderOptions reads empty as not asked for.
    if (!ok || value.empty()) {
      error = "bad value for " + flag + ": " + value + Limits(flag);
      return std::nullopt;
    }
  }
  return options;
}
