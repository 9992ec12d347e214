/*
 * Parsing of the two settings a desktop leaves its programs, strict for the whole factor and
 * lenient for the resource lines, so that unusable text falls through to the next source.
 */
#include "platform/x11/desktop_scale.h"

#include <charconv>

#include "platform/desk/monitor.h"

namespace {

// Blanks are skipped here because from_chars accepts none; anything after the number is ignored,
// and 0 stands for no number.
double NumberAt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? value : 0.0;
}

// The value of Xft.dpi in the resource manager's lines "name:\tvalue".
double XftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    if (line.starts_with(kName)) return NumberAt(line.substr(kName.size()));
    if (end == std::string_view::npos) break;
    resources.remove_prefix(end + 1);
  }
  return 0.0;
}

}  // namespace

double X11DeclaredScale(std::string_view resources, const char* gdkScale) {
  if (gdkScale != nullptr) {
    int whole = 0;
    const std::string_view text(gdkScale);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
    // The whole text must be a number: "2" gives 2, but "1.5", "2x" and "0" go on to Xft.dpi.
    if (ec == std::errc() && end == text.data() + text.size() && whole >= 1) return whole;
  }
  const double dpi = XftDpi(resources);
  return dpi > 0 ? dpi / kBaseDpi : 1.0;
}
