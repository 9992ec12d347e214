#include "platform/labels/label_surfaces.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/labels/sdl_fonts.h"
#include "platform/system/fail.h"

namespace {

bool SameLook(const Label& a, const Label& b) {
  return a.caption == b.caption && a.autoSize == b.autoSize && a.wordWrap == b.wordWrap &&
         a.bold == b.bold && a.color == b.color && a.pixelHeight == b.pixelHeight &&
         (a.autoSize || (a.width == b.width && a.height == b.height));
}

// The length in bytes of the first `characters` characters of UTF-8 text.
size_t BytesOfCharacters(std::string_view text, int characters) {
  size_t i = 0;
  for (int n = 0; n < characters && i < text.size(); ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

// The lines of `text` that fit in a box `width` wide with room for `maxLines` lines:
// broken at newlines and, when wrapping, at the last space that fits (or inside a word
// too long for a line); without wrapping, what passes the right edge is dropped.
std::vector<std::string> LinesInBox(TTF_Font* font, std::string_view text, int width, int maxLines,
                                    bool wrap) {
  std::vector<std::string> lines;
  // A character is at least a pixel wide, and at most four bytes long: more than this
  // never fits on a line, so no longer piece of a long caption is ever measured.
  const size_t longestPiece = static_cast<size_t>(width) * 4 + 4;
  size_t pos = 0;
  while (pos <= text.size() && static_cast<int>(lines.size()) < maxLines) {
    const size_t newline = std::min(text.find('\n', pos), text.size());
    const std::string piece(text.substr(pos, std::min(newline - pos, longestPiece)));
    int extent = 0;
    int count = 0;
    if (TTF_MeasureUTF8(font, piece.c_str(), width, &extent, &count) != 0)
      Fail("TTF_MeasureUTF8", SDL_GetError());
    size_t fits = BytesOfCharacters(piece, count);
    if (fits >= newline - pos || !wrap) {
      lines.push_back(piece.substr(0, fits));
      pos = newline + 1;
      continue;
    }
    const size_t space = fits > 0 ? piece.rfind(' ', fits) : std::string::npos;
    if (space != std::string::npos && space > 0) {
      lines.push_back(piece.substr(0, space));
      pos += space + 1;
    } else {
      fits = std::max<size_t>(fits, BytesOfCharacters(piece, 1));  // always move on
      lines.push_back(piece.substr(0, fits));
      pos += fits;
    }
  }
  return lines;
}

SDL_Surface* RenderBox(TTF_Font* font, const Label& label, SDL_Color color) {
  const int lineHeight = std::max(TTF_FontLineSkip(font), 1);
  const int width = std::max(label.width, 1);
  const int maxLines = (std::max(label.height, 0) + lineHeight - 1) / lineHeight;
  const std::vector<std::string> lines =
      LinesInBox(font, label.caption, width, maxLines, label.wordWrap);
  const int height = std::min(label.height, static_cast<int>(lines.size()) * lineHeight);
  if (height <= 0) return nullptr;
  SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (box == nullptr) Fail("SDL_CreateRGBSurfaceWithFormat", SDL_GetError());
  SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(box, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), color);
    if (line == nullptr) {
      SDL_FreeSurface(box);
      Fail("TTF_RenderUTF8_Blended", SDL_GetError());
    }
    // Copied with its alpha, not blended, into the empty box.
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    SDL_Rect to{0, static_cast<int>(i) * lineHeight, line->w, line->h};
    SDL_BlitSurface(line, nullptr, box, &to);
    SDL_FreeSurface(line);
  }
  return box;
}

SDL_Surface* Render(SdlFonts& fonts, const Label& label) {
  if (label.caption.empty()) return nullptr;
  TTF_Font* font = fonts.Get(label.bold, label.pixelHeight);
  const SDL_Color color{RedOf(label.color), GreenOf(label.color), BlueOf(label.color), 255};
  if (!label.autoSize) return RenderBox(font, label, color);
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.caption.c_str(), color);
  if (text == nullptr) Fail("TTF_RenderUTF8_Blended", SDL_GetError());
  return text;
}

}  // namespace

LabelSurfaces::~LabelSurfaces() {
  for (Slot& slot : slots_) SDL_FreeSurface(slot.surface);
}

void LabelSurfaces::Update(const std::vector<const Label*>& labels) {
  for (size_t i = labels.size(); i < slots_.size(); ++i) SDL_FreeSurface(slots_[i].surface);
  slots_.resize(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    Slot& slot = slots_[i];
    const Label& label = *labels[i];
    if (!SameLook(slot.label, label)) {
      SDL_FreeSurface(slot.surface);
      slot.surface = nullptr;
    }
    slot.label = label;
    // A hidden label is rendered when it is shown.
    if (slot.surface == nullptr && label.visible) slot.surface = Render(fonts_, label);
  }
}

SDL_Surface* LabelSurfaces::SurfaceAt(size_t i) const {
  return slots_[i].label.visible ? slots_[i].surface : nullptr;
}

size_t LabelSurfaces::PixelBytes() const {
  size_t bytes = 0;
  for (const Slot& slot : slots_) {
    if (slot.surface != nullptr)
      bytes += static_cast<size_t>(slot.surface->pitch) * slot.surface->h;
  }
  return bytes;
}
