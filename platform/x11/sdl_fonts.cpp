/*
 * A cache of opened fonts: each weight and height is opened on first request and kept until
 * destruction, so callers borrow the pointer and must not close it.
 */
#include "platform/x11/sdl_fonts.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

#include "platform/x11/embedded_fonts.h"

SdlFonts::SdlFonts() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
  // Fonts have to be closed while SDL_ttf is still initialised, hence before TTF_Quit.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* SdlFonts::Get(bool bold, int pixelHeight) {
  const auto key = std::make_pair(bold, pixelHeight);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const auto data = bold ? EmbeddedFontBold() : EmbeddedFontRegular();
  // The stream reads the bytes in place, so they must outlive the font.
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // A point size at 72 dpi is a size in pixels: the character height asked for.
  TTF_Font* font = TTF_OpenFontRW(stream, 1, pixelHeight);
  if (font == nullptr) throw std::runtime_error(std::string("TTF_OpenFontRW: ") + TTF_GetError());
  fonts_.emplace(key, font);
  return font;
}
