/*
 * Keeps the rendered labels next to a band of pixels, so that text can be drawn over a painted
 * strip. BandFor has to come before DrawLabel, since it makes the surface DrawLabel draws on.
 * DrawLabel takes only a label that has a rendered surface.
 */
#include "platform/labels/label_band.h"

#include <SDL.h>

#include "platform/system/fail.h"

LabelBand::~LabelBand() {
  SDL_FreeSurface(bandSurface_);
}

std::vector<Rect> LabelBand::Update(const std::vector<const Label*>& labels) {
  // Taken before the update, which replaces the old positions and sizes.
  std::vector<Rect> areas = Areas();
  labels_.Update(labels);
  for (const Rect& area : Areas()) areas.push_back(area);
  return areas;
}

std::vector<Rect> LabelBand::Areas() const {
  std::vector<Rect> areas(labels_.Count());
  for (size_t i = 0; i < labels_.Count(); ++i) {
    if (const SDL_Surface* text = labels_.SurfaceAt(i)) {
      const Label& label = labels_.LabelAt(i);
      areas[i] = {label.left, label.top, label.left + text->w, label.top + text->h};
    }
  }
  return areas;
}

BandCanvas::Band LabelBand::BandFor(int width) {
  // The band only grows: a narrower strip uses the wider band and its stride.
  if (width > bandWidth_) {
    band_.assign(static_cast<size_t>(width) * kBandRows, 0);
    bandWidth_ = width;
    // The old surface points into pixels that assign may have moved.
    SDL_FreeSurface(bandSurface_);
    bandSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(band_.data(), width, kBandRows, 32, width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (bandSurface_ == nullptr) Fail("SDL_CreateRGBSurfaceWithFormatFrom", SDL_GetError());
  }
  return {band_.data(), bandWidth_};
}

void LabelBand::DrawLabel(size_t label, const Rect& strip) {
  SDL_Surface* text = labels_.SurfaceAt(label);
  const Label& shown = labels_.LabelAt(label);
  // Window coordinates on the band; text past the strip's edges stays off it.
  const SDL_Rect clip{0, 0, strip.Width(), strip.Height()};
  SDL_SetClipRect(bandSurface_, &clip);
  // A label at left 100 on a strip starting at 80 lands at 20.
  SDL_Rect to{shown.left - strip.left, shown.top - strip.top, text->w, text->h};
  SDL_BlitSurface(text, nullptr, bandSurface_, &to);
}
