// The embedded label fonts opened with SDL2_ttf, one per weight and character height.
#pragma once

#include "platform/present/font_cache.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf names its font type so

class SdlFonts {
 public:
  SdlFonts();

  _TTF_Font* Get(bool bold, int pixelHeight) { return fonts_.Get(bold, pixelHeight); }

 private:
  // SDL2_ttf itself, started before the first font and ended after the last.
  struct Library {
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };
  Library library_;
  FontCache<_TTF_Font*> fonts_;
};
