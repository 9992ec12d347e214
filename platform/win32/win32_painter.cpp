#include "platform/win32/win32_painter.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/system/fail.h"
#include "platform/win32/last_error.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr const wchar_t* kLabelFont = L"Arial";

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows top to bottom, like a Bitmap
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

HFONT OpenFont(bool bold, int pixelHeight) {
  // A negative height asks for the character height, not the cell height.
  HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, kLabelFont);
  if (font == nullptr) Fail("CreateFont", LastError());
  return font;
}

}  // namespace

Win32Painter::Win32Painter()
    : canvas_(CreateCompatibleDC(nullptr)),
      fonts_(OpenFont, [](HFONT font) { DeleteObject(font); }) {
  if (canvas_ == nullptr) Fail("CreateCompatibleDC", LastError());
  SetBkMode(canvas_, TRANSPARENT);
}

Win32Painter::~Win32Painter() {
  if (band_ != nullptr) {
    SelectObject(canvas_, initialBitmap_);
    DeleteObject(band_);
  }
  DeleteDC(canvas_);
}

void Win32Painter::ShowLabels(const std::vector<const Label*>& labels) {
  // Only where a label was or is now.
  std::vector<Rect> areas;
  for (const ShownLabel& shown : labels_) areas.push_back(shown.area);
  labels_.clear();
  for (const Label* label : labels) {
    labels_.push_back({*label, LabelArea(*label)});
    areas.push_back(labels_.back().area);
  }
  Repaint(std::move(areas));
}

void Win32Painter::Repaint(HDC paint, const Rect& area) {
  paint_ = paint;
  Repaint({area});
  paint_ = nullptr;
}

void Win32Painter::Paint(std::vector<Rect> areas, const Rect& bounds) {
  if (window_ == nullptr) return;
  // A label touching a changed area is put on the screen again whole, each part over its
  // own restored background, as it was first drawn.
  const size_t changed = areas.size();
  std::vector<Rect> labelAreas;
  for (const ShownLabel& shown : labels_) {
    labelAreas.push_back(shown.area);
    const auto first = areas.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(changed);
    if (std::any_of(first, last, [&](const Rect& r) {
          return !Intersection(Intersection(r, bounds), shown.area).Empty();
        })) {
      areas.push_back(shown.area);
    }
  }
  screen_ = paint_ != nullptr ? paint_ : GetDC(window_);
  PaintInBands(Presented(), labelAreas, areas, bounds, *this);
  if (paint_ == nullptr) ReleaseDC(window_, screen_);
  screen_ = nullptr;
}

Rect Win32Painter::LabelArea(const Label& label) {
  if (!label.visible || label.caption.empty()) return {};
  if (!label.autoSize) {
    return {label.left, label.top, label.left + label.width, label.top + label.height};
  }
  const std::wstring text = Widen(label.caption);
  const HGDIOBJ previous = SelectObject(canvas_, fonts_.Get(label.bold, label.pixelHeight));
  RECT measured{0, 0, 0, 0};
  DrawTextW(canvas_, text.c_str(), static_cast<int>(text.size()), &measured,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(canvas_, previous);
  return {label.left, label.top, label.left + measured.right, label.top + measured.bottom};
}

BandCanvas::Band Win32Painter::BandFor(int width) {
  GdiFlush();  // GDI may still be reading the band
  if (width > bandWidth_) {
    const BITMAPINFO info = TopDownInfo(width, kBandRows);
    void* bits = nullptr;
    HBITMAP grown = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (grown == nullptr) Fail("CreateDIBSection", LastError());
    const HGDIOBJ previous = SelectObject(canvas_, grown);
    if (band_ == nullptr) {
      initialBitmap_ = static_cast<HBITMAP>(previous);
    } else {
      DeleteObject(band_);
    }
    band_ = grown;
    bandPixels_ = static_cast<uint32_t*>(bits);
    bandWidth_ = width;
  }
  return {bandPixels_, bandWidth_};
}

void Win32Painter::DrawLabel(size_t label, const Rect& strip) {
  const ShownLabel& shown = labels_[label];
  const std::wstring text = Widen(shown.label.caption);
  // Window coordinates on the band; text past the strip's edges is never copied.
  SetViewportOrgEx(canvas_, -strip.left, -strip.top, nullptr);
  const HGDIOBJ previous =
      SelectObject(canvas_, fonts_.Get(shown.label.bold, shown.label.pixelHeight));
  const uint32_t color = shown.label.color;
  SetTextColor(canvas_, RGB(RedOf(color), GreenOf(color), BlueOf(color)));
  RECT box{shown.area.left, shown.area.top, shown.area.right, shown.area.bottom};
  const UINT format =
      DT_NOPREFIX |
      (shown.label.autoSize ? DT_SINGLELINE : (shown.label.wordWrap ? DT_WORDBREAK : 0U));
  DrawTextW(canvas_, text.c_str(), static_cast<int>(text.size()), &box, format);
  SelectObject(canvas_, previous);
  SetViewportOrgEx(canvas_, 0, 0, nullptr);
}

void Win32Painter::PutBand(const Rect& strip) {
  BitBlt(screen_, strip.left, strip.top, strip.Width(), strip.Height(), canvas_, 0, 0, SRCCOPY);
  GdiFlush();  // done with the band before the next strip is written to it
}

void Win32Painter::PutScene(const Rect& area, const Bitmap& scene, int left, int top) {
  // The rows of the area alone make the bitmap given, so its first row is the first
  // copied whichever way the rows are counted.
  const BITMAPINFO info = TopDownInfo(scene.Width(), area.Height());
  SetDIBitsToDevice(screen_, area.left, area.top, static_cast<DWORD>(area.Width()),
                    static_cast<DWORD>(area.Height()), area.left - left, 0, 0,
                    static_cast<UINT>(area.Height()), scene.Row(area.top - top), &info,
                    DIB_RGB_COLORS);
}
