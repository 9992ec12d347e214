// What a crash does to one of the saver's processes, for the Wine tests: the process of the
// saver's window with its top-left corner at that point of the desk is given a thread that
// starts where nothing is mapped, and faults as a fault in its own code would. Ends with 1
// where no window of the saver is there (yet), so that nothing else is made to crash.
//   crash_window LEFT TOP
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct Search {
  POINT corner;
  HWND found = nullptr;
};

BOOL CALLBACK FindSaverWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  wchar_t name[64];
  RECT area{};
  if (GetClassNameW(window, name, 64) != 0 && std::wstring_view(name) == L"QuenbryGateSaver" &&
      GetWindowRect(window, &area) != FALSE && area.left == search.corner.x &&
      area.top == search.corner.y) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  Search search{{std::atoi(argv[1]), std::atoi(argv[2])}};
  EnumWindows(FindSaverWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return 1;
  DWORD id = 0;
  GetWindowThreadProcessId(search.found, &id);
  HANDLE process = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION |
                                   PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ,
                               FALSE, id);
  if (process == nullptr) return 1;
  // The first page of an address space is never mapped.
  const auto nowhere = reinterpret_cast<LPTHREAD_START_ROUTINE>(std::uintptr_t{16});
  HANDLE thread = CreateRemoteThread(process, nullptr, 0, nowhere, nullptr, 0, nullptr);
  if (thread != nullptr) CloseHandle(thread);
  CloseHandle(process);
  return thread != nullptr ? 0 : 1;
}
