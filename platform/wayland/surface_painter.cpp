#include "platform/wayland/surface_painter.h"

#include <SDL.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/area_merge.h"

SurfacePainter::SurfacePainter(wl_shm* shm, wl_surface* surface, SdlFonts& fonts)
    : shm_(shm), surface_(surface), labels_(fonts) {}

SurfacePainter::~SurfacePainter() {
  if (frame_ != nullptr) wl_callback_destroy(frame_);
  SDL_FreeSurface(bandSurface_);
}

void SurfacePainter::Reset(ScreenSize window, double scale) {
  window_ = window;
  presented_ = PresentedScene(scale);
  for (auto& buffer : buffers_) buffer = std::make_unique<ShmBuffer>(shm_, window);
  turns_ = BufferTurns(buffers_.size());
  blank_ = true;
  queued_.clear();
}

void SurfacePainter::Present(const Bitmap& scene, int left, int top,
                             std::span<const Rect> changed) {
  const bool samePlace = presented_.Take(scene, left, top);
  if (!seen_) return;
  if (!samePlace) {
    RepaintAll();
    return;
  }
  Queue(presented_.Reached(changed));
}

void SurfacePainter::ShowLabels(const std::vector<const Label*>& labels) {
  // Only where a label was or is now.
  std::vector<Rect> areas = LabelAreas();
  labels_.Update(labels);
  for (const Rect& area : LabelAreas()) areas.push_back(area);
  Queue(areas);
}

void SurfacePainter::RepaintAll() {
  if (!blank_) {
    const Rect whole{0, 0, window_.width, window_.height};
    Queue({&whole, 1});
    return;
  }
  std::vector<Rect> areas = LabelAreas();
  areas.push_back(presented_.Area());
  Queue(areas);
}

void SurfacePainter::Queue(std::span<const Rect> areas) {
  if (!seen_) return;
  const Rect bounds{0, 0, window_.width, window_.height};
  for (const Rect& area : areas) {
    const Rect inside = Intersection(area, bounds);
    if (!inside.Empty()) queued_.push_back(inside);
  }
  queued_ = MergeOverlappingAreas(queued_);
}

void SurfacePainter::Flush(uint64_t nowMs) {
  if (!seen_ || queued_.empty() || frame_ != nullptr) return;
  const auto free = std::find_if(buffers_.begin(), buffers_.end(),
                                 [](const auto& buffer) { return buffer && !buffer->Busy(); });
  if (free == buffers_.end()) return;  // given back soon: the next wake paints
  target_ = free->get();
  const std::vector<Rect> areas =
      turns_.Paint(static_cast<size_t>(free - buffers_.begin()), queued_);
  const std::vector<Rect> labels = LabelAreas();
  PaintInBands(presented_, labels, areas, {0, 0, window_.width, window_.height}, *this);

  wl_surface_attach(surface_, target_->Buffer(), 0, 0);
  // Only what differs from the frame shown; the first frame of a buffer size is new whole.
  if (blank_) {
    wl_surface_damage_buffer(surface_, 0, 0, window_.width, window_.height);
  } else {
    for (const Rect& area : queued_) {
      wl_surface_damage_buffer(surface_, area.left, area.top, area.Width(), area.Height());
    }
  }
  static const wl_callback_listener kFrameListener{.done = &SurfacePainter::FrameDone};
  frame_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frame_, &kFrameListener, this);
  wl_surface_commit(surface_);
  target_->SetBusy();
  frameAskedAt_ = nowMs;
  blank_ = false;
  queued_.clear();
}

void SurfacePainter::FrameDone(void* data, wl_callback* callback, uint32_t /*time*/) {
  auto* painter = static_cast<SurfacePainter*>(data);
  wl_callback_destroy(callback);
  painter->frame_ = nullptr;
  painter->frameAskedAt_.reset();
}

std::vector<Rect> SurfacePainter::LabelAreas() const {
  std::vector<Rect> areas(labels_.Count());
  for (size_t i = 0; i < labels_.Count(); ++i) {
    if (const SDL_Surface* text = labels_.SurfaceAt(i)) {
      const Label& label = labels_.LabelAt(i);
      areas[i] = {label.left, label.top, label.left + text->w, label.top + text->h};
    }
  }
  return areas;
}

BandCanvas::Band SurfacePainter::BandFor(int width) {
  if (width > bandWidth_) {
    band_.assign(static_cast<size_t>(width) * BandRows, 0);
    bandWidth_ = width;
    SDL_FreeSurface(bandSurface_);
    bandSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(band_.data(), width, BandRows, 32, width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (bandSurface_ == nullptr) {
      throw std::runtime_error(std::string("SDL_CreateRGBSurfaceWithFormatFrom: ") +
                               SDL_GetError());
    }
  }
  return {band_.data(), bandWidth_};
}

void SurfacePainter::DrawLabel(size_t label, const Rect& strip) {
  SDL_Surface* text = labels_.SurfaceAt(label);
  const Label& shown = labels_.LabelAt(label);
  // Window coordinates on the band; text past the strip's edges stays off it.
  const SDL_Rect clip{0, 0, strip.Width(), strip.Height()};
  SDL_SetClipRect(bandSurface_, &clip);
  SDL_Rect to{shown.left - strip.left, shown.top - strip.top, text->w, text->h};
  SDL_BlitSurface(text, nullptr, bandSurface_, &to);
}

void SurfacePainter::PutBand(const Rect& strip) {
  const auto bytes = static_cast<size_t>(strip.Width()) * sizeof(uint32_t);
  for (int y = strip.top; y < strip.bottom; ++y) {
    std::memcpy(target_->Row(y) + strip.left,
                band_.data() + static_cast<ptrdiff_t>(y - strip.top) * bandWidth_, bytes);
  }
}

void SurfacePainter::PutScene(const Rect& area, const Bitmap& scene, int left, int top) {
  const auto bytes = static_cast<size_t>(area.Width()) * sizeof(uint32_t);
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(target_->Row(y) + area.left, scene.Row(y - top) + (area.left - left), bytes);
  }
}
