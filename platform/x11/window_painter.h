// What the saver's X window shows: the presented scene, black around it and the labels
// over both, put on the window area by area, a band of rows at a time, with no copy of the
// whole window. While the window is not seen, nothing is put on it.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <span>
#include <vector>

#include "platform/labels/label_band.h"
#include "platform/present/band_painter.h"
#include "platform/present/painted_window.h"
#include "platform/shell/shell.h"
#include "platform/x11/x11_canvas.h"

class SdlFonts;

class WindowPainter final : public PaintedWindow, private BandCanvas {
 public:
  // own: the program made the window (not a host's).
  WindowPainter(Display* display, Window window, bool own, SdlFonts& fonts);
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;

  // Shell::ShowLabels.
  void ShowLabels(const std::vector<const Label*>& labels);

 private:
  void Paint(std::vector<Rect> areas, const Rect& bounds) override;

  Band BandFor(int width) override;
  void DrawLabel(size_t label, const Rect& strip) override;
  void PutBand(const Rect& strip) override;
  void PutScene(const Rect& area, const Bitmap& scene, int left, int top) override;

  Display* display_;
  X11Canvas canvas_;
  LabelBand labels_;
};
