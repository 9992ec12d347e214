// What the system and other programs do to the display, for the Wine tests and the
// figures: every top-level window is sent SC_MONITORPOWER to switch the monitors off or on
// (as programs that put the display to sleep do), or WM_DISPLAYCHANGE as after a change of
// the desk, and the saver's windows WM_DPICHANGED at the DPI they have, as when a monitor's
// scale is set again; or the primary display is given another size. Returns once every
// window has had the message.
//   display_control off | on | changed | mode WIDTH HEIGHT
#include <windows.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr UINT kAnswerMs = 5000;

void Broadcast(UINT message, WPARAM wParam, LPARAM lParam) {
  SendMessageTimeoutW(HWND_BROADCAST, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs,
                      nullptr);
}

// Only the saver's windows: the system sends this message to the windows on the monitor
// whose DPI changed, with the rectangle it suggests for each.
BOOL CALLBACK SendDpiChanged(HWND window, LPARAM /*data*/) {
  wchar_t name[64];
  if (GetClassNameW(window, name, 64) == 0 || std::wstring_view(name) != L"QuenbryGateSaver") {
    return TRUE;
  }
  HDC screen = GetDC(nullptr);
  const auto dpi = static_cast<WORD>(GetDeviceCaps(screen, LOGPIXELSX));
  ReleaseDC(nullptr, screen);
  RECT suggested{};
  GetWindowRect(window, &suggested);
  SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                      reinterpret_cast<LPARAM>(&suggested), SMTO_ABORTIFHUNG, kAnswerMs, nullptr);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "off" || command == "on") {
    Broadcast(WM_SYSCOMMAND, SC_MONITORPOWER, command == "off" ? 2 : -1);
    return 0;
  }
  if (command == "changed") {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    Broadcast(WM_DISPLAYCHANGE, 32, MAKELPARAM(width, height));
    EnumWindows(SendDpiChanged, 0);
    return 0;
  }
  if (command == "mode" && argc == 4) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(std::atoi(argv[2]));
    mode.dmPelsHeight = static_cast<DWORD>(std::atoi(argv[3]));
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_FULLSCREEN, nullptr) ==
                   DISP_CHANGE_SUCCESSFUL
               ? 0
               : 1;
  }
  return 2;
}
