/*
 * Joins the shared band painter to an X11 window: PaintInBands gets this object as its canvas,
 * labels_ holds the band's pixels and canvas_ puts them on the window.
 */
#include "platform/x11/window_painter.h"

WindowPainter::WindowPainter(Display* display, Window window, bool own, SdlFonts& fonts)
    : display_(display), canvas_(display, window, own), labels_(fonts) {}

void WindowPainter::ShowLabels(const std::vector<const Label*>& labels) {
  Repaint(labels_.Update(labels));
}

void WindowPainter::Paint(std::vector<Rect> areas, const Rect& bounds) {
  PaintInBands(Presented(), labels_.Areas(), areas, bounds, *this);
  XFlush(display_);
}

BandCanvas::Band WindowPainter::BandFor(int width) {
  return labels_.BandFor(width);
}

void WindowPainter::DrawLabel(size_t label, const Rect& strip) {
  labels_.DrawLabel(label, strip);
}

void WindowPainter::PutBand(const Rect& strip) {
  canvas_.Put(strip, labels_.Pixels(), labels_.Stride());
}

void WindowPainter::PutScene(const Rect& area, const Bitmap& scene, int left, int top) {
  // With the scene at 100, 50, an area starting at 130, 60 is read from row 10, column 30.
  canvas_.Put(area, scene.Row(area.top - top) + (area.left - left), scene.Width());
}
