// The Windows screensaver, Quenbrygate.scr: the same form as the Linux program, on a
// Win32 window. Windows passes the mode as /s, /c, /c:HWND, /p HWND (or with a dash).
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/settings_dialog.h"
#include "assets/register_images.h"
#include "platform/win32/saver_lock.h"
#include "platform/win32/win32_shell.h"

namespace {

std::vector<std::string> CommandLineArguments() {
  // The runtime splits the command line for GUI programs too; the mode argument is ASCII.
  return std::vector<std::string>(__argv + 1, __argv + __argc);
}

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
  const std::vector<std::string> arguments = CommandLineArguments();
  // A run started while another saver runs leaves that one alone and ends at once. Only
  // run mode as Windows (or a user) starts it takes the lock, here and nowhere else.
  std::optional<SaverLock> lock;
  if (ModeFromArguments(arguments) == SaverMode::Run && !lock.emplace().Held()) {
    return EXIT_SUCCESS;
  }
  RegisterImages();
  try {
    // The settings message belongs to the dialog that asked for it.
    Win32Shell shell(SettingsDialogFromArguments(arguments).value_or(0));
    TMainForm form(shell, arguments, std::nullopt);
    form.Run();
  } catch (const std::exception& error) {
    MessageBoxA(nullptr, error.what(), ApplicationTitle, MB_OK | MB_ICONERROR);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
