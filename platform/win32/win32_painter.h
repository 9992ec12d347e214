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
#include "platform/present/presented_scene.h"
#include "platform/shell/shell.h"

struct HWND__;
struct HDC__;
struct HBITMAP__;
struct HFONT__;

class Win32Painter final : private BandCanvas {
 public:
  Win32Painter();
  ~Win32Painter();
  Win32Painter(const Win32Painter&) = delete;
  Win32Painter& operator=(const Win32Painter&) = delete;

  // The window painted on from now on.
  void SetWindow(HWND__* window) { window_ = window; }
  double Scale() const { return presented_.Scale(); }
  // The window's size and the scale to show the scene at, from now on. What was presented
  // is forgotten: the next Present puts all of the window on the screen.
  void Reset(ScreenSize window, double scale);
  // Whether the window is seen; while it is not, scenes and labels are only taken.
  void SetSeen(bool seen) { seen_ = seen; }

  // Shell::Present and Shell::ShowLabels.
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed);
  void ShowLabels(const std::vector<const Label*>& labels);
  // Puts window areas on the screen again from what is shown, drawing on `paint` when
  // answering WM_PAINT and on the window's own DC otherwise; or all of the window.
  void Repaint(std::vector<Rect> areas, HDC__* paint = nullptr);
  void RepaintAll();

 private:
  struct ShownLabel {
    Label label;
    Rect area;  // in window coordinates; empty when the label is hidden or has no text
  };

  Rect LabelArea(const Label& label);

  Band BandFor(int width) override;
  void DrawLabel(size_t label, const Rect& strip) override;
  void PutBand(const Rect& strip) override;
  void PutScene(const Rect& area, const Bitmap& scene, int left, int top) override;

  HWND__* window_ = nullptr;
  HDC__* screen_ = nullptr;  // while painting
  HDC__* canvas_ = nullptr;  // memory DC for measuring labels, with the band selected
  // The band scene and labels are put together in before going to the screen, so text
  // never shows without its background: 32 bits, top-down.
  HBITMAP__* band_ = nullptr;
  HBITMAP__* initialBitmap_ = nullptr;
  uint32_t* bandPixels_ = nullptr;
  int bandWidth_ = 0;
  FontCache<HFONT__*> fonts_;
  std::vector<ShownLabel> labels_;
  PresentedScene presented_;
  ScreenSize size_;
  bool seen_ = true;
};
