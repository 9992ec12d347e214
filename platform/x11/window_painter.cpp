#include "platform/x11/window_painter.h"

#include <SDL.h>

#include <utility>

#include "platform/system/fail.h"

WindowPainter::WindowPainter(Display* display, Window window, bool own, SdlFonts& fonts)
    : display_(display), canvas_(display, window, own), labels_(fonts) {}

WindowPainter::~WindowPainter() {
  SDL_FreeSurface(bandSurface_);
}

void WindowPainter::ShowLabels(const std::vector<const Label*>& labels) {
  // Only where a label was or is now: a caption growing during the load must not cost a
  // whole-window repaint each time.
  std::vector<Rect> areas = LabelAreas();
  labels_.Update(labels);
  for (const Rect& area : LabelAreas()) areas.push_back(area);
  Repaint(std::move(areas));
}

void WindowPainter::Paint(std::vector<Rect> areas, const Rect& bounds) {
  PaintInBands(Presented(), LabelAreas(), areas, bounds, *this);
  XFlush(display_);
}

std::vector<Rect> WindowPainter::LabelAreas() const {
  std::vector<Rect> areas(labels_.Count());
  for (size_t i = 0; i < labels_.Count(); ++i) {
    if (const SDL_Surface* text = labels_.SurfaceAt(i)) {
      const Label& label = labels_.LabelAt(i);
      areas[i] = {label.left, label.top, label.left + text->w, label.top + text->h};
    }
  }
  return areas;
}

BandCanvas::Band WindowPainter::BandFor(int width) {
  if (width > bandWidth_) {
    band_.assign(static_cast<size_t>(width) * kBandRows, 0);
    bandWidth_ = width;
    SDL_FreeSurface(bandSurface_);
    bandSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(band_.data(), width, kBandRows, 32, width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (bandSurface_ == nullptr) Fail("SDL_CreateRGBSurfaceWithFormatFrom", SDL_GetError());
  }
  return {band_.data(), bandWidth_};
}

void WindowPainter::DrawLabel(size_t label, const Rect& strip) {
  SDL_Surface* text = labels_.SurfaceAt(label);
  const Label& shown = labels_.LabelAt(label);
  // Window coordinates on the band; text past the strip's edges stays off it.
  const SDL_Rect clip{0, 0, strip.Width(), strip.Height()};
  SDL_SetClipRect(bandSurface_, &clip);
  SDL_Rect to{shown.left - strip.left, shown.top - strip.top, text->w, text->h};
  SDL_BlitSurface(text, nullptr, bandSurface_, &to);
}

void WindowPainter::PutBand(const Rect& strip) {
  canvas_.Put(strip, band_.data(), bandWidth_);
}

void WindowPainter::PutScene(const Rect& area, const Bitmap& scene, int left, int top) {
  canvas_.Put(area, scene.Row(area.top - top) + (area.left - left), scene.Width());
}
