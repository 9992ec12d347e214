// A monitor's area as text, "WIDTHxHEIGHT+LEFT+TOP", the way the saver writes it into the
// arguments of its own processes and a test describes a desk; LEFT and TOP may be negative,
// written "+-1280". With the small readers that take such text apart from the front.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/geometry/rect.h"

std::string AreaText(const Rect& area);

// Reads an area from the front of `text` and drops it there; nullopt when the front is no
// area, or one that is empty or reaches past the int range.
std::optional<Rect> TakeArea(std::string_view& text);

// Reads a number from the front of `text` and drops it there; the whole number or nothing.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end == text.data()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

// Drops `expected` from the front of `text`; false when it is not there.
bool TakeChar(std::string_view& text, char expected);
