// What a Windows user would see of the desktop, as text for the Wine tests: one line per
// visible top-level window (title, class, handle, styles, screen rectangle, then the title
// of its owner and "disabled" where it has one or is), then one line per child window with
// its class and text.
//   window_probe
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string Narrow(const wchar_t* wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
  text.resize(text.size() - 1);
  return text;
}

std::string TextOf(HWND window) {
  wchar_t text[512] = L"";
  GetWindowTextW(window, text, 512);
  return Narrow(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  return Narrow(name);
}

BOOL CALLBACK PrintChild(HWND child, LPARAM /*unused*/) {
  std::printf("  child class \"%s\" text \"%s\"\n", ClassOf(child).c_str(), TextOf(child).c_str());
  return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM /*unused*/) {
  if (!IsWindowVisible(window)) return TRUE;
  RECT r{};
  GetWindowRect(window, &r);
  std::printf(
      "window \"%s\" class \"%s\" handle %llu style 0x%08lx exstyle 0x%08lx rect %ld %ld "
      "%ld %ld",
      TextOf(window).c_str(), ClassOf(window).c_str(),
      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)),
      static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
      static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)), r.left, r.top, r.right,
      r.bottom);
  if (HWND owner = GetWindow(window, GW_OWNER); owner != nullptr) {
    std::printf(" owner \"%s\"", TextOf(owner).c_str());
  }
  std::printf(IsWindowEnabled(window) ? "\n" : " disabled\n");
  EnumChildWindows(window, PrintChild, 0);
  return TRUE;
}

}  // namespace

int main() {
  EnumWindows(PrintWindow, 0);
  return 0;
}
