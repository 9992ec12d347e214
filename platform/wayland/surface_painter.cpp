#include "platform/wayland/surface_painter.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

#include "platform/geometry/area_merge.h"

SurfacePainter::SurfacePainter(wl_shm* shm, wl_surface* surface, SdlFonts& fonts)
    : shm_(shm), surface_(surface), labels_(fonts) {}

SurfacePainter::~SurfacePainter() {
  if (frame_ != nullptr) wl_callback_destroy(frame_);
}

void SurfacePainter::Fit(ScreenSize window, double scale) {
  Reset(window, scale);
  window_ = window;
  // A compositor that copies a buffer as it is committed gives it back at once, so one is
  // enough; the second is made only once the first is still held when a frame is due.
  for (auto& buffer : buffers_) buffer.reset();
  buffers_[0] = std::make_unique<ShmBuffer>(shm_, window);
  turns_ = BufferTurns(buffers_.size());
  blank_ = true;
  queued_.clear();
}

void SurfacePainter::ShowLabels(const std::vector<const Label*>& labels) {
  Repaint(labels_.Update(labels));
}

void SurfacePainter::Paint(std::vector<Rect> areas, const Rect& bounds) {
  // Fresh buffers are black: only the scene and the labels need painting in them.
  std::vector<Rect> shown = labels_.Areas();
  shown.push_back(Presented().Area());
  for (const Rect& area : areas) {
    if (!blank_) {
      queued_.push_back(Intersection(area, bounds));
      continue;
    }
    for (const Rect& part : shown) queued_.push_back(Intersection(area, part));
  }
  std::erase_if(queued_, [](const Rect& area) { return area.Empty(); });
  queued_ = MergeOverlappingAreas(queued_);
}

void SurfacePainter::Flush(uint64_t nowMs) {
  if (queued_.empty() || frame_ != nullptr) return;
  auto free = std::find_if(buffers_.begin(), buffers_.end(),
                           [](const auto& buffer) { return buffer && !buffer->Busy(); });
  if (free == buffers_.end()) {
    free = std::find(buffers_.begin(), buffers_.end(), nullptr);
    if (free == buffers_.end()) return;  // given back soon: the next wake paints
    // Black, as the first was: it lacks all that has been painted since, which it is behind by.
    *free = std::make_unique<ShmBuffer>(shm_, window_);
  }
  target_ = free->get();
  const std::vector<Rect> areas =
      turns_.Paint(static_cast<size_t>(free - buffers_.begin()), queued_);
  PaintInBands(Presented(), labels_.Areas(), areas, {0, 0, window_.width, window_.height}, *this);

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

BandCanvas::Band SurfacePainter::BandFor(int width) {
  return labels_.BandFor(width);
}

void SurfacePainter::DrawLabel(size_t label, const Rect& strip) {
  labels_.DrawLabel(label, strip);
}

void SurfacePainter::PutBand(const Rect& strip) {
  const auto bytes = static_cast<size_t>(strip.Width()) * sizeof(uint32_t);
  for (int y = strip.top; y < strip.bottom; ++y) {
    std::memcpy(target_->Row(y) + strip.left, labels_.Pixels() + (y - strip.top) * labels_.Stride(),
                bytes);
  }
}

void SurfacePainter::PutScene(const Rect& area, const Bitmap& scene, int left, int top) {
  const auto bytes = static_cast<size_t>(area.Width()) * sizeof(uint32_t);
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(target_->Row(y) + area.left, scene.Row(y - top) + (area.left - left), bytes);
  }
}
