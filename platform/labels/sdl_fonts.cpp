#include "platform/labels/sdl_fonts.h"

#include <SDL_ttf.h>

#include "platform/labels/embedded_fonts.h"
#include "platform/system/fail.h"

namespace {

TTF_Font* OpenFont(bool bold, int pixelHeight) {
  const auto data = bold ? EmbeddedFontBold() : EmbeddedFontRegular();
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // A point size at 72 dpi is a size in pixels: the character height asked for.
  TTF_Font* font = TTF_OpenFontRW(stream, 1, pixelHeight);
  if (font == nullptr) Fail("TTF_OpenFontRW", TTF_GetError());
  return font;
}

}  // namespace

SdlFonts::Library::Library() {
  if (TTF_Init() != 0) Fail("TTF_Init", TTF_GetError());
}

SdlFonts::Library::~Library() {
  TTF_Quit();
}

SdlFonts::SdlFonts() : fonts_(OpenFont, TTF_CloseFont) {}
