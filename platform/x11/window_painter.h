// What the saver's X window shows: the presented scene, black around it and the labels
// over both, put on the window area by area, a band of rows at a time, with no copy of the
// whole window. While the window is not seen, nothing is put on it.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/present/band_painter.h"
#include "platform/present/presented_scene.h"
#include "platform/shell/shell.h"
#include "platform/x11/label_surfaces.h"
#include "platform/x11/x11_canvas.h"

struct SDL_Surface;
class SdlFonts;

class WindowPainter final : private BandCanvas {
 public:
  // own: the program made the window (not a host's).
  WindowPainter(Display* display, Window window, bool own, SdlFonts& fonts);
  ~WindowPainter();
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;

  double Scale() const { return presented_.Scale(); }
  // The window's size and the scale to show the scene at, from now on. What was presented
  // is forgotten: the next Present puts all of the window on the screen.
  void Reset(ScreenSize window, double scale);
  // Whether the window is seen; while it is not, scenes and labels are only taken.
  void SetSeen(bool seen) { seen_ = seen; }

  // Shell::Present and Shell::ShowLabels.
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed);
  void ShowLabels(const std::vector<const Label*>& labels);
  // Puts window areas on the screen again from what is shown (an Expose), or all of it.
  void Repaint(std::span<const Rect> areas);
  void RepaintAll();

 private:
  std::vector<Rect> LabelAreas() const;

  Band BandFor(int width) override;
  void DrawLabel(size_t label, const Rect& strip) override;
  void PutBand(const Rect& strip) override;
  void PutScene(const Rect& area, const Bitmap& scene, int left, int top) override;

  Display* display_;
  X11Canvas canvas_;
  LabelSurfaces labels_;
  PresentedScene presented_;
  ScreenSize window_;
  bool seen_ = true;
  std::vector<uint32_t> band_;
  int bandWidth_ = 0;
  SDL_Surface* bandSurface_ = nullptr;  // the band, for drawing labels on
};
