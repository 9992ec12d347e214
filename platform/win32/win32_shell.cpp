#include "platform/win32/win32_shell.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

// After the shell's own header: from here on MessageBox is the shell's operation.
#include <windows.h>
#include <windowsx.h>
#undef MessageBox

namespace {

constexpr const wchar_t* kWindowClass = L"QuenbryGateSaver";
constexpr const wchar_t* kWindowCaption = L"Quenbry Gate";
constexpr const wchar_t* kLabelFont = L"Arial";
// Scene changes are found by comparing tiles with what is on the screen, so only the
// boxes the characters touched are drawn again.

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + " failed, error " + std::to_string(GetLastError()));
}

std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

// The window procedure reaches its shell through the window's user data, set when the
// window is created.
struct Win32WindowProcedure {
  static LRESULT CALLBACK Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* shell = reinterpret_cast<Win32Shell*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    intptr_t result = 0;
    if (shell != nullptr && shell->HandleMessage(message, wParam, lParam, result)) return result;
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

Win32Shell::Win32Shell() = default;

Win32Shell::~Win32Shell() {
  // The form may be gone already: nothing that happens from here on reaches it.
  events_ = {};
  if (window_ != nullptr) DestroyWindow(window_);
  if (canvas_ != nullptr) {
    SelectObject(canvas_, initialBitmap_);
    DeleteDC(canvas_);
  }
  if (surface_ != nullptr) DeleteObject(surface_);
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

ScreenSize Win32Shell::Screen() const {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Win32Shell::OpenWindow(const ShellEvents& events) {
  events_ = events;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Win32WindowProcedure::Handle;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = kWindowClass;
  // No class cursor and no background brush: the cursor is hidden and nothing is erased.
  if (RegisterClassExW(&windowClass) == 0) Fail("RegisterClassEx");

  surfaceSize_ = Screen();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = surfaceSize_.width;
  info.bmiHeader.biHeight = -surfaceSize_.height;  // rows top to bottom, like a Bitmap
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  surface_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (surface_ == nullptr) Fail("CreateDIBSection");
  surfacePixels_ = static_cast<uint32_t*>(bits);
  std::memset(surfacePixels_, 0,
              static_cast<size_t>(surfaceSize_.width) * surfaceSize_.height * sizeof(uint32_t));
  canvas_ = CreateCompatibleDC(nullptr);
  if (canvas_ == nullptr) Fail("CreateCompatibleDC");
  initialBitmap_ = static_cast<HBITMAP>(SelectObject(canvas_, surface_));
  SetBkMode(canvas_, TRANSPARENT);
  for (ShownLabel& shown : labels_) shown.area = LabelArea(shown.label);

  // Topmost over the whole primary screen, without border or taskbar button.
  window_ =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kWindowClass, kWindowCaption, WS_POPUP, 0,
                      0, surfaceSize_.width, surfaceSize_.height, nullptr, nullptr, instance, this);
  if (window_ == nullptr) Fail("CreateWindowEx");
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].enabled) StartTimer(static_cast<TimerId>(i));
  }
  ShowCursor(FALSE);
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetFocus(window_);
  UpdateWindow(window_);
}

void Win32Shell::Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) {
  if (window_ == nullptr) return;
  std::optional<std::vector<Rect>> tiles = shown_.Update(scene, left, top, changed);
  if (!tiles) {
    Compose({Rect{0, 0, surfaceSize_.width, surfaceSize_.height}});
  } else if (!tiles->empty()) {
    Compose(std::move(*tiles));
  }
}

void Win32Shell::ShowLabels(const std::vector<const Label*>& labels) {
  std::vector<Rect> areas;
  for (const ShownLabel& shown : labels_) areas.push_back(shown.area);
  labels_.clear();
  for (const Label* label : labels) {
    labels_.push_back({*label, canvas_ != nullptr ? LabelArea(*label) : Rect{}});
    areas.push_back(labels_.back().area);
  }
  if (window_ != nullptr) Compose(std::move(areas));
}

Rect Win32Shell::LabelArea(const Label& label) {
  if (!label.visible || label.caption.empty()) return {};
  if (!label.autoSize) {
    return {label.left, label.top, label.left + label.width, label.top + label.height};
  }
  const std::wstring text = Widen(label.caption);
  const HGDIOBJ previous = SelectObject(canvas_, Font(label.bold, label.pixelHeight));
  RECT measured{0, 0, 0, 0};
  DrawTextW(canvas_, text.c_str(), static_cast<int>(text.size()), &measured,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(canvas_, previous);
  return {label.left, label.top, label.left + measured.right, label.top + measured.bottom};
}

void Win32Shell::DrawLabel(const Label& label, const Rect& area) {
  const std::wstring text = Widen(label.caption);
  const HGDIOBJ previous = SelectObject(canvas_, Font(label.bold, label.pixelHeight));
  SetTextColor(canvas_, RGB(RedOf(label.color), GreenOf(label.color), BlueOf(label.color)));
  RECT box{area.left, area.top, area.right, area.bottom};
  const UINT format =
      DT_NOPREFIX | (label.autoSize ? DT_SINGLELINE : (label.wordWrap ? DT_WORDBREAK : 0U));
  DrawTextW(canvas_, text.c_str(), static_cast<int>(text.size()), &box, format);
  SelectObject(canvas_, previous);
}

HFONT Win32Shell::Font(bool bold, int pixelHeight) {
  const auto key = std::make_pair(bold, pixelHeight);
  for (const auto& [known, font] : fonts_) {
    if (known == key) return font;
  }
  // A negative height asks for the character height, not the cell height.
  HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, kLabelFont);
  if (font == nullptr) Fail("CreateFont");
  fonts_.emplace_back(key, font);
  return font;
}

void Win32Shell::Compose(std::vector<Rect> areas) {
  const Rect bounds{0, 0, surfaceSize_.width, surfaceSize_.height};
  for (Rect& area : areas) area = Intersection(area, bounds);
  std::erase_if(areas, [](const Rect& r) { return r.Empty(); });
  if (areas.empty()) return;
  // A label touching a changed area is drawn again whole, over its own restored
  // background: text drawn over itself would grow bolder at its smoothed edges.
  const size_t changedCount = areas.size();
  for (const ShownLabel& shown : labels_) {
    if (shown.area.Empty()) continue;
    const auto first = areas.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(changedCount);
    if (std::any_of(first, last,
                    [&](const Rect& r) { return !Intersection(r, shown.area).Empty(); })) {
      const Rect clipped = Intersection(shown.area, bounds);
      if (!clipped.Empty()) areas.push_back(clipped);
    }
  }

  GdiFlush();  // GDI may still be writing to the pixels
  for (const Rect& area : areas) RestoreScene(area);
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  for (const Rect& area : areas) {
    HRGN piece = CreateRectRgn(area.left, area.top, area.right, area.bottom);
    CombineRgn(clip, clip, piece, RGN_OR);
    DeleteObject(piece);
  }
  SelectClipRgn(canvas_, clip);
  for (const ShownLabel& shown : labels_) {
    if (!shown.area.Empty()) DrawLabel(shown.label, shown.area);
  }
  SelectClipRgn(canvas_, nullptr);
  DeleteObject(clip);
  GdiFlush();
  CopyToWindow(areas);
}

void Win32Shell::RestoreScene(const Rect& area) {
  const Bitmap& shown = shown_.Pixels();
  const Rect scene{shown_.Left(), shown_.Top(), shown_.Left() + shown.Width(),
                   shown_.Top() + shown.Height()};
  const Rect inside = Intersection(area, scene);
  for (int y = area.top; y < area.bottom; ++y) {
    uint32_t* row = surfacePixels_ + static_cast<size_t>(y) * surfaceSize_.width;
    if (inside.Empty() || y < inside.top || y >= inside.bottom) {
      std::fill(row + area.left, row + area.right, 0U);
      continue;
    }
    std::fill(row + area.left, row + inside.left, 0U);
    const uint32_t* source = shown.Row(y - shown_.Top()) + (inside.left - shown_.Left());
    std::memcpy(row + inside.left, source, inside.Width() * sizeof(uint32_t));
    std::fill(row + inside.right, row + area.right, 0U);
  }
}

void Win32Shell::CopyToWindow(const std::vector<Rect>& areas) {
  HDC screen = GetDC(window_);
  for (const Rect& area : areas) {
    BitBlt(screen, area.left, area.top, area.Width(), area.Height(), canvas_, area.left, area.top,
           SRCCOPY);
  }
  ReleaseDC(window_, screen);
}

void Win32Shell::MessageBox(const std::string& text, const std::string& caption) {
  MessageBoxW(window_, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_SETFOREGROUND);
}

Shell::TimerId Win32Shell::AddTimer(int intervalMs, std::function<void()> handler) {
  timers_.push_back(Timer{std::max(intervalMs, 1), std::move(handler)});
  return static_cast<TimerId>(timers_.size() - 1);
}

void Win32Shell::SetTimerEnabled(TimerId timer, bool enabled) {
  Timer& t = timers_.at(static_cast<size_t>(timer));
  if (t.enabled == enabled) return;
  t.enabled = enabled;
  if (window_ == nullptr) return;  // started with the window
  if (enabled) {
    StartTimer(timer);
  } else {
    // Also removes a firing already waiting in the queue.
    KillTimer(window_, static_cast<UINT_PTR>(timer) + 1);
  }
}

void Win32Shell::StartTimer(TimerId timer) {
  const Timer& t = timers_.at(static_cast<size_t>(timer));
  if (SetTimer(window_, static_cast<UINT_PTR>(timer) + 1, static_cast<UINT>(t.intervalMs),
               nullptr) == 0) {
    Fail("SetTimer");
  }
}

void Win32Shell::FireTimer(TimerId timer) {
  if (timer < 0 || static_cast<size_t>(timer) >= timers_.size()) return;
  if (timers_[static_cast<size_t>(timer)].enabled) timers_[static_cast<size_t>(timer)].handler();
}

bool Win32Shell::HandleMessage(unsigned message, uintptr_t wParam, intptr_t lParam,
                               intptr_t& result) {
  result = 0;
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // handled: the background is never erased
      return true;
    case WM_DESTROY:
      result = 1;
      if (events_.close) events_.close();  // the form's close, which ends the saver
      return true;
    case WM_CLOSE:
      if (events_.close) events_.close();
      return true;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC screen = BeginPaint(window_, &paint);
      const RECT& r = paint.rcPaint;
      BitBlt(screen, r.left, r.top, r.right - r.left, r.bottom - r.top, canvas_, r.left, r.top,
             SRCCOPY);
      EndPaint(window_, &paint);
      return true;
    }
    case WM_SETCURSOR:
      SetCursor(nullptr);
      result = TRUE;
      return true;
    case WM_TIMER:
      FireTimer(static_cast<TimerId>(wParam) - 1);
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (events_.keyDown) events_.keyDown(static_cast<int>(wParam));
      return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN: {
      const int button = message == WM_LBUTTONDOWN   ? 1
                         : message == WM_MBUTTONDOWN ? 2
                         : message == WM_RBUTTONDOWN ? 3
                                                     : 4;
      if (events_.mouseDown) events_.mouseDown(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return true;
    }
    case WM_MOUSEMOVE:
      if (events_.mouseMove) events_.mouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return true;
    default:
      return false;
  }
}

void Win32Shell::Run() {
  // The window is shown by now: that is its first activation.
  if (events_.activate) events_.activate();
  MSG message;
  while (!terminated_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Shell::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

uint64_t Win32Shell::TickCount() const {
  return GetTickCount64();
}

TimeOfDay Win32Shell::LocalTime() const {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, now.wSecond};
}
