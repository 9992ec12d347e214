#include "platform/win32/win32_shell.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/present/presentation_scale.h"
#include "platform/system/fail.h"
#include "platform/win32/desk_monitors.h"
#include "platform/win32/last_error.h"
#include "platform/win32/message_box.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr const wchar_t* kWindowClass = L"QuenbryGateSaver";
constexpr const wchar_t* kWindowCaption = L"Quenbry Gate";
// Where the activation went, once the saver's window has lost it, is looked at on a timer:
// the messages of the change may name no window (Wine's never do), and until the program
// taking it has made its window active there may be no foreground window at all.
constexpr UINT_PTR kForegroundTimer = 1;
constexpr UINT kForegroundCheckMs = 10;
// No foreground window for this long is taken as the activation gone for good.
constexpr ULONGLONG kForegroundWaitMs = 1000;
// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION (Windows 10, version 1803), missing from some headers.
constexpr DWORD kHighResolutionTimer = 0x2;

// A window of the saver's class, of this process or of another process of the saver.
bool IsSaverWindow(HWND window) {
  wchar_t name[64] = L"";
  if (window == nullptr || GetClassNameW(window, name, 64) == 0) return false;
  return std::wstring_view(name) == kWindowClass;
}

// The display's power state: 0 off, 1 on, 2 dimmed (which is still on). The console's
// display (Windows 8 on) is the one the user sees; Windows 7 knows only the monitors'.
const GUID kDisplayStates[] = {
    {0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}},
    {0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}},
};
constexpr DWORD kDisplayOff = 0;
// WM_SYSCOMMAND's SC_MONITORPOWER: what programs send every window to switch the
// monitors off (2) and on (-1); 1 is low power, still showing.
constexpr LPARAM kMonitorPowerOff = 2;
constexpr LPARAM kMonitorPowerOn = -1;

// The saver's window reaches its shell through the window's user data, set when the
// window is created.
Win32Shell* ShellOfWindow(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<Win32Shell*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

struct Win32WindowProcedure {
  static LRESULT CALLBACK Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* shell = ShellOfWindow(window, message, lParam);
    intptr_t result = 0;
    if (shell != nullptr && shell->HandleMessage(message, wParam, lParam, result)) return result;
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

Win32Shell::Win32Shell(uint64_t messageOwner, std::optional<Win32SaverRoom> saver)
    : messageOwner_(messageOwner), rest_([this] { return Hidden(); }) {
  if (saver) {
    const std::vector<Monitor> monitors = DeskMonitors();
    // A DPI change reaches only the windows on that monitor: its process ends, and the
    // first process follows the desk on that end.
    const DeskCoordinator::Options options{.program = kSaverProgram,
                                           .roomEndsWithItsMonitor = true};
    if (saver->monitorRoom) {
      desk_.emplace(monitors, DeskMonitors, *saver->monitorRoom, options);
    } else {
      desk_.emplace(monitors, DeskMonitors, saver->seed, pool_.emplace(), options);
    }
    windowArea_ = desk_->Room().area;
  } else {
    windowArea_ = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  windowSize_ = {windowArea_.Width(), windowArea_.Height()};
}

Win32Shell::~Win32Shell() {
  // The form may be gone already: nothing that happens from here on reaches it.
  events_ = {};
  if (displayNotice_ != nullptr) UnregisterPowerSettingNotification(displayNotice_);
  if (window_ != nullptr) DestroyWindow(window_);
  if (waitTimer_ != nullptr) CloseHandle(waitTimer_);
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
  if (RegisterClassExW(&windowClass) == 0) Fail("RegisterClassEx", LastError());

  if (!desk_) throw std::logic_error("a window without a place on the desk");
  painter_.Reset(windowSize_, ChoosePresentationScale(
                                  {.output = windowSize_, .desktopScale = desk_->Room().scale}));

  // Topmost over its whole monitor, without border or taskbar button. The first process's
  // window takes the activation, and with it the keyboard; the others' windows never do,
  // so that no process of the saver takes the activation from another.
  const bool first = desk_->First();
  const Rect& a = windowArea_;
  window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | (first ? 0 : WS_EX_NOACTIVATE),
                            kWindowClass, kWindowCaption, WS_POPUP, a.left, a.top, a.Width(),
                            a.Height(), nullptr, nullptr, instance, this);
  if (window_ == nullptr) Fail("CreateWindowEx", LastError());
  painter_.SetWindow(window_);
  for (const GUID& state : kDisplayStates) {
    displayNotice_ = RegisterPowerSettingNotification(window_, &state, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (displayNotice_ != nullptr) break;
  }
  ShowCursor(FALSE);
  if (first) {
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
  } else {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
  }
  UpdateWindow(window_);
  desk_->StartOthers();
}

void Win32Shell::Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) {
  if (window_ != nullptr) painter_.Present(scene, left, top, changed);
}

void Win32Shell::ShowLabels(const std::vector<const Label*>& labels) {
  painter_.ShowLabels(labels);
}

void Win32Shell::ShowMessage(const std::string& text, const std::string& caption) {
  // The window that asked for the box owns it, while it is there.
  HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(messageOwner_));
  if (owner == nullptr || IsWindow(owner) == FALSE) owner = window_;
  ShowMessageBox(owner, Widen(text), Widen(caption));
}

Shell::TimerId Win32Shell::AddTimer(int intervalMs, std::function<void()> handler) {
  return timers_.Add(intervalMs, std::move(handler));
}

void Win32Shell::SetTimerEnabled(TimerId timer, bool enabled) {
  timers_.SetEnabled(timer, enabled, PreciseMs());
}

uint64_t Win32Shell::PreciseMs() const {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<uint64_t>(now.QuadPart / (frequency.QuadPart / 1000));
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
      // Resting, the window is drawn whole on resuming; one uncovered is looked at at once.
      if (rest_.Resting()) {
        rest_.AskSoon();
      } else {
        const RECT& r = paint.rcPaint;
        painter_.Repaint(screen, {r.left, r.top, r.right, r.bottom});
      }
      EndPaint(window_, &paint);
      return true;
    }
    case WM_SIZE:
    case WM_SHOWWINDOW:
      rest_.AskSoon();  // minimised, restored, hidden or shown: looked at at once
      return false;
    case WM_POWERBROADCAST:
      if (wParam == PBT_POWERSETTINGCHANGE) {
        const auto& setting = *reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam);
        for (const GUID& state : kDisplayStates) {
          if (setting.PowerSetting != state || setting.DataLength < sizeof(DWORD)) continue;
          DWORD value = 0;
          std::memcpy(&value, setting.Data, sizeof value);
          rest_.Report(RestState::Unseen::DisplayOff, value == kDisplayOff);
          displayStateKnown_ = true;
        }
      }
      result = TRUE;
      return true;
    case WM_SYSCOMMAND:
      // Where the system tells nothing of the display's state (Wine does not), what programs
      // send to switch it off and on stands for it. The system still does its part.
      if ((wParam & 0xFFF0U) == SC_MONITORPOWER && !displayStateKnown_) {
        if (lParam == kMonitorPowerOff) rest_.Report(RestState::Unseen::DisplayOff, true);
        if (lParam == kMonitorPowerOn) rest_.Report(RestState::Unseen::DisplayOff, false);
      }
      return false;
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
      // The system may move the pointer off a monitor that goes: no move of the user's.
      if (events_.deskChange) events_.deskChange();
      if (desk_) desk_->Reported(PreciseMs());
      return true;
    case WM_SETCURSOR:
      SetCursor(nullptr);
      result = TRUE;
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
      const DeskPoint at = OnDesk(lParam);
      if (events_.mouseDown) events_.mouseDown(button, at.x, at.y);
      return true;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
      // Positions on the screen.
      const DeskPoint at = desk_->Pointer().FromDesktop(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      if (events_.mouseDown) events_.mouseDown(kWheelButton, at.x, at.y);
      return true;
    }
    case WM_ACTIVATEAPP:
      if (wParam == FALSE) WatchForeground();
      return false;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) WatchForeground();
      return false;
    case WM_TIMER:
      if (wParam == kForegroundTimer) CheckForeground();
      return true;
    case WM_MOUSEMOVE: {
      const DeskPoint at = OnDesk(lParam);
      if (events_.mouseMove) events_.mouseMove(at.x, at.y);
      return true;
    }
    default:
      return false;
  }
}

DeskPoint Win32Shell::OnDesk(intptr_t lParam) const {
  return desk_->Pointer().FromWindow(windowArea_, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

void Win32Shell::WatchForeground() {
  if (window_ == nullptr) return;
  foregroundLostAt_ = GetTickCount64();
  SetTimer(window_, kForegroundTimer, kForegroundCheckMs, nullptr);
}

// Another program in the foreground ends the saver, as input does; one of the saver's own
// windows there does not, nor an activation lost and given back in the meantime.
void Win32Shell::CheckForeground() {
  const HWND foreground = GetForegroundWindow();
  if (foreground == nullptr && GetTickCount64() - foregroundLostAt_ < kForegroundWaitMs) return;
  KillTimer(window_, kForegroundTimer);
  if (!IsSaverWindow(foreground) && events_.close) events_.close();
}

void Win32Shell::Run() {
  // The window is shown by now: that is its first activation.
  if (events_.activate) events_.activate();
  // Waits with a timeout end on the system tick, 15.6 ms, too late for the 5 ms load timer;
  // a high-resolution waitable timer ends them on time where the system has one.
  if (waitTimer_ == nullptr) {
    waitTimer_ = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
  }
  if (waitTimer_ == nullptr) waitTimer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  if (waitTimer_ == nullptr) Fail("CreateWaitableTimer", LastError());
  MSG message;
  while (!terminated_) {
    Wait();
    while (!terminated_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        terminated_ = true;
        break;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (terminated_) break;
    const uint64_t now = PreciseMs();
    if (desk_) FollowDesk(now);
    if (terminated_) break;
    painter_.Follow(rest_.Update(now), events_.resume);
    if (!rest_.Resting()) {
      timers_.FireDue([this] { return PreciseMs(); }, [this] { return terminated_; });
    }
  }
}

void Win32Shell::Wait() {
  const uint64_t now = PreciseMs();
  uint64_t wait = rest_.WaitMs(now, timers_);
  if (const std::optional<uint64_t> followAt = desk_ ? desk_->FollowAt() : std::nullopt) {
    wait = std::min(wait, *followAt > now ? *followAt - now : 0);
  }
  LARGE_INTEGER due;
  due.QuadPart = -static_cast<LONGLONG>(wait) * 10000;  // relative, in 100 ns units
  SetWaitableTimer(waitTimer_, &due, 0, nullptr, nullptr, FALSE);
  waits_.assign(1, waitTimer_);
  if (pool_) {
    const std::span<void* const> others = pool_->Handles();
    waits_.insert(waits_.end(), others.begin(), others.end());
  }
  // Input that arrived before the wait counts too, not only what arrives during it.
  const DWORD woke = MsgWaitForMultipleObjectsEx(static_cast<DWORD>(waits_.size()), waits_.data(),
                                                 INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  // Another monitor's process has ended: input there ends the saver here too.
  if (woke > WAIT_OBJECT_0 && woke < WAIT_OBJECT_0 + waits_.size()) {
    const ProcessEnd end = pool_->Ended(woke - WAIT_OBJECT_0 - 1);
    if (desk_->Ended(end, PreciseMs()) == DeskCoordinator::End::Input && events_.close) {
      events_.close();
    }
  }
}

bool Win32Shell::Hidden() const {
  // An empty clip box: covered whole, where the system keeps no picture of the window
  // (without desktop composition); with it, and under Wine, the box stays whole.
  RECT box{};
  HDC screen = GetDC(window_);
  const int clip = GetClipBox(screen, &box);
  ReleaseDC(window_, screen);
  return IsIconic(window_) != FALSE || IsWindowVisible(window_) == FALSE || clip == NULLREGION;
}

void Win32Shell::FollowDesk(uint64_t now) {
  switch (desk_->Follow(now)) {
    case DeskCoordinator::Followed::NotDue:
      return;
    case DeskCoordinator::Followed::Ends:
      // Its monitor has gone or changed: the first process, seeing this one end, starts the
      // room that monitor has now.
      Terminate();
      return;
    case DeskCoordinator::Followed::Placed:
      break;
  }
  // And again once the desk is followed, for a pointer moved by the change since it came.
  if (events_.deskChange) events_.deskChange();
  const MonitorRoom& room = desk_->Room();
  const Rect& a = room.area;
  const ScreenSize size{a.Width(), a.Height()};
  const double scale = ChoosePresentationScale({.output = size, .desktopScale = room.scale});
  const bool resized = size.width != windowSize_.width || size.height != windowSize_.height ||
                       scale != painter_.Scale();
  if (a == windowArea_ && !resized) return;
  windowArea_ = a;
  windowSize_ = size;
  // A new size or scale: what was presented is forgotten, and the form presents it all again.
  if (resized) painter_.Reset(size, scale);
  SetWindowPos(window_, HWND_TOPMOST, a.left, a.top, a.Width(), a.Height(), SWP_NOACTIVATE);
  if (resized && events_.resize) events_.resize();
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
