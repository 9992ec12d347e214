// The embedded label fonts opened with SDL2_ttf, one per weight and character height.
#pragma once

#include <map>
#include <utility>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf names its font type so

class SdlFonts {
 public:
  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  _TTF_Font* Get(bool bold, int pixelHeight);

 private:
  std::map<std::pair<bool, int>, _TTF_Font*> fonts_;
};
