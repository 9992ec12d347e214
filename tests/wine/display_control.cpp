// What other programs do to the display, for the Wine tests and the figures: every
// top-level window is sent SC_MONITORPOWER to switch the monitors off or on (as programs
// that put the display to sleep do). Returns once every window has had the message.
//   display_control off | on
#include <windows.h>

#include <string_view>

namespace {

constexpr UINT kAnswerMs = 5000;

void Broadcast(UINT message, WPARAM wParam, LPARAM lParam) {
  SendMessageTimeoutW(HWND_BROADCAST, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs,
                      nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "off" || command == "on") {
    Broadcast(WM_SYSCOMMAND, SC_MONITORPOWER, command == "off" ? 2 : -1);
    return 0;
  }
  return 2;
}
