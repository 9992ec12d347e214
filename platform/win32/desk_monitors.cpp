/*
 * Builds the list of monitors the rest of the program lays its rooms on. A list in the environment
 * variable replaces the system's monitors entirely, and no system call for monitors is then made.
 * Otherwise one MonitorDpi serves a whole enumeration, whose callback adds a Monitor for each
 * handle it can read.
 */
#include "platform/win32/desk_monitors.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/desk/monitor_list.h"
#include "platform/win32/wide_text.h"

namespace {

// The variable's value; nullopt where it is not set or empty.
std::optional<std::wstring> Variable(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  // The size counts the closing null, so 1 is a variable set to nothing and 0 one that is not set.
  if (size <= 1) return std::nullopt;
  std::wstring value(size, L'\0');
  // This call returns the length without the null: for "abc" size is 4 and the value is cut to 3.
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

// Each monitor's DPI. GetDpiForMonitor (Windows 8.1 on) is looked up, not linked, so that
// the saver starts where it is missing; there every monitor has the system's DPI.
class MonitorDpi {
 public:
  MonitorDpi() : shcore_(LoadLibraryW(L"shcore.dll")) {
    if (shcore_ != nullptr) {
      getDpi_ = reinterpret_cast<GetDpiForMonitorProc>(
          reinterpret_cast<void (*)()>(GetProcAddress(shcore_, "GetDpiForMonitor")));
    }
    HDC screen = GetDC(nullptr);
    systemDpi_ = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
  }
  ~MonitorDpi() {
    // getDpi_ points into this library, so it stays loaded as long as the object lives.
    if (shcore_ != nullptr) FreeLibrary(shcore_);
  }
  MonitorDpi(const MonitorDpi&) = delete;
  MonitorDpi& operator=(const MonitorDpi&) = delete;

  double ScaleOf(HMONITOR monitor) const {
    constexpr int kEffectiveDpi = 0;
    UINT dpi = 0;
    UINT dpiY = 0;
    if (getDpi_ == nullptr || getDpi_(monitor, kEffectiveDpi, &dpi, &dpiY) != S_OK) dpi = 0;
    // Reached with 0 when the function is missing or fails for this monitor.
    if (dpi == 0) dpi = systemDpi_;
    return dpi > 0 ? dpi / kBaseDpi : 1.0;
  }

 private:
  using GetDpiForMonitorProc = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  HMODULE shcore_;
  GetDpiForMonitorProc getDpi_ = nullptr;
  UINT systemDpi_ = 0;
};

struct Enumeration {
  const MonitorDpi& dpi;
  std::vector<Monitor> monitors;
};

BOOL CALLBACK Collect(HMONITOR monitor, HDC /*dc*/, LPRECT /*clip*/, LPARAM data) {
  auto& enumeration = *reinterpret_cast<Enumeration*>(data);
  MONITORINFOEXW info{};
  // The larger size tells GetMonitorInfoW to fill in szDevice too.
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info) != FALSE) {
    const RECT& r = info.rcMonitor;
    enumeration.monitors.push_back({{r.left, r.top, r.right, r.bottom},
                                    (info.dwFlags & MONITORINFOF_PRIMARY) != 0,
                                    Narrow(info.szDevice),
                                    enumeration.dpi.ScaleOf(monitor)});
  }
  // Goes on to the next monitor even when this one could not be read and was left out.
  return TRUE;
}

}  // namespace

std::vector<Monitor> DeskMonitors() {
  if (const std::optional<std::wstring> listed = Variable(kMonitorListVariable); listed) {
    return ParseMonitorList(Narrow(*listed));
  }
  const MonitorDpi dpi;
  Enumeration enumeration{dpi, {}};
  // Collect runs before this call returns, so it may write to the local through the pointer.
  EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&enumeration));
  return enumeration.monitors;
}
