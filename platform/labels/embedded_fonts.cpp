/*
 * Gives each font's bytes as a view between its begin and end symbols, so nothing is copied or
 * freed.
 */
#include "platform/labels/embedded_fonts.h"

extern "C" {
extern const uint8_t qg_font_regular_begin[];
extern const uint8_t qg_font_regular_end[];
extern const uint8_t qg_font_bold_begin[];
extern const uint8_t qg_font_bold_end[];
}

std::span<const uint8_t> EmbeddedFontRegular() {
  return {qg_font_regular_begin, qg_font_regular_end};
}
std::span<const uint8_t> EmbeddedFontBold() {
  return {qg_font_bold_begin, qg_font_bold_end};
}
