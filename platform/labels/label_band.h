// The band a window backend paints in, with the labels drawn over it: the labels' rendered
// surfaces, where each lies on the window, and a band of pixels an SDL surface can draw
// on. What the X11 and Wayland painters share of their BandCanvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/labels/label_surfaces.h"
#include "platform/present/band_painter.h"
#include "platform/shell/shell.h"

struct SDL_Surface;
class SdlFonts;

class LabelBand {
 public:
  explicit LabelBand(SdlFonts& fonts) : labels_(fonts) {}
  ~LabelBand();
  LabelBand(const LabelBand&) = delete;
  LabelBand& operator=(const LabelBand&) = delete;

  // Takes the labels as they are now; returns where a label was or is now, so that only
  // that is painted again: a caption growing during the load must not cost a whole window.
  std::vector<Rect> Update(const std::vector<const Label*>& labels);
  // Each label's area on the window, by index; empty for one not shown.
  std::vector<Rect> Areas() const;

  // BandCanvas::BandFor and BandCanvas::DrawLabel.
  BandCanvas::Band BandFor(int width);
  void DrawLabel(size_t label, const Rect& strip);
  // The band's rows: the strip last drawn starts at its top-left pixel.
  const uint32_t* Pixels() const { return band_.data(); }
  ptrdiff_t Stride() const { return bandWidth_; }

 private:
  LabelSurfaces labels_;
  std::vector<uint32_t> band_;
  int bandWidth_ = 0;
  SDL_Surface* bandSurface_ = nullptr;  // the band, for drawing labels on
};
