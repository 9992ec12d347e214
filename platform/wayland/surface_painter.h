// What the saver's surface shows: the presented scene, black around it and the labels over
// both, painted a band of rows at a time into one of two shared buffers, only where
// something changed. One frame is in flight at a time: the next is put on the surface once
// the compositor has called back for the last one, from what changed since. While the
// surface is not seen, scenes and labels are only taken.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/band_painter.h"
#include "platform/presented_scene.h"
#include "platform/sdl/label_surfaces.h"
#include "platform/shell.h"
#include "platform/wayland/buffer_turns.h"
#include "platform/wayland/shm_buffer.h"

struct SDL_Surface;
struct wl_callback;
struct wl_shm;
struct wl_surface;
class SdlFonts;

class SurfacePainter final : private BandCanvas {
 public:
  SurfacePainter(wl_shm* shm, wl_surface* surface, SdlFonts& fonts);
  ~SurfacePainter();
  SurfacePainter(const SurfacePainter&) = delete;
  SurfacePainter& operator=(const SurfacePainter&) = delete;

  double Scale() const { return presented_.Scale(); }
  // The surface's size in buffer pixels and the scale to show the scene at, from now on,
  // in new buffers. What was presented is forgotten: the next Present paints it all.
  void Reset(ScreenSize window, double scale);
  // Whether the surface is seen; while it is not, nothing is painted.
  void SetSeen(bool seen) { seen_ = seen; }

  // Shell::Present and Shell::ShowLabels.
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed);
  void ShowLabels(const std::vector<const Label*>& labels);
  // All of the surface is painted again with the next frame.
  void RepaintAll();

  // Puts what has changed on the surface, unless the last frame is still in flight or both
  // buffers are still the compositor's; `nowMs` is the tick count, kept for FrameAskedAt.
  void Flush(uint64_t nowMs);
  // When the frame in flight was put on the surface; nullopt when the compositor has
  // called back for every frame.
  std::optional<uint64_t> FrameAskedAt() const { return frameAskedAt_; }

 private:
  void Queue(std::span<const Rect> areas);
  std::vector<Rect> LabelAreas() const;
  static void FrameDone(void* data, wl_callback* callback, uint32_t time);

  Band BandFor(int width) override;
  void DrawLabel(size_t label, const Rect& strip) override;
  void PutBand(const Rect& strip) override;
  void PutScene(const Rect& area, const Bitmap& scene, int left, int top) override;

  wl_shm* shm_;
  wl_surface* surface_;
  LabelSurfaces labels_;
  PresentedScene presented_;
  ScreenSize window_;
  bool seen_ = true;
  std::array<std::unique_ptr<ShmBuffer>, 2> buffers_;
  BufferTurns turns_{2};
  // Until the first frame of a size is shown, every buffer is black where nothing was
  // queued: the black around the scene needs no painting.
  bool blank_ = true;
  std::vector<Rect> queued_;     // window areas changed since the last frame
  ShmBuffer* target_ = nullptr;  // the buffer being painted
  wl_callback* frame_ = nullptr;
  std::optional<uint64_t> frameAskedAt_;
  std::vector<uint32_t> band_;
  int bandWidth_ = 0;
  SDL_Surface* bandSurface_ = nullptr;  // the band, for drawing labels on
};
