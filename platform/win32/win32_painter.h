// What the saver's Win32 window shows: the presented scene, black around it and the labels
// in Arial over both, put on the window area by area through the shared band painter, with
// no copy of the whole window. While the window is not seen, nothing is put on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/present/band_painter.h"
#include "platform/present/font_cache.h"
#include "platform/present/painted_window.h"
#include "platform/shell/shell.h"

struct HWND__;
struct HDC__;
struct HBITMAP__;
struct HFONT__;

class Win32Painter final : public PaintedWindow, private BandCanvas {
 public:
  Win32Painter();
  ~Win32Painter();
  Win32Painter(const Win32Painter&) = delete;
  Win32Painter& operator=(const Win32Painter&) = delete;

  // The window painted on from now on.
  void SetWindow(HWND__* window) { window_ = window; }
  // Shell::ShowLabels.
  void ShowLabels(const std::vector<const Label*>& labels);
  // WM_PAINT: puts that area of the window on the screen again, drawing on its DC.
  void Repaint(HDC__* paint, const Rect& area);
  using PaintedWindow::Repaint;

 private:
  struct ShownLabel {
    Label label;
    Rect area;  // in window coordinates; empty when the label is hidden or has no text
  };

  Rect LabelArea(const Label& label);

  void Paint(std::vector<Rect> areas, const Rect& bounds) override;

  Band BandFor(int width) override;
  void DrawLabel(size_t label, const Rect& strip) override;
  void PutBand(const Rect& strip) override;
  void PutScene(const Rect& area, const Bitmap& scene, int left, int top) override;

  HWND__* window_ = nullptr;
  HDC__* screen_ = nullptr;  // while painting
  HDC__* paint_ = nullptr;   // while answering WM_PAINT
  HDC__* canvas_ = nullptr;  // memory DC for measuring labels, with the band selected
  // The band scene and labels are put together in before going to the screen, so text
  // never shows without its background: 32 bits, top-down.
  HBITMAP__* band_ = nullptr;
  HBITMAP__* initialBitmap_ = nullptr;
  uint32_t* bandPixels_ = nullptr;
  int bandWidth_ = 0;
  FontCache<HFONT__*> fonts_;
  std::vector<ShownLabel> labels_;
};
