/*
 * Writes a rectangle as its size and corner, and reads one back from the front of a longer text,
 * leaving the rest for the caller's next reader.
 */
#include "platform/geometry/area_text.h"

#include <limits>

std::string AreaText(const Rect& area) {
  return std::to_string(area.Width()) + "x" + std::to_string(area.Height()) + "+" +
         std::to_string(area.left) + "+" + std::to_string(area.top);
}

std::optional<Rect> TakeArea(std::string_view& text) {
  std::string_view rest = text;
  int width = 0;
  int height = 0;
  Rect area;
  // from_chars takes no '+' sign, so "+-5" is a place left of or above the desk's origin.
  if (!TakeNumber(rest, width) || !TakeChar(rest, 'x') || !TakeNumber(rest, height) ||
      !TakeChar(rest, '+') || !TakeNumber(rest, area.left) || !TakeChar(rest, '+') ||
      !TakeNumber(rest, area.top)) {
    return std::nullopt;
  }
  // Checked before the sums below, which would otherwise overflow int; a positive size keeps the
  // subtractions in range.
  if (width <= 0 || height <= 0 || area.left > std::numeric_limits<int>::max() - width ||
      area.top > std::numeric_limits<int>::max() - height) {
    return std::nullopt;
  }
  area.right = area.left + width;
  area.bottom = area.top + height;
  // The caller's text moves on only now, so a failed read leaves it untouched.
  text = rest;
  return area;
}

bool TakeChar(std::string_view& text, char expected) {
  if (text.empty() || text.front() != expected) return false;
  text.remove_prefix(1);
  return true;
}
