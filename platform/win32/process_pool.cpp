#include "platform/win32/process_pool.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

#include "platform/desk/desk_coordinator.h"
#include "platform/win32/wide_text.h"

// The first process waits for all of them, its own timer and its messages in one wait.
static_assert(kMaxMonitorProcesses + 2 <= MAXIMUM_WAIT_OBJECTS);

namespace {

// One argument as the runtime splits a command line: quoted where it holds a space, tab
// or quote, with the backslashes before a quote (or the closing one) doubled.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    quoted.push_back(c);
    backslashes = 0;
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw std::runtime_error("GetModuleFileName failed");
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// A program's own status reads in decimal; Windows' codes for a crash (0xC0000005) in
// hexadecimal, as Windows writes them.
std::string StatusText(DWORD status) {
  if (status < 0x10000) return std::to_string(status);
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", status);
  return text;
}

}  // namespace

Win32ProcessPool::Win32ProcessPool() : path_(ProgramPath()) {
  // This process joins the job before it starts any other, so that each is in it from its
  // creation. The job's one handle is never closed, as that would end this process too:
  // it goes as this process ends, however it ends, and with it every process in the job.
  // Where the job cannot be joined (Windows 7, the saver in a job of its own already), the
  // others still end with this one, unless it is killed.
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ==
          FALSE ||
      AssignProcessToJobObject(job, GetCurrentProcess()) == FALSE) {
    CloseHandle(job);
  }
}

Win32ProcessPool::~Win32ProcessPool() {
  while (!monitors_.empty()) Stop(monitors_.back());
}

bool Win32ProcessPool::Start(const MonitorRoom& room) {
  // A program's path holds no quotes: quoted plainly, as the runtime reads the first one.
  std::wstring commandLine = L"\"" + path_ + L"\" /s " + Quoted(Widen(MonitorRoomArgument(room)));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNOACTIVATE;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &started) == FALSE) {
    return false;
  }
  CloseHandle(started.hThread);
  monitors_.push_back(room.monitor);
  handles_.push_back(started.hProcess);
  return true;
}

void Win32ProcessPool::Stop(const std::string& monitor) {
  for (size_t i = 0; i < monitors_.size(); ++i) {
    if (monitors_[i] != monitor) continue;
    TerminateProcess(handles_[i], 0);
    Forget(i);
    return;
  }
}

ProcessEnd Win32ProcessPool::Ended(size_t index) {
  DWORD status = 0;
  GetExitCodeProcess(handles_[index], &status);
  ProcessEnd end{monitors_[index]};
  if (status != 0) end.failure = "status " + StatusText(status);
  Forget(index);
  return end;
}

void Win32ProcessPool::Forget(size_t index) {
  CloseHandle(handles_[index]);
  monitors_.erase(monitors_.begin() + static_cast<std::ptrdiff_t>(index));
  handles_.erase(handles_.begin() + static_cast<std::ptrdiff_t>(index));
}
