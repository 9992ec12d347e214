#include "platform/win32/message_box.h"

#include <windows.h>

#include <algorithm>

namespace {

// The message box places itself in the middle of the screen; it is moved over its owner as
// it is first activated, which is as it is shown.
struct OwnerCentring {
  static inline HWND owner = nullptr;

  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && owner != nullptr) {
      CentreOverOwner(reinterpret_cast<HWND>(wParam));
      owner = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static void CentreOverOwner(HWND box) {
    RECT over{};
    RECT size{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetWindowRect(owner, &over) == FALSE || GetWindowRect(box, &size) == FALSE ||
        GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor) == FALSE) {
      return;
    }
    const RECT& work = monitor.rcWork;
    const LONG width = size.right - size.left;
    const LONG height = size.bottom - size.top;
    const LONG left = std::clamp((over.left + over.right - width) / 2, work.left,
                                 std::max(work.left, work.right - width));
    const LONG top = std::clamp((over.top + over.bottom - height) / 2, work.top,
                                std::max(work.top, work.bottom - height));
    SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
};

}  // namespace

void ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption) {
  constexpr UINT kStyle = MB_OK | MB_SETFOREGROUND;
  HHOOK hook = nullptr;
  if (owner != nullptr) {
    OwnerCentring::owner = owner;
    hook = SetWindowsHookExW(WH_CBT, OwnerCentring::Hook, nullptr, GetCurrentThreadId());
  }
  const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), kStyle);
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  OwnerCentring::owner = nullptr;
  // An owner gone since it was checked: the box is shown on its own.
  if (answer == 0 && owner != nullptr) MessageBoxW(nullptr, text.c_str(), caption.c_str(), kStyle);
}
