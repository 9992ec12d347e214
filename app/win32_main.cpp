// The Windows screensaver, Quenbrygate.scr: the same form as the Linux program, on a
// Win32 window. Windows passes the mode as /s, /c, /c:HWND, /p HWND (or with a dash). In
// run mode every monitor shows a room of its own: the first process shows the primary's
// and starts itself once for each other monitor, with that monitor's room in an internal
// argument (--monitor-room=...).
#include <windows.h>
//
#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/settings_dialog.h"
#include "assets/register_images.h"
#include "platform/desk/desk_rooms.h"
#include "platform/win32/saver_lock.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_shell.h"

namespace {

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Narrow(wide[i]));
  LocalFree(wide);
  return arguments;
}

// A monitor's process, started by the first one with its room in the arguments.
bool MonitorsOwnProcess(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
    return argument.starts_with(kMonitorRoomOption);
  });
}

// A crash in a monitor's process ends it at once, with the crash's code for its status,
// instead of holding it in the system's report box.
LONG WINAPI EndCrashedProcess(EXCEPTION_POINTERS* /*crash*/) {
  return EXCEPTION_EXECUTE_HANDLER;
}

// The room a monitor's process is started for; nullopt in the first process.
std::optional<MonitorRoom> MonitorRoomOf(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (std::optional<MonitorRoom> room = ParseMonitorRoomArgument(argument)) return room;
  }
  return std::nullopt;
}

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
  const std::vector<std::string> arguments = CommandLineArguments();
  const bool run = ModeFromArguments(arguments) == SaverMode::Run;
  // A monitor's process tells the first one of its failure by its status, never with a box:
  // a box would stay on its monitor with the process waiting for it, and its taking the
  // activation would end the saver as input does.
  const bool monitorsOwn = MonitorsOwnProcess(arguments);
  if (monitorsOwn) SetUnhandledExceptionFilter(EndCrashedProcess);
  try {
    const std::optional<MonitorRoom> room = MonitorRoomOf(arguments);
    // A run started while another saver runs leaves that one alone and ends at once. Only
    // run mode as Windows (or a user) starts it takes the lock, here and nowhere else: the
    // saver's processes on the other monitors run beside the first one.
    std::optional<SaverLock> lock;
    if (run && !room && !lock.emplace().Held()) return EXIT_SUCCESS;
    RegisterImages();
    // The first process seeds its room from the tick count, as the form would, and the
    // other monitors' rooms from that.
    std::optional<uint64_t> seed;
    std::optional<Win32SaverRoom> saver;
    if (run) {
      seed = room ? room->seed : GetTickCount64();
      saver = Win32SaverRoom{room, *seed};
    }
    // The settings message belongs to the dialog that asked for it.
    Win32Shell shell(SettingsDialogFromArguments(arguments).value_or(0), saver);
    TMainForm form(shell, arguments, seed);
    form.Run();
  } catch (const std::exception& error) {
    if (monitorsOwn) {
      std::cerr << kSaverProgram << ": " << error.what() << '\n';
    } else {
      MessageBoxA(nullptr, error.what(), ApplicationTitle, MB_OK | MB_ICONERROR);
    }
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
