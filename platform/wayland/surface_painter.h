// What the saver's surface shows: the presented scene, black around it and the labels over
// both, painted a band of rows at a time into one of two shared buffers, only where
// something changed. One frame is in flight at a time: the next is put on the surface once
// the compositor has called back for the last one, from what changed since.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/labels/label_band.h"
#include "platform/present/band_painter.h"
#include "platform/present/painted_window.h"
#include "platform/shell/shell.h"
#include "platform/wayland/buffer_turns.h"
#include "platform/wayland/shm_buffer.h"

struct wl_callback;
struct wl_shm;
struct wl_surface;
class SdlFonts;

class SurfacePainter final : public PaintedWindow, private BandCanvas {
 public:
  SurfacePainter(wl_shm* shm, wl_surface* surface, SdlFonts& fonts);
  ~SurfacePainter();
  SurfacePainter(const SurfacePainter&) = delete;
  SurfacePainter& operator=(const SurfacePainter&) = delete;

  // The surface's size in buffer pixels and the scale to show the scene at, from now on,
  // in new buffers; as PaintedWindow::Reset, the next Present paints it all.
  void Fit(ScreenSize window, double scale);
  // Shell::ShowLabels.
  void ShowLabels(const std::vector<const Label*>& labels);

  // Puts what has changed on the surface, unless the last frame is still in flight or both
  // buffers are still the compositor's; `nowMs` is the tick count, kept for FrameAskedAt.
  void Flush(uint64_t nowMs);
  // When the frame in flight was put on the surface; nullopt when the compositor has
  // called back for every frame.
  std::optional<uint64_t> FrameAskedAt() const { return frameAskedAt_; }

 private:
  // Queues the areas for the next frame.
  void Paint(std::vector<Rect> areas, const Rect& bounds) override;
  static void FrameDone(void* data, wl_callback* callback, uint32_t time);

  Band BandFor(int width) override;
  void DrawLabel(size_t label, const Rect& strip) override;
  void PutBand(const Rect& strip) override;
  void PutScene(const Rect& area, const Bitmap& scene, int left, int top) override;

  wl_shm* shm_;
  wl_surface* surface_;
  LabelBand labels_;
  ScreenSize window_;
  std::array<std::unique_ptr<ShmBuffer>, 2> buffers_;
  BufferTurns turns_{2};
  // Until the first frame of a size is shown, every buffer is black where nothing was
  // queued: the black around the scene needs no painting.
  bool blank_ = true;
  std::vector<Rect> queued_;     // window areas changed since the last frame
  ShmBuffer* target_ = nullptr;  // the buffer being painted
  wl_callback* frame_ = nullptr;
  std::optional<uint64_t> frameAskedAt_;
};
